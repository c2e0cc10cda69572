/** A picture as a function of two coordinates that run from 0 to 1. */
interface Pattern {
    int colourAt(double u, double v);

    default int[] pixels(int width, int height) {
        int[] pixels = new int[width * height];
        for (int i = 0; i < pixels.length; i++)
            pixels[i] = colourAt((i % width + 0.5) / width, (i / width + 0.5) / height);
        return pixels;
    }

    /** As a 32-bit sprite. */
    default k sprite(Session session, int width, int height) {
        k sprite = new k();
        sprite.s(session.context, session.pool, pixels(width, height), 0, width, width, height);
        session.own(sprite::ya);
        return sprite;
    }

    /** 0 in the middle, 1 at the middle of each side. */
    static double radius(double u, double v) {
        return 2 * Math.hypot(u - 0.5, v - 0.5);
    }
}
