package zq.orvanta.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import zq.orvanta.TheMokt.Parse.ParseHelper;
import zq.orvanta.TheMokt.Parse.PushRecord;

/**
 * A delivery of the push service, read from a file: the first line names the callback (and its
 * number, for delegateLastReadDate), then "record" opens each message, followed by its
 * "key = value" lines. A value reads as a flag (true, false), an int, a number, else a text.
 */
final class Push {
    private Push() {}

    static void deliver(Path file) throws IOException {
        List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        String callback = null;
        String argument = null;
        List<Object> records = new ArrayList<>();
        PushRecord current = null;
        for (String raw : lines) {
            String line = raw.strip();
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            if (callback == null) {
                String[] words = line.split("\\s+", 2);
                callback = words[0];
                argument = words.length > 1 ? words[1] : null;
            } else if (line.equals("record")) {
                current = new PushRecord();
                records.add(current);
            } else if (current != null && line.contains("=")) {
                int eq = line.indexOf('=');
                current.put(line.substring(0, eq).strip(), value(line.substring(eq + 1).strip()));
            } else {
                throw new IOException(file + ": cannot read \"" + line + "\"");
            }
        }
        if (callback == null) {
            throw new IOException(file + ": names no callback");
        }
        post(file, callback, argument, records);
    }

    private static void post(Path file, String callback, String argument, List<Object> records)
            throws IOException {
        int count = records.size();
        if (callback.equals("delegateMessges")) {
            Callbacks.post(callback, () -> ParseHelper.delegateMessges(count, records), count);
        } else if (callback.equals("delegateQuenMsg")) {
            Callbacks.post(callback, () -> ParseHelper.delegateQuenMsg(count, records), count);
        } else if (callback.equals("delegateMarchentMsg")) {
            Callbacks.post(callback, () -> ParseHelper.delegateMarchentMsg(count, records), count);
        } else if (callback.equals("delegatePackages")) {
            Callbacks.post(callback, () -> ParseHelper.delegatePackages(count, records), count);
        } else if (callback.equals("delegateShouldUpdate")) {
            Callbacks.post(callback, ParseHelper::delegateShouldUpdate);
        } else if (callback.equals("delegateResetCache")) {
            Callbacks.post(callback, ParseHelper::delegateResetCache);
        } else if (callback.equals("delegateFetchMsgFail")) {
            Callbacks.post(callback, ParseHelper::delegateFetchMsgFail);
        } else if (callback.equals("delegateLastReadDate")) {
            float date = argument == null ? 0 : Float.parseFloat(argument);
            Callbacks.post(callback, () -> ParseHelper.delegateLastReadDate(date), date);
        } else {
            throw new IOException(file + ": no push callback " + callback);
        }
    }

    private static Object value(String text) {
        if (text.equals("true") || text.equals("false")) {
            return Boolean.parseBoolean(text);
        }
        try {
            return Integer.parseInt(text);
        } catch (NumberFormatException notAnInt) {
            try {
                return Double.parseDouble(text);
            } catch (NumberFormatException notANumber) {
                return text;
            }
        }
    }
}
