import java.lang.management.ManagementFactory;
import java.lang.management.ThreadMXBean;
import java.time.Duration;
import java.util.concurrent.locks.LockSupport;

/** Ends the run when one call takes seconds. It goes by processor time, so that a busy machine fails nothing. */
final class Watchdog extends Thread {
    private static final Duration MOST_WORK = Duration.ofSeconds(2), LONGEST_WAIT = Duration.ofSeconds(60);

    private final long watched = Thread.currentThread().getId();
    private final ThreadMXBean threads = ManagementFactory.getThreadMXBean();
    private volatile boolean fed;

    Watchdog() {
        setDaemon(true);
    }

    void feed() {
        fed = true;
    }

    @Override
    public void run() {
        while (true) {
            fed = false;
            long work = threads.getThreadCpuTime(watched), time = System.nanoTime();
            while (!fed) {
                if (threads.getThreadCpuTime(watched) - work > MOST_WORK.toNanos()) Fuzzer.fail("A call takes seconds");
                if (System.nanoTime() - time > LONGEST_WAIT.toNanos()) Fuzzer.fail("A call waits for ever");
                LockSupport.parkNanos(Duration.ofMillis(100).toNanos());
            }
        }
    }
}
