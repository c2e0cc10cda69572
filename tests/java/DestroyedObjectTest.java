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
        destroyed("h", this::newContext, h::ya)
                .refuses(dead -> dead.M(COLOUR))
                .refuses(dead -> new ba().ta(dead, 0))
                .refuses(dead -> new k().m(dead, pool, 1, 1))
                .refuses(dead -> new ma().w(dead, 1, 1))
                .refuses(dead -> renderer.za(dead, new Object[] {model}, ahead, out, -1, 0));
        destroyed("ba", this::newPool, ba::ya)
                .refuses(ba::ka)
                .refuses(context::Y)
                .refuses(dead -> new k().m(context, dead, 1, 1))
                .refuses(dead -> new n().ta(context, dead, 1, 1))
                .refuses(dead -> new ca().FA(context, dead, 0, 0, new int[] {0}, new int[] {1}));
        destroyed("la", this::newCanvas, la::U)
                .refuses(la::SA)
                .refuses(dead -> dead.xa(0, 0, 1, 1))
                .refuses(context::P);
        destroyed("n", this::newKeyedSprite, n::ya)
                .refuses(dead -> dead.YA(0, 0, NO_PREBLEND, 0, ALPHA))
                .refuses(context::wa);
        destroyed("k", this::sprite, k::ya)
                .refuses(dead -> dead.YA(0, 0, NO_PREBLEND, 0, ALPHA))
                .refuses(dead -> dead.W(0, 0, 1, 1, 2, 2))
                .refuses(context::AA);
        destroyed("xa", this::newIndexedSprite, xa::ya)
                .refuses(dead -> dead.YA(0, 0, NO_PREBLEND, 0, ALPHA))
                .refuses(dead -> dead.FA(0, 0, mask, 0, 0));
        destroyed("ca", this::mask, ca::ya)
                .refuses(dead -> context.j(COLOUR, dead, 0, 0))
                .refuses(dead -> context.ta(0, 0, 9, 9, COLOUR, ALPHA, dead, 0, 0))
                .refuses(dead -> sprite.r(0, 0, dead, 0, 0))
                .refuses(dead -> font.K(0, 0, 0, COLOUR, 0, dead, 0, 0));
        destroyed("w", this::font, w::ya).refuses(dead -> dead.B(0, 0, 0, COLOUR, 0));
        destroyed("ja", this::newPaletteFont, ja::ya).refuses(dead -> dead.B(0, 0, 0, COLOUR, false));
        destroyed("sa", this::newMatrix, sa::ya)
                .refuses(dead -> dead.R(1, 2, 3))
                .refuses(context::m)
                .refuses(dead -> ahead.s(dead, ahead))
                .refuses(dead -> renderer.fa(model, dead, out, 0));
        destroyed("p", this::newModel, p::ya)
                .refuses(p::b)
                .refuses(dead -> dead.ja(1, 2, 3))
                .refuses(dead -> renderer.fa(dead, ahead, out, 0))
                .refuses(dead -> renderer.za(context, new Object[] {dead}, ahead, out, -1, 0))
                .refuses(dead -> renderer.I(dead, model, 0, 0, 0, 0))
                .refuses(dead -> model.j(dead, null, Mesh.EVERYTHING, false, false));
        destroyed("b", this::newGrid, b::ya)
                .refuses(dead -> dead.va(0, 0))
                .refuses(dead -> renderer.ka(dead, 1, 1))
                .refuses(dead -> model.ea(1, 0, dead, null, 0, 0, 0))
                .refuses(dead -> model.ea(1, 0, grid, dead, 0, 0, 0))
                .refuses(dead -> model.ea(1, 0, null, dead, 0, 0, 0));
        destroyed("ka", () -> grid.O(0, 0, null), ka::ya)
                .refuses(dead -> grid.O(0, 0, dead))
                .refuses(dead -> grid.SA(dead, 0, 0, 0))
                .refuses(dead -> grid.U(dead, 0, 0, 0))
                .refuses(model::ua);
        destroyed("ma", this::newRenderer, ma::ya)
                .refuses(dead -> dead.X(0, 0, 9, 0, 0, 9, COLOUR, COLOUR, COLOUR))
                .refuses(dead -> dead.ka(grid, 1, 1))
                .refuses(dead -> dead.fa(model, ahead, out, 0))
                .refuses(dead -> dead.I(model, model, 0, 0, 0, 0))
                .refuses(ma::Y);
    }

    /** Makes an object and destroys it, for its uses to be refused. */
    private <T> Destroyed<T> destroyed(String javaClass, Supplier<T> make, Consumer<T> destroy) {
        return new Destroyed<>(javaClass, make.get(), destroy);
    }

    /** An object that was destroyed: each use is refused before it changes anything, and it may be destroyed again. */
    private final class Destroyed<T> {
        private final String refusal;
        private final T dead;
        private final Consumer<T> destroy;

        Destroyed(String javaClass, T dead, Consumer<T> destroy) {
            refusal = "The " + javaClass + " was destroyed: its nativeid names no live " + javaClass;
            this.dead = dead;
            this.destroy = destroy;
            assertNotEquals(0, nativeid(dead), javaClass);
            destroy.accept(dead);
        }

        Destroyed<T> refuses(Consumer<T> use) {
            long address = nativeid(dead);
            int bytes = context.FA();
            int[] pixels = context.IA(0, 0, SIZE, SIZE);
            assertRaises(IllegalStateException.class, refusal, () -> use.accept(dead));
            destroy.accept(dead);
            assertEquals(address, nativeid(dead), refusal);
            assertEquals(bytes, context.FA(), refusal);
            assertArrayEquals(pixels, context.IA(0, 0, SIZE, SIZE), refusal);
            return this;
        }
    }

    @Test
    void aDestroyedObjectMayBeCreatedAgain() {
        k again = sprite();
        again.ya();
        again.m(context, pool, 3, 2);
        assertEquals(3, again.UA());
        again.ya();
        assertRaises(IllegalStateException.class, "The k was destroyed: its nativeid names no live k", again::UA);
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

    private h newContext() {
        h made = new h();
        made.B(null, 0, 0);
        return made;
    }

    private ba newPool() {
        ba made = new ba();
        made.ta(context, 0);
        return made;
    }

    private la newCanvas() {
        la made = new la();
        made.ia(context, null, 4, 4);
        return made;
    }

    private n newKeyedSprite() {
        n made = new n();
        made.ta(context, pool, 4, 4);
        return made;
    }

    private xa newIndexedSprite() {
        xa made = new xa();
        made.DA(context, pool, new int[] {0, COLOUR}, new byte[] {1}, 0, 1, 1, 1);
        return made;
    }

    private ja newPaletteFont() {
        ja made = new ja();
        made.j(context, pool, new byte[][] {{1}}, new int[] {0, COLOUR}, new int[] {1}, new int[] {1}, new int[] {0},
                new int[] {0});
        return made;
    }

    private sa newMatrix() {
        sa made = new sa();
        made.f();
        return made;
    }

    private p newModel() {
        Mesh box = new Mesh();
        box.box(-8, -8, -8, 8, 8, 8, GREEN);
        return box.build(context, pool);
    }

    private b newGrid() {
        b made = new b();
        made.G(context, pool, 1, 1, new int[2][2], new int[2][2], Terrain.SIZE, 0, 0);
        return made;
    }

    private ma newRenderer() {
        ma made = new ma();
        made.w(context, 10, 10);
        return made;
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
