package zq.orvanta.TheMokt.social;

import zq.orvanta.desktop.Host;
import zq.orvanta.desktop.Trace;

/** Sharing goes to the log; nothing is sent anywhere. */
public final class SocialNetworksManager {
    private SocialNetworksManager() {}

    public static void share(String description, String link, String image) {
        Trace.call("share", description, link, image);
        if (image == null) {
            // A share without a picture of its own would carry the operator's.
            Trace.line("host: the share would carry " + Host.operator("share.picture"));
        }
    }
}
