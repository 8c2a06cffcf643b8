package zq.orvanta.test;

import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;

/**
 * Prints how many pixels of two shots of one size differ by more than a small step in some
 * channel: "ShotDiff A B" prints the count alone.
 */
public final class ShotDiff {
    private static final int STEP = 16;

    private ShotDiff() {}

    public static void main(String[] args) throws Exception {
        BufferedImage a = ImageIO.read(new File(args[0]));
        BufferedImage b = ImageIO.read(new File(args[1]));
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
            System.out.println(Long.MAX_VALUE);
            return;
        }
        long differing = 0;
        for (int y = 0; y < a.getHeight(); ++y) {
            for (int x = 0; x < a.getWidth(); ++x) {
                int p = a.getRGB(x, y);
                int q = b.getRGB(x, y);
                for (int shift = 0; shift < 32; shift += 8) {
                    if (Math.abs(((p >> shift) & 255) - ((q >> shift) & 255)) > STEP) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        System.out.println(differing);
    }
}
