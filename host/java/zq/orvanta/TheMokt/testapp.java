package zq.orvanta.TheMokt;

/** The app object, through which the system tells of low memory. */
public final class testapp {
    private testapp() {}

    public static native void delegateOnLowMemory();
}
