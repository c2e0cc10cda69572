import org.junit.jupiter.api.BeforeEach;

/**
 * Looks straight down on tile (1, 1) of a level grid, which then just fills the target: a unit is a pixel, x runs to
 * the right and z upward.
 */
abstract class GroundFixture extends SceneFixture {
    static final int SAND = 1, GRASS = 2, ROCK = 3, WATER = 4, QUARTERS = 5, MISSING = 99;
    static final int SAND_TEXEL = 0xffe0c080, GRASS_TEXEL = 0xff40c030, ROCK_TEXEL = 0xff8080a0,
                     WATER_TEXEL = 0xff2060f0;
    static final int FOG = 0x80c0d0e0;

    b grid;

    @BeforeEach
    void layTheGround() {
        texture(SAND, (u, v) -> SAND_TEXEL);
        texture(GRASS, (u, v) -> GRASS_TEXEL);
        texture(ROCK, (u, v) -> ROCK_TEXEL);
        texture(WATER, (u, v) -> WATER_TEXEL).kind = 4;
        texture(QUARTERS, (u, v) -> v >= 64 ? ROCK_TEXEL : u >= 64 ? GRASS_TEXEL : SAND_TEXEL);
        context.onNewShadow = () -> {
            ka shadow = new ka();
            afterwards(shadow::ya);
            return shadow;
        };
        camera.LA(192, -DEPTH, 192, 192, 0, 192, 0, 0, -1);
        grid = Terrain.grid(this, 3, 5, Terrain.TRANSLUCENCY | Terrain.SHADOWS, (x, z) -> 0);
    }

    int[] picture() {
        return picture(() -> renderer.ka(grid, 1, 1));
    }

    int[] picture(Terrain tile) {
        tile.build(grid, 1, 1);
        return picture();
    }

    /** The pixel of the place (x, z) within the tile. */
    static int under(int[] picture, int x, int z) {
        return pixel(picture, x - MIDDLE, MIDDLE - z);
    }

    /** The ground takes 74 / 128 of a colour's lightness. */
    static int ground(int hsl) {
        return lit(hsl & ~127 | (hsl & 127) * 74 >> 7);
    }

    static int textured(int texel) {
        return modulated(texel, ground(Terrain.WHITE));
    }
}
