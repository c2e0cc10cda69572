import java.util.ArrayList;
import java.util.List;
import java.util.function.Function;
import java.util.function.ToIntFunction;
import java.util.stream.IntStream;

/**
 * Assembles the arguments of {@code p.Y}. An optional array is passed only when some point or face sets its value.
 *
 * <pre>
 * Mesh mesh = new Mesh();
 * mesh.face(mesh.point(0, 0, 0), mesh.point(0, 10, 0), mesh.point(10, 0, 0), colour).flat().texture(7);
 * p model = mesh.build(this);
 * </pre>
 *
 * With x to the right and y down, a face whose corners run anticlockwise faces the camera.
 */
final class Mesh {
    static final int X = 0x1, Y = 0x2, Z = 0x4, TURN_NORMALS = 0x8, MIRROR = 0x10, ANIMATE_VERTICES = 0x20;
    static final int ANIMATE_COLOURS = 0x80, ANIMATE_TRANSPARENCY = 0x100, ANIMATE_NORMALS = 0x200;
    static final int ANIMATE_ATTACHMENTS = 0x400, RECOLOUR = 0x4000, RETEXTURE = 0x8000, SHARELIGHT = 0x10000;
    static final int GETSHADOW = 0x40000, EVERYTHING = 0x5f7bf;

    static final int POINT_LIT = 0x10, LOW_DETAIL = 0x40;
    static final int PLANAR = 0, CYLINDRICAL = 1, CUBE = 2, SPHERICAL = 3;

    static final class Point {
        int index, x, y, z;
        Integer label, bits;

        Point label(int value) {
            label = value;
            return this;
        }

        Point bits(int value) {
            bits = value;
            return this;
        }
    }

    static final class Face {
        int index, a, b, c, colour;
        Integer type, priority, transparency, mapping, texture, label, bits;

        Face flat() {
            type = 1;
            return this;
        }

        Face hidden() {
            type = 2;
            return this;
        }

        Face priority(int value) {
            priority = value;
            return this;
        }

        Face transparency(int value) {
            transparency = value;
            return this;
        }

        Face texture(int id) {
            texture = id;
            return this;
        }

        Face texture(int id, Mapping by) {
            mapping = by.index;
            return texture(id);
        }

        Face label(int value) {
            label = value;
            return this;
        }

        Face bits(int value) {
            bits = value;
            return this;
        }
    }

    static final class Mapping {
        int index, type, p, m, n, turn, orientation;
        int[] scales = new int[3], offsets = new int[3];
    }

    /** It starts out opaque, with its texture as it is, and drawn over its face. */
    static final class Attachment {
        int face, halfWidth, halfHeight, texture, preblend = 1, blend, label = -1;
        boolean replacesFace;
    }

    final List<Point> points = new ArrayList<>();
    final List<Face> faces = new ArrayList<>();
    final List<Mapping> mappings = new ArrayList<>();
    final List<Attachment> attachments = new ArrayList<>();

    /** How many of the last points are not vertices. */
    int extraPoints;

    int[] referenceIndices;
    int referenceTriangles, referencePoints;
    int functionMask = EVERYTHING, flags, priority = -1, brightness = 128, contrast = 768;

    static int hsl(int hue, int saturation, int lightness) {
        return hue << 10 | saturation << 7 | lightness;
    }

    Point point(int x, int y, int z) {
        Point point = new Point();
        point.index = points.size();
        point.x = x;
        point.y = y;
        point.z = z;
        points.add(point);
        return point;
    }

    Face face(Point a, Point b, Point c, int colour) {
        Face face = new Face();
        face.index = faces.size();
        face.a = a.index;
        face.b = b.index;
        face.c = c.index;
        face.colour = colour;
        faces.add(face);
        return face;
    }

    List<Face> quad(Point a, Point b, Point c, Point d, int colour) {
        return List.of(face(a, b, c, colour), face(a, c, d, colour));
    }

    /** A rectangle at depth z that faces the camera. */
    List<Face> rectangle(int left, int top, int right, int bottom, int z, int colour) {
        return quad(point(left, top, z), point(left, bottom, z), point(right, bottom, z), point(right, top, z), colour);
    }

    /** Eight points and twelve faces that face outward. */
    List<Face> box(int x0, int y0, int z0, int x1, int y1, int z1, int colour) {
        Point[] at = new Point[8];
        for (int i = 0; i < 8; i++) at[i] = point((i & 1) == 0 ? x0 : x1, (i & 2) == 0 ? y0 : y1, i < 4 ? z0 : z1);
        int[][] sides = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {4, 0, 1, 5}, {2, 6, 7, 3}};
        List<Face> added = new ArrayList<>();
        for (int[] side : sides) added.addAll(quad(at[side[0]], at[side[1]], at[side[2]], at[side[3]], colour));
        return added;
    }

    /** Puts the texture's (0, 0), (1, 0) and (0, 1) at three points. */
    Mapping planar(Point origin, Point alongU, Point alongV) {
        return mapping(PLANAR, origin.index, alongU.index, alongV.index);
    }

    /** A cylindrical, cube or spherical mapping about the y axis. */
    Mapping upright(int type, int scale0, int scale1, int scale2) {
        Mapping mapping = mapping(type, 0, 32767, 0);
        mapping.scales = new int[] {scale0, scale1, scale2};
        return mapping;
    }

    private Mapping mapping(int type, int p, int m, int n) {
        Mapping mapping = new Mapping();
        mapping.index = mappings.size();
        mapping.type = type;
        mapping.p = p;
        mapping.m = m;
        mapping.n = n;
        mappings.add(mapping);
        return mapping;
    }

    Attachment attach(Face face, int halfWidth, int halfHeight, int texture) {
        Attachment attachment = new Attachment();
        attachment.face = face.index;
        attachment.halfWidth = halfWidth;
        attachment.halfHeight = halfHeight;
        attachment.texture = texture;
        attachments.add(attachment);
        return attachment;
    }

    /** A model that lasts until the test ends. */
    p build(Fixture test) {
        p model = build(test.context, test.pool);
        test.afterwards(model::ya);
        return model;
    }

    p build(h context, ba pool) {
        p model = new p();
        model.Y(context, pool, points.size(), points.size() - extraPoints, each(points, at -> at.x),
                each(points, at -> at.y), each(points, at -> at.z), optional(points, at -> at.label, -1),
                shorts(optional(points, at -> at.bits, 0)), faces.size(), shorts(each(faces, f -> f.a)),
                shorts(each(faces, f -> f.b)), shorts(each(faces, f -> f.c)), bytes(optional(faces, f -> f.type, 0)),
                bytes(optional(faces, f -> f.priority, 0)), bytes(optional(faces, f -> f.transparency, 0)),
                bytes(optional(faces, f -> f.mapping, -1)), shorts(each(faces, f -> f.colour)),
                shorts(optional(faces, f -> f.texture, -1)), optional(faces, f -> f.label, -1), (byte) priority,
                shorts(optional(faces, f -> f.bits, 0)), mappings.size(), bytes(each(mappings, m -> m.type)),
                shorts(each(mappings, m -> m.p)), shorts(each(mappings, m -> m.m)), shorts(each(mappings, m -> m.n)),
                each(mappings, m -> m.scales[0]), each(mappings, m -> m.scales[1]), each(mappings, m -> m.scales[2]),
                bytes(each(mappings, m -> m.turn)), bytes(each(mappings, m -> m.orientation)),
                each(mappings, m -> m.offsets[0]), each(mappings, m -> m.offsets[1]), each(mappings, m -> m.offsets[2]),
                referenceIndices, referenceTriangles, referencePoints, functionMask, flags, brightness, contrast,
                attachmentRecords());
        return model;
    }

    private int[] attachmentRecords() {
        if (attachments.isEmpty()) return null;
        IntStream records = attachments.stream().flatMapToInt(a
                -> IntStream.of(
                        a.face, a.halfWidth, a.halfHeight, a.texture, a.preblend, a.blend, a.replacesFace ? 1 : 0));
        return IntStream.concat(records, attachments.stream().mapToInt(a -> a.label)).toArray();
    }

    private static <T> int[] each(List<T> items, ToIntFunction<T> value) {
        return items.stream().mapToInt(value).toArray();
    }

    private static <T> int[] optional(List<T> items, Function<T, Integer> value, int unset) {
        if (items.stream().allMatch(item -> value.apply(item) == null)) return null;
        return each(items, item -> value.apply(item) == null ? unset : value.apply(item));
    }

    private static short[] shorts(int[] values) {
        if (values == null) return null;
        short[] narrowed = new short[values.length];
        for (int i = 0; i < values.length; i++) narrowed[i] = (short) values[i];
        return narrowed;
    }

    private static byte[] bytes(int[] values) {
        if (values == null) return null;
        byte[] narrowed = new byte[values.length];
        for (int i = 0; i < values.length; i++) narrowed[i] = (byte) values[i];
        return narrowed;
    }
}
