package zq.orvanta.desktop;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Locale;
import java.util.function.Predicate;
import javax.imageio.ImageIO;
import zq.orvanta.TheMokt.util.BlowDetecter;
import zq.orvanta.TheMokt.util.Utils;
import zq.orvanta.engine.EngineRenderer;

/**
 * The frame loop on the GL thread: window events or script steps in, one frame of the library
 * out. Windowed, the clock is the wall clock; headless, every frame is exactly 1/60 s, and only
 * frames wanted for a shot are drawn.
 */
final class Stage {
    private static final double FRAME = 1.0 / 60;
    private static final float DESIGN_WIDTH = 615;
    private static final float DESIGN_HEIGHT = 384;
    private static final double SHAKE_SECONDS = 0.3;
    private static final float SHAKE_G = 2.5f;
    private static final float KEY_TILT_G = 0.5f;

    private final int width;
    private final int height;
    private final boolean headless;
    private final Script script;

    private double clock;
    private long frames;
    private boolean background;
    private boolean quit;
    private int exitCode;

    // The device's tilt in g, from the arrow keys or the script, and a shake's end.
    private float tiltX;
    private float tiltY;
    private float tiltZ = -1;
    private double shakeUntil = -1;

    // The script's place and the state of the step that runs.
    private int next;
    private Script.Step step;
    private double stepStart;
    private volatile boolean seen;
    private Predicate<String> watcher;
    private String shotFile;

    Stage(Options options, Script script) {
        this.width = options.width;
        this.height = options.height;
        Host.windowHeight = options.height;
        this.headless = options.headless;
        this.script = script;
    }

    int run() {
        EngineRenderer.nativeRendererInit(width, height);
        long last = System.nanoTime();
        float[] event = new float[3];
        while (!quit) {
            double dt = FRAME;
            long frameStart = System.nanoTime();
            if (!headless) {
                dt = Math.min(0.25, Math.max(0, (frameStart - last) / 1e9));
                last = frameStart;
                int kind;
                while ((kind = NativeHost.pollEvent(event)) != 0) {
                    handle(kind, event);
                }
                if (quit) {
                    break;
                }
            }
            clock += dt;
            Trace.setClock(clock);
            Sounds.advance(dt);
            boolean draw = !headless;
            if (script != null) {
                draw |= runScript();
                if (quit) {
                    break;
                }
            }
            if (headless) {
                Callbacks.drain();
            }
            if (!background) {
                frame(dt, draw);
            }
            pace(frameStart);
        }
        if (!background) {
            // Closing goes through the background, so that the app keeps what it holds.
            Trace.line("background");
            EngineRenderer.nativePause();
        }
        Callbacks.drain();
        return exitCode;
    }

    private void frame(double dt, boolean draw) {
        sendAcceleration();
        EngineRenderer.nativeFrame((float) dt, draw);
        ++frames;
        if (draw && Utils.loaderShown()) {
            NativeHost.drawSpinner((float) clock);
        }
        if (shotFile != null) {
            writeShot();
        }
        if (!headless) {
            NativeHost.swap();
        }
    }

    /** Windowed, no faster than 60 frames a second even without a synchronised swap. */
    private void pace(long frameStart) {
        if (headless) {
            return;
        }
        long spare = (long) (FRAME * 1e9) - (System.nanoTime() - frameStart);
        if (spare > 1_000_000) {
            try {
                Thread.sleep(spare / 1_000_000);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    private void handle(int kind, float[] e) {
        // The mouse is finger 0; touch screens' fingers follow.
        int finger = 1 + (int) e[2];
        switch (kind) {
            case NativeHost.QUIT:
                quit = true;
                break;
            case NativeHost.MINIMISED:
                toBackground();
                break;
            case NativeHost.RESTORED:
                toForeground();
                break;
            case NativeHost.MOUSE_DOWN:
                EngineRenderer.nativeTouchBegan(0, e[0], e[1]);
                break;
            case NativeHost.MOUSE_MOVE:
                EngineRenderer.nativeTouchMoved(0, e[0], e[1]);
                break;
            case NativeHost.MOUSE_UP:
                EngineRenderer.nativeTouchEnded(0, e[0], e[1]);
                break;
            case NativeHost.FINGER_DOWN:
                EngineRenderer.nativeTouchBegan(finger, e[0], e[1]);
                break;
            case NativeHost.FINGER_MOVE:
                EngineRenderer.nativeTouchMoved(finger, e[0], e[1]);
                break;
            case NativeHost.FINGER_UP:
                EngineRenderer.nativeTouchEnded(finger, e[0], e[1]);
                break;
            case NativeHost.KEY_DOWN:
                key((int) e[0], true);
                break;
            case NativeHost.KEY_UP:
                key((int) e[0], false);
                break;
            default:
                break;
        }
    }

    private void key(int key, boolean down) {
        float amount = down ? KEY_TILT_G : 0;
        switch (key) {
            case NativeHost.KEY_LEFT:
                tiltX = -amount;
                break;
            case NativeHost.KEY_RIGHT:
                tiltX = amount;
                break;
            case NativeHost.KEY_UP_ARROW:
                tiltY = amount;
                break;
            case NativeHost.KEY_DOWN_ARROW:
                tiltY = -amount;
                break;
            case NativeHost.KEY_SPACE:
                if (down) {
                    shakeUntil = clock + SHAKE_SECONDS;
                }
                break;
            case NativeHost.KEY_B:
                if (down) {
                    blow();
                }
                break;
            default:
                break;
        }
    }

    private void blow() {
        if (!BlowDetecter.listening()) {
            Trace.line("host: blow, with no one listening");
        }
        Callbacks.post("delegateBlow", BlowDetecter::delegateBlow);
    }

    private void toBackground() {
        if (!background) {
            Trace.line("background");
            EngineRenderer.nativePause();
            background = true;
        }
    }

    private void toForeground() {
        if (background) {
            Trace.line("foreground");
            background = false;
            EngineRenderer.nativeResume();
        }
    }

    /** A sample every frame: the tilt, and while shaking, a strong swing either way. */
    private void sendAcceleration() {
        float x = tiltX;
        if (clock < shakeUntil) {
            x += frames % 2 == 0 ? SHAKE_G : -SHAKE_G;
        }
        EngineRenderer.nativeAcceleration(x, tiltY, tiltZ, clock);
    }

    /** Runs the steps that fall due in this frame; true when the frame must be drawn. */
    private boolean runScript() {
        while (!quit) {
            if (step == null) {
                if (next >= script.steps.size()) {
                    quit = true;
                    return false;
                }
                step = script.steps.get(next++);
                stepStart = clock;
                if (step.name.equals("until")) {
                    // Watching starts before anything else can happen, callbacks included.
                    watchFor(step.text);
                }
                Trace.line("step " + describe(step));
                if (begin(step)) {
                    step = null;
                    continue;
                }
                // The step goes on in the frames to come.
                return shotFile != null;
            }
            if (!proceed(step)) {
                return false;
            }
            step = null;
        }
        return false;
    }

    /** Starts a step; true when it is done at once. */
    private boolean begin(Script.Step s) {
        switch (s.name) {
            case "wait":
                return s.number(0) <= 0;
            case "until":
                return false;
            case "tap":
            case "drag":
                touch(s.number(0), s.number(1), TouchPhase.BEGAN);
                return false;
            case "tilt":
                tiltX = (float) s.number(0);
                tiltY = (float) s.number(1);
                tiltZ = (float) s.number(2);
                return true;
            case "blow":
                blow();
                return true;
            case "push":
                try {
                    Push.deliver(Path.of(s.text));
                } catch (IOException | RuntimeException e) {
                    fail("push: " + e.getMessage());
                }
                return true;
            case "background":
                toBackground();
                return true;
            case "foreground":
                toForeground();
                return true;
            case "lose-context":
                loseContext();
                return true;
            case "shot":
                shotFile = s.text;
                return false;
            default:
                throw new IllegalStateException(s.name);
        }
    }

    /** Goes on with a running step; true when it is done. */
    private boolean proceed(Script.Step s) {
        double elapsed = clock - stepStart;
        switch (s.name) {
            case "wait":
                return elapsed + 1e-9 >= s.number(0);
            case "until":
                if (seen) {
                    return true;
                }
                if (elapsed + 1e-9 >= s.number(0)) {
                    Trace.unwatch(watcher);
                    fail(String.format(
                            Locale.ROOT, "until: \"%s\" not seen within %s s", s.text, s.args[0]));
                    return true;
                }
                return false;
            case "tap":
                touch(s.number(0), s.number(1), TouchPhase.ENDED);
                return true;
            case "drag":
                return drag(s, elapsed);
            case "shot":
                return shotFile == null;
            default:
                return true;
        }
    }

    private boolean drag(Script.Step s, double elapsed) {
        double seconds = s.number(4);
        double t = seconds <= 0 ? 1 : Math.min(1, elapsed / seconds);
        double x = s.number(0) + (s.number(2) - s.number(0)) * t;
        double y = s.number(1) + (s.number(3) - s.number(1)) * t;
        touch(x, y, TouchPhase.MOVED);
        if (t < 1) {
            return false;
        }
        touch(x, y, TouchPhase.ENDED);
        return true;
    }

    private enum TouchPhase { BEGAN, MOVED, ENDED }

    private void touch(double x, double y, TouchPhase phase) {
        float[] p = toWindow(x, y);
        if (phase == TouchPhase.BEGAN) {
            EngineRenderer.nativeTouchBegan(0, p[0], p[1]);
        } else if (phase == TouchPhase.MOVED) {
            EngineRenderer.nativeTouchMoved(0, p[0], p[1]);
        } else {
            EngineRenderer.nativeTouchEnded(0, p[0], p[1]);
        }
    }

    /** The phone's surface goes and comes back: a new GL context, and the library told. */
    private void loseContext() {
        Trace.line("lose-context");
        if (!NativeHost.recreateContext()) {
            fail("lose-context: no new GL context");
            return;
        }
        EngineRenderer.nativeRendererInit(width, height);
    }

    private void watchFor(String text) {
        seen = false;
        watcher = line -> {
            if (line.contains(text) && !line.startsWith("step ")) {
                seen = true;
                return true;
            }
            return false;
        };
        Trace.watch(watcher);
    }

    private void fail(String message) {
        System.err.println("play: " + message);
        exitCode = 1;
        quit = true;
    }

    /** Design points, y up, to window pixels, y down, with the no-border fit. */
    private float[] toWindow(double x, double y) {
        double scale = Math.max(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
        double originX = (DESIGN_WIDTH - width / scale) / 2;
        double originY = (DESIGN_HEIGHT - height / scale) / 2;
        return new float[] {
                (float) ((x - originX) * scale), (float) (height - (y - originY) * scale)};
    }

    private void writeShot() {
        Path file = Path.of(shotFile);
        shotFile = null;
        int[] pixels = NativeHost.readPixels();
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        image.setRGB(0, 0, width, height, pixels, 0, width);
        try {
            Path folder = file.toAbsolutePath().getParent();
            if (folder != null) {
                Files.createDirectories(folder);
            }
            ImageIO.write(image, "png", file.toFile());
            Trace.line("shot " + file);
        } catch (IOException e) {
            fail("shot: cannot write " + file + ": " + e.getMessage());
        }
    }

    private static String describe(Script.Step s) {
        StringBuilder text = new StringBuilder(s.name);
        for (String arg : s.args) {
            text.append(' ').append(arg);
        }
        if (s.text != null) {
            text.append(' ').append(s.text);
        }
        return text.toString();
    }
}
