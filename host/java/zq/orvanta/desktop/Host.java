package zq.orvanta.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.Reader;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Locale;
import java.util.Properties;

/**
 * What the host classes share: the package folder, the writable path, where downloads come
 * from, whether it runs headless, and the operator's addresses.
 */
public final class Host {
    private static Path packageRoot = Path.of(".").toAbsolutePath();
    private static Path dataRoot = Path.of(".").toAbsolutePath();
    private static URI packs = Path.of(".").toUri();
    private static boolean headless = true;
    private static final Properties operator = new Properties();

    private Host() {}

    static void configure(Path packageFolder, Path data, URI packsBase, boolean noWindow)
            throws IOException {
        packageRoot = packageFolder.toAbsolutePath().normalize();
        Files.createDirectories(data);
        dataRoot = data.toRealPath();
        packs = packsBase;
        headless = noWindow;
        loadOperator();
    }

    public static Path packageRoot() {
        return packageRoot;
    }

    /** The writable path; downloads, unpacked assets and settings live here. */
    public static Path dataRoot() {
        return dataRoot;
    }

    public static boolean headless() {
        return headless;
    }

    /**
     * Where a download comes from: an address's file name, fetched from the packs base, or a
     * relative address resolved against it.
     */
    public static URI packAddress(String address) {
        String name = address;
        URI given = URI.create(address.replace(" ", "%20"));
        if (given.getScheme() != null) {
            String path = given.getPath() == null ? "" : given.getPath();
            name = path.substring(path.lastIndexOf('/') + 1);
        }
        String base = packs.toString();
        return URI.create(base.endsWith("/") ? base : base + "/").resolve(name.replace(" ", "%20"));
    }

    /** A value of the operator's configuration (addresses of mail, pages, pictures). */
    /** The window's height in pixels, which decides the asset set as the library's launch does. */
    static int windowHeight = 768;

    /** The asset set of the window: above 768 pixels "ipadhd", above 384 "hd", else "sd". */
    public static String assetSetFolder() {
        return windowHeight > 768 ? "ipadhd" : windowHeight > 384 ? "hd" : "sd";
    }

    public static String operator(String key) {
        return operator.getProperty(key, "");
    }

    /**
     * The path, made absolute, when it lies inside the writable path (symbolic links resolved);
     * otherwise null. The host removes and writes files only there.
     */
    public static Path insideData(String path) {
        if (path == null || path.isEmpty()) {
            return null;
        }
        try {
            Path target = Path.of(path).toAbsolutePath().normalize();
            Path parent = target.getParent();
            if (parent == null) {
                return null;
            }
            // The parent may be a link to elsewhere; the target itself is not followed.
            Path realParent = Files.exists(parent) ? parent.toRealPath() : parent;
            Path real = realParent.resolve(target.getFileName());
            if (!real.startsWith(dataRoot) || real.equals(dataRoot)) {
                return null;
            }
            return real;
        } catch (IOException | RuntimeException e) {
            return null;
        }
    }

    /** The folder, made absolute, when it is the writable path or lies inside it; else null. */
    public static Path insideDataFolder(String path) {
        try {
            Path folder = Path.of(path).toAbsolutePath().normalize();
            Path real = Files.exists(folder) ? folder.toRealPath() : folder;
            return real.startsWith(dataRoot) ? real : null;
        } catch (IOException | RuntimeException e) {
            return null;
        }
    }

    /** Opens an http, https or mailto address in the user's own programs, never via a shell. */
    public static void open(String address) {
        String scheme;
        try {
            scheme = URI.create(address).getScheme();
        } catch (RuntimeException e) {
            scheme = null;
        }
        scheme = scheme == null ? "" : scheme.toLowerCase(Locale.ROOT);
        if (!List.of("http", "https", "mailto").contains(scheme)) {
            Trace.line("error open refused " + address);
            return;
        }
        if (headless) {
            return;
        }
        try {
            new ProcessBuilder("xdg-open", address)
                    .redirectErrorStream(true)
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                    .start();
        } catch (IOException e) {
            Trace.line("error open " + address + ": " + e.getMessage());
        }
    }

    private static void loadOperator() throws IOException {
        operator.clear();
        try (InputStream in = Host.class.getResourceAsStream("/operator.properties")) {
            if (in != null) {
                try (Reader reader = new java.io.InputStreamReader(in, StandardCharsets.UTF_8)) {
                    operator.load(reader);
                }
            }
        }
        // A package may name its own operator.
        Path own = packageRoot.resolve("operator.properties");
        if (Files.isRegularFile(own)) {
            try (Reader reader = Files.newBufferedReader(own, StandardCharsets.UTF_8)) {
                operator.load(reader);
            }
        }
    }
}
