import java.util.Arrays;

/**
 * Supplies textures. An id gets other properties each time, so a face may be built for one fill and drawn by another.
 */
final class Textures {
    private static final int[] PIXELS = pixels(new Dice(0));

    private Textures() {}

    static void define(Round round, Peer context, int id) {
        round.caller.call(context, "l", properties(round.dice, id));
    }

    static void load(Round round, Peer context, int id) {
        Object[] properties = properties(round.dice, id);
        Object[] arguments = Arrays.copyOf(properties, properties.length + 1);
        arguments[properties.length] = PIXELS;
        round.caller.call(context, "f", arguments);
    }

    private static Object[] properties(Dice dice, int id) {
        int greyBlend = dice.of(0, dice.upTo(255)), boost = dice.of(0, dice.upTo(255));
        boolean solid = dice.oneIn(3), texelAlpha = dice.flip(), hidden = dice.oneIn(20);
        int speedU = dice.of(0, dice.around(127)), speedV = dice.of(0, dice.around(127));
        int kind = dice.of(0, 0, dice.upTo(9)), mode = dice.upTo(4);
        return new Object[] {(short) id, greyBlend, boost, solid, texelAlpha, hidden, speedU, speedV, kind, dice.hsl(),
                mode, dice.flip(), dice.flip()};
    }

    private static int[] pixels(Dice dice) {
        return dice.ints(128 * 128, () -> dice.oneIn(4) ? 0 : dice.colour());
    }
}
