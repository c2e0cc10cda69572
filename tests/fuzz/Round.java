import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** A few thousand calls that begin and end with no native object. Its seed alone decides them. */
final class Round {
    final Dice dice;
    final Caller caller;
    final Population population;
    final ClipGuard guard = new ClipGuard();

    /** Each move is listed as often as its weight says. */
    private final List<Runnable> moves = new ArrayList<>(), upheavals = new ArrayList<>();

    /** The calls that it sets out to make, which the last move may overrun. */
    int length;

    private final Transcript transcript;

    /** The transcript may be null. */
    Round(long seed, Journal journal, Transcript transcript, Watchdog watchdog) {
        this.transcript = transcript;
        journal.beginRound(seed);
        if (transcript != null) transcript.beginRound(seed);
        dice = new Dice(seed);
        caller = new Caller(this, journal, transcript, watchdog);
        population = new Population(dice, caller);

        new ContextMoves(this);
        new PoolMoves(this);
        new TargetMoves(this);
        new ViewMoves(this);
        new MatrixMoves(this);
        new PrimitiveMoves(this);
        new SpriteMoves(this);
        new FontMoves(this);
        new ModelMoves(this);
        new GroundMoves(this);
        new RendererMoves(this);
    }

    void addMove(int weight, Runnable move) {
        moves.addAll(Collections.nCopies(weight, move));
    }

    void addUpheaval(Runnable move) {
        upheavals.add(move);
    }

    void play() {
        length = dice.between(2000, 12_000);
        while (caller.calls < length) attempt(dice.of(moves));

        List<Peer> left = population.everyone();
        if (dice.flip()) {
            // Pools last: whatever they still hold then belongs to no object, as a refused shadow would.
            List<Peer> pools = new ArrayList<>(left.stream().filter(peer -> peer.kind == Kind.POOL).toList());
            left.removeAll(pools);
            destroyAll(left);
            int held = new h().FA();
            if (held != 0) Fuzzer.fail(held + " bytes are held in pools that nothing uses");
            left = pools;
        }
        destroyAll(left);
        int leaked = new h().FA();
        if (leaked != 0) Fuzzer.fail(leaked + " bytes are in use after everything was destroyed");
        if (transcript != null) transcript.endRound(caller.calls);
    }

    private void destroyAll(List<Peer> left) {
        while (!left.isEmpty()) {
            try {
                population.destroy(left.remove(dice.upTo(left.size() - 1)));
            } catch (Refusal refusal) {
                Fuzzer.fail("An object can't be destroyed");
            }
        }
    }

    /** What a callback does behind the back of the native that made it. */
    void meddle() {
        guard.disturb();
        attempt(dice.of(dice.flip() ? upheavals : moves));
    }

    static void attempt(Runnable move) {
        try {
            move.run();
        } catch (Refusal refusal) {
            // The native has counted it.
        }
    }
}
