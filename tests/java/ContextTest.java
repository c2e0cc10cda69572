import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.awt.Canvas;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

class ContextTest extends Fixture {
    @BeforeEach
    void lookAlongZAtACanvas() {
        la canvas = new la();
        canvas.ia(context, new Canvas(), 640, 480);
        afterwards(canvas::U);
        context.P(canvas);
        context.m(matrix());
        context.GA(320, 240, 256, 512);
        context.JA(64, 1024);
    }

    private int[] clip() {
        int[] clip = new int[4];
        context.u(clip);
        return clip;
    }

    @Test
    void settingsReadBack() {
        context.o(1, 2);
        assertArrayEquals(new float[] {2, 2}, new float[] {context.w(), context.la()});
        assertArrayEquals(new int[] {64, 1024}, new int[] {context.d(), context.W()});
        assertArrayEquals(new int[] {320, 240, 256, 512}, context.n());
    }

    @Test
    void theClipIsCutToTheTargetButMayBeInverted() {
        context.pa(-5, -5, 10000, 10000);
        assertArrayEquals(new int[] {0, 0, 640, 480}, clip());
        context.pa(300, 10, 200, 400);
        context.Z(0, 20, 700, 30);
        assertArrayEquals(new int[] {300, 20, 200, 30}, clip());
        context.va();
        context.P(null);
        assertArrayEquals(new int[] {0, 0, 640, 480}, clip());
    }

    @Test
    void rectanglesAreCopiedWhateverTheClip() {
        context.pa(0, 0, 1, 1);
        context.BA(638, 478, 2, 2, new int[] {0, 3, 4, 0, 1, 2}, 4, -3);
        assertArrayEquals(new int[] {1, 2, 3, 4}, context.IA(638, 478, 2, 2));
        assertArrayEquals(new int[0], context.IA(0, 0, 0, 5));
    }

    @Test
    void pointsAreProjectedFromTheClipsCornerWithEveryEdgeInside() {
        context.pa(20, 40, 420, 480);
        int[][] cases = {
                // x, y, z, screen x, screen y
                {0, 0, 64, 300, 200},
                {0, 0, 63, -1, -1},
                {400, -400, 1024, 400, 0},
                {401, 0, 1024, -1, -1},
                {0, -401, 1024, -1, -1},
                {0, 0, 1025, -1, -1},
        };
        int[] out = new int[3];
        for (int[] c : cases) {
            context.ia(c[0], c[1], c[2], out);
            assertArrayEquals(new int[] {c[3], c[4], 0}, out);
            assertEquals(c[3] >= 0, context.R(c[0], c[1], c[2]));
        }
        context.T(10, 10, 1000, 256, out);
        assertArrayEquals(new int[] {310, 220, 1000}, out);
        context.T(0, 0, 1000, 0, out);
        assertArrayEquals(new int[] {-1, -1, -1}, out);
    }

    @Test
    void aSegmentIsHiddenOnlyWithBothEndsBeyondOneBound() {
        assertTrue(context.SA(-5000, 0, 100, 5000, 0, 100));
        assertTrue(context.SA(0, 0, -100, 0, 0, 2000));
        assertFalse(context.SA(0, 0, -100, 0, 0, 63));
        assertFalse(context.SA(0, 5000, -100, 0, 5000, 100));
    }

    @Test
    void badArgumentsAreRefused() {
        Executable[] calls = {
                ()
                        -> context.u(null),
                ()
                        -> context.u(new int[3]),
                ()
                        -> context.IA(639, 0, 2, 1),
                ()
                        -> context.IA(0, 0, -1, -1),
                ()
                        -> context.BA(0, 0, 2, 2, new int[4], 1, 2),
                ()
                        -> context.BA(0, 0, 1, 3, new int[4], 0, Integer.MIN_VALUE),
                ()
                        -> context.VA(1, new int[4], new float[1]),
                ()
                        -> context.VA(6, new int[20], new float[3]),
                ()
                        -> context.f((short) 1, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true, new int[16383]),
                () -> matrix().IA(new int[2]),
        };
        for (Executable call : calls) assertThrowsExactly(IllegalArgumentException.class, call);
    }

    @Test
    void aDestroyedCameraIsNoCamera() {
        sa camera = new sa();
        camera.f();
        context.m(camera);
        camera.ya();
        assertRaises(IllegalStateException.class, "The context has no camera", () -> context.R(0, 0, 100));
    }
}
