package org.qorm.utilities;

import zq.orvanta.desktop.Sounds;
import zq.orvanta.desktop.Trace;

/** The audio player that the library drives; ids are the host's. */
public final class AudioHelper {
    private AudioHelper() {}

    public static int playAudio(String path, boolean loop) {
        int id = Sounds.play(path, loop);
        Trace.call("playAudio", path, loop);
        return id;
    }

    public static void stopAudio(int id) {
        Trace.call("stopAudio", id);
        Sounds.stop(id);
    }

    public static void pauseAudio(int id) {
        Trace.call("pauseAudio", id);
        Sounds.pause(id);
    }

    public static void resumeAudio(int id) {
        Trace.call("resumeAudio", id);
        Sounds.resume(id);
    }

    public static void setVolume(int id, float volume) {
        Trace.call("setVolume", id, volume);
        Sounds.setVolume(id, volume);
    }

    public static float getVolume(int id) {
        return Sounds.getVolume(id);
    }

    /** A sound ended by itself. */
    public static native void delegateVoiceEnd(int id);
}
