import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.Map;

/** Times, from Java, the natives that draw one pixel against {@link h#FA()}, which only crosses into the library. */
public class CallCost {
    private static final double LIMIT = 4;
    private static final int COLOUR = 0x80c06020, ALPHA = 1, NO_PREBLEND = 1;

    /** @param args {@code --once} to make each call a single time */
    public static void main(String[] args) {
        System.loadLibrary("limner");
        h context = new h();
        context.B(null, 0, 0);
        ba pool = new ba();
        pool.ta(context, 1 << 22);
        k target = new k();
        target.m(context, pool, 1280, 720);
        context.AA(target);
        k sprite = new k();
        sprite.s(context, pool, new int[] {COLOUR}, 0, 1, 1, 1);
        n keyed = new n();
        keyed.w(context, pool, new int[] {COLOUR | 0xff000000}, 0, 1, 1, 1);
        xa indexed = new xa();
        indexed.DA(context, pool, new int[] {0, COLOUR}, new byte[] {1}, 0, 1, 1, 1);
        ca mask = new ca();
        mask.FA(context, pool, 0, 0, new int[] {0}, new int[] {1});
        w font = new w();
        font.ca(context, pool, new byte[][] {{1}}, new int[] {1}, new int[] {1}, new int[] {0}, new int[] {0});
        ja palettefont = new ja();
        palettefont.j(context, pool, new byte[][] {{1}}, new int[] {0, COLOUR}, new int[] {1}, new int[] {1},
                new int[] {0}, new int[] {0});

        Map<String, Draw> calls = new LinkedHashMap<>();
        calls.put("h.FA", x -> context.FA());
        calls.put("h.NA, a rectangle", x -> context.NA(x, 9, 1, 1, COLOUR, ALPHA));
        calls.put("h.U, a horizontal line", x -> context.U(x, 9, 1, COLOUR, ALPHA));
        calls.put("h.K, a line", x -> context.K(x, 9, x, 9, COLOUR, ALPHA));
        calls.put("h.O, a circle", x -> context.O(x, 9, 0, COLOUR, ALPHA));
        calls.put("h.j, a mask fill", x -> context.j(COLOUR, mask, x, 9));
        calls.put("k.YA, a sprite", x -> sprite.YA(x, 9, NO_PREBLEND, 0, ALPHA));
        calls.put("n.YA, a keyed sprite", x -> keyed.YA(x, 9, NO_PREBLEND, 0, ALPHA));
        calls.put("xa.YA, an 8-bit sprite", x -> indexed.YA(x, 9, NO_PREBLEND, 0, ALPHA));
        calls.put("k.r, masked", x -> sprite.r(x, 9, mask, x, 9));
        calls.put("k.M, scaled", x -> sprite.M(x, 9, 1, 1, NO_PREBLEND, 0, ALPHA));
        calls.put("k.D, tiled", x -> sprite.D(x, 9, 1, 1, NO_PREBLEND, 0, ALPHA));
        calls.put("k.aa, turned", x -> sprite.aa(x, 9, x + 1, 9, x, 10, NO_PREBLEND, 0, ALPHA));
        calls.put("w.B, a glyph", x -> font.B(0, x, 9, COLOUR, 0));
        calls.put("ja.B, through a palette", x -> palettefont.B(0, x, 9, COLOUR, false));
        print(calls, Arrays.asList(args).contains("--once"));
    }

    private interface Draw {
        void at(int x);
    }

    /** The calls take turns, and the best round of each counts: the first ones only warm the compiler up. */
    private static void print(Map<String, Draw> calls, boolean once) {
        Map<String, Double> best = new LinkedHashMap<>();
        for (int round = 0; round < (once ? 1 : 100); round++) {
            calls.forEach((name, draw) -> best.merge(name, nanosecondsEach(draw, once ? 1 : 100_000), Math::min));
        }
        System.out.println("\n| one pixel, from Java | ns | against h.FA | limit | |\n|---|--:|--:|--:|---|");
        best.forEach((name, time) -> {
            double cost = time / best.get("h.FA");
            System.out.printf("| %-24s | %5.1f | %5.2fx | %.0fx | %s |%n", name, time, cost, LIMIT,
                    cost <= LIMIT ? "met" : "missed");
        });
    }

    private static double nanosecondsEach(Draw draw, int count) {
        long start = System.nanoTime();
        for (int i = 0; i < count; i++) draw.at(i * 17 & 1023);
        return (double) (System.nanoTime() - start) / count;
    }
}
