import java.awt.Canvas;
import java.awt.Dimension;
import java.awt.Frame;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.concurrent.locks.LockSupport;

/** Frames shown in a resizable window, 60 a second. AWT's own thread calls no native: it only sets a flag. */
final class Window implements Screen {
    private static final long NANOS_PER_FRAME = 1_000_000_000 / 60;

    private final h context;
    private final Canvas component = new Canvas();
    private final la backbuffer = new la();
    private final long opened = System.nanoTime();
    private Dimension size;
    private volatile boolean closed;

    Window(Session session, int width, int height) {
        context = session.context;
        size = new Dimension(width, height);
        component.setPreferredSize(size);
        component.setIgnoreRepaint(true);

        Frame frame = new Frame("Limner");
        frame.add(component);
        frame.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                closed = true;
            }
        });
        frame.pack();
        frame.setVisible(true);
        session.own(frame::dispose);

        backbuffer.ia(context, component, width, height);
        session.own(backbuffer::U);
    }

    @Override
    public boolean awaitFrame() {
        LockSupport.parkNanos(NANOS_PER_FRAME - (System.nanoTime() - opened) % NANOS_PER_FRAME);
        return !closed;
    }

    @Override
    public double seconds() {
        return (System.nanoTime() - opened) / 1e9;
    }

    @Override
    public void makeTarget() {
        Dimension now = component.getSize();
        if (!now.equals(size) && now.width > 0 && now.height > 0) {
            size = now;
            backbuffer.ZA(component, size.width, size.height);
        }
        context.P(backbuffer);
    }

    @Override
    public int width() {
        return size.width;
    }

    @Override
    public int height() {
        return size.height;
    }

    @Override
    public void show() {
        backbuffer.SA();
    }
}
