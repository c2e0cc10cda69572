import static org.junit.jupiter.api.Assertions.assertThrows;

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
}
