import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

/** How objects are bound and destroyed, and what a callback may do in the middle of a native. */
class LifetimeTest extends Fixture {
    private static final int[] PIXELS = IntStream.range(0, 100 * 100).toArray();

    private int calls;

    private k sprite(h owner, ba memory) {
        k sprite = new k();
        sprite.s(owner, memory, PIXELS, 0, 100, 100, 100);
        return sprite;
    }

    @Test
    void nullAndUnboundObjectsAreRefusedButMayBeDestroyed() {
        ba unbound = new ba();
        assertRaises(NullPointerException.class, "", () -> unbound.ta(null, 0));
        assertRaises(NullPointerException.class, "", () -> context.Y(null));
        assertThrowsExactly(IllegalStateException.class, () -> context.Y(unbound));
        assertEquals(0, unbound.nativeid);
        unbound.ya();
        new ka().ya(); // of a class that has never had a bound object
    }

    @Test
    void aRequestBeyond32BitsIsOutOfMemory() {
        assertRaises(OutOfMemoryError.class, "native(MPR)", () -> new k().m(context, pool, 40000, 40000));
    }

    @Test
    void aCallbackMayFreeBlocksAndCollectGarbageWhileAnArrayIsHeld() {
        k old = sprite(context, pool);
        context.onLowMemory = () -> {
            calls++;
            old.ya();
            System.gc();
        };
        k made = sprite(context, pool);
        afterwards(made::ya);
        assertEquals(1, calls);
        assertEquals(4 * PIXELS.length, context.FA());
        context.AA(made);
        assertArrayEquals(PIXELS, context.IA(0, 0, 100, 100));
    }

    @Test
    void aCallbacksExceptionReachesTheCallerAndEndsTheCallbacksAndTheCreation() {
        RuntimeException thrown = new RuntimeException();
        context.onLowMemory = () -> {
            calls++;
            throw thrown;
        };
        ca mask = new ca();
        assertSame(thrown, assertThrows(RuntimeException.class, () -> mask.FA(context, pool, 0, 0, PIXELS, PIXELS)));
        assertEquals(1, calls);
        assertEquals(0, mask.nativeid);
    }

    @Test
    void aCallbackCannotDestroyWhatItsCallerIsUsing() {
        context.onLowMemory = () -> {
            for (Executable destroy : new Executable[] {pool::ka, pool::ya, context::ya}) {
                assertThrowsExactly(IllegalStateException.class, destroy);
                calls++;
            }
        };
        sprite(context, pool).ya();
        assertEquals(3, calls);
    }

    @Test
    void objectsThatOutliveTheirPoolOrContextCanOnlyBeDestroyed() {
        h brief = new h();
        brief.B(null, 0, 0);
        ba released = new ba();
        released.ta(brief, 0);
        k[] sprites = {sprite(context, released), sprite(brief, pool)};
        released.ka();
        brief.ya();

        assertThrowsExactly(IllegalStateException.class, () -> sprite(context, released));
        for (k sprite : sprites) {
            assertThrowsExactly(IllegalStateException.class, () -> sprite.YA(0, 0, 1, 0, 0));
            sprite.ya();
        }
        released.ya();
    }
}
