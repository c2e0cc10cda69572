/** The scene's textures, painted when the library asks for them. A texture's id is its place in this list. */
enum Texture {
    SAND(Colours.hsl(8, 3, 84), mottled(0xd8c090, 0xfff0c0, 8)),
    GRASS(Colours.hsl(15, 4, 36), mottled(0x4c8c30, 0xb0d060, 4)),
    HEATH(Colours.hsl(11, 3, 40), mottled(0x688838, 0xd0c070, 8)),
    ROCK(Colours.hsl(6, 0, 52), mottled(0x686460, 0xe0d8c8, 8)),
    LEAVES(0, mottled(0x909090, 0xffffff, 2)),
    WALL(0, (u, v) -> v > 0.3 && v < 0.65 && Math.abs(Math.abs(u - 0.5) - 0.22) < 0.09 ? 0xff384860 : 0xfffff8e8),
    ROOF(0, (u, v) -> Colours.mix(0xffffffff, 0xff909090, v * 4 % 1)),
    WATER(0, (u, v) -> Colours.mix(0xff2078b0, 0xff78d0e8, Noise.clouds(u, v, 3) * 1.6 - 0.5)),
    SMOKE(0, (u, v) -> Colours.withAlpha(0xffffff, 1 - Pattern.radius(u, v)));

    private static final int SIZE = 128;

    private final int mapColour;
    private final Pattern pattern;

    Texture(int mapColour, Pattern pattern) {
        this.mapColour = mapColour;
        this.pattern = pattern;
    }

    static Texture withId(short id) {
        return values()[id];
    }

    short id() {
        return (short) ordinal();
    }

    void describeTo(h context) {
        context.l(id(), 0, 0, solid(), !solid(), false, speed(), 0, 0, mapColour, 0, true, true);
    }

    void loadInto(h context) {
        context.f(id(), 0, 0, solid(), !solid(), false, speed(), 0, 0, mapColour, 0, true, true,
                pattern.pixels(SIZE, SIZE));
    }

    private boolean solid() {
        return this != SMOKE;
    }

    private int speed() {
        return this == WATER ? 1 : 0;
    }

    private static Pattern mottled(int dark, int light, int cells) {
        return (u, v) -> 0xff000000 | Colours.mix(dark, light, Noise.clouds(u, v, cells));
    }
}
