import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Point sprites and billboards. The clip does not start at the target's corner. */
class SceneSpriteTest extends SceneFixture {
    private static final int DISC = -1, SQUARE = 1, MISSING = 2, TEXEL = 0xffc08040, TINT = 0xff80ff80;

    @BeforeEach
    void supplyATextureAndMoveTheClip() {
        texture(SQUARE, (u, v) -> TEXEL);
        context.pa(13, 21, SIZE - 4, SIZE - 4);
    }

    private static int[] point(int x, int y, int z) {
        return new int[] {x << 12, y << 12, z << 12};
    }

    private int[] sprite(int x, int y, int z, int size, int texture) {
        return picture(()
                               -> renderer.S(context, point(x, y, z), new int[] {TINT}, new int[] {size},
                                       new short[] {(short) texture}, 1));
    }

    @Test
    void pointSpritesShrinkWithDepth() {
        int[] picture = sprite(20, -10, 2 * DEPTH, 5 * 4 * 2 * DEPTH, SQUARE);
        assertCovers(10 - 4, -5 - 4, 10 + 6, -5 + 6, picture);
        assertColour(modulated(TEXEL, TINT), pixel(picture, 10, -5), 2, "tinted");
        assertArrayEquals(picture(() -> context.O(MIDDLE + 20, MIDDLE - 10, 5, TINT, 1)),
                sprite(20, -10, DEPTH, 11 * 4 * DEPTH, DISC));
        assertBlank(sprite(0, 0, DEPTH, 4 * DEPTH - 1, DISC));
        assertBlank(sprite(0, 0, DEPTH, 40 * DEPTH, MISSING));
    }

    @Test
    void aPointSpriteIsCulledByItsCentreWithTheEdgesInside() {
        int size = 4 * 4 * DEPTH;
        assertCovers(56, -4, 60, 4, sprite(60, 0, DEPTH, size, SQUARE));
        assertBlank(sprite(61, 0, DEPTH, size, SQUARE));
        assertCovers(-51, -43, -47, -39, sprite(-51, -43, DEPTH, size, SQUARE));
        assertBlank(sprite(-52, -43, DEPTH, size, SQUARE));
        assertBlank(sprite(-51, -44, DEPTH, size, SQUARE));

        context.JA(DEPTH, DEPTH);
        assertCovers(-4, -4, 4, 4, sprite(0, 0, DEPTH, size, SQUARE));
        assertBlank(sprite(0, 0, DEPTH - 1, size, SQUARE));
        assertBlank(sprite(0, 0, DEPTH + 1, size, SQUARE));
    }

    @Test
    void aPointSpriteBeyondTheIntsIsBeyondTheFarPlane() {
        context.JA(16, 1700);
        assertCovers(-4, -4, 4, 4, sprite(0, 0, 1700, 4 * 4 * 1700, SQUARE));

        // Seen from this far back, a sprite at the origin lies at a depth of 2^31.
        camera.R(0, 0, Integer.MAX_VALUE);
        for (int texture : new int[] {DISC, SQUARE}) assertBlank(sprite(0, 0, 0, 4 * 4, texture));
    }

    /** The middle pixel after a disc at depth z has been drawn with the model, which is also tried in a list. */
    private int middleWithDisc(Mesh mesh, int z, int priority) {
        int[] points = point(0, 0, z), colours = {TINT}, sizes = {40 * DEPTH};
        short[] ids = {DISC};
        byte[] priorities = {(byte) priority};
        p model = mesh.build(this);
        int[] alone = picture(
                () -> renderer.f(context, model, ahead, null, 0, points, colours, sizes, ids, priorities, 1, null));
        Object[] twice = {model, model};
        assertArrayEquals(alone,
                picture(()
                                -> renderer.pa(context, twice, ahead, null, 0, points, colours, sizes, ids, priorities,
                                        1, null)));
        return pixel(alone, 0, 0);
    }

    @Test
    void spritesSortAmongTheFacesOfAModel() {
        Mesh mesh = square(20, 0, RED);
        assertEquals(TINT, middleWithDisc(mesh, DEPTH, 99));
        assertEquals(lit(RED), middleWithDisc(mesh, DEPTH + 1, 99));
        assertEquals(TINT, middleWithDisc(mesh, DEPTH - 20, 99));
        assertEquals(lit(RED), middleWithDisc(mesh, DEPTH - 21, 99));

        mesh.faces.forEach(face -> face.priority(5));
        assertEquals(TINT, middleWithDisc(mesh, DEPTH + 10, 6));
        assertEquals(lit(RED), middleWithDisc(mesh, DEPTH - 10, 4));
        assertThrows(IllegalArgumentException.class, () -> middleWithDisc(mesh, DEPTH, 12));
    }

    @Test
    void aCallTakes8191SpritesOfOnePriority() {
        Mesh mesh = square(20, 0, RED);
        mesh.faces.forEach(face -> face.priority(0));
        p model = mesh.build(this);
        int[] points = new int[3 * 8192], colours = new int[8192], sizes = new int[8192];
        short[] ids = new short[8192];
        byte[] priorities = new byte[8192];
        for (int i = 0; i < 8192; i++) {
            points[3 * i + 2] = DEPTH - (i == 8190 ? 20 : i % 20) << 12;
            colours[i] = 0xff000000 | i;
            sizes[i] = 8 * DEPTH;
            ids[i] = DISC;
        }
        ma small = renderer(2, 4);
        assertEquals(0xff000000 | 8190,
                pixel(picture(()
                                      -> small.f(context, model, ahead, null, 0, points, colours, sizes, ids,
                                              priorities, 8191, null)),
                        0, 0));
        assertThrows(IllegalArgumentException.class, () -> small.S(context, points, colours, sizes, ids, 8192));
        assertThrows(IllegalArgumentException.class, () -> small.S(context, new int[5], colours, sizes, ids, 2));
        assertThrows(IllegalArgumentException.class,
                () -> small.f(context, model, ahead, null, 0, points, colours, sizes, ids, null, 1, null));
    }

    @Test
    void aBillboardStandsOnTheMiddleOfItsFace() {
        Mesh mesh = new Mesh();
        Mesh.Face face = mesh.face(mesh.point(-20, -20, 0), mesh.point(-20, 40, 0), mesh.point(70, 10, 0), RED);
        mesh.attach(face, 30, 30, SQUARE);
        Mesh.Attachment board = mesh.attach(face, 8, 4, SQUARE);
        int[] over = picture(mesh);
        assertEquals(TEXEL, pixel(over, 10, 10));
        assertEquals(lit(RED), pixel(over, -10, 10));

        board.replacesFace = true;
        board.preblend = 0;
        p model = mesh.build(this);
        assertCovers(2, 6, 18, 14, picture(model, ahead));
        assertColour(modulated(TEXEL, lit(RED)), pixel(picture(model, ahead), 10, 10), 1, "in the face's colour");
        assertCovers(1, 3, 9, 7, picture(model, at(0, 0, 2 * DEPTH)));
        assertCovers(1, 3, 9, 7, picture(() -> renderer.d(model, ahead, null, 2 * DEPTH, 0)));

        // It shows from behind too, and follows its animation: here an offset, then a scale.
        sa turned = matrix();
        turned.O(8192);
        turned.ZA(0, 0, DEPTH);
        assertEquals(pixel(picture(model, ahead), 10, 10), pixel(picture(model, turned), -10, 10));
        model.K(8, 5, -7, 0);
        model.K(10, 64, 256, 0);
        assertCovers(11, -5, 19, 11, picture(model, ahead));

        context.JA(DEPTH, 3500);
        assertBlank(picture(model, ahead));
        context.JA(50, 3500);

        // In fog the face is drawn instead.
        context.fa(-1000, 0, 0, 0);
        assertColour(mix(lit(RED), 0x040404, 1 / 16.0), pixel(picture(model, ahead), 15, 10), 2, "in fog");
        context.S();

        board.blend = 3;
        assertThrows(IllegalArgumentException.class, () -> picture(mesh));
    }
}
