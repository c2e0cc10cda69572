import java.util.ArrayDeque;
import java.util.Deque;

/** The context, pool and renderer that everything shares, and the list of what must be destroyed at the end. */
final class Session implements AutoCloseable {
    private static final int POOL_BYTES = 16 << 20;
    private static final int MOST_FACES = 5000;
    private static final int MOST_POINTS = 2500;

    /** The library asks for each texture when it first needs it, and again if it has dropped it since. */
    final h context = new h() {
        @Override
        protected boolean EA(short id) {
            Texture.withId(id).describeTo(this);
            return true;
        }

        @Override
        protected boolean MA(short id) {
            Texture.withId(id).loadInto(this);
            return true;
        }

        @Override
        protected Object A() {
            return new ka();
        }
    };

    final ba pool = new ba();
    final ma renderer = new ma();
    private final Deque<Runnable> destructors = new ArrayDeque<>();

    Session() {
        context.B(this, 0, 0); // any object but null asks for a texture cache
        pool.ta(context, POOL_BYTES);
        renderer.w(context, MOST_FACES, MOST_POINTS);
        own(renderer::ya);
    }

    /** The garbage collector frees no native object: each is destroyed by hand, the last made first. */
    void own(Runnable destructor) {
        destructors.push(destructor);
    }

    /** A new identity matrix. */
    sa matrix() {
        sa matrix = new sa();
        matrix.f();
        own(matrix::ya);
        return matrix;
    }

    /** A model without contents, to receive a copy. */
    p emptyModel() {
        p model = new p();
        model.BA(context);
        own(model::ya);
        return model;
    }

    @Override
    public void close() {
        destructors.forEach(Runnable::run);
        int leaked = context.FA();
        pool.ya();
        context.ya();
        if (leaked != 0) throw new IllegalStateException(leaked + " bytes were never freed");
    }
}
