import static org.junit.jupiter.api.Assertions.assertArrayEquals;

import java.awt.Canvas;
import java.awt.Component;
import java.awt.Frame;
import java.awt.Graphics;
import java.awt.Rectangle;
import java.awt.Robot;
import java.util.Arrays;
import java.util.Random;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Flips to a real window, which is read back from the screen. */
class CanvasWindowTest extends Fixture {
    private final Random random = new Random(1);
    private final Frame frame = new Frame();
    private final la canvas = new la();
    private Robot robot;
    private Canvas component;

    @BeforeEach
    void openWindow() throws Exception {
        robot = new Robot();
        frame.setUndecorated(true);
        frame.setLayout(null);
        frame.setBounds(0, 0, 3840, 2160);
        component = addComponent(new Rectangle(30, 20, 200, 100));
        show();
        canvas.ia(context, component, 200, 100);
        afterwards(canvas::U);
    }

    @AfterEach
    void closeWindow() {
        frame.dispose();
    }

    private Canvas addComponent(Rectangle bounds) {
        Canvas added = new Canvas() {
            @Override
            public void paint(Graphics g) {}

            @Override
            public void update(Graphics g) {}
        };
        added.setBounds(bounds);
        frame.add(added, 0);
        return added;
    }

    private void show() {
        frame.setVisible(true);
        robot.waitForIdle();
    }

    /** Fills the backbuffer with noise, alpha byte included, and returns it as the screen would show it. */
    private int[] drawNoise(int width, int height) {
        int[] noise = random.ints(width * height).toArray();
        context.P(canvas);
        context.BA(0, 0, width, height, noise, 0, width);
        return Arrays.stream(noise).map(pixel -> pixel | 0xff000000).toArray();
    }

    private int[] onScreen() {
        Rectangle area = component.getBounds();
        return robot.createScreenCapture(area).getRGB(0, 0, area.width, area.height, null, 0, area.width);
    }

    private void assertWholeFlipShows() {
        int[] expected = drawNoise(component.getWidth(), component.getHeight());
        canvas.SA();
        assertArrayEquals(expected, onScreen());
    }

    @Test
    void aPartialFlipShowsItsRectangleAlone() {
        int[] expected = drawNoise(200, 100);
        canvas.SA();
        int[][] rectangles = {{10, 20, 30, 40}, {-5, -7, 20, 20}, {190, 95, 500, 500}, {200, 0, 5, 5}, {5, 5, -3, 4}};
        for (int[] r : rectangles) {
            int[] drawn = drawNoise(200, 100);
            canvas.xa(r[0], r[1], r[2], r[3]);
            Rectangle flipped = new Rectangle(r[0], r[1], r[2], r[3]);
            Arrays.setAll(expected, i -> flipped.contains(i % 200, i / 200) ? drawn[i] : expected[i]);
            assertArrayEquals(expected, onScreen(), flipped.toString());
        }
    }

    @Test
    void aResizeTakesAnotherComponentAndSize() {
        assertWholeFlipShows();
        component = addComponent(new Rectangle(1, 1, 3839, 2159));
        show();
        canvas.ZA(component, 3839, 2159);
        assertWholeFlipShows();
    }

    @Test
    void aFlipFindsTheComponentsNewWindow() {
        assertWholeFlipShows();
        frame.dispose();
        show();
        assertWholeFlipShows();

        frame.dispose();
        robot.waitForIdle();
        assertRaises(RuntimeException.class, "ds.lock 1", canvas::SA);
        show();
        assertWholeFlipShows();
    }

    @Test
    void aLightweightComponentHasNoWindow() {
        canvas.ZA(frame.add(new Component() {}), 10, 10);
        assertRaises(RuntimeException.class, "awt.getdrawingsurface", canvas::SA);
    }
}
