/** A 3D affine transform. Angles have 16384 units to a turn, and wrap. */
public class sa {
    long nativeid;

    /** Creates the matrix, as the identity. */
    public native void f();

    /** Destroys the matrix. A context whose camera it was has no camera afterwards. */
    public native void ya();

    /** Becomes the identity. */
    public native void HA();

    /** Becomes a turn about x. */
    public native void YA(int angle);

    /** Becomes a turn about y. */
    public native void O(int angle);

    /** Becomes a turn about z. */
    public native void ma(int angle);

    /** Becomes a translation. */
    public native void R(int x, int y, int z);

    /** Turns about x after what it already does. */
    public native void na(int angle);

    /** Turns about y after what it already does. */
    public native void c(int angle);

    /** Turns about z after what it already does. */
    public native void P(int angle);

    /** Translates after what it already does. */
    public native void ZA(int x, int y, int z);

    /** Becomes a camera at (x, y, z) with the given pitch, yaw and roll. */
    public native void Q(int x, int y, int z, int ax, int ay, int az);

    /** Becomes a camera at the eye that looks at the point p; the vector u points along the screen's y. */
    public native void LA(int ex, int ey, int ez, int px, int py, int pz, int ux, int uy, int uz);

    /** Becomes {@code a} after {@code b}; either may be this matrix. */
    public native void s(sa a, sa b);

    /** Becomes a copy of {@code source}. */
    public native void ba(sa source);

    /** Transforms the point {x, y, z} in place, truncating. */
    public native void IA(int[] v);

    /** Transforms a point into {@code out}, truncating. */
    public native void ea(int x, int y, int z, int[] out);

    /** Undoes the transform of the point {x, y, z} in place; right while the matrix only turns and translates. */
    public native void X(int[] v);

    /** Transforms a direction into {@code out}: without the translation. */
    public native void E(int x, int y, int z, int[] out);
}
