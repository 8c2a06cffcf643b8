package zq.orvanta.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.nio.channels.FileChannel;
import java.nio.channels.SeekableByteChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Locale;
import java.util.concurrent.ConcurrentHashMap;

/**
 * One download from a file: or http(s) address into a file, on a thread of its own. The bytes
 * go to the target's ".part" file, which takes the final name only once it is whole; a paused or
 * broken download keeps its part, and the next start goes on from there with a range request.
 */
public final class Transfer implements Runnable {
    /** What the download tells, from its own thread. */
    public interface Listener {
        void progress(double fraction);

        void done(Path file);

        void failed(String why);
    }

    private static final int BLOCK = 64 * 1024;
    // Bytes a second that a download may take (a slow network, for trying pauses); 0: no limit.
    private static volatile long rate;
    // One writer a part: a start that follows a pause waits until the paused transfer is out.
    private static final ConcurrentHashMap<Path, Object> parts = new ConcurrentHashMap<>();

    private final URI source;
    private final Path target;
    private final Listener listener;
    private volatile boolean paused;
    private volatile boolean cancelled;
    private Thread thread;
    private volatile HttpURLConnection connection;

    public Transfer(URI source, Path target, Listener listener) {
        this.source = source;
        this.target = target;
        this.listener = listener;
    }

    public static void setRate(int kilobytesPerSecond) {
        rate = Math.max(0, kilobytesPerSecond) * 1024L;
    }

    public static Path partOf(Path target) {
        return target.resolveSibling(target.getFileName() + ".part");
    }

    public synchronized void start(String name) {
        thread = new Thread(this, name);
        thread.setDaemon(true);
        thread.start();
    }

    /** Stops and keeps the part, for a later resume. */
    public void pause() {
        paused = true;
        hangUp();
    }

    /** Stops and forgets the part. */
    public void cancel() {
        cancelled = true;
        hangUp();
    }

    /** A read that waits on the network ends at once. */
    private void hangUp() {
        HttpURLConnection open = connection;
        if (open != null) {
            open.disconnect();
        }
    }

    public boolean running() {
        Thread t;
        synchronized (this) {
            t = thread;
        }
        return t != null && t.isAlive() && !paused && !cancelled;
    }

    @Override
    public void run() {
        Path part = partOf(target).toAbsolutePath();
        synchronized (parts.computeIfAbsent(part, key -> new Object())) {
            transfer(part);
        }
    }

    private void transfer(Path part) {
        try {
            Files.createDirectories(target.toAbsolutePath().getParent());
            long have = Files.isRegularFile(part) ? Files.size(part) : 0;
            String scheme = source.getScheme() == null ? "" : source.getScheme();
            String kind = scheme.toLowerCase(Locale.ROOT);
            boolean finished;
            if (kind.equals("file")) {
                finished = fromFile(part, have);
            } else if (kind.equals("http") || kind.equals("https")) {
                finished = fromHttp(part, have);
            } else {
                throw new IOException("cannot download from " + source);
            }
            if (cancelled) {
                Files.deleteIfExists(part);
                return;
            }
            if (!finished) {
                return; // paused: the part waits
            }
            Files.move(part, target, StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
            listener.done(target);
        } catch (IOException | RuntimeException e) {
            if (paused) {
                return; // the hang-up of a pause: the part waits
            }
            if (cancelled) {
                try {
                    Files.deleteIfExists(part);
                } catch (IOException ignored) {
                    // nothing more to do
                }
                return;
            }
            listener.failed(e.getMessage() == null ? e.toString() : e.getMessage());
        }
    }

    private boolean fromFile(Path part, long have) throws IOException {
        Path file = Path.of(source);
        long total = Files.size(file);
        if (have > total) {
            have = 0;
        }
        try (SeekableByteChannel in = Files.newByteChannel(file)) {
            in.position(have);
            return copy(java.nio.channels.Channels.newInputStream(in), part, have, total);
        }
    }

    private boolean fromHttp(Path part, long have) throws IOException {
        HttpURLConnection connection = (HttpURLConnection) source.toURL().openConnection();
        this.connection = connection;
        connection.setConnectTimeout(10_000);
        connection.setReadTimeout(20_000);
        connection.setInstanceFollowRedirects(true);
        if (have > 0) {
            connection.setRequestProperty("Range", "bytes=" + have + "-");
        }
        try {
            int status = connection.getResponseCode();
            long total;
            if (status == HttpURLConnection.HTTP_PARTIAL && have > 0) {
                total = totalOfRange(connection.getHeaderField("Content-Range"), have,
                        connection.getContentLengthLong());
            } else if (status == 416 && have > 0) {
                // The part already holds everything that the server has.
                listener.progress(1);
                return true;
            } else if (status == HttpURLConnection.HTTP_OK) {
                have = 0; // the server ignored the range: start again
                total = connection.getContentLengthLong();
            } else {
                throw new IOException("the server answered " + status);
            }
            try (InputStream in = connection.getInputStream()) {
                return copy(in, part, have, total);
            }
        } finally {
            connection.disconnect();
        }
    }

    private static long totalOfRange(String range, long have, long length) {
        // "bytes 100-999/1000"
        if (range != null) {
            int slash = range.lastIndexOf('/');
            if (slash >= 0 && !range.endsWith("*")) {
                try {
                    return Long.parseLong(range.substring(slash + 1).trim());
                } catch (NumberFormatException ignored) {
                    // fall back on the length
                }
            }
        }
        return length < 0 ? -1 : have + length;
    }

    /** Waits until `sent` bytes are within the rate; false when paused or cancelled meanwhile. */
    private boolean keepPace(long sent, long began) {
        long limit = rate;
        if (limit <= 0) {
            return true;
        }
        long due = began + sent * 1_000_000_000L / limit;
        while (System.nanoTime() < due) {
            if (paused || cancelled) {
                return false;
            }
            try {
                Thread.sleep(Math.min(20, Math.max(1, (due - System.nanoTime()) / 1_000_000)));
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return false;
            }
        }
        return true;
    }

    /** Appends the stream to the part from `have` on; false when paused or cancelled. */
    private boolean copy(InputStream in, Path part, long have, long total) throws IOException {
        try (FileChannel out = FileChannel.open(
                     part, StandardOpenOption.CREATE, StandardOpenOption.WRITE)) {
            out.truncate(have);
            out.position(have);
            OutputStream stream = java.nio.channels.Channels.newOutputStream(out);
            byte[] block = new byte[BLOCK];
            long got = have;
            int lastPercent = -1;
            final long began = System.nanoTime();
            while (true) {
                if (paused || cancelled) {
                    return false;
                }
                if (!keepPace(got - have, began)) {
                    return false;
                }
                int n = in.read(block);
                if (n < 0) {
                    break;
                }
                stream.write(block, 0, n);
                got += n;
                if (total > 0) {
                    int percent = (int) (got * 100 / total);
                    if (percent != lastPercent) {
                        lastPercent = percent;
                        listener.progress(Math.min(1.0, (double) got / total));
                    }
                }
            }
            stream.flush();
            out.force(true);
            if (total >= 0 && got < total) {
                throw new IOException(
                        "the connection dropped after " + got + " of " + total + " bytes");
            }
            return true;
        }
    }
}
