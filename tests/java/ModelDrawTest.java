import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.Test;

/** Where models land, which of their faces are drawn, and in what order. */
class ModelDrawTest extends SceneFixture {
    @Test
    void aModelLandsWhereItIsProjected() {
        Mesh mesh = new Mesh();
        mesh.rectangle(-20, -10, 40, 30, 0, RED);
        p model = mesh.build(this);

        int[] picture = picture(model, ahead);
        assertCovers(-20, -10, 40, 30, picture);
        assertEquals(lit(RED), pixel(picture, 0, 0));
        assertCovers(-5, -5, 25, 15, picture(model, at(10, 0, 2 * DEPTH)));
        assertCovers(-10, -5, 20, 15, picture(() -> renderer.d(model, at(0, 0, 1000), null, 2 * DEPTH, 0)));

        // The camera comes after the placement: it turns the offset too.
        camera.ma(4096);
        assertCovers(-30, -10, 10, 50, picture(model, at(10, 0, DEPTH)));
        camera.HA();

        context.pa(MIDDLE - 7, MIDDLE + 3, SIZE, MIDDLE + 20);
        assertCovers(-7, 3, 40, 20, picture(model, ahead));
        assertEquals(5, context.g());
    }

    @Test
    void facesThatCannotShowAreNotCounted() {
        Mesh mesh = new Mesh();
        mesh.rectangle(10, -10, -10, 10, 0, RED);
        mesh.rectangle(-10, -10, 10, 10, 0, RED).forEach(face -> face.transparency(255));
        mesh.rectangle(-90, -10, -65, 10, 0, RED);
        mesh.rectangle(65, -10, 90, 10, 0, RED);
        mesh.rectangle(0, -10, 0, 10, 0, RED);
        assertBlank(picture(mesh));
        assertEquals(0, context.xa());

        // Those that touch a side of the clip are, and so are those above it.
        mesh.rectangle(-90, -10, -64, 10, 0, RED);
        mesh.rectangle(64, -10, 90, 10, 0, RED);
        mesh.rectangle(-10, -90, 10, -70, 0, RED);
        assertBlank(picture(mesh));
        assertEquals(6, context.xa());

        // So are those whose corners lie beyond the ints on both sides, though no fill takes them.
        context.GA(MIDDLE, MIDDLE, 1 << 30, DEPTH);
        assertBlank(picture(square(1000, 0, RED)));
        assertEquals(2, context.xa());
    }

    @Test
    void aModelThatOnlyTouchesTheViewIsCulled() {
        p model = square(16, 0, RED).build(this);
        // A place where its cylinder touches a bound, and the step that takes it in. At depth 256 the view is 64 wide.
        int[][] cases = {{0, 0, 3516, 0, 0, -1}, {0, 0, 34, 0, 0, 1}, {80, 0, 240, -1, 0, 0}, {-80, 0, 240, 1, 0, 0},
                {0, 96, 240, 0, -1, 0}, {0, -96, 240, 0, 1, 0}};
        for (int[] c : cases) {
            int[] out = new int[6];
            renderer.fa(model, at(c[0], c[1], c[2]), out, 0);
            assertEquals(0, context.g());
            assertArrayEquals(new int[6], out);
            renderer.fa(model, at(c[0] + c[3], c[1] + c[4], c[2] + c[5]), out, 0);
            assertEquals(1, context.g());
        }
    }

    private int[] outRecord(p model, sa placement, int divisor) {
        int[] out = {9, 9, 9, 9, 9, 9, 9};
        renderer.d(model, placement, out, divisor, 0);
        return out;
    }

    @Test
    void theOutRecordHoldsTheAxisAndTheRadiusInTargetPixels() {
        Mesh mesh = new Mesh();
        mesh.rectangle(-8, -100, 24, 20, 0, RED);
        p model = mesh.build(this);
        context.pa(5, 7, SIZE, SIZE);
        assertArrayEquals(new int[] {68, 14, 68, 74, 12, 1, 9}, outRecord(model, at(0, 0, 512), -1));
        assertArrayEquals(new int[] {66, 39, 66, 69, 6, 1, 9}, outRecord(model, at(0, 0, 512), 1024));
        assertArrayEquals(new int[] {9, 9, 9, 9, 9, 9, 9}, outRecord(model, at(0, 0, 40), -1));

        // Lying along z, its top is behind the near plane at 50 and its foot at depth 120.
        sa lying = matrix();
        lying.YA(4096);
        lying.ZA(0, 10, 100);
        assertArrayEquals(new int[] {104, 115, 81, 85, 51, 1, 9}, outRecord(model, lying, -1));
        lying.YA(-4096);
        lying.ZA(0, 10, 20);
        assertArrayEquals(new int[] {81, 85, 104, 115, 51, 1, 9}, outRecord(model, lying, -1));
    }

    @Test
    void nearFacesCoverFarOnesUnlessPrioritiesSayOtherwise() {
        Mesh mesh = square(10, -10, RED);
        mesh.rectangle(-20, -20, 20, 20, 10, GREEN);
        assertEquals(lit(RED), pixel(picture(mesh), 0, 0));
        mesh.faces.forEach(face -> face.priority(face.colour == RED ? 3 : 4));
        assertEquals(lit(GREEN), pixel(picture(mesh), 0, 0));
        mesh.faces.forEach(face -> face.priority(face.colour == RED ? 3 : 10));
        assertEquals(lit(RED), pixel(picture(mesh), 0, 0));
    }

    @Test
    void aFaceOutsideStaleBoundsEndsTheDraw() {
        p model = square(10, 0, RED).build(this);
        assertCovers(-10, -10, 10, 10, picture(model, ahead));
        model.ja(0, 0, 12);
        assertBlank(picture(model, ahead));
        model.W();
        assertCovers(-10, -10, 10, 10, picture(model, ahead));

        // However far it has gone: here to a depth of 2^32, which a magnified view still shows.
        model.ja(0, 0, Integer.MAX_VALUE);
        model.ja(0, 0, Integer.MAX_VALUE);
        context.GA(MIDDLE, MIDDLE, 1 << 30, 1 << 30);
        assertBlank(picture(model, at(0, 0, 64)));
    }

    @Test
    void listedModelsSortAmongEachOtherAndLeaveNothingInThePool() {
        Mesh front = square(10, -10, RED), back = square(20, 10, GREEN);
        Object[] models = {null, front.build(this), null, back.build(this)};
        int[] expected = picture(() -> {
            renderer.fa((p) models[3], ahead, null, 0);
            renderer.fa((p) models[1], ahead, null, 0);
        });
        int used = context.FA();
        context.g();
        assertArrayEquals(expected, picture(() -> renderer.za(context, models, ahead, null, -1, 0)));
        assertEquals(1, context.g());
        assertEquals(used, context.FA());

        front.priority = 1;
        back.priority = 2;
        Object[] ranked = {back.build(this), front.build(this)};
        assertEquals(lit(GREEN), pixel(picture(() -> renderer.za(context, ranked, ahead, null, -1, 0)), 0, 0));
        assertCovers(
                -5, -5, 5, 5, picture(() -> renderer.za(context, new Object[] {null, models[1]}, ahead, null, 512, 0)));
        assertBlank(picture(() -> renderer.za(context, new Object[2], ahead, null, -1, 0)));
    }

    @Test
    void aWorkingCopyAnimatesWithoutItsMasterAndTakesNoMemoryTheSecondTime() {
        Mesh mesh = square(10, 0, RED);
        mesh.points.forEach(point -> point.label(point.x > 0 ? 1 : 0));
        p master = mesh.build(this), copy = new p(), spare = new p();
        for (p empty : new p[] {copy, spare}) {
            empty.BA(context);
            afterwards(empty::ya);
        }
        int[] used = new int[3];
        for (int frame = 0; frame < used.length; frame++) {
            master.j(copy, spare, Mesh.X | Mesh.Y | Mesh.Z | Mesh.ANIMATE_VERTICES, true, true);
            copy.xa(1, new int[] {1}, 5 + frame, 0, 0, 0, false);
            copy.W();
            assertCovers(-10, -10, 15 + frame, 10, picture(copy, ahead));
            assertCovers(-10, -10, 10, 10, picture(master, ahead));
            used[frame] = context.FA();
        }
        assertArrayEquals(new int[] {used[0], used[0], used[0]}, used);
    }

    @Test
    void anEmptyModelAndItsCopiesArePreparedAndDrawnWithoutAWord() {
        p[] models = new p[4];
        for (int i = 0; i < models.length; i++) {
            models[i] = new p();
            models[i].BA(context);
            afterwards(models[i] ::ya);
        }
        p empty = models[0], copy = models[1], again = models[2], spare = models[3];
        int used = context.FA();
        empty.j(copy, spare, 0, false, true);
        copy.j(again, spare, 0, true, true);
        for (p model : new p[] {empty, copy, again}) assertBlank(picture(model, ahead));
        assertEquals(0, context.g());
        assertEquals(used, context.FA());
    }

    @Test
    void anEmptyModelThatOutlivedItsContextIsPreparedWithoutAWord() {
        h gone = new h();
        gone.B(null, 0, 0);
        p[] models = new p[3];
        for (int i = 0; i < models.length; i++) {
            models[i] = new p();
            models[i].BA(i == 0 ? gone : context);
            afterwards(models[i] ::ya);
        }
        gone.ya();
        models[0].j(models[1], models[2], 0, false, true);
    }

    @Test
    void aTextureCallbackThatMovesThePoolDoesNoHarm() {
        Mesh mesh = new Mesh();
        for (Mesh.Face face : mesh.box(-30, -30, -30, 30, 30, 30, GREY)) {
            int id = face.index;
            texture(id, (u, v) -> 0xff000080 | 2 * u << 16 | 20 * id << 8);
            texture(100 + id, (u, v) -> 0xff008000 | 2 * v << 16 | 20 * id);
            mesh.attach(face.texture(id), 4, 4, 100 + id);
        }
        sa turned = matrix();
        turned.O(1500);
        turned.na(1200);
        turned.ZA(0, 0, DEPTH);
        p model = mesh.build(this);

        // Each request grows the pool, which holds the model and the target, and then leaves a gap in it.
        int[] requests = {0};
        context.onPixels = id -> {
            k ballast = new k();
            ballast.m(context, pool, 128, 40 * ++requests[0]);
            ballast.ya();
            assertThrows(IllegalStateException.class, model::ya);
            assertThrows(IllegalStateException.class, () -> renderer.X(0, 0, 0, 9, 9, 0, -1, -1, -1));
            return supply(id, true);
        };
        int[] disturbed = picture(model, turned);
        assertEquals(24, requests[0]);
        assertNotEquals(BACKGROUND, pixel(disturbed, 0, 0));
        assertArrayEquals(picture(model, turned), disturbed);
        assertEquals(24, requests[0]);
    }

    @Test
    void whatDoesNotFitIsRefused() {
        Mesh mesh = square(10, 0, RED);
        mesh.point(0, 0, 0);
        mesh.extraPoints = 1;
        p model = mesh.build(this);
        assertBlank(picture(() -> {
            int[] out = new int[6];
            assertRaises(RuntimeException.class, "numf invalid", () -> renderer(1, 4).fa(model, ahead, out, 0));
            assertEquals(1, out[5]);
            assertRaises(RuntimeException.class, "nump invalid", () -> renderer(2, 4).fa(model, ahead, null, 0));
            assertRaises(RuntimeException.class, "nump invalid", () -> renderer(2, 7).ua(model, 0, 0, ahead, true));
            assertThrows(IllegalArgumentException.class, () -> renderer(-1, 0));
            assertThrows(IllegalArgumentException.class, () -> renderer.fa(model, ahead, new int[5], 0));
            assertThrows(IllegalArgumentException.class, () -> renderer.za(context, null, ahead, null, -1, 0));
            assertThrows(IllegalArgumentException.class,
                    () -> renderer.za(context, new Object[] {model, ahead}, ahead, null, -1, 0));
            assertThrows(NullPointerException.class, () -> renderer.fa(null, ahead, null, 0));
            assertThrows(NullPointerException.class, () -> renderer.I(model, new p(), 0, 0, 0, 0));
        }));
        assertCovers(-10, -10, 10, 10, picture(() -> renderer(2, 5).fa(model, ahead, null, 0)));
        assertCovers(-10, -10, 10, 10,
                picture(() -> renderer(Integer.MAX_VALUE, Integer.MAX_VALUE).fa(model, ahead, null, 0)));
    }

    @Test
    void referencePointsOfListedModelsFollowOneAnother() {
        Mesh first = square(10, 0, RED), second = square(20, 5, RED);
        first.referenceIndices = new int[] {0, 1, 2};
        first.referenceTriangles = 1;
        second.referenceIndices = new int[] {3};
        second.referencePoints = 1;
        p a = first.build(this), b = second.build(this);
        Object[] models = {b, null, a};

        int[] references = new int[13];
        renderer.pa(context, models, at(1, 2, 9000), null, 0, null, null, null, null, null, 0, references);
        assertArrayEquals(new int[] {21, -18, 9005, -9, -8, 9000, -9, 12, 9000, 11, 12, 9000, 0}, references);
        int[] point = new int[3];
        renderer.n(b, point, ahead);
        assertArrayEquals(new int[] {20, -20, 261}, point);
        assertBlank(picture(()
                                    -> assertThrows(IllegalArgumentException.class,
                                            ()
                                                    -> renderer.pa(context, models, ahead, null, 0, null, null, null,
                                                            null, null, 0, new int[11]))));
    }

    @Test
    void hitsAreJudgedByBoxes() {
        Mesh mesh = new Mesh();
        mesh.face(mesh.point(-30, -30, 0), mesh.point(-10, -30, 0), mesh.point(-30, -10, 0), RED);
        mesh.rectangle(20, 20, 30, 30, 0, RED);
        p model = mesh.build(this);
        context.pa(9, 9, 20, 20);

        // x and y from the middle; whether the quick test hits, and the full one.
        int[][] cases = {{-12, -12, 1, 1}, {-10, -10, 1, 1}, {-9, -10, 1, 0}, {0, 0, 1, 0}, {20, 29, 1, 1},
                {25, 19, 1, 0}, {-30, -20, 0, 0}, {25, 30, 0, 0}};
        for (int[] c : cases) {
            String where = c[0] + ", " + c[1];
            assertEquals(c[2] == 1, renderer.ua(model, MIDDLE + c[0], MIDDLE + c[1], ahead, true), where);
            assertEquals(c[3] == 1, renderer.ua(model, MIDDLE + c[0], MIDDLE + c[1], ahead, false), where);
        }
        assertFalse(renderer.ua(model, MIDDLE, MIDDLE, at(0, 0, 49), true));

        Mesh crossing = new Mesh();
        crossing.face(crossing.point(-30, -30, 0), crossing.point(30, 30, 0), crossing.point(0, 0, -250), RED);
        assertTrue(renderer.ua(crossing.build(this), MIDDLE, MIDDLE, ahead, true));
        assertFalse(renderer.ua(crossing.build(this), MIDDLE, MIDDLE, ahead, false));

        // Its sides lie beyond the ints on the screen, on either side of the middle.
        context.GA(MIDDLE, MIDDLE, 1 << 30, DEPTH);
        p wide = square(1000, 0, RED).build(this);
        assertTrue(renderer.ua(wide, MIDDLE, MIDDLE, ahead, true));
        assertTrue(renderer.ua(wide, MIDDLE, MIDDLE, ahead, false));
    }

    @Test
    void wideLinesAreInTargetPixelsAndSingleTrianglesFromTheClipsCorner() {
        context.pa(MIDDLE - 20, MIDDLE - 30, SIZE, SIZE);
        assertCovers(0, -2, 10, 2, picture(() -> renderer.sa(context, MIDDLE, MIDDLE, MIDDLE + 10, MIDDLE, 7, 4, 0)));
        assertEquals(2, context.xa());
        // An odd width is rounded up.
        assertCovers(0, -2, 10, 2, picture(() -> renderer.sa(context, MIDDLE + 10, MIDDLE, MIDDLE, MIDDLE, 7, 3, 0)));
        assertCovers(-2, 0, 2, 9, picture(() -> renderer.sa(context, MIDDLE, MIDDLE, MIDDLE, MIDDLE + 9, 7, 3, 0)));
        assertBlank(picture(() -> renderer.sa(context, MIDDLE, MIDDLE, MIDDLE, MIDDLE, 7, 4, 0)));
        assertEquals(0, context.xa());

        int[] picture = picture(() -> renderer.X(0, 0, 64, 0, 0, 32, 0xff202020, 0xffa02020, 0xff20a020));
        assertEquals(0xff222020, pixel(picture, -20, -30));
        assertEquals(0xff326020, pixel(picture, -20 + 8, -30 + 16));
        assertEquals(BACKGROUND, pixel(picture, -20, -30 + 32));
        assertEquals(1, context.xa());
    }
}
