import java.util.ArrayList;
import java.util.List;
import java.util.Random;

/**
 * The input of the 3D rows, as the C++ suite has it: a grid of cells, two triangles each, that covers the target
 * exactly and recedes toward its top, seen from the origin along z. A textured face shows half of one texture page,
 * so that a cell shows as many texels as a page has.
 *
 * <p>Each point lies a little nearer or farther along its line of sight than the sheet would have it, which moves it on
 * no pixel but tilts the faces round it: so the light varies across a smooth face, and its fill shows its gouraud
 * shading.
 */
final class Sheet {
    static final int FOCAL_LENGTH = 512, TEXTURE_SIDE = 128;
    private static final double NEAREST = 1000, FARTHEST = 3000, BUMPINESS = 0.25;

    final int columns, rows;

    /** Of each point, in camera space, in the whole units that a model takes. */
    final int[] x, y, z;

    /** Of each triangle. The first corner is the top left one of its cell, and the corners run anticlockwise. */
    final short[] a, b, c;

    /** Of each triangle: a 16-bit HSL colour for the library, and an opaque one for Java2D. */
    final short[] hsl;
    final int[] argb;

    Sheet(int columns, int rows) {
        this(columns, rows, 2 * columns * rows);

        // The depth moves by up to a quarter of a cell's width at that depth.
        Random random = new Random(3);
        double bump = BUMPINESS * Scatter.WIDTH / FOCAL_LENGTH / columns;
        for (int row = 0, point = 0; row <= rows; row++) {
            double down = (double) row / rows, depth = FARTHEST + (NEAREST - FARTHEST) * down;
            for (int column = 0; column <= columns; column++, point++) {
                double across = (double) column / columns, along = depth * (1 + bump * (2 * random.nextDouble() - 1));
                x[point] = (int) Math.round((across - 0.5) * Scatter.WIDTH * along / FOCAL_LENGTH);
                y[point] = (int) Math.round((down - 0.5) * Scatter.HEIGHT * along / FOCAL_LENGTH);
                z[point] = (int) Math.round(along);
            }
        }
        for (int face = 0; face < triangles(); face++) {
            hsl[face] = (short) (random.nextInt(64) << 10 | random.nextInt(8) << 7 | 30 + random.nextInt(70));
            argb[face] = random.nextInt() | 0xff000000;
        }
    }

    /** The columns from {@code first}, of the same points and faces as in {@code whole}. */
    private Sheet(Sheet whole, int first, int columns) {
        this(columns, whole.rows, 2 * columns * whole.rows);
        for (int row = 0, point = 0; row <= rows; row++) {
            for (int column = 0; column <= columns; column++, point++) {
                int from = row * (whole.columns + 1) + first + column;
                x[point] = whole.x[from];
                y[point] = whole.y[from];
                z[point] = whole.z[from];
            }
        }
        for (int row = 0, face = 0; row < rows; row++) {
            for (int cellface = 0; cellface < 2 * columns; cellface++, face++) {
                int from = 2 * (row * whole.columns + first) + cellface;
                hsl[face] = whole.hsl[from];
                argb[face] = whole.argb[from];
            }
        }
    }

    private Sheet(int columns, int rows, int triangles) {
        this.columns = columns;
        this.rows = rows;
        int points = (columns + 1) * (rows + 1);
        x = new int[points];
        y = new int[points];
        z = new int[points];
        a = new short[triangles];
        b = new short[triangles];
        c = new short[triangles];
        hsl = new short[triangles];
        argb = new int[triangles];
        for (int row = 0, face = 0; row < rows; row++) {
            for (int column = 0; column < columns; column++) {
                int corner = row * (columns + 1) + column, below = corner + columns + 1;
                corners(face++, corner, below, below + 1);
                corners(face++, corner, below + 1, corner + 1);
            }
        }
    }

    /** Side by side, strips of at most {@code most} columns that make up the sheet. */
    List<Sheet> strips(int most) {
        List<Sheet> strips = new ArrayList<>();
        for (int first = 0; first < columns; first += most) {
            strips.add(new Sheet(this, first, Math.min(most, columns - first)));
        }
        return strips;
    }

    /** The page: opaque random texels, a quarter of them black. */
    static int[] texels() {
        Random random = new Random(4);
        int[] texels = new int[TEXTURE_SIDE * TEXTURE_SIDE];
        for (int i = 0; i < texels.length; i++)
            texels[i] = 0xff000000 | (random.nextInt(4) == 0 ? 0 : random.nextInt());
        return texels;
    }

    int points() {
        return x.length;
    }

    int triangles() {
        return a.length;
    }

    /** Projects the points into {@code screenx} and {@code screeny}, as the library's camera does. */
    void project(double[] screenx, double[] screeny) {
        for (int i = 0; i < x.length; i++) {
            screenx[i] = Scatter.WIDTH / 2 + (double) FOCAL_LENGTH * x[i] / z[i];
            screeny[i] = Scatter.HEIGHT / 2 + (double) FOCAL_LENGTH * y[i] / z[i];
        }
    }

    private void corners(int face, int first, int second, int third) {
        a[face] = (short) first;
        b[face] = (short) second;
        c[face] = (short) third;
    }
}
