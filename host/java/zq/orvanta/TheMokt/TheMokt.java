package zq.orvanta.TheMokt;

import zq.orvanta.desktop.Host;
import zq.orvanta.desktop.Trace;

/** The app's main class. Rating only goes to the log, with the page it would open. */
public final class TheMokt {
    private TheMokt() {}

    public static void rate() {
        Trace.call("rate");
        Trace.line("host: the rating page would open: " + Host.operator("rate.page"));
    }
}
