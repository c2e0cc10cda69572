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
}
