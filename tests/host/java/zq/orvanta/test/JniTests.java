package zq.orvanta.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/**
 * The engine's JNI support in a real virtual machine (run it under -Xcheck:jni): host calls of
 * every kind through the seam, faults of the host (missing classes and methods, exceptions, no
 * object), text beyond the basic plane both ways, calls and callbacks from other threads. With
 * the argument "lacking" it runs without the host's classes, as against a host that lacks them.
 */
public final class JniTests {
    private static final String TARGET = "zq/orvanta/test/Target";
    private static final String ECHO = "(Ljava/lang/String;)Ljava/lang/String;";
    private static final String TEXT = "\uD83D\uDE00 \u0645\u0631\u062D\u0628\u0627 \uD83E\uDD8A!";

    private JniTests() {}

    public static void main(String[] args) throws Exception {
        boolean lacking = args.length > 0 && args[0].equals("lacking");
        System.load(System.getProperty("mokt.probe"));
        Check check = new Check();

        check.test("text crosses intact both ways", () -> {
            check.equal(TEXT, JniProbe.roundTrip(TEXT), "round trip");
            check.equal("text:" + TEXT,
                    JniProbe.call(TARGET, "echo", ECHO, "", new Object[] {TEXT}), "echo result");
            check.equal(TEXT, Target.lastText, "what the host received");
            check.equal("null", JniProbe.call(TARGET, "echo", ECHO, "", new Object[] {null}),
                    "null text");
            check.equal(null, Target.lastText, "null reached the host");
        });

        check.test("an instance method through the accessor, with every kind of argument", () -> {
            String result = JniProbe.call(TARGET, "both", "(ZIFLjava/lang/String;)Z", "getInstance",
                    new Object[] {true, 42, 0.5f, "x"});
            check.equal("false", result, "result");
            check.equal("true 42 0.5 x", Target.lastText, "arguments in order");
        });

        check.test("faults of the host skip the call and leave nothing pending", () -> {
            check.equal("null", JniProbe.call(TARGET, "fail", "()I", "", new Object[0]),
                    "a method that throws answers neutrally");
            check.equal("skipped", JniProbe.call(TARGET, "nothing", "()V", "", new Object[0]),
                    "missing method");
            check.equal("skipped",
                    JniProbe.call("zq/orvanta/Absent", "x", "()V", "", new Object[0]),
                    "missing class");
            check.equal("skipped", JniProbe.call(TARGET, "echo", "(I)V", "", new Object[] {1}),
                    "wrong signature");
            check.equal("skipped", JniProbe.call(TARGET, "echo", ECHO, "", new Object[0]),
                    "wrong arity");
            check.equal("skipped", JniProbe.call(TARGET, "echo", ECHO, "", new Object[] {7}),
                    "wrong argument kind");
            check.equal("skipped",
                    JniProbe.call(TARGET, "both", "(ZIFLjava/lang/String;)Z", "none",
                            new Object[] {true, 1, 1f, "x"}),
                    "accessor gives no object");
            check.that(!JniProbe.has(TARGET, "nothing", "()V", ""), "has reports the lack");
            check.that(JniProbe.has(TARGET, "echo", ECHO, ""), "has finds the echo");
            // After all that, calls still work.
            check.equal("text:after",
                    JniProbe.call(TARGET, "echo", ECHO, "", new Object[] {"after"}),
                    "a call after the faults");
        });

        check.test("a thread of the engine's own is attached for its calls", () -> {
            check.equal("text:" + TEXT,
                    JniProbe.callFromThread(TARGET, "echo", ECHO, "", new Object[] {TEXT}),
                    "result");
            check.that(!Target.lastThread.equals(Thread.currentThread().getName()),
                    "ran on another thread: " + Target.lastThread);
            // Again: the first thread detached when it ended, the second attaches anew.
            check.equal("text:again",
                    JniProbe.callFromThread(TARGET, "echo", ECHO, "", new Object[] {"again"}),
                    "second thread");
        });

        check.test("callbacks from host threads reach the game thread, each once", () -> {
            List<Thread> threads = new ArrayList<>();
            for (int t = 0; t < 4; ++t) {
                int base = t * 100;
                Thread thread = new Thread(() -> {
                    for (int i = 0; i < 25; ++i) {
                        JniProbe.post(base + i);
                    }
                }, "host-" + t);
                threads.add(thread);
                thread.start();
            }
            for (Thread thread : threads) {
                thread.join();
            }
            int[] got = JniProbe.frame();
            Arrays.sort(got);
            check.equal(100, got.length, "count");
            check.that(got.length == 100 && got[0] == 0 && got[99] == 324, "values");
            check.equal(100, JniProbe.frame().length, "nothing runs twice");
        });

        if (!lacking) {
            check.test("the host's classes answer through the seam", () -> {
                String id = JniProbe.call("org/qorm/utilities/AudioHelper", "playAudio",
                        "(Ljava/lang/String;Z)I", "", new Object[] {"Audio/none.mp3", false});
                check.that(Integer.parseInt(id) > 0, "an id: " + id);
                check.equal("text:1970-01-02",
                        JniProbe.call("zq/orvanta/TheMokt/util/Utils", "getStringDate",
                                "(F)Ljava/lang/String;", "", new Object[] {86400f}),
                        "date");
                check.equal("null",
                        JniProbe.call("zq/orvanta/TheMokt/download/DownloadProvider", "deleteTask",
                                "(I)V", "getInstance", new Object[] {3}),
                        "instance call");
                check.equal("null",
                        JniProbe.call("org/qorm/utilities/KVWebView", "displayWebView", "(IIII)V",
                                "getKVWebView", new Object[] {1, 2, 3, 4}),
                        "web view");
            });
            check.test("the library's log reaches the host, from any thread", () -> {
                List<String> lines = new CopyOnWriteArrayList<>();
                zq.orvanta.engine.EngineRenderer.setLogListener(lines::add);
                JniProbe.log("scene " + TEXT, false);
                JniProbe.log("from a thread", true);
                check.equal(List.of("scene " + TEXT, "from a thread"), lines, "lines");
            });
        } else {
            check.test("a host without its classes: every call is skipped", () -> {
                check.equal("skipped",
                        JniProbe.call("org/qorm/utilities/AudioHelper", "playAudio",
                                "(Ljava/lang/String;Z)I", "", new Object[] {"Audio/x.mp3", false}),
                        "audio");
                check.equal("skipped",
                        JniProbe.call("zq/orvanta/TheMokt/download/DownloadProvider", "deleteTask",
                                "(I)V", "getInstance", new Object[] {3}),
                        "instance");
                check.that(!JniProbe.has("zq/orvanta/TheMokt/util/Utils", "doVibrate", "()V", ""),
                        "no vibration");
                JniProbe.log("the log still works", true);
            });
        }
        System.exit(check.report());
    }
}
