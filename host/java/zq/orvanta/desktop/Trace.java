package zq.orvanta.desktop;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.function.Predicate;

/**
 * The trace: one line an event on standard output, led by the clock in seconds. Host calls come
 * with their arguments, the library's log lines as they are. Script steps watch the lines even
 * when the trace is not printed.
 */
public final class Trace {
    private static boolean printing;
    private static double clock;
    private static final List<Predicate<String>> watchers = new ArrayList<>();

    private Trace() {}

    static synchronized void setPrinting(boolean on) {
        printing = on;
    }

    static synchronized void setClock(double seconds) {
        clock = seconds;
    }

    public static synchronized double clock() {
        return clock;
    }

    /** A host call: its name and arguments, as the host received them. */
    public static void call(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) {
            line.append(' ').append(arg);
        }
        line(line.toString());
    }

    public static synchronized void line(String text) {
        if (printing) {
            System.out.println(String.format(Locale.ROOT, "%.2f %s", clock, text));
            System.out.flush();
        }
        watchers.removeIf(watcher -> watcher.test(text));
    }

    /** A line of the library's log; shown on standard error when the trace is off. */
    static void libraryLog(String text) {
        boolean shown;
        synchronized (Trace.class) {
            shown = printing;
        }
        if (!shown) {
            System.err.println(text);
        }
        line(text);
    }

    /** The watcher sees every later line until it returns true. */
    static synchronized void watch(Predicate<String> watcher) {
        watchers.add(watcher);
    }

    static synchronized void unwatch(Predicate<String> watcher) {
        watchers.remove(watcher);
    }
}
