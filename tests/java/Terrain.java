import java.util.Arrays;
import java.util.function.IntBinaryOperator;
import java.util.stream.IntStream;

/** Assembles the arguments of {@code b.JA} for a tile of size 128: two white triangles without texture, at first. */
final class Terrain {
    static final int SIZE = 128, WHITE = 127;
    static final int TRANSLUCENCY = 0x8, SHADOWS = 0x10;

    int[] lx = {0, SIZE, SIZE, 0, SIZE, 0}, lz = {0, 0, SIZE, 0, SIZE, SIZE};
    int[] colours = {WHITE}, textures = {-1};
    int[] mapColours, scales, weights;
    int fogColour, fogDepth, castsShadow;

    /** A grid without tiles that lasts until the test ends. */
    static b grid(Fixture test, int width, int height, int flags, IntBinaryOperator heightOfVertex) {
        int[][] heights = new int[width + 1][height + 1];
        for (int x = 0; x <= width; x++) {
            for (int z = 0; z <= height; z++) heights[x][z] = heightOfVertex.applyAsInt(x, z);
        }
        b grid = new b();
        grid.G(test.context, test.pool, width, height, heights, heights, SIZE, 0, flags);
        test.afterwards(grid::ya);
        return grid;
    }

    /** Four triangles round the tile's middle, which is the last corner of each. */
    Terrain fan() {
        lx = new int[] {0, 128, 64, 128, 128, 64, 128, 0, 64, 0, 0, 64};
        lz = new int[] {0, 0, 64, 0, 128, 64, 128, 128, 64, 128, 0, 64};
        return this;
    }

    /** Here and below, the values are repeated until each corner has one. */
    Terrain colours(int... values) {
        colours = values;
        return this;
    }

    Terrain mapColours(int... values) {
        mapColours = values;
        return this;
    }

    Terrain textures(int... values) {
        textures = values;
        return this;
    }

    Terrain scales(int... values) {
        scales = values;
        return this;
    }

    Terrain fog(int colour, int depth, int... values) {
        fogColour = colour;
        fogDepth = depth;
        weights = values;
        return this;
    }

    Terrain castsShadow() {
        castsShadow = 1;
        return this;
    }

    void build(b grid, int x, int z) {
        grid.JA(x, z, lx, null, lz, each(weights), each(colours), each(mapColours), each(textures), each(scales),
                fogColour, fogDepth, 0, castsShadow);
    }

    /** The {@code kinds} of a light that treats every tile of a range of up to 6 by 6 alike. */
    static int[] kinds(int kind) {
        int[] kinds = new int[36];
        Arrays.fill(kinds, kind);
        return kinds;
    }

    private int[] each(int[] values) {
        return values == null ? null : IntStream.range(0, lx.length).map(i -> values[i % values.length]).toArray();
    }
}
