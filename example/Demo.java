import java.awt.GraphicsEnvironment;
import java.io.File;
import java.io.IOException;

/**
 * Shows a small island wind farm: in a window when there is a display, else as a picture.
 *
 * <p>Arguments: the picture's file name, and the number of frames; 0 runs until the window is closed.
 */
public final class Demo {
    private static final int WIDTH = 1280;
    private static final int HEIGHT = 720;
    private static final int FRAMES_FOR_A_PICTURE = 120;

    public static void main(String[] args) throws IOException {
        System.loadLibrary("limner");
        int frames = Integer.parseInt(args[1]);
        try (Session session = new Session()) {
            Scene scene = new Scene(session);
            if (GraphicsEnvironment.isHeadless()) {
                Picture picture = new Picture(session, WIDTH, HEIGHT);
                run(scene, picture, frames > 0 ? frames : FRAMES_FOR_A_PICTURE);
                picture.save(new File(args[0]));
                System.out.println("wrote " + args[0]);
            } else {
                run(scene, new Window(session, WIDTH, HEIGHT), frames > 0 ? frames : Integer.MAX_VALUE);
            }
        }
    }

    private static void run(Scene scene, Screen screen, int frames) {
        long nanos = 0;
        long triangles = 0;
        int drawn = 0;
        for (; drawn < frames && screen.awaitFrame(); drawn++) {
            long start = System.nanoTime();
            screen.makeTarget();
            scene.draw(screen.width(), screen.height(), screen.seconds());
            screen.show();
            nanos += System.nanoTime() - start;
            triangles += scene.trianglesDrawn();
        }
        if (drawn == 0) return;
        System.out.printf("%d frames of %d x %d: %.2f ms and %d triangles a frame%n", drawn, screen.width(),
                screen.height(), nanos / 1e6 / drawn, triangles / drawn);
    }
}
