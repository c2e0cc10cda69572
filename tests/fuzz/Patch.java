/** A rectangle of pixels, and how its rows lie in a Java array. */
final class Patch {
    final int x, y, width, height, offset, scan;
    private final Dice dice;

    Patch(Dice dice, int width, int height) {
        this(dice, width, height, width, height);
    }

    /** Somewhere within a sprite, or within the target of a context. */
    Patch(Dice dice, Peer within) {
        this(dice, side(dice, within.width), side(dice, within.height), within.width, within.height);
    }

    private Patch(Dice dice, int width, int height, int roomWidth, int roomHeight) {
        this.dice = dice;
        this.width = width;
        this.height = height;
        x = dice.upTo(roomWidth - width);
        y = dice.upTo(roomHeight - height);
        offset = dice.of(0, dice.upTo(5));
        scan = width + dice.of(0, dice.upTo(5));
    }

    /** The array is no longer than it must be. */
    int length() {
        return height == 0 ? 0 : offset + (height - 1) * scan + width;
    }

    int[] pixels() {
        int[] colours = dice.ints(8, dice::colour);
        return dice.ints(length(), () -> dice.of(colours));
    }

    private static int side(Dice dice, int room) {
        return dice.between(Math.min(room, 1), Math.min(room, Moves.WIDTH));
    }
}
