/**
 * A model: a triangle mesh, lit once at its first draw. Its function mask says what may still be done to it; an edit
 * without its bits raises {@code IllegalStateException} and changes nothing.
 *
 * <pre>
 * 0x1, 0x2, 0x4  changes along x, y, z      0x200           animation of normals
 * 0x8            turns with the normals     0x400           animation of attachments
 * 0x10           mirroring                  0x1000, 0x2000  a copy lights itself
 * 0x20           animation of vertices      0x4000, 0x8000  recolouring, retexturing
 * 0x80           animation of colours       0x10000         shared light
 * 0x100          animation of transparency  0x40000         shadows
 * </pre>
 *
 * Angles have 16384 units to a turn. Colours are 16-bit HSL. The y axis points down.
 */
public class p {
    long nativeid;

    /** Creates an empty model, to serve as the copy or the spare of {@link #j}. */
    public native void BA(h context);

    /**
     * Builds the model. Hidden faces, and those whose texture is hidden, are left out unless an attachment sits on
     * them. Labels run from 0 to 255, and a negative one is none. The optional arrays may be null.
     *
     * @param vertexcount how many of the points, from the first, the faces may use
     * @param vertexlabels optional, by point
     * @param vertexbits optional, by point: for {@link #va}
     * @param facecount at most 16768
     * @param facetype optional: 0 smooth, 1 flat, 2 hidden
     * @param facepriority optional: 0 to 11
     * @param facetransparency optional: 0 opaque to 255 invisible
     * @param facemapping optional: -1 gives the corners the texture coordinates (0, 1), (1, 1) and (0, 0)
     * @param facetextures optional: -1 for none
     * @param facelabels optional
     * @param priority stands in for {@code facepriority} when models are drawn as one; -1 for none
     * @param facebits optional: for {@link #va}
     * @param mappingtype 0 planar, 1 cylindrical, 2 cube, 3 spherical; each array that follows need only reach the last
     *     mapping that uses it
     * @param mappingp with {@code mappingm} and {@code mappingn}: for a planar mapping, the points at (0, 0), (1, 0)
     *         and
     *     (0, 1); for the others, their axis: its direction in x, its y as a cosine times 32767, its direction in z
     * @param mappingturn about the axis, 256 units to a turn
     * @param mappingorientation quarter turns of the texture, 0 to 3
     * @param mappingoffset0 with the next two: in 256ths of the texture; only a cube uses all three
     * @param refindices optional: three points for each reference triangle, then the single reference points
     * @param flags 0x10: lit by point lights too; 0x40: without the textures that have texel alpha
     * @param brightness scales each face's lightness; 128 changes nothing
     * @param contrast divides the light's effect
     * @param attachments optional: for each the face, half width, half height, texture, preblend, blend and whether it
     *     replaces its face; then a label for each
     */
    public native void Y(h context, ba pool, int pointcount, int vertexcount, int[] x, int[] y, int[] z,
            int[] vertexlabels, short[] vertexbits, int facecount, short[] facea, short[] faceb, short[] facec,
            byte[] facetype, byte[] facepriority, byte[] facetransparency, byte[] facemapping, short[] facecolours,
            short[] facetextures, int[] facelabels, byte priority, short[] facebits, int mappingcount,
            byte[] mappingtype, short[] mappingp, short[] mappingm, short[] mappingn, int[] mappingscale0,
            int[] mappingscale1, int[] mappingscale2, byte[] mappingturn, byte[] mappingorientation,
            int[] mappingoffset0, int[] mappingoffset1, int[] mappingoffset2, int[] refindices, int reftrianglecount,
            int refpointcount, int functionmask, int flags, int brightness, int contrast, int[] attachments);

    /** Destroys the model. Its copies live on. */
    public native void ya();

    /**
     * Makes {@code copy} a working copy under a narrower mask. It shares what that mask can't change, and borrows
     * buffers for the rest from {@code spare}, until the spare's next use.
     *
     * @param reserve leaves room in a new buffer of face types, for larger models
     * @param prepare first builds the normals and lit colours that the copy is to share
     */
    public native void j(p copy, p spare, int functionmask, boolean reserve, boolean prepare);

    /** The function mask. */
    public native int n();

    /** Narrows the function mask. Dropping shared light shows the hidden faces, and lights the model again. */
    public native void u(int functionmask);

    /** Begins an animation: puts its origin at 0 and answers true, if the model has vertex labels. */
    public native boolean FA();

    /**
     * One step of an animation, for whatever has one of the labels.
     *
     * <pre>
     * 0  origin = the vertices' mean + (a, b, c)      5   transparency + 8a
     * 1  move by (a, b, c)                            7   hue + a, saturation + b, lightness + c
     * 2  turn about the origin, round x, y and z      8   attachments move by (a, b)
     * 3  scale from the origin by (a, b, c) / 128     9   attachments turn by a
     *                                                 10  attachments scale by (a, b) / 128
     * </pre>
     *
     * @param order bit 0 turns about x, z, y in place of z, x, y
     * @param normals turns the normals too
     */
    public native void xa(int type, int[] labels, int a, int b, int c, int order, boolean normals);

    /**
     * As {@link #xa}, for the vertices and faces that have one of the bits, or have no bits at all.
     *
     * @param frame optional, the frame to move, turn or scale in, in 32768ths: its nine elements by rows, its
     *     translation, and the x and y of its pivot
     */
    public native void va(int type, int[] labels, int a, int b, int c, boolean normals, int bits, int[] frame);

    /** As {@link #xa}, for the whole model. */
    public native void K(int type, int a, int b, int c);

    /** Ends an animation: drops the bounds, and the lit colours if colours were animated. */
    public native void W();

    /** Gives the faces of one colour another. */
    public native void N(short oldcolour, short newcolour);

    /** Gives the faces of one texture another. */
    public native void YA(short oldtexture, short newtexture);

    /** Turns about x. The lit colours stay. */
    public native void WA(int angle);

    /** Turns about y. The lit colours stay. */
    public native void k(int angle);

    /** Turns about z. The lit colours stay. */
    public native void o(int angle);

    /** Turns about x, with the vertex normals. The bounds and the lit colours stay. */
    public native void T(int angle);

    /** Turns about y, with the normals; the model is lit again. */
    public native void ia(int angle);

    /** Turns about z, with the vertex normals. The bounds and the lit colours stay. */
    public native void TA(int angle);

    /** Moves. The bounds stay. */
    public native void ja(int dx, int dy, int dz);

    /** Scales by 128ths, rounding down to whole units. */
    public native void XA(int sx, int sy, int sz);

    /** Mirrors in z; each face keeps its front. */
    public native void sa();

    /**
     * Fits the model, standing at (x, y, z), to the ground. Nothing happens without a ground, or beyond its edge.
     *
     * @param mode 1 follows the ground, 2 lets down a skirt, 3 tilts, 4 hangs from {@code upper}, 5 stretches between
     *         both
     * @param shape for 2, the skirt's share of the height in 65536ths; for 3, from the low byte up, the footprint's x
     *         and
     *     z in fours and the greatest turns about x and z in sixty-fours, 0 for any
     */
    public native void ea(int mode, int shape, b ground, b upper, int x, int y, int z);

    /** The greatest distance of a vertex from the y axis. */
    public native int ra();

    /** The greatest distance of a vertex from the origin. */
    public native int ka();

    /** The least x. */
    public native int la();

    /** The greatest x. */
    public native int VA();

    /** The least y. */
    public native int b();

    /** The greatest y. */
    public native int E();

    /** The least z. */
    public native int X();

    /** The greatest z. */
    public native int C();

    /** Sets the brightness, for when the model is next lit. */
    public native void ZA(int brightness);

    /** The brightness. */
    public native int fa();

    /** Sets the contrast, for when the model is next lit. */
    public native void oa(int contrast);

    /** The contrast. */
    public native int Q();

    /** The model's shadow: in {@code reuse} if that is given and large enough, else a new one; null without faces. */
    public native ka ua(ka reuse);

    /**
     * The least and greatest screen x, screen y and depth of the vertices, from the clip's corner; null without any.
     *
     * @param divisor stands in for every depth; below 1 for perspective
     */
    public native int[] EA(sa placement, int divisor);
}
