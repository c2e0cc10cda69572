import java.util.List;
import java.util.SplittableRandom;
import java.util.function.IntSupplier;

/** The one source of chance, so that a seed decides every call. Ranges include both ends. */
final class Dice {
    private final SplittableRandom random;

    Dice(long seed) {
        random = new SplittableRandom(seed);
    }

    int any() {
        return random.nextInt();
    }

    int upTo(int most) {
        return between(0, most);
    }

    int around(int reach) {
        return between(-reach, reach);
    }

    int between(int least, int most) {
        return most <= least ? least : (int) random.nextLong(least, most + 1L);
    }

    float real(float least, float most) {
        return least + (most - least) * (float) random.nextDouble();
    }

    boolean flip() {
        return random.nextBoolean();
    }

    boolean oneIn(int times) {
        return random.nextInt(times) == 0;
    }

    int of(int... choices) {
        return choices[random.nextInt(choices.length)];
    }

    <T> T of(List<T> choices) {
        return choices.get(random.nextInt(choices.size()));
    }

    <T> T orNull(T value) {
        return oneIn(3) ? null : value;
    }

    /** Often one of the turns that have short cuts. */
    int angle() {
        return oneIn(3) ? 0x1000 * upTo(3) : around(0x4000);
    }

    /** Often with one of the alphas or colours that have short cuts. */
    int colour() {
        return of(0, 0xff, 0xff, upTo(0xff), upTo(0xff)) << 24 | of(0, 0xffffff, upTo(0xffffff), upTo(0xffffff));
    }

    int hsl() {
        return oneIn(4) ? 0x1234 : upTo(0xffff);
    }

    int blend() {
        return upTo(2);
    }

    int preblend() {
        return upTo(2);
    }

    /** Mostly one of a few, which stay in the cache. */
    int texture() {
        return oneIn(200) ? upTo(0xfffe) : upTo(7);
    }

    int[] ints(int length, IntSupplier element) {
        int[] array = new int[length];
        for (int i = 0; i < length; i++) array[i] = element.getAsInt();
        return array;
    }

    short[] shorts(int length, IntSupplier element) {
        short[] array = new short[length];
        for (int i = 0; i < length; i++) array[i] = (short) element.getAsInt();
        return array;
    }

    byte[] bytes(int length, IntSupplier element) {
        byte[] array = new byte[length];
        for (int i = 0; i < length; i++) array[i] = (byte) element.getAsInt();
        return array;
    }

    float[] floats(int length, float least, float most) {
        float[] array = new float[length];
        for (int i = 0; i < length; i++) array[i] = real(least, most);
        return array;
    }
}
