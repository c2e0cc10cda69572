import static org.junit.jupiter.api.Assertions.assertAll;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.stream.Stream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

/** The natives of the three sprite classes, drawing into a sprite of 4 by 3 pixels. */
class SpriteTest extends Fixture {
    private static final int MULTIPLY = 0, NONE = 1, MIX = 2;
    private static final int OPAQUE = 0, ADDITIVE = 2;

    /** Two rows of two, from index 1 and 3 apart: the blues 10, 20, 30 and 40. */
    private static final int[] BLUES = {0, 0xff00000a, 0xff000014, 0, 0xff00001e, 0xff000028};

    private k target;

    @BeforeEach
    void createTarget() {
        target = blank(4, 3);
        context.AA(target);
    }

    private k blank(int width, int height) {
        k sprite = new k();
        sprite.m(context, pool, width, height);
        afterwards(sprite::ya);
        return sprite;
    }

    private n blues24() {
        n sprite = new n();
        sprite.w(context, pool, BLUES, 1, 3, 2, 2);
        afterwards(sprite::ya);
        return sprite;
    }

    private k blues32() {
        k sprite = new k();
        sprite.s(context, pool, BLUES, 1, 3, 2, 2);
        afterwards(sprite::ya);
        return sprite;
    }

    private xa blues8() {
        xa sprite = new xa();
        sprite.DA(context, pool, new int[] {0, 40, 30, 20, 10}, new byte[] {0, 4, 3, 0, 2, 1}, 1, 3, 2, 2);
        afterwards(sprite::ya);
        return sprite;
    }

    /** Each draw, on a black target, leaves these blues; an opaque 32-bit texel may lose a step. */
    private void assertEachDraws(int[] blues, Runnable... draws) {
        for (Runnable draw : draws) {
            target.X(0, 0, 4, 3, new int[4], 0, 0);
            draw.run();
            int[] drawn = context.IA(0, 0, 4, 3);
            for (int i = 0; i < drawn.length; i++) drawn[i] = (drawn[i] & 0xff) + (drawn[i] >>> 24 == 0xfe ? 1 : 0);
            assertArrayEquals(blues, drawn);
        }
    }

    @Test
    void everyDrawTakesItsArgumentsInOrder() {
        n a = blues24();
        k b = blues32();
        xa c = blues8();
        ca mask = new ca();
        mask.FA(context, pool, 0, 0, new int[] {0}, new int[] {1});
        afterwards(mask::ya);
        int half = 0x80;

        assertEachDraws(new int[] {0, 0, 0, 0, 0, 0, 5, 10, 0, 0, 15, 20},
                ()
                        -> a.YA(2, 1, MULTIPLY, half, ADDITIVE),
                () -> b.YA(2, 1, MULTIPLY, half, ADDITIVE), () -> c.YA(2, 1, MULTIPLY, half, ADDITIVE));
        assertEachDraws(new int[] {0, 5, 10, 5, 0, 15, 20, 15, 0, 0, 0, 0},
                ()
                        -> a.D(1, 0, 3, 2, MIX, half << 24, OPAQUE),
                () -> b.D(1, 0, 3, 2, MIX, half << 24, OPAQUE), () -> c.D(1, 0, 3, 2, MIX, half << 24, OPAQUE));
        assertEachDraws(new int[] {0, 0, 0, 0, 10, 10, 20, 20, 30, 30, 40, 40},
                ()
                        -> a.M(0, 1, 4, 2, NONE, 0, OPAQUE),
                () -> b.M(0, 1, 4, 2, NONE, 0, OPAQUE), () -> c.M(0, 1, 4, 2, NONE, 0, OPAQUE));
        assertEachDraws(new int[] {0, 0, 0, 0, 0, 0, 30, 10, 0, 0, 40, 20},
                ()
                        -> a.aa(4, 1, 4, 3, 2, 1, NONE, 0, OPAQUE),
                () -> b.aa(4, 1, 4, 3, 2, 1, NONE, 0, OPAQUE), () -> c.aa(4, 1, 4, 3, 2, 1, NONE, 0, OPAQUE));
        assertEachDraws(new int[] {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40},
                ()
                        -> a.na(2, 1, mask, 3, 2),
                ()
                        -> b.r(2, 1, mask, 3, 2),
                ()
                        -> c.FA(2, 1, mask, 3, 2),
                ()
                        -> a.EA(2, 1, 4, 1, 2, 3, mask, 3, 2),
                () -> b.n(2, 1, 4, 1, 2, 3, mask, 3, 2), () -> c.WA(2, 1, 4, 1, 2, 3, mask, 3, 2));
    }

    @Test
    void sizesCountTheTrims() {
        n a = new n();
        a.ta(context, pool, 4, 3);
        afterwards(a::ya);
        xa c = new xa();
        c.DA(context, pool, null, new byte[12], 0, 4, 4, 3);
        afterwards(c::ya);
        int[][] trims = new int[3][4];
        a.ka(-1, 20, 300, 4000);
        a.ea(trims[0]);
        target.ka(-1, 20, 300, 4000);
        target.ea(trims[1]);
        c.ka(-1, 20, 300, 4000);
        c.ea(trims[2]);

        for (int[] read : trims) assertArrayEquals(new int[] {-1, 20, 300, 4000}, read);
        int[] sizes = {4, 3, 303, 4023};
        assertArrayEquals(sizes, new int[] {a.UA(), a.qa(), a.ja(), a.JA()});
        assertArrayEquals(sizes, new int[] {target.UA(), target.qa(), target.ja(), target.JA()});
        assertArrayEquals(sizes, new int[] {c.UA(), c.qa(), c.ja(), c.JA()});
    }

    @Test
    void onlyCreationConvertsTo24Bits() {
        n sprite = new n();
        sprite.w(context, pool, new int[] {0xff000000, 0x80ff0000, 0xff123456, 0, 0}, 0, 5, 5, 1);
        afterwards(sprite::ya);
        target.X(2, 1, 1, 1, new int[] {0, 0x80445566}, 1, 0);
        sprite.W(3, 0, 1, 1, 2, 1);
        sprite.X(4, 0, 1, 1, new int[] {0, 0xff000000}, 1, 0);
        context.wa(sprite);
        assertArrayEquals(new int[] {1, 0, 0x123456, 0x80445566, 0xff000000}, context.IA(0, 0, 5, 1));
    }

    @Test
    void copiesOfTheTargetDrawWithThePortableArithmetic() {
        target.X(2, 1, 2, 1, new int[] {0xff808080, 0xff404040}, 0, 2);
        n a = new n();
        a.ia(context, pool, 2, 1, 2, 1);
        afterwards(a::ya);
        k b = new k();
        b.O(context, pool, 2, 1, 2, 1);
        afterwards(b::ya);
        a.YA(0, 0, MULTIPLY, -1, OPAQUE);
        b.YA(2, 0, MULTIPLY, -1, OPAQUE);
        assertArrayEquals(new int[] {0x7f7f7f, 0x3f3f3f, 0x7f7f7f, 0x3f3f3f}, context.IA(0, 0, 4, 1));
    }

    @Test
    void alphaComesFromAChannelOfTheTarget() {
        target.X(0, 2, 3, 1, new int[] {0x55abcdef, 0x00112233, 0}, 0, 3);
        k sprite = blank(2, 1);
        int[][] alphasOfMode = {{0x11, 0}, {0x22, 0}, {0x33, 0}, {0xff, 0}, {0x55, 0x55}};
        for (int mode = 0; mode < alphasOfMode.length; mode++) {
            sprite.W(0, 0, 1, 1, 0, 2);
            sprite.W(1, 0, 1, 1, 0, 2);
            sprite.V(1, 2, mode);
            sprite.YA(0, 0, NONE, 0, OPAQUE);
            int[] alphas = alphasOfMode[mode];
            assertArrayEquals(
                    new int[] {alphas[0] << 24 | 0xabcdef, alphas[1] << 24 | 0xabcdef}, context.IA(0, 0, 2, 1));
        }
    }

    @Test
    void aTargetKeepsItsPixelsWhileItsPoolCompactsAndGrows() {
        int[] shortages = {0};
        context.onLowMemory = () -> shortages[0]++;
        k hole = new k();
        hole.m(context, pool, 50, 50);
        n brush = blues24();
        context.AA(blank(2, 2));
        hole.ya();

        for (int size = 20; size <= 100; size += 20) {
            brush.YA(0, 0, NONE, 0, ADDITIVE);
            blank(size, size);
        }
        k copy = new k();
        copy.O(context, pool, 0, 0, 2, 2);
        afterwards(copy::ya);

        assertTrue(shortages[0] > 3);
        context.AA(copy);
        assertArrayEquals(new int[] {50, 100, 150, 200}, context.IA(0, 0, 2, 2));
    }

    @Test
    void aTargetThatDiesDuringItsCopyLeavesNoSpriteAndNoTarget() {
        k doomed = new k();
        doomed.m(context, pool, 100, 100);
        context.AA(doomed);
        context.onLowMemory = () -> {
            context.onLowMemory = () -> {};
            doomed.ya();
        };
        n copy = new n();
        assertRaises(
                IllegalStateException.class, "The context has no target", () -> copy.ia(context, pool, 0, 0, 100, 100));
        assertEquals(0, copy.nativeid);
        blues32().YA(0, 0, NONE, 0, OPAQUE);
    }

    @Test
    void aSpriteWhosePoolIsReleasedCanOnlyBeDestroyed() {
        n a = blues24();
        xa c = blues8();
        pool.ka();
        assertEachRaises(IllegalStateException.class,
                ()
                        -> a.YA(0, 0, NONE, 0, OPAQUE),
                () -> c.M(0, 0, 1, 1, NONE, 0, OPAQUE), () -> a.X(0, 0, 1, 1, BLUES, 0, 1), () -> context.wa(a));
    }

    @Test
    void badArgumentsAreRefused() {
        assertEachRaises(IllegalArgumentException.class,
                ()
                        -> new n().ta(context, pool, -1, -1),
                ()
                        -> new n().w(context, pool, null, 0, 1, 1, 1),
                ()
                        -> new k().s(context, pool, BLUES, 2, 3, 2, 2),
                ()
                        -> new k().O(context, pool, 3, 0, 2, 1),
                ()
                        -> new xa().DA(context, pool, BLUES, new byte[4], 0, -2, 2, 2),
                ()
                        -> target.X(3, 0, 2, 1, BLUES, 0, 2),
                ()
                        -> target.X(0, 0, 2, 2, BLUES, 0, Integer.MAX_VALUE),
                () -> target.W(0, 0, 2, 2, 0, 2), () -> target.V(1, 0, 0), () -> target.ea(new int[3]));
        assertEachRaises(NullPointerException.class,
                ()
                        -> new n().ta(null, pool, 1, 1),
                ()
                        -> new k().m(context, null, 1, 1),
                () -> target.r(0, 0, null, 0, 0), () -> context.wa(null), () -> context.AA(null));
        assertTrue(assertThrowsExactly(RuntimeException.class, () -> new k().m(context, new ba(), 1, 1))
                           .getMessage()
                           .contains("mem"));
        assertRaises(OutOfMemoryError.class, "native(MPR)", () -> new k().m(context, pool, 65536, 65536));
    }

    private static void assertEachRaises(Class<? extends Throwable> type, Executable... calls) {
        assertAll(Stream.of(calls).map(call -> () -> assertThrowsExactly(type, call)));
    }
}
