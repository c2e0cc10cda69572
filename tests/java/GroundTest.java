import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

class GroundTest extends GroundFixture {
    @Test
    void answersForItsHeightsWhateverItsShape() {
        int[][] heights = {{0, 10, 20, 30}, {-101, 110, 120, 130}};
        b narrow = new b();
        narrow.G(context, pool, 1, 3, heights, heights, 100, 0, 0);
        afterwards(narrow::ya);
        assertEquals(130, narrow.I(1, 3));
        // The tiles are 64 wide.
        int[][] cases = {{0, 64, 10}, {32, 160, 75}, {1, 0, -2}, {63, 191, 127}, {64, 64, 0}, {-1, 64, 0}, {5, 192, 0}};
        for (int[] c : cases) assertEquals(c[2], narrow.va(c[0], c[1]), c[0] + ", " + c[1]);
    }

    @Test
    void drawsEachGroupInItsOwnWay() {
        int[] plain = picture(new Terrain().colours(RED));
        assertCovers(-64, -64, 64, 64, plain);
        assertEquals(2, context.xa());
        assertColour(ground(RED), under(plain, 30, 90), 1, "untextured");

        int[] clamped = picture(new Terrain().textures(QUARTERS));
        assertColour(textured(SAND_TEXEL), under(clamped, 50, 50), 1, "first quarter");
        assertColour(textured(GRASS_TEXEL), under(clamped, 80, 50), 1, "u runs along x");
        assertColour(textured(ROCK_TEXEL), under(clamped, 50, 80), 1, "v runs along z");

        for (int scale : new int[] {64, 256}) {
            // The pattern starts at the world's origin, a tile away.
            int[] scaled = picture(new Terrain().textures(QUARTERS).scales(scale));
            assertColour(textured(scale == 64 ? GRASS_TEXEL : ROCK_TEXEL), under(scaled, 112, 80), 1, "scale " + scale);
        }

        int[] blended = picture(new Terrain().textures(SAND, GRASS, ROCK));
        assertColour(textured(mix(mix(SAND_TEXEL, GRASS_TEXEL, 2 / 3.0), ROCK_TEXEL, 0.25)), under(blended, 96, 32), 5,
                "three textures");

        // At (76, 12) the first corner's texture shows grass, the second's sand, and the third's rock.
        int[] scaled = picture(new Terrain().textures(QUARTERS).scales(128, 64, 256));
        assertColour(textured(mix(mix(GRASS_TEXEL, SAND_TEXEL, 64 / 116.0), ROCK_TEXEL, 12 / 128.0)),
                under(scaled, 76, 12), 5, "three scales");

        assertBlank(picture(new Terrain().colours(-1).mapColours(RED)));
        assertColour(ground(Terrain.WHITE), under(picture(new Terrain().textures(SAND, SAND, MISSING)), 9, 9), 1,
                "a missing texture");
    }

    @Test
    void letsThroughWaterThatHasOneTexture() {
        for (int scale : new int[] {128, 64}) {
            int[] water = picture(new Terrain().textures(WATER).scales(scale));
            assertColour(mix(textured(WATER_TEXEL), BACKGROUND, 100 / 256.0), under(water, 9, 9), 2, "scale " + scale);
        }
        grid = Terrain.grid(this, 3, 3, 0, (x, z) -> 0);
        assertColour(textured(WATER_TEXEL), under(picture(new Terrain().textures(WATER)), 9, 9), 1, "opaque water");
    }

    @Test
    void countsNothingThatIsTooNearTurnedAwayOrBesideTheClip() {
        new Terrain().build(grid, 1, 1);
        int[][] cameras = {{192, -49, 0}, {192, DEPTH, 0}, {400, -DEPTH, 0}, {0, -DEPTH, 0}, {192, -50, 2}};
        for (int[] c : cameras) {
            camera.LA(c[0], c[1], 192, c[0], 0, 192, 0, 0, -1);
            picture();
            assertEquals(c[2], context.xa(), "from " + c[0] + ", " + c[1]);
        }
    }

    @Test
    void fadesIntoDistanceFog() {
        context.V(FOG, 0, 0);
        context.JA(50, DEPTH + 136);
        assertColour(mix(ground(RED), FOG, 119 / 255.0), under(picture(new Terrain().colours(RED)), 9, 9), 3, "plain");
        assertColour(
                mix(textured(SAND_TEXEL), FOG, 0.5), under(picture(new Terrain().textures(SAND)), 9, 9), 3, "textured");
        context.JA(50, DEPTH + 16);
        assertEquals(FOG, under(picture(), 9, 9));
        context.V(FOG, -1, 0);
        assertColour(textured(SAND_TEXEL), under(picture(), 9, 9), 1, "without fog");
    }

    @Test
    void sinksIntoHeightFog() {
        context.fa(0, FOG, 0, 0);
        assertEquals(FOG, under(picture(new Terrain().textures(SAND)), 9, 9), "built without a fog depth");
        assertEquals(FOG, under(picture(new Terrain().fog(0, 255, 254)), 9, 9), "alpha 8");
        assertColour(0x0000fc, under(picture(new Terrain().fog(0xff, 255, 253)), 9, 9), 2, "alpha 9");
        for (int scale : new int[] {128, 64}) {
            int[] water = picture(new Terrain().textures(WATER).scales(scale).fog(0, 80, 40));
            assertColour(mix(FOG, textured(WATER_TEXEL), 0.533), under(water, 9, 9), 3, "half way down");
        }

        // 155 units into the last 255 before the far plane, a weight of 51 raises the tile by 31.
        context.JA(50, DEPTH + 100);
        assertCovers(-64, -64, 64, 33, picture(new Terrain().fog(0, 255, 51)));
        camera.LA(192, -612, 192, 192, 0, 192, 0, 0, -1);
        assertBlank(picture());
    }

    @Test
    void drawsTheMapWithZUpward() {
        context.onProperties = id -> {
            context.l((short) id, 0, 0, false, id == WATER, false, 0, 0, 0, GREEN, 0, true, true);
            return true;
        };
        new Terrain().colours(RED).build(grid, 1, 2);
        new Terrain().textures(SAND).mapColours(RED).build(grid, 1, 3);
        new Terrain().textures(WATER).mapColours(GREY).build(grid, 1, 4);
        new Terrain().colours(-1).mapColours(GREEN).build(grid, 2, 2);
        new Terrain().colours(-1).build(grid, 2, 3);
        new Terrain().build(grid, 2, 4);
        grid.j(1, 256, -50, 256, 264, 0, Terrain.kinds(3));

        boolean[][] visible = {{true, true, true}, {true, true, false}};
        int[] map = picture(() -> renderer.J(grid, MIDDLE, MIDDLE, 10 * 256 + 128, 1, 2, 3, 5, visible));
        assertEquals(8, context.xa(), "split tiles are drawn whole");
        int[][] squares = {{0, 21, ground(RED)}, {0, 11, lit(GREEN)}, {0, 1, ground(GREY)}, {10, 21, ground(GREEN)},
                {10, 11, BACKGROUND}, {10, 1, BACKGROUND}};
        for (int[] square : squares) {
            for (int inset : new int[] {0, 9}) {
                assertColour(
                        square[2], pixel(map, square[0] + inset, square[1] + inset), 1, square[0] + ", " + square[1]);
            }
        }
    }

    @Test
    void isDarkenedByTheShadowsOfTilesAndModels() {
        int sand = under(picture(new Terrain().textures(SAND)), 9, 9);
        int dark = modulated(sand, 0xd2d2d2), clear = modulated(sand, 0xffffff);
        context.XA(0xffffff, 0, 0, 1, 1, 0);

        new Terrain().build(grid, 0, 0);
        assertNull(grid.O(0, 0, null));
        assertNull(grid.O(0, 1, null));
        new Terrain().castsShadow().build(grid, 0, 0);
        ka roof = grid.O(0, 0, null);
        assertSame(roof, grid.O(0, 0, roof));
        assertNotNull(grid.O(0, 0, new ka()));

        // The light slants along x, so that the roof's shadow ends in the tile's middle.
        grid.SA(roof, 0, -64, 128);
        grid.SA(null, 0, 0, 0);
        assertColour(dark, under(picture(), 50, 64), 0, "under the roof");
        assertColour(clear, under(picture(), 76, 64), 0, "beside it");
        grid.U(roof, 0, -64, 128);
        assertColour(clear, under(picture(), 50, 64), 0, "without the roof");

        Mesh post = new Mesh();
        post.box(-16, -48, -16, 16, 0, 16, RED);
        ka shadow = post.build(this).ua(roof);
        grid.SA(shadow, 160, 0, 192);
        assertColour(dark, under(picture(), 80, 64), 0, "behind the post");
        assertColour(clear, under(picture(), 80, 100), 0, "beside it");
        grid.U(shadow, 160, 0, 192);
        assertColour(clear, under(picture(), 80, 64), 0, "without the post");
    }

    @Test
    void takesModelsInAllFiveFits() {
        // Under the box, the slope falls from 36 to 44.
        b slope = Terrain.grid(this, 6, 9, 0, (x, z) -> 16 * x), ceiling = Terrain.grid(this, 6, 9, 0, (x, z) -> - 200);
        // The mode and shape; then the least y, the greatest y and the greatest x.
        int[][] cases = {{1, 0, -68, 4, 32}, {2, 32768, -64, 4, 32}, {3, 16, -67, 3, 39}, {4, 0, -240, -176, 32},
                {5, 0, -240, 4, 32}};
        for (int[] c : cases) {
            Mesh mesh = new Mesh();
            mesh.box(-32, -64, -32, 32, 0, 32, RED);
            p box = mesh.build(this);
            box.ea(c[0], c[1], slope, ceiling, 320, 40, 900);
            assertArrayEquals(c, new int[] {c[0], c[1], box.b(), box.E(), box.VA()}, "mode " + c[0]);
        }
    }

    @Test
    void isLitWholeOrByHalves() {
        int[][] probes = {{100, 70}, {70, 100}, {28, 58}, {58, 28}};
        String[] litProbesByKind = {"....", "####", "#..#", "..##", ".##.", "##.."};
        for (int kind = 0; kind < litProbesByKind.length; kind++) {
            int unlit = under(picture(new Terrain().colours(GREY)), 9, 9);
            // Near enough to give every corner its full strength.
            grid.j(kind, 192, -120, 192, 364, 0xff8000, Terrain.kinds(kind));
            for (float intensity : new float[] {0, 0.5f, 1}) {
                if (intensity > 0) grid.oa(new float[] {intensity});
                int bright = channels(unlit, 0xff8000, (own, light) -> (int) (own * (1 + intensity * light / 256)));
                int[] picture = picture();
                assertCovers(-64, -64, 64, 64, picture);
                for (int i = 0; i < probes.length; i++) {
                    int expected = litProbesByKind[kind].charAt(i) == '#' ? bright : unlit;
                    assertColour(
                            expected, under(picture, probes[i][0], probes[i][1]), 1, "kind " + kind + ", probe " + i);
                }
            }
            grid.ma(kind);
            for (int[] at : probes) assertColour(unlit, under(picture(), at[0], at[1]), 0, "removed");
        }
    }

    @Test
    void survivesCallbacksThatMoveThePoolAndRefusesThoseThatUseIt() {
        // Its block lies before those of the tile, which move down when it has gone.
        k ballast = new k();
        ballast.m(context, pool, 16, 16);
        new Terrain().fan().textures(SAND, GRASS, ROCK, QUARTERS).scales(64, 128).castsShadow().build(grid, 1, 1);
        grid.SA(grid.O(1, 1, null), 160, 0, 160);
        grid.j(1, 192, -120, 192, 364, 0xff8000, Terrain.kinds(2));
        grid.oa(new float[] {1});

        List<k> loaded = new ArrayList<>(List.of(ballast));
        context.onPixels = id -> {
            assertThrowsExactly(IllegalStateException.class, () -> new Terrain().build(grid, 1, 1));
            assertThrowsExactly(IllegalStateException.class, grid::ya);
            k larger = new k();
            larger.m(context, pool, 256 * id, 256);
            loaded.remove(0).ya();
            loaded.add(larger);
            return supply(id, true);
        };
        int[] whileLoading = picture();
        assertArrayEquals(picture(), whileLoading);
        loaded.get(0).ya();
    }

    @Test
    void refusesBadCallsAndStaysAsItWas() {
        int[] before = picture(new Terrain().textures(SAND));
        int[][] square = new int[3][3];
        Executable[] badArguments = {()
                                             -> new b().G(context, pool, 2, 3, square, square, 128, 0, 0),
                ()
                        -> new b().G(context, pool, 3, 2, square, square, 128, 0, 0),
                ()
                        -> new b().G(context, pool, 2, 2, square, new int[3][], 128, 0, 0),
                ()
                        -> new b().G(context, pool, -1, 2, square, square, 128, 0, 0),
                ()
                        -> grid.I(4, 0),
                ()
                        -> grid.QA(0, -1, 1),
                ()
                        -> new Terrain().build(grid, 3, 0),
                ()
                        -> grid.O(0, 5, null),
                ()
                        -> grid.JA(1, 1, new int[3], null, null, null, new int[3], null, new int[3], null, 0, 0, 0, 0),
                ()
                        -> grid.j(0, 0, 0, 0, Integer.MAX_VALUE, 0, Terrain.kinds(1)),
                ()
                        -> renderer.ka(grid, -1, 0),
                ()
                        -> renderer.J(grid, 0, 0, 256, 0, 0, 4, 1, new boolean[4][1]),
                () -> renderer.J(grid, 0, 0, 256, 0, 0, 2, 2, new boolean[][] {{true, true}, {true}})};
        for (Executable call : badArguments) assertThrowsExactly(IllegalArgumentException.class, call);

        grid.j(1, 0, 0, 0, 0, 0, null);
        assertRaises(IllegalArgumentException.class, "Each light needs an intensity", () -> grid.oa(new float[0]));
        assertRaises(RuntimeException.class, "nump invalid", () -> renderer(0, 3).ka(grid, 1, 1));
        assertThrowsExactly(NullPointerException.class, () -> renderer.ka(null, 1, 1));

        new Terrain().castsShadow().build(grid, 0, 0);
        context.onNewShadow = () -> "no shadow";
        grid.f();
        Executable[] badStates = {()
                                          -> grid.O(0, 0, null),
                () -> new Terrain().build(grid, 1, 1), () -> grid.QA(1, 1, 1), () -> grid.j(2, 0, 0, 0, 0, 0, null)};
        for (Executable call : badStates) assertThrowsExactly(IllegalStateException.class, call);
        assertArrayEquals(before, picture());
    }
}
