import java.io.IOException;
import java.util.SplittableRandom;

/**
 * Drives every native with one seeded stream of calls, played in rounds; scripts/fuzz starts it. The classes named
 * {@code *Moves} make valid calls, the {@link Spoiler} ruins some, and the {@link Client} interferes from callbacks.
 *
 * <p>Arguments: the seed, the least number of calls, and a file for the {@link Journal}. The first round plays the
 * seed itself, and each later one a seed drawn apart from the play, so that two builds play the same rounds even where
 * they answer differently; {@code -Dtranscript} keeps a {@link Transcript} of them.
 */
final class Fuzzer {
    /** A stream this long should have seen every native return. */
    private static final long THOROUGH = 200_000;

    public static void main(String[] arguments) throws IOException {
        Thread.setDefaultUncaughtExceptionHandler((thread, e) -> {
            e.printStackTrace();
            fail("The fuzzer itself failed");
        });
        System.loadLibrary("limner");
        long seed = Long.parseLong(arguments[0]), wanted = Long.parseLong(arguments[1]), calls = 0, planned = 0;
        Journal journal = new Journal(arguments[2]);
        Transcript transcript = Transcript.fromProperties();
        TargetMoves.openWindow();
        Watchdog watchdog = new Watchdog();
        watchdog.start();

        SplittableRandom seeds = new SplittableRandom(seed);
        for (long next = seed; planned < wanted; next = seeds.nextLong() >>> 1) {
            Round round = new Round(next, journal, transcript, watchdog);
            round.play();
            calls += round.caller.calls;
            planned += round.length;
        }

        int unreached = Native.report();
        if (unreached > 0 && calls >= THOROUGH) fail(unreached + " natives never returned normally");
        System.out.println("Seed " + arguments[0] + ": " + calls + " calls, and no failure");
        System.exit(0);
    }

    /** Does not throw, as a callback's caller would take that for part of the game. */
    static void fail(String finding) {
        System.out.println(finding);
        Runtime.getRuntime().halt(1);
    }
}
