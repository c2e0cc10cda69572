import java.util.List;

/** Sprites of the three formats. There are few, and some are targets, so they are often drawn into themselves. */
final class SpriteMoves extends Moves {
    private static final List<Kind> KINDS = List.of(Kind.SPRITE_8, Kind.SPRITE_24, Kind.SPRITE_32);

    SpriteMoves(Round round) {
        super(round);
        maker(4, Kind.SPRITE_8, this::newPaletteSprite);
        maker(4, Kind.SPRITE_24, () -> newSprite(Kind.SPRITE_24, "ta", "w", "ia"));
        maker(4, Kind.SPRITE_32, () -> newSprite(Kind.SPRITE_32, "m", "s", "O"));
        round.addUpheaval(this::newPaletteSprite);

        move(4, () -> call(sprite(), oneOf("UA", "ja", "qa", "JA")));
        move(4, () -> call(sprite(), "ka", trim(), trim(), trim(), trim()));
        move(2, () -> call(sprite(), "ea", new int[4]));
        move(3, this::upload);
        move(3, this::copyFromTarget);
        move(2, () -> call(any(Kind.SPRITE_32), "V", dice.upTo(3), dice.upTo(3), dice.upTo(3)));

        move(12, () -> draw(sprite(), "YA", x(), y(), dice.preblend(), dice.colour(), dice.blend()));
        move(10, () -> drawBlock("D"));
        move(16, () -> drawBlock("M"));
        move(8, this::drawMasked);
        move(24, this::drawTransformed);
    }

    private Peer sprite() {
        return any(dice.of(KINDS));
    }

    /** Of the two formats that hold whole pixels. */
    private Peer directSprite() {
        return any(dice.flip() ? Kind.SPRITE_24 : Kind.SPRITE_32);
    }

    private int trim() {
        return dice.of(0, dice.upTo(6));
    }

    private Patch size() {
        boolean tiny = dice.oneIn(4);
        return new Patch(dice, dice.between(1, tiny ? 3 : WIDTH), dice.between(1, tiny ? 3 : HEIGHT));
    }

    private Peer newPaletteSprite() {
        Patch size = size();
        int[] palette = dice.ints(dice.of(256, dice.between(1, 256)), dice::colour);
        byte[] indices = dice.bytes(size.length(), () -> dice.upTo(palette.length - 1));
        return create(Kind.SPRITE_8, "DA", context(), pool(), palette, indices, size.offset, size.scan, size.width,
                size.height);
    }

    private Peer newSprite(Kind kind, String blank, String fromArray, String fromTarget) {
        Peer context = context(), sprite;
        Patch size = size();
        if (dice.oneIn(3)) {
            Patch part = new Patch(dice, context);
            sprite = create(kind, fromTarget, context, pool(), part.x, part.y, part.width, part.height);
        } else if (dice.oneIn(3)) {
            sprite = create(kind, blank, context, pool(), size.width, size.height);
        } else {
            sprite = create(
                    kind, fromArray, context, pool(), size.pixels(), size.offset, size.scan, size.width, size.height);
        }
        sprite.width = (int) call(sprite, "UA");
        sprite.height = (int) call(sprite, "qa");
        return sprite;
    }

    private void upload() {
        Peer sprite = directSprite();
        Patch part = new Patch(dice, sprite);
        call(sprite, "X", part.x, part.y, part.width, part.height, part.pixels(), part.offset, part.scan);
    }

    private void copyFromTarget() {
        Peer sprite = directSprite();
        Patch to = new Patch(dice, sprite), from = new Patch(dice, sprite.context);
        call(sprite, "W", to.x, to.y, Math.min(to.width, from.width), Math.min(to.height, from.height), from.x, from.y);
    }

    private void drawBlock(String name) {
        draw(sprite(), name, x(), y(), dice.upTo(2 * WIDTH), dice.upTo(2 * HEIGHT), dice.preblend(), dice.colour(),
                dice.blend());
    }

    private void drawMasked() {
        Peer sprite = sprite();
        draw(sprite, nameFor(sprite, "FA", "na", "r"), x(), y(), any(Kind.MASK), x() / 2, y() / 2);
    }

    /** Edges along the axes are cases of their own. */
    private void drawTransformed() {
        Peer sprite = sprite();
        float x0 = jitter(x()), y0 = jitter(y());
        float x1 = dice.oneIn(5) ? x0 : jitter(x()), y1 = dice.oneIn(5) ? y0 : jitter(y());
        float x2 = dice.oneIn(5) ? x0 : jitter(x()), y2 = dice.oneIn(5) ? y0 : jitter(y());
        if (dice.oneIn(3)) {
            draw(sprite, nameFor(sprite, "WA", "EA", "n"), x0, y0, x1, y1, x2, y2, any(Kind.MASK), x() / 2, y() / 2);
        } else {
            draw(sprite, "aa", x0, y0, x1, y1, x2, y2, dice.preblend(), dice.colour(), dice.blend());
        }
    }

    private float jitter(int coordinate) {
        return dice.flip() ? coordinate : coordinate + dice.real(0, 1);
    }

    /** For the natives whose name differs between the 8-, 24- and 32-bit classes. */
    private static String nameFor(Peer sprite, String... names) {
        return names[KINDS.indexOf(sprite.kind)];
    }
}
