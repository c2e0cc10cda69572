import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.function.IntPredicate;
import java.util.function.Supplier;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.function.Executable;

/** Gives each test a context and a pool that starts empty, and fails it if it leaves pool memory behind. */
abstract class Fixture {
    static {
        System.loadLibrary("limner");
    }

    /** A context whose callbacks the test answers. */
    static class Client extends h {
        IntPredicate onProperties = id -> false;
        IntPredicate onPixels = id -> false;
        Runnable onLowMemory = () -> {};
        Supplier<Object> onNewShadow = ka::new;

        @Override
        protected boolean EA(short id) {
            return onProperties.test(id);
        }

        @Override
        protected boolean MA(short id) {
            return onPixels.test(id);
        }

        @Override
        protected void ZA() {
            onLowMemory.run();
        }

        @Override
        protected Object A() {
            return onNewShadow.get();
        }
    }

    final Client context = new Client();
    final ba pool = new ba();
    private final Deque<Runnable> destructors = new ArrayDeque<>();

    @BeforeEach
    void createContextAndPool() {
        context.B(this, 0, 0);
        pool.ta(context, 0);
        context.xa();
        context.g();
    }

    @AfterEach
    void destroyEverything() {
        destructors.forEach(Runnable::run);
        int left = context.FA();
        pool.ya();
        context.ya();
        assertEquals(0, left, "bytes left in pools");
    }

    /** Runs {@code destructor} when the test ends, before those that were given earlier. */
    void afterwards(Runnable destructor) {
        destructors.push(destructor);
    }

    /** An identity matrix that lasts until the test ends. */
    sa matrix() {
        sa matrix = new sa();
        matrix.f();
        afterwards(matrix::ya);
        return matrix;
    }

    /** A black canvas without a component, which is the context's target and lasts until the test ends. */
    la canvas(int width, int height) {
        la canvas = new la();
        canvas.ia(context, null, width, height);
        afterwards(canvas::U);
        context.P(canvas);
        return canvas;
    }

    static void assertRaises(Class<? extends Throwable> type, String message, Executable call) {
        assertEquals(message, assertThrowsExactly(type, call).getMessage());
    }
}
