import java.util.function.Supplier;

/** The moves on one subject. A move is a call, or a few, with valid arguments; it ends at the first refusal. */
abstract class Moves {
    /** The most that an ordinary target measures: small, so that draws are quick and often meet its edges. */
    static final int WIDTH = 64, HEIGHT = 40;

    /** The cameras look at the middle of a square of the world with sides this long, which begins at the origin. */
    static final int SCENE = 512;

    /** For the arguments that natives ignore. */
    static final int IGNORED = 0;

    final Round round;
    final Dice dice;

    /** Each round has its favourite subjects, whose objects then have long histories. */
    private final int emphasis;

    Moves(Round round) {
        this.round = round;
        dice = round.dice;
        emphasis = dice.of(1, 1, 2, 4);
    }

    void move(int weight, Runnable move) {
        round.addMove(weight * emphasis, move);
    }

    /** A move that changes what a running native may rely on. Callbacks favour these. */
    void upheaval(int weight, Runnable move) {
        move(weight, move);
        round.addUpheaval(move);
    }

    /** A move that also serves whenever an object of this kind is needed and there is none. */
    void maker(int weight, Kind kind, Supplier<Peer> maker) {
        move(weight, maker::get);
        round.population.setMaker(kind, maker);
    }

    /** For the moves that are too slow or too ruinous even for a weight of 1. */
    void seldom(int rarity, Runnable move) {
        if (dice.oneIn(rarity)) move.run();
    }

    Peer any(Kind kind) {
        return round.population.any(kind);
    }

    Peer context() {
        return any(Kind.CONTEXT);
    }

    Peer pool() {
        return any(Kind.POOL);
    }

    Peer model() {
        return any(dice.oneIn(3) ? Kind.WORKING_COPY : Kind.MODEL);
    }

    Peer create(Kind kind, String name, Object... arguments) {
        return round.population.create(new Peer(kind), name, arguments);
    }

    Object call(Peer receiver, String name, Object... arguments) {
        return round.caller.call(receiver, name, arguments);
    }

    /** A call that must leave the pixels outside the clip alone. */
    void draw(Peer receiver, String name, Object... arguments) {
        round.guard.watch(receiver, arguments, () -> call(receiver, name, arguments));
    }

    /** One of several natives that take the same arguments. */
    String oneOf(String... names) {
        return names[dice.upTo(names.length - 1)];
    }

    /** A column on or near the target. */
    int x() {
        return dice.between(-WIDTH / 3, WIDTH);
    }

    int y() {
        return dice.between(-HEIGHT / 3, HEIGHT);
    }

    /** An x or z within the scene. */
    int across() {
        return dice.upTo(SCENE);
    }

    /** A y near the ground; up is negative. */
    int level() {
        return dice.between(-150, 30);
    }
}
