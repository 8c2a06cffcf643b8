package zq.orvanta.desktop;

import java.net.URI;
import java.nio.file.Path;

/** The command line of scripts/play. */
final class Options {
    static final String USAGE =
            String.join("\n", "usage: play [options]", "  --help             this text",
                    "  --size WxH         window size in pixels (default 1229x768)",
                    "  --data DIR         the writable path (default: $XDG_DATA_HOME/mokt)",
                    "  --content DIR      the package folder to open (default: the built book)",
                    "  --packs URL        where downloads come from (default: the built packs)",
                    "  --rate KB          downloads take at most KB kilobytes a second",
                    "  --headless         no window and no sound; 1/60 s of clock a frame",
                    "  --script FILE      steps to run; the run ends with the script",
                    "  --trace            one line an event on standard output");

    /** A bad command line; its message is the one line shown. */
    static final class Bad extends Exception {
        private static final long serialVersionUID = 1;

        Bad(String message) {
            super(message);
        }
    }

    int width = 1229;
    int height = 768;
    Path data;
    Path content;
    URI packs;
    // Kilobytes a second that downloads may take; 0 for no limit.
    int rate;
    boolean headless;
    Path script;
    boolean trace;
    boolean help;

    static Options parse(String[] args) throws Bad {
        Options o = new Options();
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            if (arg.equals("--help") || arg.equals("-h")) {
                o.help = true;
            } else if (arg.equals("--headless")) {
                o.headless = true;
            } else if (arg.equals("--trace")) {
                o.trace = true;
            } else if (arg.equals("--size")) {
                o.size(value(args, ++i, arg));
            } else if (arg.equals("--data")) {
                o.data = Path.of(value(args, ++i, arg));
            } else if (arg.equals("--content")) {
                o.content = Path.of(value(args, ++i, arg));
            } else if (arg.equals("--script")) {
                o.script = Path.of(value(args, ++i, arg));
            } else if (arg.equals("--rate")) {
                o.rate(value(args, ++i, arg));
            } else if (arg.equals("--packs")) {
                o.packs(value(args, ++i, arg));
            } else {
                throw new Bad("unknown option " + arg + " (see --help)");
            }
        }
        return o;
    }

    private void size(String value) throws Bad {
        String[] parts = value.split("x");
        try {
            width = Integer.parseInt(parts[0]);
            height = Integer.parseInt(parts[1]);
        } catch (RuntimeException e) {
            throw new Bad("--size wants WxH, for example 1229x768, not " + value);
        }
        if (parts.length != 2 || width < 16 || height < 16 || width > 8192 || height > 8192) {
            throw new Bad("--size wants WxH between 16 and 8192, not " + value);
        }
    }

    private void rate(String value) throws Bad {
        try {
            rate = Integer.parseInt(value);
        } catch (NumberFormatException e) {
            rate = -1;
        }
        if (rate < 1) {
            throw new Bad("--rate wants kilobytes a second, 1 or more, not " + value);
        }
    }

    private void packs(String value) throws Bad {
        try {
            URI uri = URI.create(value);
            packs = uri.getScheme() == null ? Path.of(value).toAbsolutePath().toUri() : uri;
        } catch (IllegalArgumentException e) {
            throw new Bad("--packs wants an address or a folder, not " + value);
        }
    }

    private static String value(String[] args, int i, String option) throws Bad {
        if (i >= args.length) {
            throw new Bad(option + " needs a value (see --help)");
        }
        return args[i];
    }
}
