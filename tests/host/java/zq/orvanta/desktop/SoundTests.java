package zq.orvanta.desktop;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import org.qorm.utilities.AudioHelper;
import zq.orvanta.test.Check;

/**
 * The silent player of a host without a sound device: sounds end on the frame clock after their
 * length, loops never end, paused sounds wait, stopped sounds tell nothing, and a file that
 * cannot be played is reported as ended at once. Every end is told once, from the callback
 * thread.
 */
public final class SoundTests {
    private static final List<String> ends = new CopyOnWriteArrayList<>();

    private SoundTests() {}

    public static void main(String[] args) throws Exception {
        System.load(System.getProperty("mokt.hostLibrary"));
        Path folder = Files.createTempDirectory("mokt-sounds");
        Host.configure(folder, folder.resolve("data"), folder.toUri(), true);
        Path half = wave(folder.resolve("half.wav"), 0.5);
        Path broken = Files.writeString(folder.resolve("broken.mp3"), "not a sound");
        Sounds.open(true);
        Trace.watch(line -> {
            if (line.startsWith("delegateVoiceEnd ")) {
                ends.add(line.substring("delegateVoiceEnd ".length()));
            }
            return false;
        });
        Check check = new Check();

        check.test("a sound ends when the clock has run through its length", () -> {
            int id = AudioHelper.playAudio(half.toString(), false);
            run(29);
            check.equal(List.of(), ends, "not yet at 29 frames");
            run(1);
            check.equal(List.of(String.valueOf(id)), ends, "ended at 30 frames (0.5 s)");
            run(60);
            check.equal(1, ends.size(), "told once");
        });

        check.test("loops, pauses and stops", () -> {
            ends.clear();
            int loop = AudioHelper.playAudio(half.toString(), true);
            int paused = AudioHelper.playAudio(half.toString(), false);
            int stopped = AudioHelper.playAudio(half.toString(), false);
            AudioHelper.setVolume(paused, 0.25f);
            check.equal(0.25f, AudioHelper.getVolume(paused), "volume");
            run(10);
            AudioHelper.pauseAudio(paused);
            AudioHelper.stopAudio(stopped);
            run(60);
            check.equal(List.of(), ends, "nothing ended");
            AudioHelper.resumeAudio(paused);
            run(20);
            check.equal(List.of(String.valueOf(paused)), ends, "the paused one ends after");
            AudioHelper.stopAudio(loop);
        });

        check.test("a file that cannot be played is logged and ends at the next frame", () -> {
            ends.clear();
            int bad = AudioHelper.playAudio(broken.toString(), false);
            int missing = AudioHelper.playAudio("Audio/none.mp3", false);
            run(1);
            check.equal(List.of(String.valueOf(bad), String.valueOf(missing)),
                    ends.stream().sorted().toList(), "both ended");
        });

        Path mp3 = folder.resolve("half.mp3");
        if (encodeMp3(half, mp3)) {
            check.test("an MP3 plays for its length", () -> {
                ends.clear();
                AudioHelper.playAudio(mp3.toString(), false);
                run(25);
                check.equal(List.of(), ends, "not yet");
                run(15);
                check.equal(1, ends.size(), "ended near 0.5 s");
            });
        }
        System.exit(check.report());
    }

    /** Frames of the silent clock, with the callbacks delivered after each. */
    private static void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Sounds.advance(1.0 / 60);
            Callbacks.drain();
        }
    }

    private static Path wave(Path file, double seconds) throws IOException {
        int rate = 22050;
        int samples = (int) (rate * seconds);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeBytes("RIFF");
        out.writeInt(Integer.reverseBytes(36 + samples * 2));
        out.writeBytes("WAVEfmt ");
        out.writeInt(Integer.reverseBytes(16));
        out.writeShort(Short.reverseBytes((short) 1));
        out.writeShort(Short.reverseBytes((short) 1));
        out.writeInt(Integer.reverseBytes(rate));
        out.writeInt(Integer.reverseBytes(rate * 2));
        out.writeShort(Short.reverseBytes((short) 2));
        out.writeShort(Short.reverseBytes((short) 16));
        out.writeBytes("data");
        out.writeInt(Integer.reverseBytes(samples * 2));
        for (int i = 0; i < samples; ++i) {
            out.writeShort(Short.reverseBytes((short) (8000 * Math.sin(i * 0.05))));
        }
        return Files.write(file, bytes.toByteArray());
    }

    private static boolean encodeMp3(Path wave, Path mp3) {
        try {
            Process lame = new ProcessBuilder("lame", "--quiet", wave.toString(), mp3.toString())
                                   .redirectErrorStream(true)
                                   .start();
            return lame.waitFor() == 0 && Files.size(mp3) > 0;
        } catch (IOException | InterruptedException e) {
            return false;
        }
    }
}
