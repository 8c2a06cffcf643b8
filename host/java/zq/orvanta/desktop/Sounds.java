package zq.orvanta.desktop;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.qorm.utilities.AudioHelper;

/**
 * The audio player behind AudioHelper: MP3 and WAV, several at once, with loop, pause and
 * volume. Each natural end is reported to the library from the thread "sound-ends". With a
 * sound device the mixer says when a sound ends; without one (headless, or none found) the
 * sounds are silent and end when the frame clock has run through their length.
 */
public final class Sounds {
    private static final class Sound {
        final int id;
        final long decoded;
        final double length;
        final boolean loop;
        int voice = -1;
        double position;
        boolean paused;
        float volume = 1;

        Sound(int id, long decoded, double length, boolean loop) {
            this.id = id;
            this.decoded = decoded;
            this.length = length;
            this.loop = loop;
        }
    }

    private static final Map<Integer, Sound> sounds = new HashMap<>();
    private static final Map<Integer, Integer> byVoice = new HashMap<>();
    private static boolean device;
    private static boolean opened;
    private static int nextId = 1;

    private Sounds() {}

    /** Opens the device; headless never does. */
    static synchronized void open(boolean silent) {
        device = NativeHost.openAudio(silent || !deviceLikely());
        opened = true;
        if (!silent && !device) {
            Trace.line("host: no sound device, sounds run silently");
        }
        if (device) {
            Thread waiter = new Thread(Sounds::waitForEnds, "sound-device");
            waiter.setDaemon(true);
            waiter.start();
        }
    }

    /** Whether a sound server or card is there at all; asking without one only makes noise. */
    private static boolean deviceLikely() {
        String runtime = System.getenv("XDG_RUNTIME_DIR");
        boolean server = runtime != null
                && (Files.exists(Path.of(runtime, "pulse", "native"))
                        || Files.exists(Path.of(runtime, "pipewire-0")));
        return server || System.getenv("PULSE_SERVER") != null
                || Files.isDirectory(Path.of("/dev/snd"));
    }

    public static synchronized int play(String path, boolean loop) {
        int id = nextId++;
        Path file = Path.of(path);
        if (!file.isAbsolute()) {
            file = Host.packageRoot().resolve(path);
        }
        long decoded = 0;
        String why = "no such file";
        if (opened && Files.isRegularFile(file)) {
            decoded = NativeHost.loadSound(file.toString());
            why = decoded == 0 ? NativeHost.soundError() : "";
        } else if (!opened) {
            why = "no sound";
        }
        if (decoded == 0) {
            // The story waits for this sound's end: it is reported as if the sound had played.
            Trace.line("error sound " + path + ": " + why);
            Sound sound = new Sound(id, 0, 0, false);
            sounds.put(id, sound);
            return id;
        }
        Sound sound = new Sound(id, decoded, NativeHost.soundLength(decoded), loop);
        sounds.put(id, sound);
        if (device) {
            sound.voice = NativeHost.play(decoded, loop);
            if (sound.voice < 0) {
                Trace.line("error sound " + path + ": no free channel");
            } else {
                byVoice.put(sound.voice, id);
            }
        }
        return id;
    }

    public static synchronized void stop(int id) {
        Sound sound = sounds.remove(id);
        if (sound != null) {
            release(sound);
        }
    }

    public static synchronized void pause(int id) {
        Sound sound = sounds.get(id);
        if (sound != null && !sound.paused) {
            sound.paused = true;
            if (sound.voice >= 0) {
                NativeHost.pause(sound.voice);
            }
        }
    }

    public static synchronized void resume(int id) {
        Sound sound = sounds.get(id);
        if (sound != null && sound.paused) {
            sound.paused = false;
            if (sound.voice >= 0) {
                NativeHost.resume(sound.voice);
            }
        }
    }

    public static synchronized void setVolume(int id, float volume) {
        Sound sound = sounds.get(id);
        if (sound != null) {
            sound.volume = Math.max(0, Math.min(1, volume));
            if (sound.voice >= 0) {
                NativeHost.setVolume(sound.voice, sound.volume);
            }
        }
    }

    public static synchronized float getVolume(int id) {
        Sound sound = sounds.get(id);
        return sound == null ? 0 : sound.volume;
    }

    /**
     * The frame clock moved by dt: silent sounds run on it, and so do sounds that could not be
     * played, which end at the next frame.
     */
    static void advance(double dt) {
        List<Integer> ended = new ArrayList<>();
        synchronized (Sounds.class) {
            for (Sound sound : sounds.values()) {
                if (sound.voice >= 0 || sound.paused) {
                    continue;
                }
                sound.position += dt;
                if (sound.position + 1e-9 >= sound.length) {
                    if (sound.loop && sound.length > 0) {
                        sound.position %= sound.length;
                    } else {
                        ended.add(sound.id);
                    }
                }
            }
            for (int id : ended) {
                release(sounds.remove(id));
            }
        }
        for (int id : ended) {
            reportEnd(id);
        }
    }

    private static void release(Sound sound) {
        if (sound.voice >= 0) {
            byVoice.remove(sound.voice);
            NativeHost.stop(sound.voice);
        }
        if (sound.decoded != 0) {
            NativeHost.freeSound(sound.decoded);
        }
    }

    private static void reportEnd(int id) {
        Callbacks.post("delegateVoiceEnd", () -> AudioHelper.delegateVoiceEnd(id), id);
    }

    private static void waitForEnds() {
        while (true) {
            int voice = NativeHost.waitEnded(500);
            if (voice < 0) {
                continue;
            }
            Integer id;
            synchronized (Sounds.class) {
                id = byVoice.remove(voice);
                Sound sound = id == null ? null : sounds.remove(id);
                if (sound != null && sound.decoded != 0) {
                    NativeHost.freeSound(sound.decoded);
                }
            }
            if (id != null) {
                reportEnd(id);
            }
        }
    }
}
