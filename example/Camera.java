/** Circles the island, looking at its middle. */
final class Camera {
    private static final int RADIUS = 6000;
    private static final int ALTITUDE = 2300;
    private static final int NEAR = 200;
    private static final int FAR = 13500;
    private static final double PITCH = Math.toRadians(20);
    private static final double SECONDS_PER_TURN = 80;

    private final h context;
    private final sa view;
    private double heading;
    private int x;
    private int z;
    private int horizon;

    Camera(Session session) {
        context = session.context;
        view = session.matrix();
        context.m(view);
        context.JA(NEAR, FAR);
    }

    /** An angle in the library's units, 16384 to a turn. */
    static int angle(double radians) {
        return (int) Math.round(radians % (2 * Math.PI) * 8192 / Math.PI);
    }

    void move(int width, int height, double seconds) {
        int yaw = angle(2 * Math.PI * seconds / SECONDS_PER_TURN);
        heading = yaw * Math.PI / 8192;
        x = Island.CENTRE - (int) (RADIUS * Math.sin(heading));
        z = Island.CENTRE - (int) (RADIUS * Math.cos(heading));
        view.Q(x, -ALTITUDE, z, angle(-PITCH), yaw, 0);

        int scale = Math.max(width * 27 / 32, height * 3 / 2);
        context.GA(width / 2, height / 2, scale, scale);
        horizon = height / 2 + (int) (scale * (ALTITUDE / Math.cos(PITCH) / FAR - Math.tan(PITCH)));
    }

    /** In radians, from the z axis toward the x axis. */
    double heading() {
        return heading;
    }

    /** The row where the sea meets the far plane. */
    int horizon() {
        return horizon;
    }

    /** As the crow flies. */
    double distanceTo(int otherX, int otherZ) {
        double dx = otherX - x;
        double dz = otherZ - z;
        return Math.sqrt(dx * dx + dz * dz);
    }
}
