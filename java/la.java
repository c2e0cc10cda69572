import java.awt.Component;

/**
 * A canvas: a backbuffer to draw into ({@link h#P}), and the heavyweight AWT component that shows it. Only a flip needs
 * the component and a display; it raises RuntimeException when it can't reach the component's window.
 */
public class la {
    long nativeid;

    /** Creates the canvas. It does not keep {@code component} alive. */
    public native void ia(h context, Component component, int width, int height);

    /** Destroys the canvas. A context that drew into it has no target afterwards. */
    public native void U();

    /** Replaces the component and the backbuffer. A context that drew into the old one has no target afterwards. */
    public native void ZA(Component component, int width, int height);

    /** Shows the whole backbuffer. */
    public native void SA();

    /** Shows a rectangle of the backbuffer, at the same place in the component. */
    public native void xa(int x, int y, int w, int h);
}
