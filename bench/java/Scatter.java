import java.util.Random;

/**
 * The input of the 2D rows, as the C++ suite has it: squares of random pixels, drawn at random places, enough of them
 * to cover a 1280 x 720 target once. Both sides get the same pixels and the same places.
 */
final class Scatter {
    static final int WIDTH = 1280, HEIGHT = 720, SMALL = 32, LARGE = 256;

    /** How a square is drawn: scaled, then turned clockwise about its centre, in the middle of its bounding box. */
    static final class Pose {
        static final Pose PLAIN = new Pose(1, 0), ENLARGED = new Pose(1.5, 0), TURNED = new Pose(1, 30);

        final double scale, degrees;

        private Pose(double scale, double degrees) {
            this.scale = scale;
            this.degrees = degrees;
        }

        double cos() {
            return scale * Math.cos(Math.toRadians(degrees));
        }

        double sin() {
            return scale * Math.sin(Math.toRadians(degrees));
        }

        /** The side of the bounding box. */
        int room(int side) {
            return (int) Math.ceil(side * (cos() + sin()));
        }

        /** The pixels that one square covers. */
        long pixels(int side) {
            return Math.round(side * scale * side * scale);
        }
    }

    final int room, count;
    final long pixels; // that one square covers
    final int[] x, y;

    /** Corners that leave room for the bounding box of a square of {@code side} pixels in {@code pose}. */
    Scatter(int side, Pose pose) {
        room = pose.room(side);
        pixels = pose.pixels(side);
        count = (int) (WIDTH * HEIGHT / pixels + 1);
        x = new int[count];
        y = new int[count];
        Random random = new Random(1);
        for (int i = 0; i < count; i++) {
            x[i] = random.nextInt(WIDTH - room + 1);
            y[i] = random.nextInt(HEIGHT - room + 1);
        }
    }

    /** The pixels that one pass over every place covers, counting overlaps. */
    long coverage() {
        return count * pixels;
    }

    /** {@code side} squared random pixels. */
    static int[] randomPixels(int side) {
        Random random = new Random(2);
        int[] pixels = new int[side * side];
        for (int i = 0; i < pixels.length; i++) pixels[i] = random.nextInt();
        return pixels;
    }

    /** A quarter of them are 0, and the rest opaque. */
    static int[] keyedPixels(int side) {
        int[] pixels = randomPixels(side);
        for (int i = 0; i < pixels.length; i++) pixels[i] = pixels[i] >>> 30 != 0 ? pixels[i] | 0xff000000 : 0;
        return pixels;
    }
}
