import java.io.IOException;
import java.io.RandomAccessFile;
import java.lang.reflect.Array;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;

/**
 * The seed and the calls of the current round, a line each, in a mapped file: it is still there when the JVM has died.
 * The text ends at a zero byte. Calls that callbacks make are indented, and a star marks an argument that was spoilt.
 */
final class Journal {
    private static final int SIZE = 16 << 20;

    private final ByteBuffer text;
    private final StringBuilder line = new StringBuilder();

    Journal(String path) throws IOException {
        try (RandomAccessFile file = new RandomAccessFile(path, "rw")) {
            text = file.getChannel().map(FileChannel.MapMode.READ_WRITE, 0, SIZE);
        }
    }

    void beginRound(long seed) {
        text.clear();
        note(0, "seed " + seed);
    }

    void call(int depth, Peer receiver, String name, Object[] arguments, Object[] unspoilt) {
        line.append(receiver).append('.').append(name).append('(');
        for (int i = 0; i < arguments.length; i++) {
            if (i > 0) line.append(", ");
            if (arguments[i] != unspoilt[i]) line.append('*');
            describe(arguments[i]);
        }
        line.append(')');
        endLine(depth);
    }

    void note(int depth, String remark) {
        line.append(remark);
        endLine(depth);
    }

    private void describe(Object value) {
        if (value instanceof Integer number) {
            line.append(number.intValue());
        } else if (value != null && value.getClass() == Object[].class) {
            line.append(Arrays.toString((Object[]) value));
        } else if (value != null && value.getClass().isArray()) {
            line.append('[').append(Array.getLength(value)).append(']');
        } else {
            line.append(value);
        }
    }

    private void endLine(int depth) {
        for (int i = 0; i < depth; i++) text.put((byte) '\t');
        text.put(line.append('\n').toString().getBytes(StandardCharsets.ISO_8859_1));
        text.put(text.position(), (byte) 0);
        line.setLength(0);
    }
}
