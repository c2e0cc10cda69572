import java.util.List;

/** Contexts, their counters and their texture caches; and the death of any object. */
final class ContextMoves extends Moves {
    /** More than a cache holds. */
    private static final int FLOOD = 210;

    ContextMoves(Round round) {
        super(round);
        round.population.setMaker(Kind.CONTEXT, this::newContext);
        upheaval(1, () -> seldom(10, this::newContext));
        upheaval(1, () -> seldom(20, this::lock));
        upheaval(10, this::destroyAnything);
        move(4, () -> call(context(), oneOf("xa", "g", "FA", "d", "W", "w", "la", "n")));
        move(1, () -> call(context(), "Y", pool()));
        move(1, () -> call(context(), "D", IGNORED, IGNORED, IGNORED, IGNORED, IGNORED));
        move(1, () -> call(context(), "o", 0f, dice.real(0, 1)));

        upheaval(2, () -> Textures.define(round, context(), dice.texture()));
        upheaval(1, () -> Textures.load(round, context(), dice.texture()));
        upheaval(1, () -> seldom(300, this::evictTextures));
        upheaval(3, () -> call(context(), "ja", dice.upTo(100_000)));
    }

    private Peer newContext() {
        return round.population.create(new Client(round).peer, "B", dice.oneIn(20) ? null : "lock", IGNORED, IGNORED);
    }

    private void lock() {
        Peer context = context();
        call(context, "I");
        context.retired = true;
    }

    /** So much goes with a context that it is mostly spared. */
    private void destroyAnything() {
        List<Peer> everyone = round.population.everyone();
        if (everyone.isEmpty()) return;
        Peer victim = dice.of(everyone);
        if (victim.kind != Kind.CONTEXT || dice.oneIn(5)) round.population.destroy(victim);
    }

    private void evictTextures() {
        Peer context = context();
        int first = dice.upTo(0xff00);
        for (int id = first; id < first + FLOOD; id++) Textures.load(round, context, id);
    }
}
