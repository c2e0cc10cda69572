/**
 * A shadow: the ground cells that the silhouette of a model or a tile covers. The library binds each new one to an
 * object that it gets from {@link h#A}.
 */
public class ka {
    long nativeid;

    /** Destroys the shadow. Where it has been stamped on a grid, it stays. */
    public native void ya();
}
