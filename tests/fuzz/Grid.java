import java.util.ArrayList;
import java.util.List;
import java.util.function.IntSupplier;

/** A ground grid, with what it takes to make valid calls on it. */
final class Grid extends Peer {
    final int tileSize;
    final List<Integer> lights = new ArrayList<>();

    Grid(int width, int height, int tileSize) {
        super(Kind.GRID);
        this.width = width;
        this.height = height;
        this.tileSize = tileSize;
    }

    int column(Dice dice) {
        return dice.upTo(width - 1);
    }

    int row(Dice dice) {
        return dice.upTo(height - 1);
    }

    /** The arguments that build a tile: triangles of every group, in any position to the diagonals. */
    Object[] tile(Dice dice, int x, int z) {
        int corners = 3 * (dice.oneIn(100) ? dice.upTo(85) : dice.between(1, 5));
        int[] xs = dice.ints(corners, () -> offset(dice)), zs = dice.ints(corners, () -> offset(dice));
        int[] lifts = dice.ints(corners, () -> dice.around(20)), weights = dice.ints(corners, () -> dice.upTo(300));
        int[] colours = byTriangle(dice, corners, () -> dice.oneIn(6) ? -1 : dice.hsl());
        int[] mapColours = byTriangle(dice, corners, () -> dice.oneIn(6) ? -1 : dice.hsl());
        int[] textures = byTriangle(dice, corners, () -> dice.oneIn(8) ? -1 : dice.texture());
        int[] scales = byTriangle(dice, corners, () -> dice.of(0, tileSize, tileSize, dice.between(16, 600)));
        int fogDepth = dice.of(0, dice.upTo(300));
        return new Object[] {x, z, xs, dice.orNull(lifts), zs, dice.orNull(weights), colours, dice.orNull(mapColours),
                textures, dice.orNull(scales), dice.colour(), fogDepth, Moves.IGNORED, dice.upTo(1)};
    }

    private int offset(Dice dice) {
        return dice.of(0, 0, tileSize, tileSize, tileSize / 2, dice.upTo(tileSize));
    }

    /** A value for each corner; half of the triangles have the same at all three. */
    private static int[] byTriangle(Dice dice, int corners, IntSupplier value) {
        int[] values = dice.ints(corners, value);
        for (int first = 0; first < corners; first += 3) {
            if (dice.flip()) values[first + 1] = values[first + 2] = values[first];
        }
        return values;
    }
}
