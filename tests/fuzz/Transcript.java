import java.io.BufferedWriter;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.lang.reflect.Array;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;
import java.util.List;
import java.util.Set;

/**
 * Everything that Java observes of the calls, so that two builds of the library can be held to the same answers for the
 * same seed: what each call returned or raised, what its arrays held after it, the callbacks, and after each call of
 * the stream the bytes in pools, the counters and the pixels of every target. Each round ends in a line of its seed and
 * a digest of all that; with {@code -Dtranscript.text} the whole of it is written out as well.
 *
 * <p>Nothing here may depend on addresses, on the window or on time: two runs of one build give the same digests.
 */
final class Transcript {
    /** The 64-bit FNV prime: an array's hash is a polynomial in it of the array's elements. */
    private static final long PRIME = 0x100000001b3L;

    /** The natives of a renderer that return its address, which differs from run to run. */
    private static final Set<String> ADDRESSES = Set.of("Y", "Z");

    /** The most pixels that are read of a target at once. */
    private static final int PIECE = 1 << 16;

    private final BufferedWriter digests, text;
    private final MessageDigest digest;
    private final StringBuilder line = new StringBuilder();
    private long round;

    private Transcript(Path digests, Path text) throws IOException {
        this.digests = Files.newBufferedWriter(digests, StandardCharsets.UTF_8);
        this.text = text == null ? null : Files.newBufferedWriter(text, StandardCharsets.UTF_8);
        try {
            digest = MessageDigest.getInstance("SHA-256");
        } catch (NoSuchAlgorithmException e) {
            throw new AssertionError(e);
        }
    }

    /** The one that {@code -Dtranscript} asks for, or null. */
    static Transcript fromProperties() throws IOException {
        String digests = System.getProperty("transcript"), text = System.getProperty("transcript.text");
        return digests == null ? null : new Transcript(Path.of(digests), text == null ? null : Path.of(text));
    }

    void beginRound(long seed) {
        round = seed;
        digest.reset();
        write(0, "round " + seed);
    }

    void endRound(int calls) {
        write(0, "end of round");
        try {
            digests.write(round + " " + HexFormat.of().formatHex(digest.digest()) + " " + calls + "\n");
            digests.flush();
            if (text != null) text.flush();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    void call(int depth, Peer receiver, String name, Object[] arguments) {
        line.append(receiver).append('.').append(name).append('(');
        describeAll(line, arguments);
        write(depth, line.append(')').toString());
    }

    /** How the call ended, and what its arrays hold after it, which it may have written. */
    void outcome(int depth, Peer receiver, String name, Object[] arguments, Object result, Throwable raised) {
        if (raised != null) {
            line.append("raised ");
            describeThrown(raised);
        } else if (receiver.kind == Kind.RENDERER && ADDRESSES.contains(name)
                && Integer.valueOf((int) receiver.nativeid()).equals(result)) {
            line.append("returned its address");
        } else {
            line.append("returned ");
            describeResult(result, arguments);
        }
        for (Object argument : arguments) {
            if (argument != null && argument.getClass().isArray() && argument.getClass() != Object[].class) {
                line.append(", then ");
                describe(line, argument);
            }
        }
        write(depth, line.toString());
    }

    void note(int depth, String remark) {
        write(depth, remark);
    }

    /** What the whole library shows after a call of the stream. The counters are read, and so reset, each time. */
    void afterCall(List<Peer> contexts) {
        h any = new h();
        line.append("pools ")
                .append(any.FA())
                .append(", triangles ")
                .append(any.xa())
                .append(", models ")
                .append(any.g());
        for (Peer context : contexts) {
            line.append(", ").append(context).append(' ');
            try {
                describeTarget(context);
            } catch (RuntimeException refused) {
                describeThrown(refused);
            }
        }
        write(0, line.toString());
    }

    /** Read in pieces, as a whole large target would take more than checked JNI may copy under the sanitiser. */
    private void describeTarget(Peer context) {
        h object = (h) context.object;
        int width = context.width, height = context.height;
        int columns = Math.min(Math.max(width, 1), PIECE), rows = Math.max(PIECE / columns, 1);
        long hash = 17;
        for (int y = 0; y == 0 || y < height; y += rows) {
            for (int x = 0; x == 0 || x < width; x += columns) {
                int[] pixels = object.IA(x, y, Math.min(columns, width - x), Math.min(rows, height - y));
                hash = hash * PRIME + hashOf(pixels);
            }
        }
        line.append('[').append(width).append('x').append(height).append(" of ").append(Long.toHexString(hash));
        line.append(']');
    }

    private void describeThrown(Throwable thrown) {
        line.append(thrown.getClass().getName()).append(": ").append(thrown.getMessage());
    }

    /**
     * A peered object that the native returns is named by its class, and by the argument that it is: a new one comes
     * from a callback, and which object that hands back may depend on addresses.
     */
    private void describeResult(Object result, Object[] arguments) {
        if (result == null || !isPeered(result)) {
            describe(line, result);
            return;
        }
        line.append("a ").append(result.getClass().getName());
        for (int i = 0; i < arguments.length; i++) {
            if (arguments[i] == result) line.append(", argument ").append(i);
        }
    }

    private static void describeAll(StringBuilder into, Object[] values) {
        for (int i = 0; i < values.length; i++) {
            if (i > 0) into.append(", ");
            describe(into, values[i]);
        }
    }

    private static void describe(StringBuilder into, Object value) {
        if (value == null || value instanceof Number || value instanceof Boolean || value instanceof Peer) {
            into.append(value);
        } else if (value.getClass() == Object[].class) {
            into.append('[');
            describeAll(into, (Object[]) value);
            into.append(']');
        } else if (value.getClass().isArray()) {
            into.append('[').append(Array.getLength(value)).append(" of ").append(contentsOf(value)).append(']');
        } else {
            // A component or a stray object: its text would tell of the window or of the heap.
            into.append(value.getClass().getSimpleName());
        }
    }

    private static boolean isPeered(Object value) {
        for (Kind kind : Kind.values()) {
            if (kind.type == value.getClass()) return true;
        }
        return false;
    }

    private static long hashOf(int[] ints) {
        long hash = 17;
        for (int element : ints) hash = hash * PRIME + element;
        return hash;
    }

    private static String contentsOf(Object array) {
        long hash = 17;
        if (array instanceof int[] ints) {
            hash = hashOf(ints);
        } else if (array instanceof short[] shorts) {
            for (short element : shorts) hash = hash * PRIME + element;
        } else if (array instanceof byte[] bytes) {
            for (byte element : bytes) hash = hash * PRIME + element;
        } else if (array instanceof float[] reals) {
            for (float element : reals) hash = hash * PRIME + Float.floatToRawIntBits(element);
        } else {
            // Rows, or elements that are null or no numbers at all.
            for (int i = 0, length = Array.getLength(array); i < length; i++) {
                StringBuilder element = new StringBuilder();
                describe(element, Array.get(array, i));
                hash = hash * PRIME + element.toString().hashCode();
            }
        }
        return Long.toHexString(hash);
    }

    private void write(int depth, String remark) {
        line.setLength(0);
        String indented = "\t".repeat(depth) + remark + "\n";
        digest.update(indented.getBytes(StandardCharsets.UTF_8));
        if (text == null) return;
        try {
            text.write(indented);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
