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
    boolean headless;
    Path script;
    boolean trace;
    boolean help;

    static Options parse(String[] args) throws Bad {
        Options o = new Options();
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            switch (arg) {
                case "--help", "-h" -> o.help = true; case "--headless" -> o.headless = true;
                        case "--trace" -> o.trace = true; case "--size" -> {
                            String value = value(args, ++i, arg); String[] parts = value.split("x");
                            try {
                                o.width = Integer.parseInt(parts[0]);
                                o.height = Integer.parseInt(parts[1]);
                            } catch (RuntimeException e) {
                                throw new Bad(
                                        "--size wants WxH, for example 1229x768, not " + value);
                            } if (parts.length != 2 || o.width < 16 || o.height < 16
                                    || o.width > 8192 || o.height > 8192) {
                                throw new Bad("--size wants WxH between 16 and 8192, not " + value);
                            }
                        } case "--data" -> o.data = Path.of(value(args, ++i, arg));
                        case "--content" -> o.content = Path.of(value(args, ++i, arg));
                        case "--script" -> o.script = Path.of(value(args, ++i, arg));
                        case "--packs"
                        -> { String value = value(args, ++i, arg); try {
                            URI uri = URI.create(value);
                            o.packs = uri.getScheme() == null ? Path.of(value).toUri():
                    uri;
            }
            catch (IllegalArgumentException e) {
                throw new Bad("--packs wants an address or a folder, not " + value);
            }
        }
        default -> throw new Bad("unknown option " + arg + " (see --help)");
    }
}
return o;
}

private static String value(String[] args, int i, String option) throws Bad {
    if (i >= args.length) {
        throw new Bad(option + " needs a value (see --help)");
    }
    return args[i];
}
}
