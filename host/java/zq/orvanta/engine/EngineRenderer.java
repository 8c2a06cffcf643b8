package zq.orvanta.engine;

import java.util.function.Consumer;

/**
 * The engine's host-side renderer: the host drives the library through these entry points, all
 * on its GL thread, which is the engine's game thread. The library logs through {@link #log}.
 */
public final class EngineRenderer {
    private static volatile Consumer<String> logListener = System.err::println;

    private EngineRenderer() {}

    /** Where the package's files are and where the app may write; before the first init. */
    public static native void nativeSetPaths(String packageRoot, String writablePath);

    /**
     * The drawing surface was made, width x height pixels. The first call starts the
     * application; later calls (a new GL context) only restore the GL state.
     */
    public static native void nativeRendererInit(int width, int height);

    /** One frame of dt seconds; draw false runs it without drawing. */
    public static native void nativeFrame(float dt, boolean draw);

    /** Touches in window pixels, y down; id names the finger. */
    public static native void nativeTouchBegan(int id, float x, float y);

    public static native void nativeTouchMoved(int id, float x, float y);

    public static native void nativeTouchEnded(int id, float x, float y);

    public static native void nativeTouchCancelled(int id, float x, float y);

    /** One accelerometer sample in g; timestamp in seconds. */
    public static native void nativeAcceleration(float x, float y, float z, double timestamp);

    /** The app goes to the background. */
    public static native void nativePause();

    /** The app comes back to the foreground. */
    public static native void nativeResume();

    /** One line of the library's log; any thread. */
    public static void log(String line) {
        logListener.accept(line);
    }

    public static void setLogListener(Consumer<String> listener) {
        logListener = listener;
    }
}
