/** A model that moves: each frame, a working copy of the master is posed afresh, and its shadow follows. */
final class Turbine {
    static final int FUNCTIONS = Modes.ANIMATES | Modes.CASTS_SHADOW;

    private static final int SET_ORIGIN = 0;
    private static final int TURN = 2;
    private static final int[] ROTOR = {Shapes.ROTOR};

    private final p master;
    private final p copy;
    private final p spare; // lends the copy its buffers, so that posing takes no memory after the first time
    private final b ground;
    private final int x;
    private final int z;
    private final double radiansPerSecond;
    private ka shadow;

    Turbine(Session session, p master, b ground, int x, int z, double radiansPerSecond) {
        this.master = master;
        this.ground = ground;
        this.x = x;
        this.z = z;
        this.radiansPerSecond = radiansPerSecond;
        copy = session.emptyModel();
        spare = session.emptyModel();
        pose(0);
        session.own(() -> shadow.ya());
    }

    p model() {
        return copy;
    }

    void pose(double seconds) {
        master.j(copy, spare, FUNCTIONS, false, true);
        copy.xa(SET_ORIGIN, ROTOR, 0, 0, 0, 0, false);
        copy.xa(TURN, ROTOR, 0, 0, Camera.angle(radiansPerSecond * seconds), 0, false);
        copy.W(); // the bounds have changed

        // The old shadow is taken off before it is reused. One that is too small is left for us to destroy.
        ground.U(shadow, x, 0, z);
        ka cast = copy.ua(shadow);
        if (shadow != null && shadow != cast) shadow.ya();
        shadow = cast;
        ground.SA(shadow, x, 0, z);
    }
}
