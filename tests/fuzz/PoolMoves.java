/** Pools. They start tiny and are often replaced, so that most allocations compact, call back and grow. */
final class PoolMoves extends Moves {
    /** Too large to grow, under the limit that scripts/fuzz sets for one allocation. */
    private static final int LARGEST = Integer.getInteger("largestAllocation") / 16 * 15;

    PoolMoves(Round round) {
        super(round);
        maker(6, Kind.POOL, () -> create(Kind.POOL, "ta", context(), dice.of(0, 1, 64, dice.upTo(4000))));
        move(1, () -> call(pool(), "KA"));
        upheaval(1, () -> seldom(2, this::release));
        move(1, () -> seldom(30, this::newFullPool));
    }

    private void release() {
        Peer pool = pool();
        call(pool, "ka");
        pool.retired = true;
    }

    /** A pool that runs out in the middle of whatever comes to use it. */
    private void newFullPool() {
        Peer pool = create(Kind.POOL, "ta", context(), LARGEST);
        int row = 256, rowsLeft = dice.between(1, 30);
        create(Kind.BALLAST, "m", context(), pool, row, LARGEST / Integer.BYTES / row - rowsLeft);
    }
}
