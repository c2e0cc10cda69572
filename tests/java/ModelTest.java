import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;

/** The natives of {@code p}, as far as they can be seen without drawing. */
class ModelTest extends Fixture {
    private static final int QUARTER = 4096, ONE = 32768;
    private static final int[] ALL = {0}, BOX = {10, 20, 30, 50, 60, 100};

    /** A box with the bounds {@link #BOX}, whose points all have label 0 and bit 1. */
    private static Mesh box() {
        Mesh mesh = new Mesh();
        mesh.box(10, 30, 60, 20, 50, 100, 0);
        mesh.points.forEach(point -> point.label(0).bits(1));
        return mesh;
    }

    private static int[] bounds(p model) {
        return new int[] {model.la(), model.VA(), model.b(), model.E(), model.X(), model.C()};
    }

    private p empty() {
        p model = new p();
        model.BA(context);
        afterwards(model::ya);
        return model;
    }

    @Test
    void answersWhatItWasBuiltWith() {
        Mesh mesh = box();
        mesh.point(-999, 999, 999);
        mesh.extraPoints = 1;
        mesh.brightness = 70;
        p model = mesh.build(this);
        assertArrayEquals(BOX, bounds(model));
        assertEquals(List.of(102, 114, Mesh.EVERYTHING, 70, 768),
                List.of(model.ra(), model.ka(), model.n(), model.fa(), model.Q()));

        model.ZA(1);
        model.oa(2);
        model.u(3);
        assertEquals(List.of(1, 2, 3), List.of(model.fa(), model.Q(), model.n()));
        assertRaises(IllegalArgumentException.class, "Can't re-enable previously disabled functions", () -> model.u(4));
        assertTrue(model.FA());
        assertFalse(empty().FA());
    }

    /** Each of the bits is needed, they are enough, and the master never changes. Turns may fall a unit short. */
    private void assertEdit(int bits, Consumer<p> edit, int... expected) {
        p master = box().build(this), copy = empty(), spare = empty();
        for (int rest = bits; rest != 0; rest &= rest - 1) {
            master.j(copy, spare, Mesh.EVERYTHING & ~Integer.lowestOneBit(rest), false, false);
            assertRaises(IllegalStateException.class, "", () -> edit.accept(copy));
            assertArrayEquals(BOX, bounds(copy));
        }
        master.j(copy, spare, bits | Mesh.ANIMATE_VERTICES, false, false);
        edit.accept(copy);
        copy.W();
        for (int i = 0; i < expected.length; i++) assertEquals(expected[i], bounds(copy)[i], 1.0);
        master.W();
        assertArrayEquals(BOX, bounds(master));
    }

    @Test
    void editsNeedTheirBitsAndLeaveTheMasterAlone() {
        int[] aboutX = {10, 20, -100, -60, 30, 50}, aboutY = {60, 100, 30, 50, -20, -10};
        int[] aboutZ = {30, 50, -20, -10, 60, 100};
        assertEdit(Mesh.Y | Mesh.Z, m -> m.WA(QUARTER), aboutX);
        assertEdit(Mesh.X | Mesh.Z, m -> m.k(QUARTER), aboutY);
        assertEdit(Mesh.X | Mesh.Y, m -> m.o(QUARTER), aboutZ);
        assertEdit(Mesh.Y | Mesh.Z | Mesh.TURN_NORMALS, m -> m.T(QUARTER), aboutX);
        assertEdit(Mesh.X | Mesh.Z | Mesh.TURN_NORMALS, m -> m.ia(QUARTER), aboutY);
        assertEdit(Mesh.X | Mesh.Y | Mesh.TURN_NORMALS, m -> m.TA(QUARTER), aboutZ);
        assertEdit(Mesh.X | Mesh.Z, m -> m.ja(5, 0, -10), 15, 25, 30, 50, 50, 90);
        assertEdit(Mesh.Y | Mesh.Z, m -> m.XA(128, 256, 64), 10, 20, 60, 100, 30, 50);
        assertEdit(Mesh.MIRROR, p::sa, 10, 20, 30, 50, -100, -60);
        assertEdit(Mesh.RECOLOUR, m -> m.N((short) 0, (short) 1), BOX);
        assertEdit(Mesh.RETEXTURE, m -> m.YA((short) 0, (short) 1), BOX);
    }

    @Test
    void animates() {
        int[] swapped = {0, ONE, 0, ONE, 0, 0, 0, 0, ONE};
        assertEdit(0, m -> m.xa(2, ALL, QUARTER, 0, QUARTER, 0, false), 30, 50, -100, -60, -20, -10);
        assertEdit(0, m -> m.xa(2, ALL, QUARTER, 0, QUARTER, 1, false), -100, -60, -20, -10, 30, 50);
        assertEdit(0, m -> m.xa(1, null, 5, 5, 5, 0, false), BOX);
        assertEdit(0, m -> m.va(1, ALL, 5, 0, 9, false, 1, null), 15, 25, 30, 50, 69, 109);
        assertEdit(0, m -> m.va(1, ALL, 5, 0, 9, false, 1, swapped), 10, 20, 35, 55, 69, 109);
        assertEdit(0, m -> m.va(1, ALL, 5, 0, 9, false, 2, null), BOX);
        assertEdit(0, m -> m.K(3, 256, 128, 64), 20, 40, 30, 50, 30, 50);

        p model = box().build(this);
        for (int[] frame : List.of(swapped, new int[0])) {
            assertRaises(IllegalArgumentException.class, "The frame is too short",
                    () -> model.va(2, ALL, 0, 0, 0, false, 1, frame));
        }
    }

    @Test
    void fitsToTheGround() {
        int[][] heights = {{70, 70, 70}, {70, 70, 70}, {70, 70, 70}};
        b ground = new b();
        ground.G(context, pool, 2, 2, heights, heights, 128, 0, 0);
        afterwards(ground::ya);
        assertEdit(Mesh.Y, m -> m.ea(1, 0, ground, null, 0, 20, 0), 10, 20, 80, 100, 60, 100);
        assertEdit(Mesh.Y, m -> m.ea(4, 0, ground, ground, 0, 20, 0), 10, 20, 100, 120, 60, 100);
        assertEdit(Mesh.X | Mesh.Y | Mesh.Z, m -> m.ea(3, 0, ground, null, 0, 20, 0), 10, 20, 80, 100, 60, 100);
        assertEdit(0, m -> m.ea(1, 0, null, null, 0, 20, 0), BOX);
    }

    @Test
    void aCopyTakesNoMemoryTheSecondTimeAndOutlivesItsMasterAndSpare() {
        p master = box().build(context, pool), copy = empty(), spare = new p();
        spare.BA(context);
        master.j(copy, spare, Mesh.EVERYTHING, true, true);
        int used = context.FA();
        copy.K(1, 9, 9, 9);
        master.j(copy, spare, Mesh.EVERYTHING, true, true);
        assertEquals(used, context.FA());

        master.ya();
        spare.ya();
        assertArrayEquals(BOX, bounds(copy));
    }

    @Test
    void measuresItsExtentOnTheScreen() {
        canvas(200, 100);
        context.pa(10, 20, 200, 100);
        context.GA(100, 50, 128, 256);
        context.m(matrix());
        sa placement = matrix();
        p model = box().build(this);

        placement.R(0, 0, 28);
        assertArrayEquals(new int[] {100, 119, 90, 175, 88, 128}, model.EA(placement, 0));
        assertArrayEquals(new int[] {110, 130, 150, 230, 88, 128}, model.EA(placement, 64));
        placement.R(0, 0, -36);
        assertArrayEquals(new int[] {110, 130, 150, 230, 64, 64}, model.EA(placement, -1));
        placement.R(0, 0, -51);
        assertEquals(Integer.MAX_VALUE, model.EA(placement, -1)[0]);
        assertNull(empty().EA(placement, -1));

        // Its right side lies beyond the ints, and stays to the right of the rest.
        context.GA(100, 50, 1 << 27, 256);
        placement.R(0, 0, 28);
        assertArrayEquals(new int[] {(int) (10f * (1 << 27) + 90), Integer.MAX_VALUE, 7710, 12830, 88, 128},
                model.EA(placement, 1));
    }

    @Test
    void castsAShadow() {
        p model = box().build(this);
        ka shadow = model.ua(null);
        afterwards(shadow::ya);
        assertSame(shadow, model.ua(shadow));
        assertNull(new Mesh().build(this).ua(shadow));

        model.u(0);
        assertRaises(IllegalStateException.class, "Can't getshadow if functionmask does not contain FM_GETSHADOW",
                () -> model.ua(shadow));
    }

    @Test
    void aBuildThatFailsLeavesNothingBehind() {
        Mesh mesh = box();
        mesh.faces.get(3).texture(1);
        context.onProperties = id -> {
            throw new ArithmeticException();
        };
        assertThrows(ArithmeticException.class, () -> mesh.build(this));

        mesh.faces.get(5).b = -1;
        assertRaises(IllegalArgumentException.class, "A face's corner is not a vertex", () -> mesh.build(this));
        assertThrows(NullPointerException.class, () -> mesh.build(context, null));
    }

    @Test
    void aModelOfAReleasedPoolCanOnlyBeOverwritten() {
        ba other = new ba();
        other.ta(context, 0);
        p lost = box().build(context, other), spare = empty();
        afterwards(lost::ya);
        lost.j(empty(), spare, Mesh.EVERYTHING, false, false);
        other.ya();
        assertThrows(IllegalStateException.class, lost::ra);

        box().build(this).j(lost, spare, Mesh.EVERYTHING, false, false);
        assertArrayEquals(BOX, bounds(lost));
    }
}
