import java.util.Arrays;

/** Fails the run when a draw changes a pixel outside the clip. Its own calls are no part of the stream. */
final class ClipGuard {
    private static final int LARGEST_TARGET = 1 << 16;

    /** The context that set its target or clip last: triangles go there, whichever context draws them. */
    private Peer aimed;

    /** Counts whatever may rightly change other pixels in the middle of a draw. */
    private int disturbances;

    static boolean hasTarget(Peer context) {
        return pixels(context, 0, 0) != null;
    }

    void clipSet(Peer context) {
        aimed = context;
    }

    void targetSet(Peer context) {
        // The clip is the whole of a new target. With none it is whatever it was.
        int[] whole = clipOf(context);
        context.width = Math.max(whole[2], 0);
        context.height = Math.max(whole[3], 0);
        aimed = context;
    }

    void disturb() {
        disturbances++;
    }

    /** Runs {@code draw}, a call with these arguments, and checks it even if it is refused half way. */
    void watch(Peer receiver, Object[] arguments, Runnable draw) {
        // Another context's draw may set that context's clip for a moment, and so take the triangles there.
        if (receiver.context != aimed || !isAimed(arguments)) aimed = null;
        if (!hasMargin()) {
            draw.run();
            return;
        }
        int[] before = pixels();
        int disturbed = disturbances;
        try {
            draw.run();
        } finally {
            if (before != null && disturbances == disturbed) compare(before, pixels(), clipOf(aimed));
        }
    }

    private boolean isAimed(Object[] arguments) {
        for (Object argument : arguments) {
            if (argument instanceof Peer peer && peer.context != null && peer.context != aimed) return false;
            if (argument instanceof Object[] list && !isAimed(list)) return false;
        }
        return true;
    }

    private boolean hasMargin() {
        return aimed != null && aimed.state == Peer.State.ALIVE && (long) aimed.width * aimed.height <= LARGEST_TARGET
                && !Arrays.equals(clipOf(aimed), new int[] {0, 0, aimed.width, aimed.height});
    }

    private void compare(int[] before, int[] after, int[] clip) {
        for (int i = 0; i < before.length; i++) {
            if (before[i] == after[i]) continue;
            int x = i % aimed.width, y = i / aimed.width;
            if (x < clip[0] || y < clip[1] || x >= clip[2] || y >= clip[3]) {
                Fuzzer.fail("The pixel (" + x + ", " + y + ") changed outside the clip " + Arrays.toString(clip));
            }
        }
    }

    private int[] pixels() {
        return pixels(aimed, aimed.width, aimed.height);
    }

    /** Null when the context has no target. */
    private static int[] pixels(Peer context, int width, int height) {
        try {
            return ((h) context.object).IA(0, 0, width, height);
        } catch (IllegalStateException noTarget) {
            return null;
        }
    }

    private static int[] clipOf(Peer context) {
        int[] clip = new int[4];
        ((h) context.object).u(clip);
        return clip;
    }
}
