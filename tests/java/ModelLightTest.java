import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.function.BiConsumer;
import org.junit.jupiter.api.Test;

/** When a model's lit colours are built again, and when they last. */
class ModelLightTest extends SceneFixture {
    private static final int WHITE = 1, BOOSTED = 2;

    private void assertShows(int colour, p model) {
        assertColour(colour, pixel(picture(model, ahead), 3, 0), 3, "the square");
    }

    /** Both textures are white; the second doubles a face's colour, nearly. */
    private Mesh texturedSquare(int colour, int id) {
        texture(WHITE, (u, v) -> - 1);
        texture(BOOSTED, (u, v) -> - 1);
        context.onProperties = asked -> {
            context.l((short) asked, 0, asked == BOOSTED ? 255 : 0, true, false, false, 0, 0, 0, 0, 0, true, true);
            return true;
        };
        Mesh mesh = square(20, 0, colour);
        mesh.faces.forEach(face -> face.texture(id));
        return mesh;
    }

    private static int doubled(int colour) {
        return channels(colour, colour, Integer::sum);
    }

    @Test
    void brightnessAndLightWaitForAnEditThatDropsTheColours() {
        p model = square(20, 0, RED).build(this);
        assertShows(lit(RED), model);
        model.ZA(64);
        context.ua(0.5f);
        model.W();
        assertShows(lit(RED), model);

        model.N((short) RED, (short) GREEN);
        assertShows(lit(Mesh.hsl(21, 7, 30), 0.5), model);
    }

    @Test
    void aModelThatMayOnlyBeRetexturedIsLitAgain() {
        Mesh mesh = texturedSquare(GREY, WHITE);
        mesh.functionMask = Mesh.RETEXTURE;
        p model = mesh.build(this);
        assertShows(lit(GREY), model);
        model.YA((short) WHITE, (short) BOOSTED);
        assertShows(doubled(lit(GREY)), model);
    }

    @Test
    void coloursLitWhileACallbackThrewDoNotLast() {
        Mesh mesh = texturedSquare(GREY, BOOSTED);
        mesh.functionMask = 0;
        p model = mesh.build(this);

        // Other textures push its record out of the cache, so that lighting has to ask for it.
        for (int id = 100; id < 300; id++) texturedSquare(GREY, id).build(this);
        var supplier = context.onProperties;
        context.onProperties = id -> {
            throw new ArithmeticException();
        };
        assertThrows(ArithmeticException.class, () -> picture(model, ahead));
        context.onProperties = supplier;
        assertShows(doubled(lit(GREY)), model);
    }

    private static int[] bounds(p model) {
        return new int[] {model.ra(), model.ka(), model.la(), model.VA(), model.b(), model.E(), model.X(), model.C()};
    }

    @Test
    void aModelOfPointsAloneGetsItsNormalsWhenItIsLit() {
        // A slope on which a footprint of 64 by 64 tilts; the points' bounds lie on it only where z is below 166.
        b slope = Terrain.grid(this, 3, 3, 0, (x, z) -> 16 * x - 8 * z);
        int[][] at = {{0, 0, 0}, {100, -40, 20}, {-60, -20, 90}, {30, 10, -50}, {80, -70, 60}};
        int[] built = {109, 123, -60, 100, -70, 10, -50, 90};
        record Case(String axis, BiConsumer<p, Integer> turn, int[] fitted) {}
        Case[] cases = {
                new Case("x", p::T, new int[] {105, 121, -50, 104, -78, 44, -33, 59}),
                new Case("z", p::TA, new int[] {110, 120, -61, 71, -98, 6, -50, 90}),
        };
        for (Case c : cases) {
            Mesh mesh = new Mesh();
            for (int[] point : at) mesh.point(point[0], point[1], point[2]);
            mesh.functionMask = 0x7ffff;
            p model = mesh.build(this);
            assertArrayEquals(built, bounds(model), "as built");
            int used = context.FA();
            model.u(0x6ffff);
            assertEquals(16 * at.length, context.FA() - used, "for the normals, before the turn about " + c.axis);

            // Turned with its normals, it keeps its bounds: by those, it is off the slope at z = 180.
            c.turn.accept(model, 0x600);
            assertArrayEquals(built, bounds(model), "after the turn about " + c.axis);
            model.ea(3, 0x1010, slope, null, 60, 0, 180);
            model.ea(3, 0x1010, slope, null, 60, 0, 60);
            assertArrayEquals(c.fitted, bounds(model), "fitted after the turn about " + c.axis);
            assertEquals(16 * at.length, context.FA() - used, "after the turn about " + c.axis);
        }
    }
}
