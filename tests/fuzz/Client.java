import java.util.function.Supplier;

/** A context whose callbacks mostly answer, but also make any other calls, collect garbage, lie and throw. */
final class Client extends h {
    private static final int DEEPEST = 3;

    final Peer peer = new Peer(Kind.CONTEXT, this);
    private final Round round;
    private final Dice dice;

    /** One callback in so many meddles. */
    private final int patience;

    Client(Round round) {
        this.round = round;
        dice = round.dice;
        patience = dice.of(2, 4, 4, 30);
        peer.context = peer;
    }

    @Override
    protected boolean EA(short id) {
        return answer("EA(" + id + ")", () -> supply(() -> Textures.define(round, peer, id)));
    }

    @Override
    protected boolean MA(short id) {
        return answer("MA(" + id + ")", () -> supply(() -> Textures.load(round, peer, id)));
    }

    @Override
    protected void ZA() {
        answer("ZA()", () -> null);
    }

    @Override
    protected Object A() {
        Object answer = answer("A()", () -> dice.oneIn(20) ? dice.orNull(new sa()) : shadowObject());
        if (answer instanceof ka && round.population.isLive(ka.class, Kind.SHADOW.nativeid(answer))) {
            // A destroyed one whose address a shadow made meanwhile has taken: that depends on the allocator.
            if (!round.population.isAlive(answer)) return new ka();
            round.caller.require("The context's callback A returned a ka that holds a live shadow");
        }
        return answer;
    }

    /** Mostly a new one; else one that holds a live shadow, to be refused, or one whose shadow was destroyed. */
    private ka shadowObject() {
        Peer known = dice.oneIn(10) ? round.population.anyLive(Kind.SHADOW)
                : dice.oneIn(10)    ? round.population.anyDestroyed(ka.class)
                                    : null;
        return known == null ? new ka() : (ka) known.object;
    }

    /** Some textures stay missing, so that the library asks again in the middle of a draw. */
    private boolean supply(Runnable texture) {
        if (dice.oneIn(3)) return dice.flip();
        Round.attempt(texture);
        return true;
    }

    /** The call is written down as Java receives it. */
    private <T> T answer(String call, Supplier<T> honest) {
        round.caller.beginCallback(call);
        misbehave();
        T answer = honest.get();
        misbehave();
        if (dice.oneIn(20 * patience)) round.caller.throwFromCallback();
        return answer;
    }

    private void misbehave() {
        if (round.caller.depth >= DEEPEST || !dice.oneIn(patience * round.caller.depth)) return;
        do {
            round.meddle();
        } while (dice.oneIn(3));
        if (dice.oneIn(500)) System.gc();
    }
}
