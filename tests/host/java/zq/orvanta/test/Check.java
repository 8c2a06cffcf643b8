package zq.orvanta.test;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** A small test harness: named cases, equality checks, and the closing count line. */
public final class Check {
    private int passed;
    private final List<String> failures = new ArrayList<>();
    private String current = "";

    public interface Case {
        void run() throws Exception;
    }

    public void test(String name, Case body) {
        current = name;
        int before = failures.size();
        try {
            body.run();
        } catch (Throwable e) {
            failures.add(name + ": threw " + e);
        }
        if (failures.size() == before) {
            ++passed;
            System.out.println("ok   " + name);
        } else {
            System.out.println("FAIL " + name);
        }
    }

    public void equal(Object expected, Object actual, String what) {
        if (!Objects.equals(expected, actual)) {
            failures.add(
                    current + ": " + what + ": expected <" + expected + "> got <" + actual + ">");
        }
    }

    public void that(boolean condition, String what) {
        if (!condition) {
            failures.add(current + ": " + what);
        }
    }

    /** Prints the failures and the count line; the exit code. */
    public int report() {
        for (String failure : failures) {
            System.out.println(failure);
        }
        int failed =
                (int) failures.stream().map(f -> f.substring(0, f.indexOf(':'))).distinct().count();
        System.out.println(passed + " passed, " + failed + " failed");
        return failed == 0 ? 0 : 1;
    }
}
