package zq.orvanta.desktop;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.NodeList;
import org.xml.sax.SAXException;
import zq.orvanta.TheMokt.Parse.ParseHelper;
import zq.orvanta.TheMokt.Parse.PushRecord;
import zq.orvanta.TheMokt.assets.AssetsManager;
import zq.orvanta.TheMokt.download.DownloadProvider;
import zq.orvanta.TheMokt.testapp;
import zq.orvanta.TheMokt.util.BlowDetecter;
import zq.orvanta.engine.EngineRenderer;
import zq.orvanta.test.Check;

/**
 * The product library's callbacks in a real virtual machine (run it under -Xcheck:jni): each is
 * called from a host thread of its own, as a phone's services call them, while this thread runs
 * the frames as the GL thread does. Push records of every shape (odd types, nulls, records that
 * throw or lack the methods, counts that overstate the list) are read without a pending
 * exception, and what they carry arrives intact in the caches.
 */
public final class CallbackTests {
    private static final String TEXT = "\uD83E\uDD8A \u0642\u0635\u0629 \uD83D\uDE00";
    private static final List<String> calls = new CopyOnWriteArrayList<>();
    private static final List<String> logged = new CopyOnWriteArrayList<>();
    private static Path data;

    private CallbackTests() {}

    /** A record whose every answer throws, as a broken push service's might. */
    public static final class ThrowingRecord {
        public boolean has(String key) {
            return true;
        }

        public Object get(String key) {
            throw new IllegalStateException("no " + key);
        }

        public boolean getBoolean(String key) {
            throw new IllegalStateException("no " + key);
        }
    }

    private interface Call {
        void run() throws Exception;
    }

    /** Runs the callback on a thread of its own, as the host's services do, and waits for it. */
    private static void fromHostThread(Call call) throws Exception {
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                call.run();
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, "host-service");
        thread.start();
        thread.join();
        if (failure[0] != null) {
            throw new AssertionError("the callback threw", failure[0]);
        }
    }

    private static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            EngineRenderer.nativeFrame(1 / 60f, false);
        }
    }

    private static PushRecord record(Object... keysAndValues) {
        PushRecord record = new PushRecord();
        for (int i = 0; i < keysAndValues.length; i += 2) {
            record.put((String) keysAndValues[i], keysAndValues[i + 1]);
        }
        return record;
    }

    private static String cache(String name) throws Exception {
        Path file = data.resolve(name + ".zenta");
        return Files.exists(file) ? Files.readString(file, StandardCharsets.UTF_8) : "";
    }

    private static int items(String plist) {
        return plist.split("<key>item_", -1).length - 1;
    }

    public static void main(String[] args) throws Exception {
        Path work = Files.createTempDirectory("mokt-callbacks");
        Path pack = Files.createDirectories(work.resolve("package"));
        data = Files.createDirectories(work.resolve("data")).toRealPath();
        // The stored language is Arabic; nothing has read the settings yet.
        Files.writeString(data.resolve("settings.plist"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                        + "<key>PelkLanguage</key><string>ar</string>"
                        + "<key>PelkNotifiyMe</key><true/></dict></plist>\n");
        Host.configure(pack, data, pack.toUri(), true);
        Trace.watch(line -> {
            calls.add(line);
            return false;
        });
        EngineRenderer.setLogListener(logged::add);
        System.load(System.getProperty("mokt.library"));
        EngineRenderer.nativeSetPaths(pack + "/", data + "/");
        Check check = new Check();

        check.test("the language is answered at once on the host's thread", () -> {
            String[] answer = new String[1];
            fromHostThread(() -> answer[0] = ParseHelper.getAppLanguage());
            // The stored language, from the moment the paths are set.
            check.equal("Arabic", answer[0], "before the game thread reads the settings");
            // It reads them first to save a message; the answer stays.
            List<Object> deal = List.of(record("isMarchentMessage", true, "text", "deal"));
            fromHostThread(() -> ParseHelper.delegateMarchentMsg(1, deal));
            frames(1);
            fromHostThread(() -> answer[0] = ParseHelper.getAppLanguage());
            check.equal("Arabic", answer[0], "after");
        });

        check.test("news arrive intact, and no more than the list holds", () -> {
            List<Object> list = new ArrayList<>();
            list.add(record("text", TEXT, "titile", "\u0639\u0646\u0648\u0627\u0646", "type", 2,
                    "indexToShare", "3", "packageID", 7, "updatedAt", 1700000000f));
            list.add(null);
            fromHostThread(() -> ParseHelper.delegateMessges(5, list));
            check.equal("", cache("messageTempFile"), "nothing before the frame");
            frames(1);
            String news = cache("messageTempFile");
            check.equal(2, items(news), "two records of the five announced");
            check.that(logged.stream().noneMatch(line -> line.contains("List.get")),
                    "nothing read past the end: " + logged);
            check.that(news.contains(TEXT), "the text beyond the basic plane: " + news);
            check.that(news.contains("\u0639\u0646\u0648\u0627\u0646"), "the title");
            check.that(news.contains("<string>2</string>"), "the type");
            check.that(!news.contains("<string>3</string>"), "a text index is no index");
            check.that(news.contains("1700000000.000000"), "the host's time stamp");
        });

        check.test("odd records are read as absent and leave nothing pending", () -> {
            List<Object> odd = Arrays.asList(new ThrowingRecord(), new Object(), "a string",
                    record("isQuenMessage", true, "text", "bubble"),
                    record("isQuenMessage", "yes"));
            fromHostThread(() -> ParseHelper.delegateQuenMsg(odd.size(), odd));
            fromHostThread(() -> ParseHelper.delegateMessges(2, odd));
            fromHostThread(() -> ParseHelper.delegateMarchentMsg(-3, odd));
            fromHostThread(() -> ParseHelper.delegatePackages(odd.size(), odd));
            fromHostThread(() -> ParseHelper.delegateMessges(1, null));
            frames(1);
            String bubbles = cache("messageBubbleTempFile");
            check.equal(1, items(bubbles), "only the bubble record: " + bubbles);
            check.that(bubbles.contains("bubble"), "its text");
            check.equal(2, items(cache("messageTempFile")), "two empty records");
        });

        check.test("deliveries from a host thread while frames run", () -> {
            Thread host = new Thread(() -> {
                for (int i = 0; i < 200; ++i) {
                    ParseHelper.delegateMessges(1, List.of(record("text", "news " + i)));
                    DownloadProvider.delegateProgress(7, i / 200f);
                }
            }, "host-pushes");
            host.start();
            while (host.isAlive()) {
                frames(1);
            }
            host.join();
            frames(1);
            String news = cache("messageTempFile");
            check.equal(1, items(news), "the last delivery replaced the others");
            check.that(news.contains("news 199"), "the last one: " + news);
        });

        check.test("a text with characters XML cannot hold makes a cache XML readers take", () -> {
            List<Object> news = List.of(record("text", "before\u0000\u0001\uFFFEafter"));
            fromHostThread(() -> ParseHelper.delegateMessges(1, news));
            frames(1);
            Path file = data.resolve("messageTempFile.zenta");
            Document document;
            try {
                document = DocumentBuilderFactory.newInstance().newDocumentBuilder().parse(
                        file.toFile());
            } catch (SAXException rejected) {
                throw new AssertionError("not XML: " + rejected.getMessage(), rejected);
            }
            NodeList strings = document.getElementsByTagName("string");
            List<String> texts = new ArrayList<>();
            for (int i = 0; i < strings.getLength(); ++i) {
                texts.add(strings.item(i).getTextContent());
            }
            check.that(texts.contains("beforeafter"), "the text, whole but for them: " + texts);
        });

        check.test("reports with nobody listening, and the app's notices", () -> {
            fromHostThread(() -> {
                AssetsManager.delegateShowSplash(false);
                AssetsManager.delegateDownloadAssetsProgress(50);
                AssetsManager.delegateDownloadAssetsFailed();
                AssetsManager.delegateDownloadAssetsSuccess();
                DownloadProvider.delegateSuccess(2);
                DownloadProvider.delegateFailed(2);
                DownloadProvider.delegateAllEpisodesSuccess();
                DownloadProvider.delegateAllEpisodesFailed();
                BlowDetecter.delegateBlow();
                testapp.delegateOnLowMemory();
                ParseHelper.delegateShouldUpdate();
                ParseHelper.delegateFetchMsgFail();
            });
            frames(3);
            check.that(logged.contains("######## delegateShowSplash"), "the splash notice");
            check.that(logged.contains("######## delegateDownloadAssetsSuccess  "), "assets");
        });

        check.test("the cache reset removes the caches through the host", () -> {
            check.that(Files.exists(data.resolve("messageTempFile.zenta")), "a cache to remove");
            fromHostThread(ParseHelper::delegateResetCache);
            frames(1);
            check.that(!Files.exists(data.resolve("messageTempFile.zenta")), "news removed");
            check.that(!Files.exists(data.resolve("messageBubbleTempFile.zenta")), "bubbles");
            check.that(calls.contains("removeDir " + data + "/Audio"), "packs' folders: " + calls);
            check.that(Files.exists(data.resolve("settings.plist")), "the settings stay");
        });

        System.exit(check.report());
    }
}
