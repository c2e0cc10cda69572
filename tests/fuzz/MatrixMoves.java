/** Matrices, among them the cameras. */
final class MatrixMoves extends Moves {
    MatrixMoves(Round round) {
        super(round);
        maker(1, Kind.MATRIX, () -> create(Kind.MATRIX, "f"));
        move(1, () -> call(matrix(), "HA"));
        upheaval(4, () -> call(matrix(), oneOf("YA", "O", "ma", "na", "c", "P"), dice.angle()));
        upheaval(2, () -> call(matrix(), oneOf("R", "ZA"), across(), level(), across()));
        move(1, () -> call(matrix(), "Q", across(), level(), across(), dice.angle(), dice.angle(), dice.angle()));
        move(1, () -> call(matrix(), "LA", across(), level(), across(), across(), 0, across(), 0, 1, 0));
        move(1, () -> call(matrix(), "s", matrix(), matrix()));
        move(1, () -> call(matrix(), "ba", matrix()));
        move(1, () -> call(matrix(), oneOf("IA", "X"), dice.ints(3, this::across)));
        move(1, () -> call(matrix(), oneOf("ea", "E"), across(), level(), across(), new int[3]));
    }

    private Peer matrix() {
        return any(dice.oneIn(5) ? Kind.CAMERA : Kind.MATRIX);
    }
}
