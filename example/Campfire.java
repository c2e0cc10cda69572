import java.util.Arrays;

/** A fire: a ground light for the terrain, a point light for the models, and point sprites for flames and smoke. */
final class Campfire {
    private static final int GLOW = 0xe03810;
    private static final int REACH = 440;
    private static final int PUFFS = 40;
    private static final int WHOLE_TILE = 1;
    private static final int ONE_UNIT = 4096;

    private final Session session;
    private final int x;
    private final int y;
    private final int z;
    private final int[] places = new int[3 * PUFFS];
    private final int[] colours = new int[PUFFS];
    private final int[] sizes = new int[PUFFS];
    private final short[] textures = new short[PUFFS];

    Campfire(Session session, b ground, int id, int x, int z) {
        this.session = session;
        this.x = x;
        this.y = ground.va(x, z);
        this.z = z;
        int tilesAcross = 2 * REACH / Island.TILE + 2;
        int[] kinds = new int[tilesAcross * tilesAcross];
        Arrays.fill(kinds, WHOLE_TILE);
        ground.j(id, x, y - 120, z, REACH, GLOW, kinds);
        Arrays.fill(textures, Texture.SMOKE.id());
    }

    float strength(double seconds) {
        return (float) (0.5 + 0.5 * Noise.clouds(seconds / 4, (double) x / Island.SIZE, 8));
    }

    /** As {@link h#VA} takes it. */
    int[] pointLight() {
        return new int[] {x, y - 60, z, REACH / 3, GLOW};
    }

    void draw(double seconds) {
        int scale = session.context.n()[2];
        for (int i = 0; i < PUFFS; i++) {
            double age = (PUFFS - 1 - i + seconds * 6 % 1) / PUFFS;
            double drift = age * age * 260;
            places[3 * i] = (x + (int) (40 * age * Math.sin(9 * age - seconds))) * ONE_UNIT;
            places[3 * i + 1] = (y - 15 - (int) (480 * age)) * ONE_UNIT;
            places[3 * i + 2] = (z + (int) drift) * ONE_UNIT;
            colours[i] = Colours.mix(0xffffa020, Colours.withAlpha(0xe8e8f0, 0.4 * (1 - age)), age * 6);
            sizes[i] = (int) (4 * scale * (24 + 70 * age));
        }
        session.renderer.S(session.context, places, colours, sizes, textures, PUFFS);
    }
}
