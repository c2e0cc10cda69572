import java.util.Arrays;

/** The island from above, turning with the camera: a sprite of each of the three formats, and a span mask. */
final class Minimap {
    static final int DIAMETER = 168;

    private static final int PIXELS_PER_TILE = 3;
    private static final int RIM = 7;
    private static final int ARROW = 19;

    private final n map = new n();
    private final ca disc = new ca();
    private final xa arrow = new xa();
    private final k rim;

    /** Leaves the map as the context's target. */
    Minimap(Session session, b ground) {
        drawMapOnce(session, ground);
        makeDisc(session);
        makeArrow(session);
        double radius = DIAMETER / 2.0 + RIM;
        Pattern ring = (u, v) -> {
            double fromMiddleOfRim = Math.abs(Pattern.radius(u, v) * radius - DIAMETER / 2.0);
            return Colours.withAlpha(Colours.mix(0xfff0c8, 0x906830, v), RIM / 2.0 + 0.5 - fromMiddleOfRim);
        };
        rim = ring.sprite(session, DIAMETER + 2 * RIM, DIAMETER + 2 * RIM);
    }

    void draw(int left, int top, double heading) {
        // Where the map's top left, top right and bottom left corners go.
        float x = left + DIAMETER / 2f;
        float y = top + DIAMETER / 2f;
        float cos = (float) Math.cos(heading) * map.UA() / 2;
        float sin = (float) Math.sin(heading) * map.UA() / 2;
        map.EA(x - cos - sin, y + sin - cos, x + cos - sin, y - sin - cos, x - cos + sin, y + sin + cos, disc, left,
                top);

        rim.YA(left - RIM, top - RIM, Modes.PLAIN, 0, Modes.ALPHA);
        arrow.YA(left + (DIAMETER - ARROW) / 2, top + DIAMETER - ARROW * 2 / 3, Modes.PLAIN, 0, Modes.ALPHA);
    }

    private void drawMapOnce(Session session, b ground) {
        int size = Island.TILES * PIXELS_PER_TILE;
        map.ta(session.context, session.pool, size, size);
        session.own(map::ya);
        session.context.wa(map);
        session.context.M(Terrain.DEEP_WATER);

        boolean[][] visible = new boolean[Island.TILES][Island.TILES];
        for (boolean[] row : visible) Arrays.fill(row, true);
        session.renderer.J(ground, 0, 0, PIXELS_PER_TILE << 8, 0, 0, Island.TILES, Island.TILES, visible);
    }

    private void makeDisc(Session session) {
        int[] starts = new int[DIAMETER];
        int[] lengths = new int[DIAMETER];
        double radius = DIAMETER / 2.0;
        for (int row = 0; row < DIAMETER; row++) {
            starts[row] = (int) Math.round(radius - Math.sqrt(radius * radius - Math.pow(row + 0.5 - radius, 2)));
            lengths[row] = DIAMETER - 2 * starts[row];
        }
        disc.FA(session.context, session.pool, 0, 0, starts, lengths);
        session.own(disc::ya);
    }

    private void makeArrow(Session session) {
        int[] palette = {0, 0xff6040, 0xb02818};
        byte[] indices = new byte[ARROW * ARROW];
        for (int i = 0; i < indices.length; i++) {
            int fromAxis = i % ARROW - ARROW / 2;
            if (2 * Math.abs(fromAxis) <= i / ARROW) indices[i] = (byte) (fromAxis < 0 ? 1 : 2);
        }
        arrow.DA(session.context, session.pool, palette, indices, 0, ARROW, ARROW, ARROW);
        session.own(arrow::ya);
    }
}
