import java.util.ArrayList;
import java.util.EnumMap;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;

/**
 * The live objects of a round, and those that it has destroyed. They die in any order: a context before its sprites, a
 * pool before its models.
 */
final class Population {
    private final Dice dice;
    private final Caller caller;
    private final Map<Kind, List<Peer>> alive = new EnumMap<>(Kind.class);
    private final Map<Class<?>, List<Peer>> destroyed = new HashMap<>();
    private final Map<Kind, Supplier<Peer>> makers = new EnumMap<>(Kind.class);
    private int births;

    Population(Dice dice, Caller caller) {
        this.dice = dice;
        this.caller = caller;
        for (Kind kind : Kind.values()) alive.put(kind, new ArrayList<>());
    }

    void setMaker(Kind kind, Supplier<Peer> maker) {
        makers.put(kind, maker);
    }

    /** A live object, made now if there is none. A stale one is used a few times, and then cleared away. */
    Peer any(Kind kind) {
        List<Peer> peers = alive.get(kind);
        if (peers.isEmpty()) return makers.get(kind).get();
        Peer peer = dice.of(peers);
        if (!peer.isStale() || dice.oneIn(3)) return peer;
        destroy(peer);
        return any(kind);
    }

    /** A live object, or null if there is none: none is made. */
    Peer anyLive(Kind kind) {
        List<Peer> peers = alive.get(kind);
        return peers.isEmpty() ? null : dice.of(peers);
    }

    /**
     * An object of the class that was destroyed, or null. The allocator may give a new object the address of one
     * that was destroyed, and the library then takes the old object for the new; so an object whose address a live one
     * holds is not given out. Addresses differ from run to run, so a caller must go on alike with null.
     */
    Peer anyDestroyed(Class<?> type) {
        List<Peer> peers = destroyed.getOrDefault(type, List.of());
        if (peers.isEmpty()) return null;
        Peer peer = dice.of(peers);
        return isLive(type, peer.nativeid()) ? null : peer;
    }

    /** Whether a live object of the class holds the address. */
    boolean isLive(Class<?> type, long nativeid) {
        for (List<Peer> peers : alive.values()) {
            for (Peer peer : peers) {
                if (peer.kind.type == type && peer.nativeid() == nativeid) return true;
            }
        }
        return false;
    }

    /** Whether the object is one of the live ones. */
    boolean isAlive(Object object) {
        return alive.values().stream().flatMap(List::stream).anyMatch(peer -> peer.object == object);
    }

    /** Calls a creating native. */
    <T extends Peer> T create(T peer, String name, Object... arguments) {
        List<Peer> peers = alive.get(peer.kind);
        if (peers.size() >= peer.kind.limit) destroy(dice.of(peers));
        caller.call(peer, name, arguments);
        for (Object argument : arguments) {
            if (argument instanceof Peer parent && parent.kind == Kind.CONTEXT) peer.context = parent;
            if (argument instanceof Peer parent && parent.kind == Kind.POOL) peer.pool = parent;
        }
        return adopt(peer);
    }

    /** Takes in an object that the library has just bound. */
    <T extends Peer> T adopt(T peer) {
        peer.state = Peer.State.ALIVE;
        peer.number = ++births;
        alive.get(peer.kind).add(peer);
        return peer;
    }

    void destroy(Peer peer) {
        caller.call(peer, peer.kind.destructor());
        peer.state = Peer.State.DESTROYED;
        alive.get(peer.kind).remove(peer);
        destroyed.computeIfAbsent(peer.kind.type, type -> new ArrayList<>()).add(peer);
    }

    List<Peer> living(Kind kind) {
        return List.copyOf(alive.get(kind));
    }

    List<Peer> everyone() {
        List<Peer> everyone = new ArrayList<>();
        alive.values().forEach(everyone::addAll);
        return everyone;
    }
}
