import java.util.ArrayList;
import java.util.List;

/** Collects points and faces, and makes a model of them. Seen from outside, a face's corners run anticlockwise. */
final class Mesh {
    private static final int NONE = -1;
    private static final int LIT_BY_POINT_LIGHTS = 0x10;
    private static final int BRIGHTNESS = 128;
    private static final int CONTRAST = 900;

    // Rows of numbers, which become the native's arrays column by column.
    private final List<int[]> points = new ArrayList<>();
    private final List<int[]> faces = new ArrayList<>();
    private final List<int[]> mappings = new ArrayList<>();

    private int label = NONE;
    private int colour;
    private int texture = NONE;
    private int mapping = NONE;
    private int transparency;
    private boolean flat;

    /** The points from now on belong to a group that can be animated. */
    Mesh label(int label) {
        this.label = label;
        return this;
    }

    /** The look of the faces from now on; the texture may be null. */
    Mesh paint(int hsl, Texture texture) {
        colour = hsl;
        this.texture = texture == null ? NONE : texture.id();
        return this;
    }

    Mesh transparency(int transparency) {
        this.transparency = transparency;
        return this;
    }

    /** The faces from now on are each lit as a whole, for sharp edges. */
    Mesh flat() {
        flat = true;
        return this;
    }

    /** Lays the texture from one point to a second along its rows, and to a third along its columns. */
    void map(int origin, int alongU, int alongV) {
        mapping = mappings.size();
        mappings.add(new int[] {origin, alongU, alongV});
    }

    int point(double x, double y, double z) {
        points.add(new int[] {(int) Math.round(x), (int) Math.round(y), (int) Math.round(z), label});
        return points.size() - 1;
    }

    /** A convex polygon. */
    void face(int... corners) {
        for (int i = 2; i < corners.length; i++) {
            faces.add(new int[] {
                    corners[0], corners[i - 1], corners[i], flat ? 1 : 0, transparency, mapping, colour, texture});
        }
    }

    /** A shape that is round about the y axis. The outline is pairs of a radius and an altitude, from the foot up. */
    Mesh lathe(int sides, int... outline) {
        int first = points.size();
        for (int ring = 0; ring < outline.length; ring += 2) {
            for (int side = 0; side < sides; side++) {
                double angle = 2 * Math.PI * side / sides;
                point(outline[ring] * Math.cos(angle), -outline[ring + 1], outline[ring] * Math.sin(angle));
            }
        }
        for (int ring = first; ring + sides < points.size(); ring += sides) {
            for (int side = 0; side < sides; side++) {
                int here = ring + side;
                int next = ring + (side + 1) % sides;
                face(here, next, next + sides, here + sides);
            }
        }
        return this;
    }

    /** {@code functions} says what may be done to the model later; the fewer, the less memory it keeps. */
    p build(Session session, int functions) {
        int[] noScales = new int[mappings.size()];
        byte[] planar = new byte[mappings.size()];
        p model = new p();
        model.Y(session.context, session.pool,
                // points: x, y, z, label and selection bits
                points.size(), points.size(), ints(points, 0), ints(points, 1), ints(points, 2), ints(points, 3), null,
                // faces: corners, type, priority, transparency, mapping, colour, texture, label and selection bits
                faces.size(), shorts(faces, 0), shorts(faces, 1), shorts(faces, 2), bytes(faces, 3), null,
                bytes(faces, 4), bytes(faces, 5), shorts(faces, 6), shorts(faces, 7), null, (byte) NONE, null,
                // mappings: a planar one needs only its three points
                mappings.size(), planar, shorts(mappings, 0), shorts(mappings, 1), shorts(mappings, 2), noScales,
                noScales, noScales, planar, planar, noScales, noScales, noScales,
                // no reference points, and no attachments
                null, 0, 0, functions, LIT_BY_POINT_LIGHTS, BRIGHTNESS, CONTRAST, null);
        session.own(model::ya);
        return model;
    }

    private static int[] ints(List<int[]> rows, int column) {
        return rows.stream().mapToInt(row -> row[column]).toArray();
    }

    private static short[] shorts(List<int[]> rows, int column) {
        short[] values = new short[rows.size()];
        for (int i = 0; i < values.length; i++) values[i] = (short) rows.get(i)[column];
        return values;
    }

    private static byte[] bytes(List<int[]> rows, int column) {
        byte[] values = new byte[rows.size()];
        for (int i = 0; i < values.length; i++) values[i] = (byte) rows.get(i)[column];
        return values;
    }
}
