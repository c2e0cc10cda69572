import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Random;
import java.util.function.Function;
import javax.imageio.ImageIO;

/**
 * Times, from Java, the library's natives doing the work of the C++ suite's comparisons, beside Java2D doing the same
 * into a {@code BufferedImage}, and prints the ratios. It fails if a side does not do its work, or if the two sides
 * change different numbers of pixels; never because of a time.
 */
public class BesideJava2D {
    private static final int BACKGROUND = 0xff203040, TRANSLUCENT = 0x80c06020;
    private static final int[][] GRIDS = {{8, 4}, {32, 18}, {120, 68}};

    // As in the C++ suite: many short timings in random order, of which the best counts, since noise only ever adds.
    // The first rounds only warm the compiler up.
    private static final int WARMING_ROUNDS = 3, ROUNDS = 9;
    private static final long LEAST_NANOSECONDS = 10_000_000;

    // Edges and rounding differ between renderers.
    private static final double COVERAGE_TOLERANCE = 0.05;

    /** One side's pass over a row's input, and what it has measured. */
    private static final class Case {
        final String name;
        final Side side;
        final Runnable pass;
        final long pixels; // that one pass covers
        int changed; // by the first pass, on a clear target
        double best = Double.POSITIVE_INFINITY; // nanoseconds a pixel

        Case(String name, Side side, Runnable pass, long pixels) {
            this.name = name;
            this.side = side;
            this.pass = pass;
            this.pixels = pixels;
        }
    }

    /** One work, prepared on each side by the same call. */
    private static final class Row {
        final String work, peer;
        final Case ours, theirs; // theirs is null where Java2D has no way

        Row(String work, String peer, Case ours, Case theirs) {
            this.work = work;
            this.peer = peer;
            this.ours = ours;
            this.theirs = theirs;
        }
    }

    private final Side library, java2d;
    private final List<Row> rows = new ArrayList<>();

    private BesideJava2D(Side library, Side java2d) {
        this.library = library;
        this.java2d = java2d;
    }

    /** @param args {@code --once} to time each pass a single time; {@code --pictures FOLDER} to save each first one */
    public static void main(String[] args) throws IOException {
        List<String> options = Arrays.asList(args);
        boolean once = options.contains("--once");
        int pictures = options.indexOf("--pictures");
        File folder = pictures < 0 ? null : new File(args[pictures + 1]);

        System.loadLibrary("limner");
        System.out.printf(
                "%nJava %s, %s%n", System.getProperty("java.runtime.version"), System.getProperty("java.vm.name"));
        boolean sound;
        try (LibrarySide library = new LibrarySide()) {
            BesideJava2D all = new BesideJava2D(library, new Java2DSide());
            all.addsprites();
            all.addmeshes();
            for (Case each : all.cases()) firstpass(each, folder);
            all.time(once);
            all.print();
            sound = all.issound();
        }
        if (!sound) System.exit(1);
    }

    private void add(String work, String peer, Scatter places, Function<Side, Runnable> prepare) {
        add(work, peer, places.coverage(), prepare);
    }

    private void add(String work, String peer, long pixels, Function<Side, Runnable> prepare) {
        Runnable theirs = prepare.apply(java2d);
        rows.add(new Row(work, peer, new Case(work + ", library", library, prepare.apply(library), pixels),
                theirs == null ? null : new Case(work + ", Java2D", java2d, theirs, pixels)));
    }

    private void addsprites() {
        for (int side : new int[] {Scatter.SMALL, Scatter.LARGE}) {
            String size = ", " + side + " x " + side;
            Scatter.Pose plain = Scatter.Pose.PLAIN, enlarged = Scatter.Pose.ENLARGED, turned = Scatter.Pose.TURNED;
            Scatter squares = new Scatter(side, plain), scaled = new Scatter(side, enlarged),
                    slanted = new Scatter(side, turned);
            int[] random = Scatter.randomPixels(side), keyed = Scatter.keyedPixels(side);
            add("alpha rectangle" + size, "fillRect", squares, s -> s.rectangles(squares, side, TRANSLUCENT));
            add("32-bit alpha sprite" + size, "drawImage", squares, s -> s.alphaSprites(squares, random, side, plain));
            add("24-bit keyed sprite" + size, "drawImage, of pixels 0 or opaque", squares,
                    s -> s.keyedSprites(squares, keyed, side));
            add("additive sprite" + size, "none: no composite adds", squares,
                    s -> s.additiveSprites(squares, random, side));
            add("alpha sprite scaled by 1.5" + size, "drawImage to a rectangle, nearest", scaled,
                    s -> s.alphaSprites(scaled, random, side, enlarged));
            add("alpha sprite turned by 30 degrees" + size, "drawImage with a transform, nearest", slanted,
                    s -> s.alphaSprites(slanted, random, side, turned));
        }
    }

    private void addmeshes() {
        for (boolean textured : new boolean[] {false, true}) {
            for (int[] grid : GRIDS) {
                Sheet sheet = new Sheet(grid[0], grid[1]);
                add((textured ? "textured" : "gouraud") + " mesh, " + sheet.triangles() + " triangles",
                        textured ? "affine page through a clip" : "flat, fillPolygon",
                        (long) Scatter.WIDTH * Scatter.HEIGHT, s -> s.mesh(sheet, textured));
            }
        }
    }

    private List<Case> cases() {
        List<Case> cases = new ArrayList<>();
        for (Row row : rows) {
            cases.add(row.ours);
            if (row.theirs != null) cases.add(row.theirs);
        }
        return cases;
    }

    /** The first pass, on a clear target, warms the caches and shows what the work does. */
    private static void firstpass(Case each, File folder) throws IOException {
        each.side.clear(BACKGROUND);
        each.pass.run();
        int[] picture = each.side.picture();
        for (int pixel : picture) {
            if (((pixel ^ BACKGROUND) & 0xffffff) != 0) each.changed++;
        }
        if (folder == null) return;
        BufferedImage image = new BufferedImage(Scatter.WIDTH, Scatter.HEIGHT, BufferedImage.TYPE_INT_RGB);
        image.setRGB(0, 0, Scatter.WIDTH, Scatter.HEIGHT, picture, 0, Scatter.WIDTH);
        String name = each.name.replaceAll("[^A-Za-z0-9]+", "-").toLowerCase();
        ImageIO.write(image, "png", new File(folder, name + ".png"));
    }

    /** The cases take turns, in a new order each round, so that a busy spell hits both sides alike. */
    private void time(boolean once) {
        List<Case> order = cases();
        Random shuffling = new Random(5);
        for (int round = 0; round < (once ? 1 : WARMING_ROUNDS + ROUNDS); round++) {
            Collections.shuffle(order, shuffling);
            for (Case each : order) {
                double time = nanosecondsEach(each, once ? 0 : LEAST_NANOSECONDS);
                if (once || round >= WARMING_ROUNDS) each.best = Math.min(each.best, time);
            }
        }
    }

    /** Of a pixel, over as many passes as take at least {@code least} nanoseconds. */
    private static double nanosecondsEach(Case each, long least) {
        long start = System.nanoTime(), passes = 0, elapsed;
        do {
            each.pass.run();
            passes++;
            elapsed = System.nanoTime() - start;
        } while (elapsed < least);
        return (double) elapsed / (passes * each.pixels);
    }

    private void print() {
        System.out.println("\n| from Java | Java2D | Java2D, ns/pixel | library, ns/pixel | library's speed |");
        System.out.println("|---|---|--:|--:|--:|");
        for (Row row : rows) {
            String theirs = row.theirs == null ? "" : String.format("%6.3f", row.theirs.best);
            String speed = row.theirs == null ? "" : String.format("%5.2fx", row.theirs.best / row.ours.best);
            System.out.printf(
                    "| %-44s | %-36s | %6s | %6.3f | %6s |%n", row.work, row.peer, theirs, row.ours.best, speed);
        }
    }

    /** Whether every case drew something, and the two sides of each row about as much. Says why not. */
    private boolean issound() {
        boolean sound = true;
        for (Row row : rows) {
            for (Case each : new Case[] {row.ours, row.theirs}) {
                if (each == null || each.changed > 0) continue;
                System.err.printf("%s drew nothing%n", each.name);
                sound = false;
            }
            if (row.theirs == null || row.theirs.changed == 0) continue;
            double share = (double) row.ours.changed / row.theirs.changed;
            if (Math.abs(share - 1) <= COVERAGE_TOLERANCE) continue;
            System.err.printf("%s: the library changed %.2f times as many pixels as Java2D%n", row.work, share);
            sound = false;
        }
        return sound;
    }
}
