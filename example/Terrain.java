import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * The island as two ground grids. Nothing has a depth buffer, so what is under the water must be drawn before it and
 * the rest after it: the sea bed has every tile that is wet anywhere, and the land has the dry parts, cut at the shore.
 */
final class Terrain {
    static final int DEEP_WATER = 0x0c4878;

    private static final int WITH_SHADOWS = 0x10;
    private static final int VISIBLE_DEPTH = 200;
    private static final int TEXTURE_WIDTH = 4 * Island.TILE;
    private static final int WHITE = Colours.hsl(0, 0, 127);
    private static final int LAGOON = Colours.hsl(32, 7, 127);

    final b seabed;
    final b land;
    private final Session session;
    private final Island island = new Island();

    /** A corner of a triangle; x and z count from its tile's origin. */
    private static final class Corner {
        final int x;
        final int y;
        final int z;

        Corner(int x, int y, int z) {
            this.x = x;
            this.y = y;
            this.z = z;
        }
    }

    /** The light is baked into the tiles, so the context must have it by now. */
    Terrain(Session session) {
        this.session = session;
        seabed = grid(0);
        land = grid(WITH_SHADOWS);
        for (int x = 0; x < Island.TILES; x++) {
            for (int z = 0; z < Island.TILES; z++) buildTile(x, z);
        }
    }

    /** Height fog lets the sea bed fade into the colour of deep water. */
    void drawSeabed() {
        session.context.fa(0, DEEP_WATER, 0, 0);
        for (int x = 0; x < Island.TILES; x++) {
            for (int z = 0; z < Island.TILES; z++) session.renderer.ka(seabed, x, z);
        }
        session.context.S();
    }

    void addLandTo(Painter painter) {
        for (int i = 0; i < Island.TILES * Island.TILES; i++) {
            int x = i / Island.TILES;
            int z = i % Island.TILES;
            int half = Island.TILE / 2;
            painter.addGround(x * Island.TILE + half, z * Island.TILE + half, () -> session.renderer.ka(land, x, z));
        }
    }

    private b grid(int flags) {
        b grid = new b();
        grid.G(session.context, session.pool, Island.TILES, Island.TILES, island.heights, island.heights, Island.TILE,
                0, flags);
        session.own(grid::ya);
        return grid;
    }

    private void buildTile(int x, int z) {
        Corner a = corner(x, z, 0, 0);
        Corner c = corner(x, z, 1, 1);
        Corner[][] halves = {{a, corner(x, z, 1, 0), c}, {a, c, corner(x, z, 0, 1)}};
        List<Corner> whole = new ArrayList<>();
        List<Corner> dry = new ArrayList<>();
        for (Corner[] half : halves) {
            whole.addAll(Arrays.asList(half));
            addDryPart(half, dry);
        }
        setTile(land, x, z, dry);
        if (whole.stream().anyMatch(corner -> corner.y > 0)
                && whole.stream().anyMatch(corner -> corner.y < VISIBLE_DEPTH)) {
            setTile(seabed, x, z, whole);
        }
    }

    private Corner corner(int x, int z, int right, int ahead) {
        return new Corner(right * Island.TILE, island.heights[x + right][z + ahead], ahead * Island.TILE);
    }

    /** Cuts a triangle at sea level, and adds what is above as a fan of triangles. */
    private static void addDryPart(Corner[] triangle, List<Corner> triangles) {
        List<Corner> outline = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Corner from = triangle[i];
            Corner to = triangle[(i + 1) % 3];
            if (from.y <= 0) outline.add(from);
            if (from.y * to.y < 0) outline.add(from.y < 0 ? shore(from, to) : shore(to, from));
        }
        for (int i = 2; i < outline.size(); i++)
            triangles.addAll(Arrays.asList(outline.get(0), outline.get(i - 1), outline.get(i)));
    }

    private static Corner shore(Corner dry, Corner wet) {
        int rise = wet.y - dry.y;
        return new Corner(dry.x - (wet.x - dry.x) * dry.y / rise, 0, dry.z - (wet.z - dry.z) * dry.y / rise);
    }

    /** Each corner names a texture, and a triangle blends those of its three corners. */
    private static void setTile(b grid, int x, int z, List<Corner> corners) {
        int count = corners.size();
        int[] xs = new int[count];
        int[] offsets = new int[count];
        int[] zs = new int[count];
        int[] depths = new int[count];
        int[] colours = new int[count];
        int[] textures = new int[count];
        int[] scales = new int[count];
        for (int i = 0; i < count; i++) {
            Corner corner = corners.get(i);
            int worldX = x * Island.TILE + corner.x;
            int worldZ = z * Island.TILE + corner.z;
            xs[i] = corner.x;
            zs[i] = corner.z;
            offsets[i] = corner.y - grid.va(worldX, worldZ);
            depths[i] = Math.max(0, corner.y);
            colours[i] = corner.y > 0 ? LAGOON : WHITE;
            textures[i] = Island.cover(worldX, corner.y, worldZ).id();
            scales[i] = TEXTURE_WIDTH;
        }
        grid.JA(x, z, xs, offsets, zs, depths, colours, null, textures, scales, DEEP_WATER, VISIBLE_DEPTH, 0, 0);
    }
}
