import java.io.IOException;

/**
 * Drives every native with one seeded stream of calls, played in rounds; scripts/fuzz starts it. The classes named
 * {@code *Moves} make valid calls, the {@link Spoiler} ruins some, and the {@link Client} interferes from callbacks.
 *
 * <p>Arguments: the seed, the least number of calls, and a file for the {@link Journal}.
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
        long seed = Long.parseLong(arguments[0]), wanted = Long.parseLong(arguments[1]), calls = 0;
        Journal journal = new Journal(arguments[2]);
        TargetMoves.openWindow();
        Watchdog watchdog = new Watchdog();
        watchdog.start();

        while (calls < wanted) {
            Round round = new Round(seed, journal, watchdog);
            round.play();
            calls += round.caller.calls;
            seed = round.dice.seed();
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
