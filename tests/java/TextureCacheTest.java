import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** What the texture cache asks of its client, and what it makes of the pixels that it is given. */
class TextureCacheTest extends SceneFixture {
    private static final int WHITE = Mesh.hsl(0, 0, 126), DARK = 0xff202020, LIGHT = 0xffe0e0e0;
    private final List<Integer> asked = new ArrayList<>();

    @BeforeEach
    void notePixelRequests() {
        context.onPixels = id -> {
            asked.add(id);
            return supply(id, true);
        };
    }

    /** A sheet of 8 by 8 squares, each with a texture of its own from 1 up. */
    private p sheet(int textures) {
        Mesh mesh = new Mesh();
        for (int i = 0; i < textures; i++) {
            int x = -64 + i % 16 * 8, y = -64 + i / 16 * 8;
            texture(i + 1, (u, v) -> LIGHT);
            for (Mesh.Face face : mesh.rectangle(x, y, x + 8, y + 8, 0, WHITE)) face.texture(i + 1);
        }
        return mesh.build(this);
    }

    private List<Integer> askedWhileDrawing(p model) {
        asked.clear();
        picture(model, ahead);
        return List.copyOf(asked);
    }

    @Test
    void itAsksForWhatItDoesNotHoldAndHolds200() {
        p held = sheet(200);
        assertEquals(200, new HashSet<>(askedWhileDrawing(held)).size());
        assertEquals(List.of(), askedWhileDrawing(held));

        p toomany = sheet(201);
        askedWhileDrawing(toomany);
        assertTrue(askedWhileDrawing(toomany).size() > 0, "nothing was evicted");
    }

    @Test
    void eachTexelTakesTheMeanColourRoundIt() {
        texture(1, (u, v) -> (u + v) % 2 == 0 ? LIGHT : DARK);
        Mesh mesh = new Mesh();
        mesh.rectangle(-40, -40, 40, 40, 0, WHITE);
        Mesh.Mapping mapping = mesh.planar(mesh.point(0, 0, 0), mesh.point(128, 0, 0), mesh.point(0, 128, 0));
        mesh.faces.forEach(face -> face.texture(1, mapping));
        int[] picture = picture(mesh);

        // Five of one colour and four of the other.
        int nearLight = modulated((5 * 0xe0 + 4 * 0x20) / 9 * 0x010101, lit(WHITE));
        int nearDark = modulated((4 * 0xe0 + 5 * 0x20) / 9 * 0x010101, lit(WHITE));
        Set<Integer> seen = new HashSet<>();
        for (int y = -38; y < 38; y++) {
            for (int x = -38; x < 38; x++) {
                int shown = pixel(picture, x, y);
                int closer = Math.abs((shown & 255) - (nearLight & 255)) < Math.abs((shown & 255) - (nearDark & 255))
                        ? nearLight
                        : nearDark;
                assertColour(closer, shown, 2, "at " + x + ", " + y);
                seen.add(closer);
            }
        }
        assertEquals(2, seen.size());
    }
}
