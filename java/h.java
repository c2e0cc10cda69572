/**
 * The rendering context: the target and its clip, the camera, light and fog, the texture cache and the 2D primitives.
 * A client extends it to answer the four callbacks. Colours are 0xAARRGGBB.
 */
public class h {
    long nativeid;

    /** Called for a texture's properties: supply them with {@link #l} and return true. */
    protected boolean EA(short id) {
        return false;
    }

    /** Called for a texture's pixels: supply them with {@link #f} and return true. */
    protected boolean MA(short id) {
        return false;
    }

    /** Called before a pool grows: the chance to destroy objects that can be made again. */
    protected void ZA() {}

    /** Called for an unbound {@code ka}, to which a new shadow will be bound. */
    protected Object A() {
        return null;
    }

    /** Creates the context, with a texture cache unless {@code lock} is null. */
    public native void B(Object lock, int ignored0, int ignored1);

    /** Destroys the context. Objects that were made with it should go first. */
    public native void ya();

    /** Locks the context for good: most sprite drawing raises IllegalStateException afterwards. */
    public native void I();

    /** Checks that {@code pool} is one, and does nothing else. */
    public native void Y(ba pool);

    /** Does nothing. */
    public native void D(int ignored0, int ignored1, int ignored2, int ignored3, int ignored4);

    /** Returns the number of triangles that all contexts have drawn since the last call. */
    public native int xa();

    /** Returns the number of models that all contexts have drawn since the last call. */
    public native int g();

    /** Returns the number of bytes in use in all pools. */
    public native int FA();

    /** Makes a 24-bit sprite's stored block the target, and resets the clip and the projection's centre. */
    public native void wa(n target);

    /** Makes a 32-bit sprite's stored block the target, and resets the clip and the projection's centre. */
    public native void AA(k target);

    /** Makes the canvas's backbuffer the target, and resets the clip; with null, there is no target. */
    public native void P(la canvas);

    /** Sets the clip to the whole target. */
    public native void va();

    /** Sets the clip, within the target; right and bottom are exclusive. */
    public native void pa(int left, int top, int right, int bottom);

    /** Narrows the clip to what it shares with this rectangle. */
    public native void Z(int left, int top, int right, int bottom);

    /** Writes the clip into {@code out} as {left, top, right, bottom}. */
    public native void u(int[] out);

    /** Returns a rectangle of the target's pixels, whatever the clip. */
    public native int[] IA(int x, int y, int w, int h);

    /** Copies rows that lie {@code scansize} apart into a rectangle of the target, whatever the clip. */
    public native void BA(int x, int y, int w, int h, int[] pixels, int offset, int scansize);

    /** Fills the clip with {@code colour}, as it is. */
    public native void M(int colour);

    /** Fills a rectangle. Here and below, {@code blend} is 0 to replace, 1 to blend by the colour's alpha, 2 to add. */
    public native void NA(int x, int y, int w, int h, int colour, int blend);

    /** Draws {@code length} pixels rightward. */
    public native void U(int x, int y, int length, int colour, int blend);

    /** Draws {@code length} pixels downward. */
    public native void da(int x, int y, int length, int colour, int blend);

    /** Draws a line, with both its ends. */
    public native void K(int x0, int y0, int x1, int y1, int colour, int blend);

    /** Draws what lies of a line within {@code mask}, which is placed at (mx, my). */
    public native void ta(int x0, int y0, int x1, int y1, int colour, int blend, ca mask, int mx, int my);

    /** Fills a circle. */
    public native void O(int cx, int cy, int radius, int colour, int blend);

    /** Fills {@code mask}, placed at (x, y), with {@code colour} as it is. */
    public native void j(int colour, ca mask, int x, int y);

    /**
     * Scales rows of {@code imagewidth} bytes onto a rectangle: zeros in {@code colour0}, others in {@code colour1}.
     */
    public native void aa(
            int x, int y, int w, int h, int colour0, int colour1, byte[] image, int imagewidth, int blend);

    /** Sets the camera. The matrix is not copied: later changes to it count. */
    public native void m(sa camera);

    /** Sets the range of depths that is drawn; 50 to 3500 at first. */
    public native void JA(int near, int far);

    /** Returns the near depth. */
    public native int d();

    /** Returns the far depth. */
    public native int W();

    /** Keeps {@code value} for {@link #w} and {@link #la}. */
    public native void o(float ignored, float value);

    /** Returns the value given to {@link #o}. */
    public native float w();

    /** Returns the value given to {@link #o}. */
    public native float la();

    /** Sets the projection: screen x = centrex + scalex * x / z. Setting a target moves the centre to its middle. */
    public native void GA(int centrex, int centrey, int scalex, int scaley);

    /** Returns {centrex, centrey, scalex, scaley}. */
    public native int[] n();

    /**
     * Sets the directional light: its colour, its share on surfaces that face along it and against it, its direction.
     */
    public native void XA(int colour, float litshare, float unlitshare, float x, float y, float z);

    /** Sets the ambient share of the light. */
    public native void ua(float ambient);

    /** Sets up to four point lights: x, y, z, radius and colour of each in {@code lights}, and strengths up to 1. */
    public native void VA(int count, int[] lights, float[] strengths);

    /** Sets the width of a shadow cell in world units, rounded down to a power of two; 8 at first. */
    public native void na(int cellsize);

    /** Sets the fog colour. Distance fog, over the last 255 units of depth, is off if {@code fogmode} is negative. */
    public native void V(int colour, int fogmode, int ignored);

    /** Begins height fog, which thickens downward from the height {@code -start}, and remembers the old fog colour. */
    public native void fa(int start, int colour, int ignored0, int ignored1);

    /** Changes the height fog's start and the fog colour. */
    public native void ba(int start, int colour, int ignored0, int ignored1);

    /** Ends height fog, and puts the remembered fog colour back. */
    public native void S();

    /** Returns whether a point of the world lies within the depth range and the clip. */
    public native boolean R(int x, int y, int z);

    /** Projects a point of the world into {@code out} as {x, y} from the clip's corner; -1s if it can't be seen. */
    public native void ia(int x, int y, int z, int[] out);

    /** As {@link #ia}, with {@code divisor} in place of the depth; {@code out} gets {x, y, depth}. */
    public native void T(int x, int y, int z, int divisor, int[] out);

    /** Returns false if the segment between two points of the world surely can't be seen. */
    public native boolean SA(int x0, int y0, int z0, int x1, int y1, int z1);

    /**
     * Supplies a texture's properties.
     *
     * @param greyblend how far the colour of its faces is pulled toward grey, in 256ths
     * @param boost how much that colour is then brightened, in 256ths
     * @param solid it has no transparent texels
     * @param texelalpha if not solid: it blends by its texels' alpha; else texels of value 0 are holes
     * @param hidden model faces that have it are not drawn
     * @param speedu texels that it scrolls along u with each step of {@link #ja}; likewise {@code speedv}
     * @param kind 1, 2, 7, 8 and 9 are always drawn solid, 4 and 8 make ground translucent, 6 ignores point lights
     * @param mapcolour the 16-bit HSL colour that stands for it on the map
     * @param mode 0 to 2 modulate the face's colour, 3 adds it, 4 subtracts it
     * @param wrapu it repeats along u; likewise {@code wrapv}
     */
    public native void l(short id, int greyblend, int boost, boolean solid, boolean texelalpha, boolean hidden,
            int speedu, int speedv, int kind, int mapcolour, int mode, boolean wrapu, boolean wrapv);

    /** Supplies a texture's properties, as {@link #l}, and its 128 x 128 pixels, which are smoothed as they load. */
    public native void f(short id, int greyblend, int boost, boolean solid, boolean texelalpha, boolean hidden,
            int speedu, int speedv, int kind, int mapcolour, int mode, boolean wrapu, boolean wrapv, int[] pixels);

    /** Scrolls the textures that were drawn since the last call; a step is 20 units of {@code time}. */
    public native void ja(int time);
}
