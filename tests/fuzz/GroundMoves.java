/** Ground grids, their tiles and lights, and the shadows that fall on them. */
final class GroundMoves extends Moves {
    private static final int TRANSLUCENT = 0x8, SHADOWS = 0x10, LOW_DETAIL = 0x20;

    /** More than a grid holds. */
    private static final int FLOOD = 260;

    GroundMoves(Round round) {
        super(round);
        maker(1, Kind.GRID, this::newGrid);
        upheaval(10, this::buildTile);
        upheaval(1, () -> seldom(3, () -> call(grid(), "f")));
        move(2, () -> call(grid(), "va", across(), across()));
        move(3, this::touchVertex);

        upheaval(10, () -> addLight(grid()));
        move(1, () -> seldom(100, this::addTooManyLights));
        upheaval(4, this::removeLight);
        move(5, () -> setIntensities(grid()));

        maker(8, Kind.SHADOW, () -> castShadow(null));
        move(6, () -> castShadow(any(Kind.SHADOW)));
        upheaval(14, () -> call(grid(), oneOf("SA", "SA", "U"), any(Kind.SHADOW), across(), level(), across()));
    }

    private Grid grid() {
        return (Grid) any(Kind.GRID);
    }

    private Peer newGrid() {
        int width = dice.between(1, 6), height = dice.oneIn(4) ? dice.between(1, 6) : width;
        Grid grid = new Grid(width, height, dice.of(128, 128, 128, 128, 64, 256, 1 << dice.upTo(10)));
        int[][] heights = new int[width + 1][];
        for (int x = 0; x <= width; x++) heights[x] = dice.ints(height + 1, () -> dice.around(30));
        int flags = dice.of(0, TRANSLUCENT) | dice.of(0, LOW_DETAIL, SHADOWS, SHADOWS, SHADOWS, SHADOWS);
        round.population.create(
                grid, "G", context(), pool(), width, height, heights, heights, grid.tileSize, IGNORED, flags);

        for (int tile = 0; tile < width * height; tile++) {
            Object[] arguments = grid.tile(dice, tile / height, tile % height);
            if (!dice.oneIn(6)) Round.attempt(() -> call(grid, "JA", arguments));
        }
        return grid;
    }

    private void buildTile() {
        Grid grid = grid();
        call(grid, "JA", grid.tile(dice, grid.column(dice), grid.row(dice)));
    }

    private void touchVertex() {
        Grid grid = grid();
        int x = dice.upTo(grid.width), z = dice.upTo(grid.height);
        call(grid, "QA", x, z, dice.upTo(90));
        call(grid, "I", x, z);
    }

    private void addLight(Grid grid) {
        int id = dice.upTo(1000), reach = dice.between(1, 3);
        int x = dice.upTo(grid.width * grid.tileSize), z = dice.upTo(grid.height * grid.tileSize);
        int[] kinds = dice.ints((2 * reach + 1) * (2 * reach + 1), () -> dice.upTo(5));
        call(grid, "j", id, x, level(), z, reach * grid.tileSize, dice.colour(), kinds);
        grid.lights.add(id);
        if (dice.flip()) setIntensities(grid);
    }

    private void addTooManyLights() {
        Grid grid = grid();
        for (int i = 0; i < FLOOD; i++) Round.attempt(() -> addLight(grid));
    }

    private void removeLight() {
        Grid grid = grid();
        if (!grid.lights.isEmpty()) call(grid, "ma", grid.lights.remove(dice.upTo(grid.lights.size() - 1)));
    }

    /** With values to spare: a spoilt removal leaves a light that the list has lost. */
    private void setIntensities(Grid grid) {
        call(grid, "oa", dice.floats(grid.lights.size() + dice.of(0, 10), 0, 1.2f));
    }

    /** Of a model or a tile. The library may draw it into {@code reuse}, or ask the client for an object. */
    private Peer castShadow(Peer reuse) {
        Peer caster = dice.flip() ? model() : grid();
        Object cast = caster instanceof Grid grid ? call(grid, "O", grid.column(dice), grid.row(dice), reuse)
                                                  : call(caster, "ua", reuse);
        if (cast == null) throw new Refusal();
        if (reuse != null && cast == reuse.object) return reuse;

        Peer shadow = new Peer(Kind.SHADOW, cast);
        shadow.pool = caster.pool;
        return round.population.adopt(shadow);
    }
}
