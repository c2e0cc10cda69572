import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.function.IntPredicate;

/** All that stands on the land, each thing in a free place at an altitude that suits it. */
final class Landscape {
    private final List<Turbine> turbines = new ArrayList<>();
    private final List<Campfire> fires = new ArrayList<>();
    private final List<Spot> taken = new ArrayList<>();
    private final Random random = new Random(7);
    private final Session session;
    private final b ground;
    private final Painter painter;
    private double seconds;

    private static final class Spot {
        int x;
        int z;
        int radius;

        boolean overlaps(Spot other) {
            return Math.hypot(x - other.x, z - other.z) < radius + other.radius;
        }
    }

    Landscape(Session session, b ground, Painter painter) {
        this.session = session;
        this.ground = ground;
        this.painter = painter;

        p master = Shapes.turbine().build(session, Turbine.FUNCTIONS);
        for (int i = 0; i < 9; i++) {
            Spot spot = freeSpot(340, altitude -> altitude > 170);
            Turbine turbine = new Turbine(session, master, ground, spot.x, spot.z, 1.2 + random.nextDouble());
            turbines.add(turbine);
            place(turbine.model(), spot, 30);
            spot.radius = 90;
        }
        for (int id = 0; id < 3; id++) {
            Spot spot = freeSpot(260, altitude -> altitude > 50 && altitude < 90);
            Campfire fire = new Campfire(session, ground, id, spot.x, spot.z);
            fires.add(fire);
            painter.addStanding(spot.x, spot.z, 0, () -> fire.draw(seconds));
        }
        scatter(Shapes.lighthouse(), 1, 110, 15, 30);
        scatter(Shapes.cottage(1), 7, 150, 50, 110);
        scatter(Shapes.cottage(38), 4, 150, 50, 110);
        scatter(Shapes.pine(22), 100, 55, 110, 280);
        scatter(Shapes.pine(19), 50, 55, 110, 280);
        scatter(Shapes.oak(16), 70, 65, 55, 150);
        scatter(Shapes.oak(8), 25, 65, 55, 200);
        scatter(Shapes.boulder(), 50, 45, 15, 900);
    }

    void animate(double seconds) {
        this.seconds = seconds;
        for (Turbine turbine : turbines) turbine.pose(seconds);

        float[] strengths = new float[fires.size()];
        int[] lights = new int[5 * fires.size()];
        for (int i = 0; i < strengths.length; i++) {
            strengths[i] = fires.get(i).strength(seconds);
            System.arraycopy(fires.get(i).pointLight(), 0, lights, 5 * i, 5);
        }
        ground.oa(strengths);
        session.context.VA(strengths.length, lights, strengths);
    }

    /** One model and one shadow serve all the places. */
    private void scatter(Mesh mesh, int count, int radius, int lowest, int highest) {
        p model = mesh.build(session, Modes.CASTS_SHADOW);
        ka shadow = model.ua(null);
        for (int i = 0; i < count; i++) {
            Spot spot = freeSpot(radius, altitude -> altitude >= lowest && altitude <= highest);
            ground.SA(shadow, spot.x, 0, spot.z);
            place(model, spot, radius / 2);
        }
        shadow.ya();
    }

    private void place(p model, Spot spot, int footRadius) {
        sa placement = session.matrix();
        placement.R(spot.x, ground.va(spot.x, spot.z), spot.z);
        painter.addStanding(spot.x, spot.z, footRadius, () -> session.renderer.fa(model, placement, null, 0));
    }

    private Spot freeSpot(int radius, IntPredicate suitsAltitude) {
        Spot spot = new Spot();
        spot.radius = radius;
        do {
            spot.x = random.nextInt(Island.SIZE);
            spot.z = random.nextInt(Island.SIZE);
        } while (!suitsAltitude.test(-ground.va(spot.x, spot.z)) || taken.stream().anyMatch(spot::overlaps));
        taken.add(spot);
        return spot;
    }
}
