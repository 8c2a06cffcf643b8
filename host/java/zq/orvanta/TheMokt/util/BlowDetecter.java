package zq.orvanta.TheMokt.util;

import zq.orvanta.desktop.Trace;

/** The microphone's blow detection: on the desktop, the B key and the script's blow step. */
public final class BlowDetecter {
    private static volatile boolean listening;

    private BlowDetecter() {}

    public static void isBlowing() {
        Trace.call("isBlowing");
        listening = true;
    }

    public static boolean listening() {
        return listening;
    }

    /** A blow was heard. */
    public static native void delegateBlow();
}
