package zq.orvanta.test;

import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;

/** Exits 0 when the picture holds more than one colour. */
public final class ShotCheck {
    private ShotCheck() {}

    public static void main(String[] args) throws Exception {
        BufferedImage image = ImageIO.read(new File(args[0]));
        int first = image.getRGB(0, 0);
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                if (image.getRGB(x, y) != first) {
                    System.out.println("shot " + args[0] + ": more than one colour");
                    return;
                }
            }
        }
        System.out.println("shot " + args[0] + ": all one colour");
        System.exit(1);
    }
}
