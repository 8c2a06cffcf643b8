package zq.orvanta.TheMokt.Parse;

import java.util.List;
import zq.orvanta.desktop.Callbacks;
import zq.orvanta.desktop.Trace;

/**
 * The push-message service. The desktop host has no server: its requests go to the log, and
 * deliveries come from the script's push step.
 */
public final class ParseHelper {
    private ParseHelper() {}

    public static void registerNotifiction() {
        Trace.call("registerNotifiction");
    }

    public static void unregisterNotifiction() {
        Trace.call("unregisterNotifiction");
    }

    public static void addChannel(String channel) {
        Trace.call("addChannel", channel);
    }

    public static void addReadTag(int episode, boolean flag) {
        Trace.call("addReadTag", episode, flag);
    }

    /** Without a server there are no merchant messages: the answer is an empty list. */
    public static void fetchMarchentMessage() {
        Trace.call("fetchMarchentMessage");
        List<Object> none = List.of();
        Callbacks.post("delegateMarchentMsg", () -> delegateMarchentMsg(0, none), 0);
    }

    public static void saveLastReadDate() {
        Trace.call("saveLastReadDate");
    }

    public static void checkVersion() {
        Trace.call("checkVersion");
    }

    /** The record's update time in seconds ("updatedAt"), 0 when it has none. */
    public static float getTimeStamp(Object record) {
        Object time = record instanceof PushRecord ? ((PushRecord) record).get("updatedAt") : null;
        return time instanceof Number ? ((Number) time).floatValue() : 0;
    }

    public static native String getAppLanguage();

    public static native void delegateMessges(int count, List<Object> records);

    public static native void delegateQuenMsg(int count, List<Object> records);

    public static native void delegateMarchentMsg(int count, List<Object> records);

    public static native void delegateShouldUpdate();

    public static native void delegateResetCache();

    public static native void delegatePackages(int count, List<Object> records);

    public static native void delegateLastReadDate(float date);

    public static native void delegateFetchMsgFail();
}
