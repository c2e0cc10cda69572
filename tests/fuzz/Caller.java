import java.lang.reflect.InvocationTargetException;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import java.util.Set;

/**
 * Makes each call of the stream: perhaps spoils it, writes it down, and judges how it ended. Some calls are made first
 * with an object that was destroyed in place of a live one.
 */
final class Caller {
    private static final Set<Class<?>> REFUSALS = Set.of(IllegalArgumentException.class, IllegalStateException.class,
            NullPointerException.class, RuntimeException.class, OutOfMemoryError.class);

    /**
     * They answer for the whole library or do nothing, and never look at their receiver, even one that was destroyed.
     */
    private static final Set<String> RECEIVERLESS = Set.of("h.xa", "h.g", "h.FA", "ba.KA");

    /** Of those, the ones that reset what they read. */
    private static final Set<String> COUNTERS = Set.of("h.xa", "h.g");

    private final Round round;
    private final Spoiler spoiler;
    private final Journal journal;
    private final Transcript transcript;
    private final Watchdog watchdog;

    /** What a callback of the innermost running native has thrown. */
    private RuntimeException thrown;

    /** The message of the IllegalStateException that the innermost running native must end with. */
    private String required;

    /** What the last native to end raised, or null if it returned. */
    private Throwable raised;

    /** Whether the innermost running native was given a destroyed object: it must refuse that before any callback. */
    private boolean haunted;

    /** How many natives are running. */
    int depth;

    /**
     * The calls of the stream, and not those that go before some of them with an object unbound or destroyed: a
     * destroyed one is held back where a live one has taken its address, which differs from run to run.
     */
    int calls;

    /** The transcript may be null. */
    Caller(Round round, Journal journal, Transcript transcript, Watchdog watchdog) {
        this.round = round;
        spoiler = new Spoiler(round.dice);
        this.journal = journal;
        this.transcript = transcript;
        this.watchdog = watchdog;
    }

    /** Returns the native's result. Throws {@link Refusal} if it raised an exception that it may raise. */
    Object call(Peer receiver, String name, Object... valid) {
        // A callback has destroyed an object that the move was using. Only haunt passes those, as it can judge them.
        List<Peer> peers = peersIn(new Object[] {receiver, valid});
        if (peers.stream().anyMatch(peer -> peer.state == Peer.State.DESTROYED)) throw new Refusal();
        calls++;
        if (receiver.state == Peer.State.ALIVE && spoiler.unbindsReceiver()) {
            try {
                invoke(new Peer(receiver.kind), name, valid, valid);
            } catch (Refusal expected) {
                // The real call follows.
            }
        }
        Object[] arguments = spoiler.arguments(valid);
        Haunting haunting = spoiler.haunts() ? haunt(receiver, name, arguments, valid) : null;
        try {
            return invoke(receiver, name, arguments, valid);
        } finally {
            if (haunting != null && !isSame(haunting.raised, raised)) {
                Fuzzer.fail("With " + haunting.ghost + " in place of " + haunting.living + ", "
                        + receiver.kind.type.getName() + "." + name + " raised " + haunting.raised + "; with "
                        + haunting.living + ", " + (raised == null ? "it returned" : raised));
            }
        }
    }

    void beginCallback(String call) {
        journal.note(depth, "callback " + call);
        if (isTranscribed()) transcript.note(depth, "callback " + call);
        if (thrown != null) Fuzzer.fail("A callback was made after another had thrown");
        if (haunted) Fuzzer.fail("A native that was given a destroyed object made a callback");
    }

    void throwFromCallback() {
        journal.note(depth, "throw");
        if (isTranscribed()) transcript.note(depth, "throw");
        thrown = new UnsupportedOperationException("thrown by a callback");
        throw thrown;
    }

    /** Says that the innermost running native must raise IllegalStateException with this message. */
    void require(String message) {
        required = message;
    }

    /** What a call raised with a destroyed object in place of a live one, which the call itself must raise too. */
    private record Haunting(Peer ghost, Peer living, Throwable raised) {}

    /**
     * Makes the call with an object of the same class that was destroyed in place of one of its peers, wherever that
     * appears, and returns null if that ended as it must: with the IllegalStateException that names the object's
     * class, before any callback. A destructor, though, must do nothing, and so must a native that never looks at its
     * receiver. Something that the library looked at first may refuse the call instead: then this returns what it
     * raised, for the call itself to raise too.
     */
    private Haunting haunt(Peer receiver, String name, Object[] arguments, Object[] valid) {
        List<Peer> peers = peersIn(arguments);
        if (receiver.state == Peer.State.ALIVE) peers.add(receiver);
        if (peers.isEmpty()) return null;
        Peer living = round.dice.of(peers), ghost = round.population.anyDestroyed(living.kind.type);
        if (ghost == null) return null;
        // Whether a call is haunted depends on addresses, so a transcript must not see the counters that it resets.
        String method = receiver.kind.type.getName() + "." + name;
        if (transcript != null && living == receiver && COUNTERS.contains(method)) return null;

        Object[] call = (Object[]) replaced(new Object[] {receiver, arguments}, living, ghost);
        long nativeid = ghost.nativeid();
        int bytes = new h().FA();
        haunted = true;
        try {
            invoke((Peer) call[0], name, (Object[]) call[1], valid);
        } catch (Refusal refusal) {
            // Judged below.
        } finally {
            haunted = false;
        }
        if (ghost.nativeid() != nativeid) Fuzzer.fail("A native changed the nativeid of " + ghost);

        if (living == receiver && (name.equals(receiver.kind.destructor()) || RECEIVERLESS.contains(method))) {
            if (raised != null) Fuzzer.fail(method + " raised " + raised + " for " + ghost);
            return null;
        }
        if (raised == null) Fuzzer.fail(method + " took " + ghost + " for a live object");
        String type = ghost.kind.type.getName();
        String refusal = "The " + type + " was destroyed: its nativeid names no live " + type;
        boolean refused = raised instanceof IllegalStateException && refusal.equals(raised.getMessage());
        if (refused && new h().FA() != bytes) Fuzzer.fail(method + " changed the pools before it refused " + ghost);
        return refused ? null : new Haunting(ghost, living, raised);
    }

    private Object invoke(Peer receiver, String name, Object[] arguments, Object[] valid) {
        Object self = unwrap(receiver);
        Object[] unwrapped = (Object[]) unwrap(arguments);
        journal.call(depth, receiver, name, arguments, valid);
        boolean transcribed = isTranscribed();
        if (transcribed) transcript.call(depth, receiver, name, arguments);
        watchdog.feed();
        depth++;
        Object result = null;
        Throwable cause = null;
        try {
            result = Native.of(receiver.kind, name).invoke(self, unwrapped);
            if (thrown != null) Fuzzer.fail("A callback's exception was lost");
            if (required != null) Fuzzer.fail("A native returned where it had to raise: " + required);
            raised = null;
            return result;
        } catch (InvocationTargetException e) {
            cause = e.getCause();
            judge(cause);
            raised = cause;
            throw new Refusal();
        } finally {
            depth--;
            thrown = null;
            required = null;
            if (transcribed) {
                transcript.outcome(depth, receiver, name, unwrapped, result, cause);
                if (depth == 0) transcript.afterCall(round.population.living(Kind.CONTEXT));
            }
        }
    }

    /** A call with a destroyed object is made only where the allocator has not given its address to another. */
    private boolean isTranscribed() {
        return transcript != null && !haunted;
    }

    private void judge(Throwable raised) {
        journal.note(depth, "raised " + raised);
        if (required != null && !(raised instanceof IllegalStateException && required.equals(raised.getMessage()))) {
            Fuzzer.fail("A native raised " + raised + " where it had to raise: " + required);
        }
        if (raised == thrown) return;
        if (thrown != null) Fuzzer.fail("A callback's exception was replaced by " + raised);
        if (!REFUSALS.contains(raised.getClass()) || "System exception occured".equals(raised.getMessage())) {
            Fuzzer.fail("A native raised " + raised);
        }
    }

    private static boolean isSame(Throwable one, Throwable other) {
        return other != null && one.getClass() == other.getClass()
                && Objects.equals(one.getMessage(), other.getMessage());
    }

    /** The peers among the values and in the lists among them. */
    private static List<Peer> peersIn(Object value) {
        List<Peer> peers = new ArrayList<>();
        if (value instanceof Peer peer) peers.add(peer);
        if (value != null && value.getClass() == Object[].class) {
            for (Object each : (Object[]) value) peers.addAll(peersIn(each));
        }
        return peers;
    }

    /** The value with {@code ghost} in place of {@code living}. Lists are copied only where they change. */
    private static Object replaced(Object value, Peer living, Peer ghost) {
        if (value == living) return ghost;
        if (value == null || value.getClass() != Object[].class) return value;
        Object[] values = (Object[]) value, copy = values.clone();
        boolean changed = false;
        for (int i = 0; i < copy.length; i++) {
            copy[i] = replaced(values[i], living, ghost);
            changed |= copy[i] != values[i];
        }
        return changed ? copy : value;
    }

    /** Puts the Java objects in place of their peers. */
    private static Object unwrap(Object value) {
        if (value instanceof Peer peer) return peer.object;
        if (value == null || value.getClass() != Object[].class) return value;
        Object[] objects = ((Object[]) value).clone();
        for (int i = 0; i < objects.length; i++) objects[i] = unwrap(objects[i]);
        return objects;
    }
}
