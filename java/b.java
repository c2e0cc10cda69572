/**
 * A ground grid: square tiles over a field of heights, with their lights and shadows. x and z span the ground and y
 * points down; vertex (x, z) lies at (x * tilesize, z * tilesize), and is the first corner of tile (x, z).
 */
public class b {
    long nativeid;

    /**
     * Creates a grid of {@code width} by {@code height} empty tiles.
     *
     * @param heights the height of vertex (x, z) at [x][z]
     * @param shadingheights likewise: the heights whose slopes the light falls on
     * @param tilesize in world units; rounded down to a power of two
     * @param flags 0x8 lets water be translucent; 0x10 takes shadows, if a tile is 1 to 128 shadow cells wide; 0x20 is
     *     low detail: no shadows, and no textures that have texel alpha
     */
    public native void G(h context, ba pool, int width, int height, int[][] heights, int[][] shadingheights,
            int tilesize, int ignored, int flags);

    /** Destroys the grid with its tiles and lights. */
    public native void ya();

    /** Returns the height at a point of the world; 0 outside the grid, whose far edges count as outside. */
    public native int va(int x, int z);

    /** Returns the height of a vertex. */
    public native int I(int x, int z);

    /** Deepens a vertex' shade, from 0 (none) to 74 (black), for the tiles that are built afterwards. */
    public native void QA(int x, int z, int shade);

    /**
     * Builds tile (x, z) under the context's present light, in place of any that was there. Each array has an entry
     * for each corner, three to a triangle and 256 at most; a triangle's front runs anticlockwise on the map.
     *
     * @param lx the corner's x within the tile; likewise {@code lz}. If it is null or empty, nothing happens
     * @param yoffset added to the height that {@link #va} gives there; may be null
     * @param weight how deep the corner lies in the height fog; may be null
     * @param colour 16-bit HSL; a triangle with -1 at all three corners shows only on the map
     * @param mapcolour the same, for the map; may be null
     * @param textureid a triangle with -1 at any corner has no texture; else it blends those of its corners
     * @param texturescale world units from one repeat of the texture to the next, 0 for the tile's size; may be null
     * @param fogcolour what untextured corners are mixed with, by their weight
     * @param fogdepth the weight at which the fog is full. At 0 there is no mixing, but height fog hides the tile
     * @param castsshadow 1 if {@link #O} is to give a shadow; translucent and map-only tiles always give one
     */
    public native void JA(int x, int z, int[] lx, int[] yoffset, int[] lz, int[] weight, int[] colour, int[] mapcolour,
            int[] textureid, int[] texturescale, int fogcolour, int fogdepth, int ignored, int castsshadow);

    /** Frees the normals and shades. {@link #QA}, {@link #JA} and {@link #j} raise IllegalStateException afterwards. */
    public native void f();

    /** Returns the shadow of tile (x, z), or null; in {@code reuse}, if that is not null and is large enough. */
    public native ka O(int x, int z, ka reuse);

    /** Darkens the textured ground with the shadow, if not null, of something at a point of the world. */
    public native void SA(ka shadow, int x, int y, int z);

    /** Undoes {@link #SA} with the same arguments. */
    public native void U(ka shadow, int x, int y, int z);

    /**
     * Adds a light, which is dark until {@link #oa}. A grid takes 255 lights and a tile four; further ones are dropped.
     *
     * @param radius half a tile more than the light reaches
     * @param kinds for each tile within that reach along x and z, in the grid or not, in rows of z, what is lit of it:
     *     0 nothing, 1 all; 2 x &ge; z, 4 x &le; z; 3 x + z &le; 128, 5 x + z &ge; 128. Halves work only along the
     *     diagonal of the tile's first light
     */
    public native void j(int id, int x, int y, int z, int radius, int colour, int[] kinds);

    /** Sets the intensity of every light, from 0 to 1, in the order in which they were added. */
    public native void oa(float[] intensities);

    /** Removes the light with this id, if there is one. */
    public native void ma(int id);
}
