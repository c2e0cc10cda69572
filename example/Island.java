/** The lie of the land. The world's y points down, so an altitude is a negative y; the sea lies at 0. */
final class Island {
    static final int TILES = 64;
    static final int TILE = 128;
    static final int SIZE = TILES * TILE;
    static final int CENTRE = SIZE / 2;

    /** The y of each corner of the grid, by x and then z. */
    final int[][] heights = new int[TILES + 1][TILES + 1];

    Island() {
        for (int x = 0; x <= TILES; x++) {
            for (int z = 0; z <= TILES; z++) heights[x][z] = (int) -altitude((double) x / TILES, (double) z / TILES);
        }
    }

    private static double altitude(double u, double v) {
        double inland = 1 - Math.pow(Pattern.radius(u, v) / 0.68, 2);
        double hills = Noise.clouds(u + 0.31, v + 0.12, 5) - 0.5;
        double level = inland + 1.3 * hills;
        double ridges = Math.pow(Noise.clouds(u + 0.6, v + 0.45, 7), 3);
        return level < 0 ? 330 * level : level * (120 + 1700 * ridges * Math.min(level, 1));
    }

    /** What covers the ground at a place. */
    static Texture cover(int x, int y, int z) {
        double patches = Noise.clouds((double) x / SIZE, (double) z / SIZE, 9);
        if (-y < 45) return Texture.SAND;
        if (-y > 300 + 250 * patches) return Texture.ROCK;
        return -y > 50 + 550 * patches ? Texture.HEATH : Texture.GRASS;
    }
}
