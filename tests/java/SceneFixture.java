import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.function.IntBinaryOperator;
import org.junit.jupiter.api.BeforeEach;

/**
 * A renderer and a small target, seen from the origin along z under plain white light. A model at {@code ahead} has
 * its origin in the middle of the target, and one of its units is one pixel there.
 */
abstract class SceneFixture extends Fixture {
    static final int SIZE = 128, MIDDLE = 64, DEPTH = 256, BACKGROUND = 0xff102030;
    static final int RED = Mesh.hsl(0, 7, 60), GREEN = Mesh.hsl(21, 7, 60), GREY = Mesh.hsl(10, 0, 40);

    /** It is supplied when the library first asks for it. */
    static final class Texture {
        boolean solid = true, texelAlpha, hidden, wraps = true;
        int kind, mode, speedU;
        IntBinaryOperator texel;
    }

    final Map<Integer, Texture> textures = new HashMap<>();
    ma renderer;
    sa camera, ahead;

    @BeforeEach
    void setTheScene() {
        k target = new k();
        target.m(context, pool, SIZE, SIZE);
        afterwards(target::ya);
        context.AA(target);
        context.M(BACKGROUND);
        context.GA(MIDDLE, MIDDLE, DEPTH, DEPTH);
        camera = matrix();
        context.m(camera);
        context.XA(0xffffff, 0, 0, 0, 0, 1);
        context.ua(1);
        context.onProperties = id -> supply(id, false);
        context.onPixels = id -> supply(id, true);
        renderer = renderer(2000, 2000);
        ahead = at(0, 0, DEPTH);
    }

    ma renderer(int faces, int points) {
        ma made = new ma();
        made.w(context, faces, points);
        afterwards(made::ya);
        return made;
    }

    sa at(int x, int y, int z) {
        sa placement = matrix();
        placement.R(x, y, z);
        return placement;
    }

    Texture texture(int id, IntBinaryOperator texel) {
        Texture texture = new Texture();
        texture.texel = texel;
        textures.put(id, texture);
        return texture;
    }

    boolean supply(int id, boolean withPixels) {
        Texture t = textures.get(id);
        if (t == null) return false;
        if (withPixels) {
            int[] pixels = new int[128 * 128];
            for (int i = 0; i < pixels.length; i++) pixels[i] = t.texel.applyAsInt(i % 128, i / 128);
            context.f((short) id, 0, 0, t.solid, t.texelAlpha, t.hidden, t.speedU, 0, t.kind, 0, t.mode, t.wraps,
                    t.wraps, pixels);
        } else {
            context.l((short) id, 0, 0, t.solid, t.texelAlpha, false, t.speedU, 0, t.kind, 0, t.mode, t.wraps, t.wraps);
        }
        return true;
    }

    /** What {@code drawing} leaves on a clear target. */
    int[] picture(Runnable drawing) {
        int[] clear = new int[SIZE * SIZE];
        Arrays.fill(clear, BACKGROUND);
        context.BA(0, 0, SIZE, SIZE, clear, 0, SIZE);
        context.xa();
        drawing.run();
        return context.IA(0, 0, SIZE, SIZE);
    }

    int[] picture(p model, sa placement) {
        return picture(() -> renderer.fa(model, placement, null, 0));
    }

    int[] picture(Mesh mesh) {
        return picture(mesh.build(this), ahead);
    }

    /** A square that faces the camera. */
    static Mesh square(int halfSide, int z, int colour) {
        Mesh mesh = new Mesh();
        mesh.rectangle(-halfSide, -halfSide, halfSide, halfSide, z, colour);
        return mesh;
    }

    /** The pixel at (x, y) from the middle. */
    static int pixel(int[] picture, int x, int y) {
        return picture[(MIDDLE + y) * SIZE + MIDDLE + x];
    }

    /** All pixels that differ from the background are those of one rectangle, given from the middle. */
    static void assertCovers(int left, int top, int right, int bottom, int[] picture) {
        for (int y = -MIDDLE; y < MIDDLE; y++) {
            for (int x = -MIDDLE; x < MIDDLE; x++) {
                boolean inside = x >= left && x < right && y >= top && y < bottom;
                assertEquals(inside, pixel(picture, x, y) != BACKGROUND, "drawn at " + x + ", " + y);
            }
        }
    }

    static void assertBlank(int[] picture) {
        assertCovers(0, 0, 0, 0, picture);
    }

    /** Compares red, green and blue. */
    static void assertColour(int expected, int actual, int tolerance, String what) {
        for (int shift = 0; shift < 24; shift += 8) {
            assertTrue(Math.abs((expected >> shift & 255) - (actual >> shift & 255)) <= tolerance,
                    ()
                            -> String.format(
                                    "%s: expected %06x but was %06x", what, expected & 0xffffff, actual & 0xffffff));
        }
    }

    /** The opaque colour whose channels are {@code combine} of those of {@code a} and {@code b}, within a byte. */
    static int channels(int a, int b, IntBinaryOperator combine) {
        int result = 0xff000000;
        for (int shift = 0; shift < 24; shift += 8) {
            result |= Math.max(0, Math.min(255, combine.applyAsInt(a >> shift & 255, b >> shift & 255))) << shift;
        }
        return result;
    }

    static int mix(int from, int to, double share) {
        return channels(from, to, (a, b) -> (int) Math.round(a + (b - a) * share));
    }

    static int modulated(int a, int b) {
        return channels(a, b, (x, y) -> x * y >> 8);
    }

    /** An HSL colour under white light of this strength, by the textbook formula and the library's gamma. */
    static int lit(int hsl, double strength) {
        double hue = ((hsl >> 10) + 0.5) / 64, saturation = ((hsl >> 7 & 7) + 0.5) / 8, lightness = (hsl & 127) / 128.0;
        int colour = 0xff;
        for (int phase : new int[] {0, 8, 4}) {
            double k = (phase + hue * 12) % 12, ramp = Math.max(-1, Math.min(1, Math.min(k - 3, 9 - k)));
            int base = (int) (256 * Math.pow(lightness - saturation * Math.min(lightness, 1 - lightness) * ramp, 0.7));
            colour = colour << 8 | Math.max(4, Math.min(252, (base * 255 >> 8) * (int) (strength * 256) >> 8));
        }
        return colour;
    }

    static int lit(int hsl) {
        return lit(hsl, 1);
    }
}
