/** What lies behind and beyond the island, in 2D. */
final class Sky {
    static final int HAZE = 0xf0dcc8;

    private static final int ZENITH = 0x5890d0;
    private static final int CLOUDS = 14;

    private final h context;
    private final k cloud;

    Sky(Session session) {
        context = session.context;
        Pattern puff = (u, v) -> {
            double density = 2.2 * Noise.clouds(u, v / 2, 6) * (1 - Pattern.radius(u, v)) - 0.15;
            return Colours.withAlpha(Colours.mix(0xffffff, 0xf0d8d0, v), density);
        };
        cloud = puff.sprite(session, 384, 96);
    }

    /** Covers the whole target: the sky above the horizon, deep water below it. */
    void draw(int width, int height, Camera camera) {
        int horizon = camera.horizon();
        for (int y = 0; y < horizon; y++) {
            context.U(0, y, width, Colours.mix(HAZE, ZENITH, 4.0 * (horizon - y) / height), Modes.OPAQUE);
        }
        context.NA(0, horizon, width, height, Terrain.DEEP_WATER, Modes.OPAQUE);

        for (int i = 0; i < CLOUDS; i++) {
            double bearing = Math.IEEEremainder(2 * Math.PI * i / CLOUDS - camera.heading(), 2 * Math.PI);
            int size = width * (3 + i * 5 % 3) / 12;
            int x = (int) (width * (0.5 + 0.85 * bearing)) - size / 2;
            cloud.M(x, horizon - size / 4 - height * (i * 3 % 5) / 40, size, size / 4, Modes.PLAIN, 0, Modes.ALPHA);
        }
    }

    /** The distance fog is only the last few hundred units; this carries it on toward the viewer. */
    void drawHaze(int width, int height, Camera camera) {
        int rows = height / 5;
        for (int i = -rows / 8; i < rows; i++) {
            double thickness = i < 0 ? 1 + 8.0 * i / rows : Math.pow(1 - (double) i / rows, 3) * 1.2;
            context.U(0, camera.horizon() + i, width, Colours.withAlpha(HAZE, thickness), Modes.ALPHA);
        }
    }
}
