import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Scene renderers, and all that they draw. */
final class RendererMoves extends Moves {
    /** The faces and points that most renderers have room for. */
    static final int CAPACITY = 2000;

    private static final int PERSPECTIVE = -1, LONGEST_LIST = 4, MOST_SPRITES = 8191;

    RendererMoves(Round round) {
        super(round);
        round.population.setMaker(Kind.RENDERER, this::newRenderer);
        move(1, () -> seldom(4, this::newRenderer));
        move(1, () -> call(renderer(), oneOf("Y", "Z")));

        move(40, () -> draw(renderer(), "fa", model(), placement(), out(), IGNORED));
        move(8, () -> draw(renderer(), "d", model(), placement(), out(), divisor(), IGNORED));
        move(10, () -> drawWithContext("za", models(), placement(), out(), divisor(), IGNORED));
        move(10, () -> drawWithSprites("f", model()));
        move(6, () -> drawWithSprites("pa", models()));
        move(2, () -> call(renderer(), "n", model(), new int[Mesh.REFERENCE_INTS], placement()));
        move(5, () -> call(renderer(), "ua", model(), x(), y(), placement(), dice.flip()));
        move(6, () -> call(renderer(), "I", model(), model(), dice.of(0, 80), 0, dice.of(0, -80), IGNORED));

        move(20, this::drawTiles);
        move(4, this::drawMap);
        move(6, this::drawPointSprites);
        move(5, () -> drawWithContext("sa", x(), y(), x(), y(), dice.colour(), dice.upTo(12), IGNORED));
        move(6, this::drawTriangle);
    }

    private Peer renderer() {
        return any(Kind.RENDERER);
    }

    private Peer newRenderer() {
        return create(Kind.RENDERER, "w", context(), capacity(), capacity());
    }

    private int capacity() {
        return dice.oneIn(20) ? dice.upTo(30) : CAPACITY;
    }

    /** Mostly somewhere in view; else as the moves on matrices left it. */
    private Peer placement() {
        Peer matrix = any(Kind.MATRIX);
        if (dice.oneIn(4)) return matrix;
        call(matrix, "R", (across() + across()) / 2, level(), (across() + across()) / 2);
        return matrix;
    }

    private int[] out() {
        return dice.orNull(new int[6]);
    }

    private int divisor() {
        return dice.of(PERSPECTIVE, dice.between(100, 900));
    }

    private Object[] models() {
        Object[] models = new Object[dice.upTo(LONGEST_LIST)];
        for (int i = 0; i < models.length; i++) models[i] = dice.oneIn(8) ? null : model();
        return models;
    }

    /** For the natives that take a context first: mostly the renderer's own. */
    private void drawWithContext(String name, Object... rest) {
        Peer renderer = renderer();
        List<Object> arguments = new ArrayList<>();
        arguments.add(dice.oneIn(10) ? context() : renderer.context);
        Collections.addAll(arguments, rest);
        draw(renderer, name, arguments.toArray());
    }

    private void drawWithSprites(String name, Object models) {
        int count = spriteCount();
        drawWithContext(name, models, placement(), out(), IGNORED, points(count), dice.ints(count, dice::colour),
                sizes(count), textures(count), dice.bytes(count, () -> dice.upTo(11)), count,
                new int[LONGEST_LIST * Mesh.REFERENCE_INTS]);
    }

    private void drawPointSprites() {
        int count = spriteCount();
        drawWithContext("S", points(count), dice.ints(count, dice::colour), sizes(count), textures(count), count);
    }

    private int spriteCount() {
        return dice.oneIn(2000) ? MOST_SPRITES : dice.upTo(8);
    }

    /** In 20.12 fixed point. */
    private int[] points(int count) {
        int[] points = dice.ints(3 * count, () -> across() << 12);
        for (int y = 1; y < points.length; y += 3) points[y] = level() << 12;
        return points;
    }

    private int[] sizes(int count) {
        return dice.ints(count, () -> dice.upTo(20_000));
    }

    private short[] textures(int count) {
        return dice.shorts(count, () -> dice.oneIn(3) ? -1 : dice.texture());
    }

    private void drawTiles() {
        Grid grid = (Grid) any(Kind.GRID);
        for (int left = dice.between(1, 4); left > 0; left--) {
            draw(renderer(), "ka", grid, grid.column(dice), grid.row(dice));
        }
    }

    private void drawMap() {
        Grid grid = (Grid) any(Kind.GRID);
        int x0 = grid.column(dice), z0 = grid.row(dice);
        int x1 = dice.between(x0, grid.width), z1 = dice.between(z0, grid.height);
        boolean[][] visible = new boolean[x1 - x0][z1 - z0];
        for (boolean[] column : visible) {
            for (int z = 0; z < column.length; z++) column[z] = !dice.oneIn(4);
        }
        draw(renderer(), "J", grid, x(), y(), dice.upTo(20 << 8), x0, z0, x1, z1, visible);
    }

    private void drawTriangle() {
        float[] xs = dice.floats(3, -WIDTH, 2 * WIDTH), ys = dice.floats(3, -HEIGHT, 2 * HEIGHT);
        draw(renderer(), "X", xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], dice.colour(), dice.colour(), dice.colour());
    }
}
