package zq.orvanta.desktop;

/** The thin SDL2 layer: window and GL context, events, pixels and sound. */
final class NativeHost {
    // Event kinds of pollEvent, with what out[] holds.
    static final int QUIT = 1;
    static final int MINIMISED = 2;
    static final int RESTORED = 3;
    static final int MOUSE_DOWN = 4; // x, y
    static final int MOUSE_MOVE = 5; // x, y
    static final int MOUSE_UP = 6; // x, y
    static final int FINGER_DOWN = 7; // x, y, finger
    static final int FINGER_MOVE = 8; // x, y, finger
    static final int FINGER_UP = 9; // x, y, finger
    static final int KEY_DOWN = 10; // key
    static final int KEY_UP = 11; // key
    // Keys.
    static final int KEY_LEFT = 1;
    static final int KEY_RIGHT = 2;
    static final int KEY_UP_ARROW = 3;
    static final int KEY_DOWN_ARROW = 4;
    static final int KEY_SPACE = 5;
    static final int KEY_B = 6;

    private NativeHost() {}

    /** Null on success, else what failed. */
    static native String open(int width, int height, boolean headless, String title);

    static native void close();

    static native boolean recreateContext();

    static native void swap();

    static native int pollEvent(float[] out);

    static native int[] readPixels();

    /** Whether a real device plays; false opens the silent device. */
    static native boolean openAudio(boolean silent);

    static native long loadSound(String path);

    static native String soundError();

    static native double soundLength(long sound);

    static native void freeSound(long sound);

    static native int play(long sound, boolean loop);

    static native void stop(int voice);

    static native void pause(int voice);

    static native void resume(int voice);

    static native void setVolume(int voice, float volume);

    /** Draws the loader spinner over the frame; phase in seconds turns it. */
    static native void drawSpinner(float phase);

    /** A voice that ended by itself within millis, or -1. */
    static native int waitEnded(int millis);
}
