import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.List;

/**
 * The library, as a client meets it: every draw is a native call, into a 32-bit sprite that is the target. Meshes are
 * models, drawn by a renderer under a camera at the origin whose projection is the sheet's.
 */
final class LibrarySide implements Side, AutoCloseable {
    private static final int NO_PREBLEND = 1, ALPHA = 1, ADD = 2, NO_FOG = -1;
    private static final short PAGE = 0, NONE = -1;
    private static final int BRIGHTNESS = 128, CONTRAST = 768, POOL_BYTES = 16 << 20;
    private static final int[] TEXELS = Sheet.texels();

    // The renderer's depth sort keeps only so many faces of one depth, and the faces of a row of cells lie at about
    // two: so the sheet is drawn as models of 32 columns at most.
    private static final int MOST_COLUMNS = 32;

    /** Supplies the one texture page: solid, wrapping both ways, modulating the faces' colours. */
    private final h context = new h() {
        @Override
        protected boolean EA(short id) {
            if (id != PAGE) return false;
            l(id, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true);
            return true;
        }

        @Override
        protected boolean MA(short id) {
            if (id != PAGE) return false;
            f(id, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true, TEXELS);
            return true;
        }
    };

    private final ba pool = new ba();
    private final k target = new k();
    private final sa camera = new sa(), placement = new sa();
    private final Deque<Runnable> destructors = new ArrayDeque<>();

    LibrarySide() {
        context.B(this, 0, 0); // with a texture cache
        pool.ta(context, POOL_BYTES);
        target.m(context, pool, Scatter.WIDTH, Scatter.HEIGHT);
        context.AA(target);
        camera.f();
        placement.f();
        context.m(camera);
        context.GA(Scatter.WIDTH / 2, Scatter.HEIGHT / 2, Sheet.FOCAL_LENGTH, Sheet.FOCAL_LENGTH);
        context.V(0, NO_FOG, 0);
        // A white light at a slant to the sheet, so that the tilts of its faces show.
        context.XA(0xffffff, 0.8f, 0.4f, -1, 1, -1);
        context.ua(0.5f);
    }

    @Override
    public void clear(int colour) {
        context.M(colour);
    }

    @Override
    public int[] picture() {
        return context.IA(0, 0, Scatter.WIDTH, Scatter.HEIGHT);
    }

    @Override
    public Runnable rectangles(Scatter places, int side, int colour) {
        return () -> {
            for (int i = 0; i < places.count; i++) context.NA(places.x[i], places.y[i], side, side, colour, ALPHA);
        };
    }

    @Override
    public Runnable alphaSprites(Scatter places, int[] pixels, int side, Scatter.Pose pose) {
        k sprite = sprite(pixels, side);
        int room = places.room;
        if (pose == Scatter.Pose.ENLARGED) {
            return () -> {
                for (int i = 0; i < places.count; i++) {
                    sprite.M(places.x[i], places.y[i], room, room, NO_PREBLEND, 0, ALPHA);
                }
            };
        }
        if (pose == Scatter.Pose.TURNED) {
            // The corners of the turned square, from the top left one clockwise, in its bounding box.
            float c = (float) (side * pose.cos()), s = (float) (side * pose.sin());
            return () -> {
                for (int i = 0; i < places.count; i++) {
                    float x = places.x[i], y = places.y[i];
                    sprite.aa(x + s, y, x + s + c, y + s, x, y + c, NO_PREBLEND, 0, ALPHA);
                }
            };
        }
        return () -> {
            for (int i = 0; i < places.count; i++) sprite.YA(places.x[i], places.y[i], NO_PREBLEND, 0, ALPHA);
        };
    }

    @Override
    public Runnable keyedSprites(Scatter places, int[] pixels, int side) {
        n sprite = new n();
        sprite.w(context, pool, pixels, 0, side, side, side);
        destructors.push(sprite::ya);
        return () -> {
            for (int i = 0; i < places.count; i++) sprite.YA(places.x[i], places.y[i], NO_PREBLEND, 0, ALPHA);
        };
    }

    @Override
    public Runnable additiveSprites(Scatter places, int[] pixels, int side) {
        k sprite = sprite(pixels, side);
        return () -> {
            for (int i = 0; i < places.count; i++) sprite.YA(places.x[i], places.y[i], NO_PREBLEND, 0, ADD);
        };
    }

    @Override
    public Runnable mesh(Sheet sheet, boolean textured) {
        List<Sheet> strips = sheet.strips(MOST_COLUMNS);
        ma renderer = new ma();
        renderer.w(context, strips.get(0).triangles(), strips.get(0).points());
        destructors.push(renderer::ya);
        p[] models = new p[strips.size()];
        for (int i = 0; i < models.length; i++) models[i] = model(strips.get(i), textured);
        return () -> {
            for (p model : models) renderer.fa(model, placement, null, 0);
        };
    }

    /** Destroys everything, the last made first. */
    @Override
    public void close() {
        destructors.forEach(Runnable::run);
        target.ya();
        camera.ya();
        placement.ya();
        pool.ya();
        context.ya();
    }

    private k sprite(int[] pixels, int side) {
        k sprite = new k();
        sprite.s(context, pool, pixels, 0, side, side, side);
        destructors.push(sprite::ya);
        return sprite;
    }

    /** Smooth faces, each of which shows the half of the page that a face without a mapping does, if textured. */
    private p model(Sheet sheet, boolean textured) {
        short[] texture = new short[sheet.triangles()];
        Arrays.fill(texture, textured ? PAGE : NONE);
        p model = new p();
        model.Y(context, pool,
                // points, without labels or selection bits
                sheet.points(), sheet.points(), sheet.x, sheet.y, sheet.z, null, null,
                // faces: corners, then colour and texture, and for the rest what a face has when not given
                sheet.triangles(), sheet.a, sheet.b, sheet.c, null, null, null, null, sheet.hsl, texture, null,
                (byte) NONE, null,
                // no mappings, reference points or attachments; the model will not change
                0, null, null, null, null, null, null, null, null, null, null, null, null, null, 0, 0, 0, 0, BRIGHTNESS,
                CONTRAST, null);
        destructors.push(model::ya);
        return model;
    }
}
