package zq.orvanta.TheMokt.assets;

import java.io.IOException;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import zq.orvanta.desktop.Callbacks;
import zq.orvanta.desktop.Host;
import zq.orvanta.desktop.Trace;
import zq.orvanta.desktop.Transfer;
import zq.orvanta.desktop.Unpack;

/**
 * The download of the shared assets: the operator's asset pack comes from the packs address
 * into the writable path and is unpacked there. Once it is, the app no longer needs the splash,
 * and every later start says so before the first frame.
 */
public final class AssetsManager {
    /** Marks a writable path whose shared assets are unpacked. */
    public static final String READY_MARK = ".shared-assets-ready";

    private static final AssetsManager instance = new AssetsManager();
    private Transfer current;

    private AssetsManager() {}

    public static Object getInstance() {
        return instance;
    }

    /** At start: with the assets already in place, the splash is not wanted. */
    public static void tellSplash() {
        if (Files.exists(Host.dataRoot().resolve(READY_MARK))) {
            Callbacks.invoke("delegateShowSplash", () -> delegateShowSplash(false), false);
        }
    }

    public synchronized void startDownload() {
        Trace.call("startDownload");
        if (current != null && current.running()) {
            return;
        }
        // The pack of the window's asset set: "{set}" in its name stands for the set's folder.
        String pack = Host.operator("assets.pack");
        pack = (pack.isEmpty() ? "MoktSharedAssets_{set}.zip" : pack)
                       .replace("{set}", Host.assetSetFolder());
        URI source = Host.packAddress(pack);
        Path archive = Host.dataRoot().resolve(Path.of(source.getPath()).getFileName().toString());
        current = new Transfer(source, archive, new Transfer.Listener() {
            @Override
            public void progress(double fraction) {
                float percent = (float) (fraction * 100);
                Callbacks.post("delegateDownloadAssetsProgress",
                        () -> delegateDownloadAssetsProgress(percent), percent);
            }

            @Override
            public void done(Path file) {
                unpack(file);
            }

            @Override
            public void failed(String why) {
                Trace.line("error assets download: " + why);
                Callbacks.post("delegateDownloadAssetsFailed",
                        AssetsManager::delegateDownloadAssetsFailed);
            }
        });
        current.start("assets-download");
    }

    private static void unpack(Path archive) {
        try {
            Unpack.into(archive, Host.dataRoot());
            Files.deleteIfExists(archive);
            Files.writeString(Host.dataRoot().resolve(READY_MARK), "");
        } catch (IOException e) {
            Trace.line("error assets unpack: " + e.getMessage());
            // The next try downloads the pack again; on a full disk it needs this room.
            try {
                Files.deleteIfExists(archive);
            } catch (IOException ignored) {
                // the next download replaces it
            }
            Callbacks.post(
                    "delegateDownloadAssetsFailed", AssetsManager::delegateDownloadAssetsFailed);
            return;
        }
        Callbacks.post("delegateShowSplash", () -> delegateShowSplash(false), false);
        Callbacks.post(
                "delegateDownloadAssetsSuccess", AssetsManager::delegateDownloadAssetsSuccess);
    }

    public static native void delegateDownloadAssetsSuccess();

    public static native void delegateDownloadAssetsFailed();

    public static native void delegateDownloadAssetsProgress(float percent);

    public static native void delegateShowSplash(boolean shouldShow);
}
