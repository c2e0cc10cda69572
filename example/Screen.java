/** Where the frames go. */
interface Screen {
    /** Returns when the next frame is due: false if no more are wanted. */
    boolean awaitFrame();

    /** The time that this frame shows. */
    double seconds();

    /** Points the context's drawing here. The size stays the same until the next call. */
    void makeTarget();

    int width();

    int height();

    void show();
}
