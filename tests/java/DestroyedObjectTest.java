import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertSame;

import java.lang.reflect.Field;
import java.util.function.Consumer;
import java.util.function.Supplier;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/**
 * Java may go on using an object after destroying it. The library refuses such an object wherever it is passed, before
 * anything changes, and destroying it again does nothing.
 */
class DestroyedObjectTest extends GroundFixture {
    private static final int COLOUR = 0xffc08040, ALPHA = 1, NO_PREBLEND = 1;

    private p model;
    private k sprite;
    private w font;
    private ca mask;
    private ka roof;

    @BeforeEach
    void makeWhatTheCallsUse() {
        Mesh box = new Mesh();
        box.box(-16, -16, -16, 16, 16, 16, RED);
        model = box.build(this);
        sprite = sprite();
        afterwards(sprite::ya);
        font = font();
        afterwards(font::ya);
        mask = mask();
        afterwards(mask::ya);
        new Terrain().castsShadow().build(grid, 0, 0);
        roof = grid.O(0, 0, null);
        assertNotNull(roof);
    }

    @Test
    void anObjectOfEachClassIsRefusedAsReceiverAndArgumentOnceDestroyed() {
        int[] out = new int[64];
        refusedOnceDestroyed("h",
                ()
                        -> {
                    h made = new h();
                    made.B(null, 0, 0);
                    return made;
                },
                h::ya,
                dead
                -> dead.M(COLOUR),
                dead
                -> new ba().ta(dead, 0),
                dead
                -> new k().m(dead, pool, 1, 1),
                dead -> new ma().w(dead, 1, 1), dead -> renderer.za(dead, new Object[] {model}, ahead, out, -1, 0));
        refusedOnceDestroyed("ba",
                ()
                        -> {
                    ba made = new ba();
                    made.ta(context, 0);
                    return made;
                },
                ba::ya, ba::ka, context::Y,
                dead
                -> new k().m(context, dead, 1, 1),
                dead
                -> new n().ta(context, dead, 1, 1),
                dead -> new ca().FA(context, dead, 0, 0, new int[] {0}, new int[] {1}));
        refusedOnceDestroyed("la", () -> {
            la made = new la();
            made.ia(context, null, 4, 4);
            return made;
        }, la::U, la::SA, dead -> dead.xa(0, 0, 1, 1), context::P);
        refusedOnceDestroyed("n", () -> {
            n made = new n();
            made.ta(context, pool, 4, 4);
            return made;
        }, n::ya, dead -> dead.YA(0, 0, NO_PREBLEND, 0, ALPHA), context::wa);
        refusedOnceDestroyed("k", this::sprite, k::ya,
                dead -> dead.YA(0, 0, NO_PREBLEND, 0, ALPHA), dead -> dead.W(0, 0, 1, 1, 2, 2), context::AA);
        refusedOnceDestroyed("xa", () -> {
            xa made = new xa();
            made.DA(context, pool, new int[] {0, COLOUR}, new byte[] {1}, 0, 1, 1, 1);
            return made;
        }, xa::ya, dead -> dead.YA(0, 0, NO_PREBLEND, 0, ALPHA), dead -> dead.FA(0, 0, mask, 0, 0));
        refusedOnceDestroyed("ca", this::mask, ca::ya,
                dead
                -> context.j(COLOUR, dead, 0, 0),
                dead
                -> context.ta(0, 0, 9, 9, COLOUR, ALPHA, dead, 0, 0),
                dead -> sprite.r(0, 0, dead, 0, 0), dead -> font.K(0, 0, 0, COLOUR, 0, dead, 0, 0));
        refusedOnceDestroyed("w", this::font, w::ya, dead -> dead.B(0, 0, 0, COLOUR, 0));
        refusedOnceDestroyed("ja", () -> {
            ja made = new ja();
            made.j(context, pool, new byte[][] {{1}}, new int[] {0, COLOUR}, new int[] {1}, new int[] {1},
                    new int[] {0}, new int[] {0});
            return made;
        }, ja::ya, dead -> dead.B(0, 0, 0, COLOUR, false));
        refusedOnceDestroyed("sa",
                ()
                        -> {
                    sa made = new sa();
                    made.f();
                    return made;
                },
                sa::ya,
                dead
                -> dead.R(1, 2, 3),
                context::m, dead -> ahead.s(dead, ahead), dead -> renderer.fa(model, dead, out, 0));
        refusedOnceDestroyed("p",
                ()
                        -> {
                    Mesh box = new Mesh();
                    box.box(-8, -8, -8, 8, 8, 8, GREEN);
                    return box.build(context, pool);
                },
                p::ya, p::b,
                dead
                -> dead.ja(1, 2, 3),
                dead
                -> renderer.fa(dead, ahead, out, 0),
                dead
                -> model.j(dead, null, Mesh.EVERYTHING, false, false),
                dead -> renderer.za(context, new Object[] {dead}, ahead, out, -1, 0));
        refusedOnceDestroyed("b",
                ()
                        -> {
                    b made = new b();
                    made.G(context, pool, 1, 1, new int[2][2], new int[2][2], Terrain.SIZE, 0, 0);
                    return made;
                },
                b::ya,
                dead
                -> dead.va(0, 0),
                dead
                -> renderer.ka(dead, 1, 1),
                dead
                -> model.ea(1, 0, dead, null, 0, 0, 0),
                dead -> model.ea(1, 0, grid, dead, 0, 0, 0), dead -> model.ea(1, 0, null, dead, 0, 0, 0));
        refusedOnceDestroyed("ka",
                ()
                        -> grid.O(0, 0, null),
                ka::ya,
                dead -> grid.O(0, 0, dead), dead -> grid.SA(dead, 0, 0, 0), dead -> grid.U(dead, 0, 0, 0), model::ua);
        refusedOnceDestroyed("ma",
                ()
                        -> {
                    ma made = new ma();
                    made.w(context, 10, 10);
                    return made;
                },
                ma::ya,
                dead
                -> dead.X(0, 0, 9, 0, 0, 9, COLOUR, COLOUR, COLOUR),
                dead -> dead.ka(grid, 1, 1), dead -> dead.fa(model, ahead, out, 0));
    }

    /** Makes an object, destroys it, and shows that each use is refused and that it may be destroyed again. */
    @SafeVarargs
    private <T> void refusedOnceDestroyed(
            String javaClass, Supplier<T> make, Consumer<T> destroy, Consumer<T>... uses) {
        T dead = make.get();
        long address = nativeid(dead);
        assertNotEquals(0, address, javaClass);
        destroy.accept(dead);
        int bytes = context.FA();
        int[] pixels = context.IA(0, 0, SIZE, SIZE);
        for (Consumer<T> use : uses) {
            assertRaises(IllegalStateException.class,
                    "The " + javaClass + " was destroyed: its nativeid names no live " + javaClass,
                    () -> use.accept(dead));
        }
        destroy.accept(dead);
        assertEquals(address, nativeid(dead), javaClass);
        assertEquals(bytes, context.FA(), javaClass);
        assertArrayEquals(pixels, context.IA(0, 0, SIZE, SIZE), javaClass);
    }

    @Test
    void anAddressThatNamesALiveObjectOfAnotherClassIsRefused() {
        k forged = new k();
        forged.nativeid = mask.nativeid;
        assertRaises(IllegalStateException.class, "The k was destroyed: its nativeid names no live k",
                () -> forged.YA(0, 0, NO_PREBLEND, 0, ALPHA));
        forged.ya();
        forged.nativeid = 0x123456789L;
        assertRaises(IllegalStateException.class, "The k was destroyed: its nativeid names no live k", forged::UA);
        // The mask is as it was.
        context.M(0);
        context.j(COLOUR, mask, 0, 0);
        assertEquals(COLOUR, context.IA(0, 0, 1, 1)[0]);
    }

    @Test
    void aShadowIsNotBoundOverALiveOne() {
        // The roof's shadow is too small to take the slab's, so the slab asks for a new ka even when given the roof.
        Mesh plan = new Mesh();
        plan.box(-400, -16, -400, 400, 16, 400, RED);
        p slab = plan.build(this);
        slab.ua(null).ya();
        ka live = grid.O(0, 0, null);
        int bytes = context.FA();
        String refusal = "The context's callback A returned a ka that holds a live shadow";
        context.onNewShadow = () -> live;
        assertRaises(IllegalStateException.class, refusal, () -> grid.O(0, 0, null));
        assertRaises(IllegalStateException.class, refusal, () -> slab.ua(null));
        context.onNewShadow = () -> roof;
        assertRaises(IllegalStateException.class, refusal, () -> slab.ua(roof));
        assertEquals(bytes, context.FA());
        assertSame(roof, grid.O(0, 0, roof));

        // A ka whose shadow was destroyed takes a new one.
        context.onNewShadow = ka::new;
        ka spent = grid.O(0, 0, null);
        spent.ya();
        context.onNewShadow = () -> spent;
        assertSame(spent, grid.O(0, 0, null));
        spent.ya();
        assertEquals(bytes, context.FA());
    }

    private k sprite() {
        k made = new k();
        made.s(context, pool, new int[] {COLOUR}, 0, 1, 1, 1);
        return made;
    }

    private w font() {
        w made = new w();
        made.ca(context, pool, new byte[][] {{1}}, new int[] {1}, new int[] {1}, new int[] {0}, new int[] {0});
        return made;
    }

    private ca mask() {
        ca made = new ca();
        made.FA(context, pool, 0, 0, new int[] {0}, new int[] {1});
        return made;
    }

    private static long nativeid(Object object) {
        try {
            Field field = object.getClass().getDeclaredField("nativeid");
            return field.getLong(object);
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }
}
