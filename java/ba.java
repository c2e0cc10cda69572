/**
 * A memory pool, which holds the data of sprites, masks, fonts, models and ground. When it is full it compacts, then
 * calls {@link h#ZA()}, then grows.
 */
public class ba {
    long nativeid;

    /** Creates the pool with {@code size} bytes, taken as unsigned. */
    public native void ta(h context, int size);

    /** Destroys the pool. Objects that were made in it can only be destroyed afterwards. */
    public native void ya();

    /** Frees all the pool's memory for good. The pool and its objects can only be destroyed afterwards. */
    public native void ka();

    /** Does nothing. */
    public native void KA();
}
