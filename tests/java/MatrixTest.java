import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.function.Consumer;
import org.junit.jupiter.api.Test;

class MatrixTest extends Fixture {
    private static final int QUARTER = 4096;

    /** Where the matrix that {@code build} makes takes (100, 200, 300), give or take the truncation. */
    private void assertMoves(int x, int y, int z, Consumer<sa> build) {
        sa m = matrix();
        m.R(7, 8, 9);
        build.accept(m);
        int[] v = {100, 200, 300};
        m.IA(v);
        assertArrayEquals(new float[] {x, y, z}, new float[] {v[0], v[1], v[2]}, 1);
    }

    @Test
    void settersReplaceEverything() {
        assertMoves(100, 200, 300, sa::HA);
        assertMoves(100, -300, 200, m -> m.YA(QUARTER));
        assertMoves(300, 200, -100, m -> m.O(QUARTER));
        assertMoves(200, -100, 300, m -> m.ma(-QUARTER));
        assertMoves(100, 200, 300, m -> m.ba(matrix()));
    }

    @Test
    void laterStepsTakeTheTranslationWithThem() {
        assertMoves(107, -309, 208, m -> m.na(QUARTER));
        assertMoves(309, 208, -107, m -> m.c(QUARTER));
        assertMoves(-208, 107, 309, m -> m.P(QUARTER));
        assertMoves(117, 228, 339, m -> m.ZA(10, 20, 30));
    }

    @Test
    void aProductAppliesItsSecondOperandFirstEvenIfOneIsTheReceiver() {
        sa turn = matrix();
        turn.ma(QUARTER);
        assertMoves(-193, 108, 309, m -> m.s(m, turn));
        assertMoves(-208, 107, 309, m -> m.s(turn, m));
        assertMoves(114, 216, 318, m -> m.s(m, m));
    }

    @Test
    void aCameraUndoesYawThenPitchThenRoll() {
        sa steps = matrix();
        steps.R(-10, -20, -30);
        steps.c(-2000);
        steps.na(-1000);
        steps.P(-3000);
        int[] v = new int[3];
        steps.ea(100, 200, 300, v);
        assertMoves(v[0], v[1], v[2], m -> m.Q(10, 20, 30, 1000, 2000, 3000));
        assertMoves(-300, 200, 90, m -> m.LA(10, 0, 0, 50, 0, 0, 0, 3, 0));
    }

    @Test
    void vectorsAreTruncatedTowardZero() {
        sa m = matrix();
        m.ma(QUARTER / 2);
        m.ZA(1000, 0, 0);
        int[] v = new int[3];
        m.E(0, 10, 5, v);
        assertArrayEquals(new int[] {-7, 7, 5}, v);
        v = new int[] {1010, 0, 5};
        m.X(v);
        assertArrayEquals(new int[] {7, -7, 5}, v);
        m.LA(0, 0, 0, 0, 0, 0, 0, 1, 0);
        m.IA(v);
        assertEquals(Integer.MIN_VALUE, v[0]);
    }
}
