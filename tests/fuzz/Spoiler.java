import java.lang.reflect.Array;

/** Makes some calls hostile. The moves choose valid arguments only, and this spoils a few of them by their type. */
final class Spoiler {
    private static final int[] LIMITS = {0, 1, -1, 127, 128, 255, 256, 32767, 32768, -32768, 65535, 65536, 1 << 24,
            1 << 30, -(1 << 30), Integer.MAX_VALUE, Integer.MAX_VALUE, Integer.MIN_VALUE, Integer.MIN_VALUE};
    private static final float[] ODD_FLOATS = {Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY,
            Float.MAX_VALUE, -Float.MAX_VALUE, Float.MIN_VALUE, 0, -0f, 0x1p31f, -0x1p31f, 32768, -32768};

    private final Dice dice;

    /** One call in so many is spoilt: some rounds are almost valid, and some are mostly wreckage. */
    private final int rarity;

    Spoiler(Dice dice) {
        this.dice = dice;
        rarity = dice.of(4, 10, 10, 30, 200);
    }

    boolean unbindsReceiver() {
        return dice.oneIn(50 * rarity);
    }

    /** Whether the call is made first with an object that was destroyed in place of a live one. */
    boolean haunts() {
        return dice.oneIn(5 * rarity);
    }

    /** Returns the arguments, or a spoilt copy. Arrays are copied before they are changed. */
    Object[] arguments(Object[] valid) {
        if (valid.length == 0 || !dice.oneIn(rarity)) return valid;
        Object[] spoilt = valid.clone();
        do {
            int i = dice.upTo(valid.length - 1);
            spoilt[i] = value(spoilt[i], valid[dice.upTo(valid.length - 1)]);
        } while (dice.flip());
        return spoilt;
    }

    private Object value(Object valid, Object neighbour) {
        if (valid == null) return null;
        // Equal coordinates make degenerate geometry.
        if (valid instanceof Number && valid.getClass().isInstance(neighbour) && dice.oneIn(6)) return neighbour;
        if (valid instanceof Integer number) return integer(number);
        if (valid instanceof Short number) return (short) integer(number);
        if (valid instanceof Byte number) return (byte) integer(number);
        if (valid instanceof Float number) return real(number);
        if (valid instanceof Boolean flag) return !flag;
        if (valid instanceof Peer peer) return dice.flip() ? null : new Peer(peer.kind);
        return valid.getClass().isArray() ? array(valid) : null;
    }

    private int integer(int valid) {
        if (dice.flip()) return dice.of(LIMITS);
        int nearLimit = dice.of(LIMITS) + dice.of(valid, -valid, dice.around(40));
        return dice.of(dice.of(valid + 1, valid - 1, -valid), dice.any() >> dice.upTo(28), nearLimit);
    }

    private float real(float valid) {
        return dice.flip() ? ODD_FLOATS[dice.upTo(ODD_FLOATS.length - 1)] : Math.scalb(valid, dice.between(-30, 60));
    }

    private Object array(Object valid) {
        int length = Array.getLength(valid);
        if (length == 0 || dice.oneIn(6)) return null;
        if (dice.oneIn(4)) return resized(valid, dice.of(0, length - 1, dice.upTo(length), length + 1));

        Object spoilt = resized(valid, length);
        for (int left = dice.of(1, 1, 3, Math.min(length, 100)); left > 0; left--) {
            int i = dice.upTo(length - 1);
            boolean foreign = valid.getClass() == Object[].class && dice.oneIn(3);
            Array.set(spoilt, i, foreign ? "no peer" : value(Array.get(valid, i), Array.get(valid, 0)));
        }
        return spoilt;
    }

    private static Object resized(Object array, int length) {
        Object copy = Array.newInstance(array.getClass().getComponentType(), length);
        System.arraycopy(array, 0, copy, 0, Math.min(length, Array.getLength(array)));
        return copy;
    }
}
