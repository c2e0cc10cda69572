import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;

import java.util.Arrays;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Hills with tiles of every group, with shadows and with lights that split them, seen so that they fill the view. */
class LandscapeTest extends GroundFixture {
    private static final int WIDTH = 640, HEIGHT = 400, ALONG_X = 32, ALONG_Z = 20;

    private static int hills(int x, int z) {
        return (int) (70 * Math.sin(x * 0.8) * Math.cos(z * 0.7));
    }

    private static Terrain tileOfGroup(int group) {
        switch (group) {
            case 0:
                return new Terrain().fan().textures(GRASS, GRASS, QUARTERS).scales(128, 128, 32);
            case 1:
                return new Terrain().fan().textures(GRASS, GRASS, ROCK);
            case 2:
                return new Terrain().textures(QUARTERS).scales(48);
            case 3:
                return new Terrain().textures(SAND).castsShadow();
            case 4:
                return new Terrain().colours(RED);
            default:
                // The map has a mark on top of the tile.
                Terrain marked = new Terrain().colours(GREEN, GREEN, GREEN, GREEN, GREEN, GREEN, -1, -1, -1);
                marked.lx = new int[] {0, 128, 128, 0, 128, 0, 32, 96, 64};
                marked.lz = new int[] {0, 0, 128, 0, 128, 128, 32, 32, 96};
                return marked;
        }
    }

    @BeforeEach
    void raiseTheHills() {
        canvas(WIDTH, HEIGHT);
        context.GA(WIDTH / 2, HEIGHT / 2, 600, 600);
        context.XA(0xffffff, 0.7f, 1.2f, -1, -1, 0.5f);
        camera.LA(2048, -900, 100, 2048, 0, 1000, 0, 1, 0);
        grid = Terrain.grid(this, ALONG_X, ALONG_Z, Terrain.SHADOWS, LandscapeTest::hills);
        for (int x = 0; x < ALONG_X; x++) {
            for (int z = 0; z < ALONG_Z; z++) {
                Terrain tile = tileOfGroup((x / 2 + z / 2 * 4) % 6);
                int[] weights = new int[tile.lx.length];
                for (int i = 0; i < weights.length; i++) {
                    weights[i] = Math.max(0, grid.va(x * 128 + tile.lx[i], z * 128 + tile.lz[i]));
                }
                tile.fog(FOG, 80, weights).build(grid, x, z);
            }
        }

        ka roof = grid.O(6, 0, null);
        for (int i = 0; i < 12; i++) grid.SA(roof, 1400 + 130 * i, -40, 500 + 410 * i % 900);
        for (int kind = 1; kind <= 5; kind++) {
            grid.j(kind, 1000 + 350 * kind, -150, 1000 + kind % 2 * 400, 364, 0xffc060, Terrain.kinds(kind));
        }
        grid.oa(new float[] {1, 1, 1, 1, 1});
    }

    private int[] frame(Runnable drawing) {
        context.M(BACKGROUND);
        drawing.run();
        return context.IA(0, 0, WIDTH, HEIGHT);
    }

    private int[] frame() {
        return frame(() -> {
            for (int z = ALONG_Z - 1; z >= 0; z--) {
                for (int x = 0; x < ALONG_X; x++) renderer.ka(grid, x, z);
            }
        });
    }

    private static void assertNoCracks(int[] frame, String what) {
        assertEquals(0, IntStream.of(frame).filter(pixel -> pixel == BACKGROUND).count(), "pixels left out " + what);
    }

    @Test
    void hasNoCracksUnderAnyFog() {
        int[] clear = frame();
        assertNoCracks(clear, "in clear air");

        context.V(FOG, 0, 0);
        context.JA(50, 1750);
        int[] hazy = frame();
        assertNoCracks(hazy, "in distance fog");
        assertFalse(Arrays.equals(clear, hazy));

        context.fa(0, FOG, 0, 0);
        int[] misty = frame();
        assertNoCracks(misty, "in height fog");
        assertFalse(Arrays.equals(hazy, misty));
    }

    @Test
    void hasNoCracksOnTheMap() {
        boolean[][] visible = new boolean[ALONG_X][ALONG_Z];
        for (boolean[] column : visible) Arrays.fill(column, true);
        assertNoCracks(frame(() -> renderer.J(grid, 0, 0, 20 * 256, 0, 0, ALONG_X, ALONG_Z, visible)), "on the map");
    }
}
