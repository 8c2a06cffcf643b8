package zq.orvanta.TheMokt.util;

import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileVisitResult;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.SimpleFileVisitor;
import java.nio.file.attribute.BasicFileAttributes;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import zq.orvanta.desktop.Host;
import zq.orvanta.desktop.Trace;

/** The host's small services: mail, pages, the loader spinner, dates, files and vibration. */
public final class Utils {
    private static volatile boolean loaderShown;
    private static final DateTimeFormatter dates =
            DateTimeFormatter.ofPattern("yyyy-MM-dd").withZone(ZoneOffset.UTC);

    private Utils() {}

    /** Opens the user's mail program with the message written; headless, only traced. */
    public static void sendMail(String recipient, String subject, String body) {
        Trace.call("sendMail", recipient, subject, body);
        String address = "mailto:" + encode(recipient == null ? "" : recipient)
                + "?subject=" + encode(subject == null ? "" : subject)
                + "&body=" + encode(body == null ? "" : body);
        Host.open(address);
    }

    public static void openUrl(String address) {
        Trace.call("openUrl", address);
        if (address != null) {
            Host.open(address);
        }
    }

    public static void showLoader(boolean shown) {
        Trace.call("showLoader", shown);
        loaderShown = shown;
    }

    public static boolean loaderShown() {
        return loaderShown;
    }

    /** A time stamp in seconds as a date. */
    public static String getStringDate(float timestamp) {
        Trace.call("getStringDate", timestamp);
        return dates.format(Instant.ofEpochSecond((long) timestamp));
    }

    /** Deletes a folder and what it holds, inside the writable path only; links stay unfollowed. */
    public static void removeDir(String path) {
        Trace.call("removeDir", path);
        Path target = Host.insideData(path);
        if (target == null) {
            Trace.line("error removeDir refused " + path);
            return;
        }
        if (!Files.isDirectory(target)) {
            return;
        }
        try {
            Files.walkFileTree(target, new SimpleFileVisitor<>() {
                @Override
                public FileVisitResult visitFile(Path file, BasicFileAttributes attrs)
                        throws IOException {
                    Files.delete(file);
                    return FileVisitResult.CONTINUE;
                }

                @Override
                public FileVisitResult postVisitDirectory(Path dir, IOException e)
                        throws IOException {
                    Files.delete(dir);
                    return FileVisitResult.CONTINUE;
                }
            });
        } catch (IOException e) {
            Trace.line("error removeDir " + path + ": " + e);
        }
    }

    /** Deletes a file inside the writable path only. */
    public static void removeFile(String path) {
        Trace.call("removeFile", path);
        Path target = Host.insideData(path);
        if (target == null || Files.isDirectory(target)) {
            Trace.line("error removeFile refused " + path);
            return;
        }
        try {
            Files.deleteIfExists(target);
        } catch (IOException e) {
            Trace.line("error removeFile " + path + ": " + e);
        }
    }

    /** The desktop has nothing to shake; the wish goes to the log. */
    public static void doVibrate() {
        Trace.call("doVibrate");
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }
}
