package zq.orvanta.desktop;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Random;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;
import zq.orvanta.test.Check;

/**
 * The host's downloads against a loopback server (pause, resume by range, a dropped connection)
 * and from file: addresses, the unpacking that refuses escaping entries, and the writable-path
 * fence of file removal.
 */
public final class DownloadTests {
    private static final byte[] PACK = new byte[3 * 1024 * 1024 + 123];
    private static final List<String> ranges = new CopyOnWriteArrayList<>();
    private static volatile boolean slow;

    private DownloadTests() {}

    /** Collects what a transfer tells. */
    private static final class Outcome implements Transfer.Listener {
        final CountDownLatch ended = new CountDownLatch(1);
        final CountDownLatch halfway = new CountDownLatch(1);
        volatile String failure;
        volatile double lastProgress;

        @Override
        public void progress(double fraction) {
            lastProgress = fraction;
            if (fraction >= 0.3) {
                halfway.countDown();
            }
        }

        @Override
        public void done(Path file) {
            ended.countDown();
        }

        @Override
        public void failed(String why) {
            failure = why;
            ended.countDown();
        }

        boolean await() throws InterruptedException {
            return ended.await(30, TimeUnit.SECONDS);
        }
    }

    public static void main(String[] args) throws Exception {
        new Random(7).nextBytes(PACK);
        HttpServer server =
                HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/packs/", DownloadTests::serve);
        server.start();
        URI base = URI.create("http://127.0.0.1:" + server.getAddress().getPort() + "/packs/");
        Path data = Files.createTempDirectory("mokt-downloads");
        Host.configure(data, data, base, true);
        Check check = new Check();

        check.test("a paused download resumes with a range request", () -> {
            Path target = data.resolve("Pack_hd.zip");
            slow = true;
            Outcome first = new Outcome();
            Transfer transfer = new Transfer(base.resolve("Pack_hd.zip"), target, first);
            transfer.start("test-download");
            check.that(first.halfway.await(30, TimeUnit.SECONDS), "progress came");
            transfer.pause();
            Thread.sleep(300);
            check.that(!Files.exists(target), "no file under the final name while paused");
            long kept = Files.size(Transfer.partOf(target));
            check.that(kept > 0 && kept < PACK.length, "the part is kept: " + kept);
            slow = false;
            ranges.clear();
            Outcome second = new Outcome();
            new Transfer(base.resolve("Pack_hd.zip"), target, second).start("test-resume");
            check.that(second.await(), "resumed download ended");
            check.equal(null, second.failure, "failure");
            check.equal(List.of("bytes=" + kept + "-"), ranges, "range asked");
            check.that(java.util.Arrays.equals(PACK, Files.readAllBytes(target)), "whole file");
            check.that(!Files.exists(Transfer.partOf(target)), "part gone");
            check.equal(1.0, second.lastProgress, "last progress");
        });

        check.test("a dropped connection fails, keeps the part, and a new start finishes", () -> {
            Path target = data.resolve("Dropped_hd.zip");
            Outcome first = new Outcome();
            new Transfer(dropOnce(), target, first).start("test-drop");
            check.that(first.await(), "ended");
            check.that(first.failure != null, "failure reported");
            check.that(!Files.exists(target), "no file under the final name");
            check.that(Files.exists(Transfer.partOf(target)), "part kept");
            Outcome second = new Outcome();
            new Transfer(base.resolve("Dropped_hd.zip"), target, second).start("test-again");
            check.that(second.await(), "ended again");
            check.equal(null, second.failure, "second failure");
            check.that(java.util.Arrays.equals(PACK, Files.readAllBytes(target)), "whole file");
        });

        check.test("a missing pack and an unknown scheme fail", () -> {
            Outcome missing = new Outcome();
            new Transfer(base.resolve("Nothing.zip"), data.resolve("Nothing.zip"), missing)
                    .start("test-404");
            check.that(missing.await() && missing.failure != null, "404 fails");
            Outcome odd = new Outcome();
            new Transfer(URI.create("ftp://127.0.0.1/x.zip"), data.resolve("x.zip"), odd)
                    .start("test-ftp");
            check.that(odd.await() && odd.failure != null, "ftp fails");
        });

        check.test("a file: address downloads, and resumes from its part", () -> {
            Path source = Files.createTempFile("mokt-pack", ".zip");
            Files.write(source, PACK);
            Path target = data.resolve("Local_hd.zip");
            Files.write(Transfer.partOf(target), java.util.Arrays.copyOf(PACK, 1000));
            Outcome outcome = new Outcome();
            new Transfer(source.toUri(), target, outcome).start("test-file");
            check.that(outcome.await(), "ended");
            check.equal(null, outcome.failure, "failure");
            check.that(java.util.Arrays.equals(PACK, Files.readAllBytes(target)), "whole file");
        });

        check.test("pack addresses come from the packs base", () -> {
            check.equal(base.resolve("MoktAllEpisodes_hd.zip"),
                    Host.packAddress("https://packs.example.org/a/MoktAllEpisodes_hd.zip"),
                    "absolute");
            check.equal(base.resolve("Episode02_sd.zip"), Host.packAddress("Episode02_sd.zip"),
                    "relative");
        });

        check.test("unpacking refuses entries that leave the folder", () -> {
            Path archive = data.resolve("evil.zip");
            try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(archive))) {
                for (String name : List.of("assets/hd/a.txt", "../escaped.txt", "/abs.txt",
                             "assets/../../up.txt", "b/c.txt")) {
                    zip.putNextEntry(new ZipEntry(name));
                    zip.write(name.getBytes());
                    zip.closeEntry();
                }
            }
            Path into = Files.createDirectories(data.resolve("unpacked"));
            int refused = Unpack.into(archive, into);
            check.equal(3, refused, "refused");
            check.that(Files.exists(into.resolve("assets/hd/a.txt")), "kept a");
            check.that(Files.exists(into.resolve("b/c.txt")), "kept c");
            check.that(!Files.exists(data.resolve("escaped.txt")), "no escape");
            check.that(!Files.exists(data.resolve("up.txt")), "no escape up");
        });

        check.test("files are removed only inside the writable path", () -> {
            Path outside = Files.createTempFile("mokt-outside", ".txt");
            zq.orvanta.TheMokt.util.Utils.removeFile(outside.toString());
            check.that(Files.exists(outside), "outside file kept");
            zq.orvanta.TheMokt.util.Utils.removeFile(data + "/../" + outside.getFileName());
            check.that(Files.exists(outside), "dot-dot kept");
            Path link = data.resolve("link");
            Files.createSymbolicLink(link, outside.getParent());
            zq.orvanta.TheMokt.util.Utils.removeFile(link + "/" + outside.getFileName());
            check.that(Files.exists(outside), "through a link kept");
            zq.orvanta.TheMokt.util.Utils.removeDir(data.toString());
            check.that(Files.isDirectory(data), "the writable path itself kept");
            Path inside = Files.writeString(data.resolve("cache.zenta"), "x");
            zq.orvanta.TheMokt.util.Utils.removeFile(inside.toString());
            check.that(!Files.exists(inside), "inside file removed");
            Path folder = Files.createDirectories(data.resolve("Episode02/Audio"));
            Files.writeString(folder.resolve("a.mp3"), "x");
            zq.orvanta.TheMokt.util.Utils.removeDir(data.resolve("Episode02").toString());
            check.that(!Files.exists(data.resolve("Episode02")), "folder removed");
            Files.delete(outside);
        });

        check.test("the pack provider downloads, pauses and resumes the all-episodes pack", () -> {
            List<String> lines = new CopyOnWriteArrayList<>();
            Trace.watch(line -> {
                lines.add(line);
                return false;
            });
            zq.orvanta.TheMokt.download.DownloadProvider provider =
                    (zq.orvanta.TheMokt.download.DownloadProvider)
                            zq.orvanta.TheMokt.download.DownloadProvider.getInstance();
            slow = true;
            String address = "https://packs.example.org/MoktAllEpisodes_hd.zip";
            provider.startDownloadAll("MoktAllEpisodes_hd", address, data + "/", 7);
            waitFor(lines, "delegateProgress 7 0.3");
            provider.pauseTask(7);
            Thread.sleep(300);
            slow = false;
            provider.startDownloadAll("MoktAllEpisodes_hd", address, data + "/", 7);
            waitFor(lines, "delegateAllEpisodesSuccess");
            check.that(java.util.Arrays.equals(
                               PACK, Files.readAllBytes(data.resolve("MoktAllEpisodes_hd.zip"))),
                    "the pack under its final name");
            check.that(lines.contains("delegateProgress 7 1.0"), "progress to the end");
            provider.startDownload("../Escape", address, data + "/", 2);
            provider.startDownload("Episode03_hd", address, "/tmp/", 2);
            waitFor(lines, "delegateFailed 2");
            check.that(lines.stream().filter(l -> l.equals("delegateFailed 2")).count() == 2,
                    "names and folders outside the writable path fail");
        });

        check.test("the shared assets are downloaded, unpacked and the splash turned off", () -> {
            List<String> lines = new CopyOnWriteArrayList<>();
            Trace.watch(line -> {
                lines.add(line);
                return false;
            });
            Path assets =
                    Files.createTempDirectory("mokt-assets").resolve("MoktSharedAssets_hd.zip");
            try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(assets))) {
                for (String name : List.of("assets/hd/Menus/MenusWords.plist", "../../evil")) {
                    zip.putNextEntry(new ZipEntry(name));
                    zip.write(name.getBytes());
                    zip.closeEntry();
                }
            }
            Host.configure(data, data, assets.getParent().toUri(), true);
            ((zq.orvanta.TheMokt.assets.AssetsManager)
                            zq.orvanta.TheMokt.assets.AssetsManager.getInstance())
                    .startDownload();
            waitFor(lines, "delegateDownloadAssetsSuccess");
            check.that(lines.contains("delegateShowSplash false"), "the splash turned off");
            check.that(Files.exists(data.resolve("assets/hd/Menus/MenusWords.plist")), "unpacked");
            check.that(!Files.exists(data.resolve("MoktSharedAssets_hd.zip")), "archive removed");
            check.that(lines.contains("error unpack refused ../../evil"), "escape refused");
            lines.clear();
            zq.orvanta.TheMokt.assets.AssetsManager.tellSplash();
            check.equal(List.of("delegateShowSplash false"), lines.subList(0, 1), "next start");
        });

        server.stop(0);
        System.exit(check.report());
    }

    /** Waits for a trace line (callbacks are traced when they run, exported or not). */
    private static void waitFor(List<String> lines, String prefix) throws InterruptedException {
        for (int i = 0; i < 300; ++i) {
            Callbacks.drain();
            if (lines.stream().anyMatch(l -> l.startsWith(prefix))) {
                return;
            }
            Thread.sleep(20);
        }
        throw new IllegalStateException("no trace line " + prefix);
    }

    /**
     * A server on the loopback that answers one request with the whole length announced, sends
     * a third of the pack and closes the connection.
     */
    private static URI dropOnce() throws IOException {
        java.net.ServerSocket socket =
                new java.net.ServerSocket(0, 1, InetAddress.getLoopbackAddress());
        Thread thread = new Thread(() -> {
            try (socket; java.net.Socket client = socket.accept()) {
                client.setSoTimeout(10_000);
                java.io.BufferedReader request = new java.io.BufferedReader(
                        new java.io.InputStreamReader(client.getInputStream()));
                String line;
                while ((line = request.readLine()) != null && !line.isEmpty()) {
                    // the request's headers
                }
                OutputStream out = client.getOutputStream();
                out.write(("HTTP/1.1 200 OK\r\nContent-Length: " + PACK.length
                        + "\r\nConnection: close\r\n\r\n")
                                  .getBytes());
                out.write(PACK, 0, PACK.length / 3);
                out.flush();
            } catch (IOException e) {
                // the test sees the failure on its side
            }
        }, "drop-server");
        thread.setDaemon(true);
        thread.start();
        return URI.create("http://127.0.0.1:" + socket.getLocalPort() + "/packs/Dropped_hd.zip");
    }

    /** Serves the pack with ranges, slowly when asked. */
    private static void serve(HttpExchange exchange) throws IOException {
        String name = exchange.getRequestURI().getPath();
        if (name.endsWith("Nothing.zip")) {
            exchange.sendResponseHeaders(404, -1);
            exchange.close();
            return;
        }
        String range = exchange.getRequestHeaders().getFirst("Range");
        long from = 0;
        if (range != null) {
            ranges.add(range);
            from = Long.parseLong(range.substring("bytes=".length(), range.indexOf('-')));
            exchange.getResponseHeaders().add(
                    "Content-Range", "bytes " + from + "-" + (PACK.length - 1) + "/" + PACK.length);
            exchange.sendResponseHeaders(206, PACK.length - from);
        } else {
            exchange.sendResponseHeaders(200, PACK.length);
        }
        try (OutputStream out = exchange.getResponseBody()) {
            int block = 32 * 1024;
            for (long at = from; at < PACK.length; at += block) {
                out.write(PACK, (int) at, (int) Math.min(block, PACK.length - at));
                out.flush();
                if (slow) {
                    Thread.sleep(5);
                }
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (IOException e) {
            // The client went away (a paused download).
        } finally {
            exchange.close();
        }
    }
}
