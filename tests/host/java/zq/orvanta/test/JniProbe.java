package zq.orvanta.test;

/** The test library's entry points (tests/host/probe/JniProbe.cpp). */
final class JniProbe {
    private JniProbe() {}

    /** A host call through the engine's seam; "skipped", "null", a number or "text:...". */
    static native String call(
            String type, String name, String signature, String accessor, Object[] args);

    static native String callFromThread(
            String type, String name, String signature, String accessor, Object[] args);

    static native boolean has(String type, String name, String signature, String accessor);

    static native String roundTrip(String value);

    static native void post(int value);

    static native int[] frame();

    static native void log(String line, boolean otherThread);
}
