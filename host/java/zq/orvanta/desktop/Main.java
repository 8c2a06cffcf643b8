package zq.orvanta.desktop;

import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import zq.orvanta.TheMokt.assets.AssetsManager;
import zq.orvanta.engine.EngineRenderer;

/**
 * The desktop host: stands in for the phone app around the library. scripts/play starts it with
 * the two native libraries and the defaults of this checkout as system properties.
 */
public final class Main {
    private Main() {}

    public static void main(String[] args) {
        System.exit(run(args));
    }

    static int run(String[] args) {
        Options options;
        Script script = null;
        try {
            options = Options.parse(args);
            if (options.help) {
                System.out.println(Options.USAGE);
                return 0;
            }
            if (options.script != null) {
                script = Script.read(options.script);
            }
        } catch (Options.Bad bad) {
            return fail(bad.getMessage());
        }
        Path content = options.content != null
                ? options.content
                : Path.of(System.getProperty("mokt.content", "package"));
        if (!Files.isDirectory(content)) {
            return fail("no package folder at " + content
                    + " (build the book, or name one with --content DIR)");
        }
        Path data = options.data != null ? options.data : defaultData();
        URI packs = options.packs != null
                ? options.packs
                : Path.of(System.getProperty(
                                  "mokt.packs", content.resolveSibling("packs").toString()))
                          .toUri();
        if (!options.headless && empty(System.getenv("DISPLAY"))
                && empty(System.getenv("WAYLAND_DISPLAY"))) {
            return fail("no display (DISPLAY is not set); run with --headless");
        }
        try {
            System.load(
                    Path.of(System.getProperty("mokt.hostLibrary")).toAbsolutePath().toString());
            System.load(Path.of(System.getProperty("mokt.library")).toAbsolutePath().toString());
        } catch (UnsatisfiedLinkError | NullPointerException e) {
            return fail("cannot load the libraries: " + e.getMessage());
        }
        try {
            Host.configure(content, data, packs, options.headless);
        } catch (java.io.IOException e) {
            return fail("cannot use the data folder " + data + ": " + e.getMessage());
        }
        Trace.setPrinting(options.trace);
        Transfer.setRate(options.rate);
        Callbacks.holdUntilDrained(options.headless);
        EngineRenderer.setLogListener(Trace::libraryLog);

        String failure = NativeHost.open(options.width, options.height, options.headless, "Mokt");
        if (failure != null) {
            return fail(options.headless ? "no offscreen GL context: " + failure : failure);
        }
        try {
            Sounds.open(options.headless);
            EngineRenderer.nativeSetPaths(slashed(Host.packageRoot()), slashed(Host.dataRoot()));
            AssetsManager.tellSplash();
            return new Stage(options, script).run();
        } finally {
            NativeHost.close();
        }
    }

    private static String slashed(Path path) {
        String text = path.toString();
        return text.endsWith("/") ? text : text + "/";
    }

    private static Path defaultData() {
        String xdg = System.getenv("XDG_DATA_HOME");
        Path base = empty(xdg) ? Path.of(System.getProperty("user.home"), ".local", "share")
                               : Path.of(xdg);
        return base.resolve("mokt");
    }

    private static boolean empty(String text) {
        return text == null || text.isEmpty();
    }

    private static int fail(String message) {
        System.err.println("play: " + message);
        return 2;
    }
}
