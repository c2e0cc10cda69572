/** A peered Java object, and what the fuzzer knows of it. */
class Peer {
    enum State { UNBOUND, ALIVE, DESTROYED }

    final Kind kind;
    final Object object;
    State state = State.UNBOUND;
    int number;

    /** What it was made with, if anything. A context is its own. */
    Peer context, pool;

    /** A pool that was released, or a context that was locked. */
    boolean retired;

    /** Of a sprite or a context's target in pixels, of a grid in tiles. */
    int width, height;

    Peer(Kind kind) {
        this(kind, kind.unbound());
    }

    Peer(Kind kind, Object object) {
        this.kind = kind;
        this.object = object;
    }

    long nativeid() {
        return kind.nativeid(object);
    }

    /** Whether most calls on it must be refused. */
    boolean isStale() {
        return isSpent(this) || isSpent(context) || isSpent(pool);
    }

    private static boolean isSpent(Peer peer) {
        return peer != null && (peer.retired || peer.state == State.DESTROYED);
    }

    @Override
    public String toString() {
        String name = kind.type.getName() + "#" + (state == State.UNBOUND ? "unbound" : number);
        return state == State.DESTROYED ? name + "(destroyed)" : name;
    }
}
