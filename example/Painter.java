import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;

/** Draws things from the farthest to the nearest. The library sorts only the faces within one model. */
final class Painter {
    private static final class Thing {
        int x;
        int z;
        int reach;
        Runnable draw;
        double distance;
    }

    private final List<Thing> things = new ArrayList<>();

    void addGround(int x, int z, Runnable draw) {
        add(x, z, 0, draw);
    }

    /** What stands on the ground is drawn after all the tiles under its foot. */
    void addStanding(int x, int z, int footRadius, Runnable draw) {
        add(x, z, footRadius + Island.TILE, draw);
    }

    private void add(int x, int z, int reach, Runnable draw) {
        Thing thing = new Thing();
        thing.x = x;
        thing.z = z;
        thing.reach = reach;
        thing.draw = draw;
        things.add(thing);
    }

    void paint(Camera camera) {
        for (Thing thing : things) thing.distance = camera.distanceTo(thing.x, thing.z) - thing.reach;
        things.sort(Comparator.comparingDouble(thing -> - thing.distance));
        for (Thing thing : things) thing.draw.run();
    }
}
