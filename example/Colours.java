/** The two kinds of colour: 16-bit HSL for models and ground, 0xAARRGGBB for all else. */
final class Colours {
    /** The hue is 0 to 63, the saturation 0 to 7, the lightness 0 to 127. */
    static int hsl(int hue, int saturation, int lightness) {
        return hue << 10 | saturation << 7 | lightness;
    }

    /** From {@code a} at a share of 0 to {@code b} at 1. */
    static int mix(int a, int b, double share) {
        int mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            int from = a >>> shift & 255;
            int to = b >>> shift & 255;
            mixed |= (int) Math.round(from + (to - from) * unit(share)) << shift;
        }
        return mixed;
    }

    static int withAlpha(int rgb, double alpha) {
        return (int) (255 * unit(alpha)) << 24 | rgb & 0xffffff;
    }

    private static double unit(double value) {
        return Math.max(0, Math.min(1, value));
    }

    private Colours() {}
}
