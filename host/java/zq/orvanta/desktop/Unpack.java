package zq.orvanta.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Enumeration;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * Unpacks a zip archive into a folder; an entry whose path would leave the folder is refused.
 * Each file is written under its name + ".part" and then renamed, so that a file under its own
 * name is always whole, whenever the process ends.
 */
public final class Unpack {
    private Unpack() {}

    /** The number of entries refused; the rest is unpacked. */
    public static int into(Path archive, Path folder) throws IOException {
        Path root = folder.toRealPath();
        int refused = 0;
        try (ZipFile zip = new ZipFile(archive.toFile())) {
            Enumeration<? extends ZipEntry> entries = zip.entries();
            while (entries.hasMoreElements()) {
                ZipEntry entry = entries.nextElement();
                String name = entry.getName().replace('\\', '/');
                Path target = root.resolve(name).normalize();
                if (name.startsWith("/") || name.contains(":") || !target.startsWith(root)
                        || target.equals(root) || escapesThroughLink(root, target)) {
                    Trace.line("error unpack refused " + entry.getName());
                    ++refused;
                    continue;
                }
                if (entry.isDirectory()) {
                    Files.createDirectories(target);
                    continue;
                }
                Files.createDirectories(target.getParent());
                Path part = target.resolveSibling(target.getFileName() + ".part");
                try (InputStream in = zip.getInputStream(entry)) {
                    Files.copy(in, part, StandardCopyOption.REPLACE_EXISTING);
                } catch (IOException e) {
                    // A full disk or a broken entry: the half-written part is of no use, and on
                    // a full disk the next try needs its room.
                    try {
                        Files.deleteIfExists(part);
                    } catch (IOException left) {
                        e.addSuppressed(left);
                    }
                    throw e;
                }
                Files.move(part, target, StandardCopyOption.REPLACE_EXISTING,
                        StandardCopyOption.ATOMIC_MOVE);
            }
        }
        return refused;
    }

    /** Whether a folder on the way is a link that leads out of the root. */
    private static boolean escapesThroughLink(Path root, Path target) throws IOException {
        Path walk = target.getParent();
        while (walk != null && walk.startsWith(root) && !walk.equals(root)) {
            if (Files.isSymbolicLink(walk) && !walk.toRealPath().startsWith(root)) {
                return true;
            }
            walk = walk.getParent();
        }
        return false;
    }
}
