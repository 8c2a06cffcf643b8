package zq.orvanta.desktop;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * Calls into the library from a host thread of its own, as a phone's services do. A callback
 * that the library does not export is logged once and skipped. Headless, the frame loop waits
 * for the calls posted so far before it runs the next frame, so that runs repeat exactly.
 */
public final class Callbacks {
    /** A call into the library. */
    public interface Call {
        void run();
    }

    private static final ExecutorService thread = Executors.newSingleThreadExecutor(task -> {
        Thread t = new Thread(task, "host-callbacks");
        t.setDaemon(true);
        return t;
    });
    private static final Set<String> missing = new HashSet<>();
    private static final List<Runnable> held = new ArrayList<>();
    private static boolean holding;

    private Callbacks() {}

    /**
     * Headless, posted calls wait for the frame loop's next drain, so that they reach the library
     * at the same point of every run.
     */
    static synchronized void holdUntilDrained(boolean hold) {
        holding = hold;
    }

    /** Posts the call; it is traced under its name and arguments when it runs. */
    public static void post(String name, Call call, Object... args) {
        Runnable task = () -> invoke(name, call, args);
        synchronized (Callbacks.class) {
            if (holding) {
                held.add(task);
                return;
            }
        }
        thread.execute(task);
    }

    /** Runs the call on the calling thread. */
    public static void invoke(String name, Call call, Object... args) {
        Trace.call(name, args);
        try {
            call.run();
        } catch (UnsatisfiedLinkError e) {
            synchronized (missing) {
                if (missing.add(name)) {
                    Trace.line("host: the library has no " + name);
                }
            }
        } catch (RuntimeException e) {
            Trace.line("error " + name + " threw " + e);
        }
    }

    /** Waits until every call posted so far has run. */
    static void drain() {
        synchronized (Callbacks.class) {
            held.forEach(thread::execute);
            held.clear();
        }
        try {
            thread.submit(() -> {}).get(30, TimeUnit.SECONDS);
        } catch (Exception e) {
            Trace.line("error host-callbacks stalled: " + e);
        }
    }
}
