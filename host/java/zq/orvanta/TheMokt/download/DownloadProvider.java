package zq.orvanta.TheMokt.download;

import java.net.URI;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import zq.orvanta.desktop.Callbacks;
import zq.orvanta.desktop.Host;
import zq.orvanta.desktop.Trace;
import zq.orvanta.desktop.Transfer;

/**
 * The episode-pack downloads, one task for each episode index (7 is the all-episodes pack).
 * A pack is stored as destination + file name + ".zip"; a paused task resumes where it stopped.
 */
public final class DownloadProvider {
    private static final DownloadProvider instance = new DownloadProvider();
    private final Map<Integer, Transfer> tasks = new HashMap<>();

    private DownloadProvider() {}

    public static Object getInstance() {
        return instance;
    }

    public void startDownload(String fileName, String address, String destination, int index) {
        Trace.call("startDownload", fileName, address, destination, index);
        start(fileName, address, destination, index, false);
    }

    public void startDownloadAll(String fileName, String address, String destination, int index) {
        Trace.call("startDownloadAll", fileName, address, destination, index);
        start(fileName, address, destination, index, true);
    }

    public synchronized void deleteTask(int index) {
        Trace.call("deleteTask", index);
        Transfer task = tasks.remove(index);
        if (task != null) {
            task.cancel();
        }
    }

    public synchronized void pauseTask(int index) {
        Trace.call("pauseTask", index);
        Transfer task = tasks.get(index);
        if (task != null) {
            task.pause();
        }
    }

    private synchronized void start(
            String fileName, String address, String destination, int index, boolean all) {
        Transfer running = tasks.get(index);
        if (running != null && running.running()) {
            return;
        }
        Path folder = destination == null ? null : Host.insideDataFolder(destination);
        if (fileName == null || address == null || folder == null || fileName.contains("/")
                || fileName.contains("..")) {
            Trace.line("error download refused " + fileName + " to " + destination);
            failed(index, all);
            return;
        }
        URI source = Host.packAddress(address);
        Transfer task =
                new Transfer(source, folder.resolve(fileName + ".zip"), new Transfer.Listener() {
                    @Override
                    public void progress(double fraction) {
                        float value = (float) fraction;
                        Callbacks.post("delegateProgress",
                                () -> delegateProgress(index, value), index, value);
                    }

                    @Override
                    public void done(Path file) {
                        if (all) {
                            Callbacks.post("delegateAllEpisodesSuccess",
                                    DownloadProvider::delegateAllEpisodesSuccess);
                        } else {
                            Callbacks.post("delegateSuccess", () -> delegateSuccess(index), index);
                        }
                    }

                    @Override
                    public void failed(String why) {
                        Trace.line("error download " + source + ": " + why);
                        DownloadProvider.failed(index, all);
                    }
                });
        tasks.put(index, task);
        task.start("download-" + index);
    }

    private static void failed(int index, boolean all) {
        if (all) {
            Callbacks.post(
                    "delegateAllEpisodesFailed", DownloadProvider::delegateAllEpisodesFailed);
        } else {
            Callbacks.post("delegateFailed", () -> delegateFailed(index), index);
        }
    }

    public static native void delegateSuccess(int index);

    public static native void delegateFailed(int index);

    public static native void delegateProgress(int index, float value);

    public static native void delegateAllEpisodesSuccess();

    public static native void delegateAllEpisodesFailed();
}
