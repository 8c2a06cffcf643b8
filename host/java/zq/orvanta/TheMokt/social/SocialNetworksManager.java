package zq.orvanta.TheMokt.social;

import zq.orvanta.desktop.Host;
import zq.orvanta.desktop.Trace;

/** Sharing goes to the log; nothing is sent anywhere. */
public final class SocialNetworksManager {
    private SocialNetworksManager() {}

    public static void share(String description, String link, String image) {
        // A share without a picture would carry the operator's own.
        String picture = image != null ? image : Host.operator("share.picture");
        Trace.call("share", description, link, picture);
    }
}
