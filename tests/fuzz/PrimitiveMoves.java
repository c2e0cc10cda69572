/** Span masks and the 2D primitives. */
final class PrimitiveMoves extends Moves {
    PrimitiveMoves(Round round) {
        super(round);
        maker(3, Kind.MASK, this::newMask);
        move(2, () -> draw(context(), "M", dice.colour()));
        move(5, () -> draw(context(), "NA", x(), y(), length(), length(), dice.colour(), dice.blend()));
        move(6, () -> draw(context(), oneOf("U", "da"), x(), y(), length(), dice.colour(), dice.blend()));
        move(6, () -> draw(context(), "K", x(), y(), x(), y(), dice.colour(), dice.blend()));
        move(6, this::drawMaskedLine);
        move(6, () -> draw(context(), "O", x(), y(), length() / 2, dice.colour(), dice.blend()));
        move(4, () -> draw(context(), "j", dice.colour(), any(Kind.MASK), x(), y()));
        move(6, this::drawByteImage);
    }

    private int length() {
        return dice.upTo(WIDTH);
    }

    private Peer newMask() {
        int rows = dice.upTo(HEIGHT + 10);
        int[] starts = dice.ints(rows, () -> dice.around(12)), lengths = dice.ints(rows, () -> length() - 3);
        return create(Kind.MASK, "FA", context(), pool(), IGNORED, IGNORED, starts, lengths);
    }

    private void drawMaskedLine() {
        draw(context(), "ta", x(), y(), x(), y(), dice.colour(), dice.blend(), any(Kind.MASK), x() / 2, y() / 2);
    }

    private void drawByteImage() {
        int columns = dice.between(1, 12);
        byte[] image = dice.bytes(columns * dice.between(1, 12), () -> dice.upTo(1));
        draw(context(), "aa", x(), y(), length(), length(), dice.colour(), dice.colour(), image, columns, dice.blend());
    }
}
