package zq.orvanta.test;

/** Host methods for the tests: one that throws, one that gives no object, an echo. */
public final class Target {
    static volatile String lastText = "unset";
    static volatile String lastThread = "";
    private static final Target instance = new Target();

    private Target() {}

    public static int fail() {
        throw new IllegalStateException("host failure");
    }

    public static Object none() {
        return null;
    }

    public static Object getInstance() {
        return instance;
    }

    public static String echo(String text) {
        lastText = text;
        lastThread = Thread.currentThread().getName();
        return text;
    }

    public boolean both(boolean flag, int number, float value, String text) {
        lastText = flag + " " + number + " " + value + " " + text;
        return !flag;
    }
}
