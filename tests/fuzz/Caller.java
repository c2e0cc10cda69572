import java.lang.reflect.InvocationTargetException;
import java.util.Set;

/** Makes each call of the stream: perhaps spoils it, writes it down, and judges how it ended. */
final class Caller {
    private static final Set<Class<?>> REFUSALS = Set.of(IllegalArgumentException.class, IllegalStateException.class,
            NullPointerException.class, RuntimeException.class, OutOfMemoryError.class);

    private final Spoiler spoiler;
    private final Journal journal;
    private final Watchdog watchdog;

    /** What a callback of the innermost running native has thrown. */
    private RuntimeException thrown;

    /** How many natives are running. */
    int depth;

    int calls;

    Caller(Spoiler spoiler, Journal journal, Watchdog watchdog) {
        this.spoiler = spoiler;
        this.journal = journal;
        this.watchdog = watchdog;
    }

    /** Returns the native's result. Throws {@link Refusal} if it raised an exception that it may raise. */
    Object call(Peer receiver, String name, Object... valid) {
        if (receiver.state == Peer.State.ALIVE && spoiler.unbindsReceiver()) {
            try {
                invoke(new Peer(receiver.kind), name, valid, valid);
            } catch (Refusal expected) {
                // The real call follows.
            }
        }
        return invoke(receiver, name, spoiler.arguments(valid), valid);
    }

    void beginCallback(String name) {
        journal.note(depth, "callback " + name);
        if (thrown != null) Fuzzer.fail("A callback was made after another had thrown");
    }

    void throwFromCallback() {
        journal.note(depth, "throw");
        thrown = new UnsupportedOperationException("thrown by a callback");
        throw thrown;
    }

    private Object invoke(Peer receiver, String name, Object[] arguments, Object[] valid) {
        Object self = unwrap(receiver);
        Object[] unwrapped = (Object[]) unwrap(arguments);
        journal.call(depth, receiver, name, arguments, valid);
        watchdog.feed();
        calls++;
        depth++;
        try {
            Object result = Native.of(receiver.kind, name).invoke(self, unwrapped);
            if (thrown != null) Fuzzer.fail("A callback's exception was lost");
            return result;
        } catch (InvocationTargetException e) {
            judge(e.getCause());
            throw new Refusal();
        } finally {
            depth--;
            thrown = null;
        }
    }

    private void judge(Throwable raised) {
        journal.note(depth, "raised " + raised);
        if (raised == thrown) return;
        if (thrown != null) Fuzzer.fail("A callback's exception was replaced by " + raised);
        if (!REFUSALS.contains(raised.getClass()) || "System exception occured".equals(raised.getMessage())) {
            Fuzzer.fail("A native raised " + raised);
        }
    }

    /** Puts the Java objects in place of their peers. To pass one that was destroyed would be the client's fault. */
    private static Object unwrap(Object value) {
        if (value instanceof Peer peer) {
            if (peer.state == Peer.State.DESTROYED) throw new Refusal();
            return peer.object;
        }
        if (value == null || value.getClass() != Object[].class) return value;
        Object[] objects = ((Object[]) value).clone();
        for (int i = 0; i < objects.length; i++) objects[i] = unwrap(objects[i]);
        return objects;
    }
}
