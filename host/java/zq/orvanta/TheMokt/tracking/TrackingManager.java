package zq.orvanta.TheMokt.tracking;

import zq.orvanta.desktop.Trace;

/** Analytics go to the log; nothing is sent anywhere. */
public final class TrackingManager {
    private TrackingManager() {}

    public static void sendScreen(String name) {
        Trace.call("sendScreen", name);
    }

    public static void sendEvent(String category, String action, String label) {
        Trace.call("sendEvent", category, action, label);
    }
}
