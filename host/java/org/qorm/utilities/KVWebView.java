package org.qorm.utilities;

import zq.orvanta.desktop.Trace;

/** The web view over the game. The desktop host shows none: every request goes to the log. */
public final class KVWebView {
    private static final KVWebView instance = new KVWebView();

    private KVWebView() {}

    public static Object getKVWebView() {
        return instance;
    }

    public void displayWebView(int x, int y, int width, int height) {
        Trace.call("displayWebView", x, y, width, height);
    }

    public void updateURL(String address) {
        Trace.call("updateURL", address);
    }

    public void removeWebView() {
        Trace.call("removeWebView");
    }

    public void setVisible(int visible) {
        Trace.call("setVisible", visible);
    }
}
