import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.awt.Canvas;
import org.junit.jupiter.api.Test;

/** The canvas on a JVM without a display. */
class CanvasTest extends Fixture {
    private static final int[] PIXELS = {1, 2, 3, 4, 5, 0xff000006};

    private void assertNoTarget() {
        context.BA(0, 0, 3, 2, PIXELS, 0, 3);
        assertRaises(IllegalStateException.class, "The context has no target", () -> context.IA(0, 0, 1, 1));
    }

    @Test
    void everythingButAFlipWorks() {
        la canvas = canvas(1, 1);
        String message = assertThrowsExactly(RuntimeException.class, canvas::SA).getMessage();
        assertTrue(message.matches("java_canvas \\(platform/awtcomponent\\.cpp:[0-9]+\\)"), message);

        canvas.ZA(new Canvas(), 3, 2);
        context.P(canvas);
        context.BA(0, 0, 3, 2, PIXELS, 0, 3);
        assertRaises(RuntimeException.class, "getawt", canvas::SA);
        assertRaises(RuntimeException.class, "getawt", () -> canvas.xa(0, 0, 1, 1));
        assertArrayEquals(PIXELS, context.IA(0, 0, 3, 2));
    }

    @Test
    void theTargetGoesWithTheBackbuffer() {
        la canvas = new la();
        canvas.ia(context, null, 3, 2);
        context.P(canvas);
        context.P(null);
        assertNoTarget();

        context.P(canvas);
        canvas.ZA(null, 3, 2);
        assertNoTarget();

        context.P(canvas);
        canvas.U();
        assertNoTarget();
    }

    @Test
    void aBadSizeChangesNothing() {
        la canvas = canvas(3, 2);
        context.BA(0, 0, 3, 2, PIXELS, 0, 3);
        la unbound = new la();
        for (int[] size : new int[][] {{0, 1}, {1, 0}, {-1, -1}, {65536, 65536}, {Integer.MAX_VALUE, 1}}) {
            assertThrowsExactly(IllegalArgumentException.class, () -> canvas.ZA(null, size[0], size[1]));
            assertThrowsExactly(IllegalArgumentException.class, () -> unbound.ia(context, null, size[0], size[1]));
        }
        assertRaises(NullPointerException.class, "", () -> unbound.ia(null, null, 1, 1));
        assertThrowsExactly(IllegalStateException.class, () -> context.P(unbound));
        assertEquals(0, unbound.nativeid);
        assertArrayEquals(PIXELS, context.IA(0, 0, 3, 2));
        unbound.U();
    }
}
