/** Smooth noise between 0 and 1 that repeats when either coordinate has grown by 1. */
final class Noise {
    /** The largest blobs are {@code 1 / cells} wide; three finer layers lie over them. */
    static double clouds(double u, double v, int cells) {
        double sum = 0;
        for (int layer = 0; layer < 4; layer++) sum += blobs(u, v, cells << layer) * (8 >> layer);
        return sum / 15;
    }

    private static double blobs(double u, double v, int cells) {
        int x = (int) Math.floor(u * cells);
        int y = (int) Math.floor(v * cells);
        double across = u * cells - x;
        double upper = ease(corner(x, y, cells), corner(x + 1, y, cells), across);
        double lower = ease(corner(x, y + 1, cells), corner(x + 1, y + 1, cells), across);
        return ease(upper, lower, v * cells - y);
    }

    private static double corner(int x, int y, int cells) {
        int hash = Math.floorMod(x, cells) * 374761393 + Math.floorMod(y, cells) * 668265263 + cells * 1013904223;
        hash = (hash ^ hash >>> 13) * 1274126177;
        return ((hash ^ hash >>> 16) & 0xffff) / 65535.0;
    }

    private static double ease(double from, double to, double share) {
        return from + (to - from) * share * share * (3 - 2 * share);
    }

    private Noise() {}
}
