import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** The 43 arguments of a valid model, with a random choice of everything that is optional. */
final class Mesh {
    static final int LABELS = 4;
    static final int ALL_FUNCTIONS = 0x5f7bf;

    /** The most ints that a model's reference triangles and points take. */
    static final int REFERENCE_INTS = 3 * (3 * 2 + 2);

    private final Dice dice;
    private final List<Object> arguments = new ArrayList<>();
    private final int vertices, points, faces, mappings;

    Mesh(Dice dice, Peer context, Peer pool) {
        this.dice = dice;
        // A crowd of faces at a few depths overflows the buckets of the sort.
        boolean crowded = dice.oneIn(100);
        vertices = dice.between(3, crowded ? 5 : 16);
        points = vertices + dice.upTo(2);
        faces = crowded ? dice.upTo(RendererMoves.CAPACITY) : dice.upTo(24);
        mappings = dice.upTo(4);

        add(context, pool);
        addPoints();
        addFaces();
        addMappings();
        addReferences();
        int functions = dice.oneIn(6) ? ALL_FUNCTIONS & dice.any() : ALL_FUNCTIONS;
        add(functions, dice.of(0, 0x10, 0x10, 0x40, 0x50), dice.between(40, 200), dice.between(300, 1500));
        add(faces > 0 && dice.flip() ? attachments() : null);
    }

    Object[] arguments() {
        return arguments.toArray();
    }

    private void add(Object first, Object... rest) {
        arguments.add(first);
        Collections.addAll(arguments, rest);
    }

    /** On a coarse lattice, so that models have points and faces in common and can share light. */
    private void addPoints() {
        int step = dice.of(80, 80, 80, 5, 400), reach = dice.of(1, 1, 2);
        add(points, vertices);
        for (int axis = 0; axis < 3; axis++) add(dice.ints(points, () -> step * dice.around(reach)));
        add(labels(points), dice.orNull(dice.shorts(points, dice::any)));
    }

    private void addFaces() {
        add(faces);
        for (int corner = 0; corner < 3; corner++) add(dice.shorts(faces, () -> dice.upTo(vertices - 1)));
        byte[] types = dice.bytes(faces, () -> dice.of(0, 0, 0, 1, 1, 2));
        byte[] priorities = dice.bytes(faces, () -> dice.upTo(11));
        byte[] transparencies = dice.bytes(faces, () -> dice.of(0, 0, 0, 255, dice.upTo(255), dice.upTo(255)));
        byte[] mappingIndices = dice.bytes(faces, () -> dice.between(-1, mappings - 1));
        short[] textures = dice.shorts(faces, () -> dice.oneIn(3) ? -1 : dice.texture());
        add(dice.orNull(types), dice.orNull(priorities), dice.orNull(transparencies), dice.orNull(mappingIndices));
        add(dice.shorts(faces, dice::hsl), dice.orNull(textures), labels(faces), (byte) dice.between(-1, 11));
        add(dice.orNull(dice.shorts(faces, dice::any)));
    }

    /** A planar mapping has three points where the others have an axis. */
    private void addMappings() {
        byte[] types = dice.bytes(mappings, () -> dice.upTo(3));
        add(mappings, types);
        for (int i = 0; i < 3; i++) {
            short[] values = new short[mappings];
            for (int m = 0; m < mappings; m++) values[m] = (short) (types[m] == 0 ? point() : dice.around(32767));
            add(values);
        }
        for (int i = 0; i < 3; i++) add(dice.ints(mappings, () -> dice.of(0, 1024, 100, dice.around(2000))));
        add(dice.bytes(mappings, dice::any), dice.bytes(mappings, () -> dice.upTo(3)));
        for (int i = 0; i < 3; i++) add(dice.ints(mappings, () -> dice.around(256)));
    }

    private void addReferences() {
        int triangles = dice.upTo(2), singles = dice.upTo(2);
        add(triangles + singles == 0 ? null : dice.ints(3 * triangles + singles, this::point), triangles, singles);
    }

    /** Seven ints for each, then a label for each. */
    private int[] attachments() {
        int count = dice.upTo(4);
        int[] all = dice.ints(8 * count, this::label);
        for (int i = 0; i < count; i++) {
            int texture = dice.oneIn(4) ? -1 : dice.texture();
            int[] record = {dice.upTo(faces - 1), dice.upTo(150), dice.upTo(150), texture, dice.preblend(),
                    dice.blend(), dice.upTo(1)};
            System.arraycopy(record, 0, all, 7 * i, 7);
        }
        return all;
    }

    private int point() {
        return dice.upTo(points - 1);
    }

    private int label() {
        return dice.between(-1, LABELS - 1);
    }

    private int[] labels(int count) {
        return dice.oneIn(6) ? null : dice.ints(count, this::label);
    }
}
