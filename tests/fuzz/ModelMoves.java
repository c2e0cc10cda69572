/** Models and their working copies, which share blocks with masters and spares in any pool. */
final class ModelMoves extends Moves {
    /** 1 in the fixed point of an animation's frame. */
    private static final int ONE = 32768;

    ModelMoves(Round round) {
        super(round);
        maker(10, Kind.MODEL, () -> create(Kind.MODEL, "Y", new Mesh(dice, context(), pool()).arguments()));
        maker(1, Kind.WORKING_COPY, () -> create(Kind.WORKING_COPY, "BA", context()));
        upheaval(14, this::copy);
        move(1, this::narrowFunctions);
        move(8, () -> call(model(), oneOf("ra", "ka", "la", "VA", "b", "E", "X", "C", "fa", "Q", "FA")));
        move(3, () -> call(model(), "W"));
        move(1, () -> call(model(), "ZA", dice.between(40, 200)));
        move(1, () -> call(model(), "oa", dice.between(300, 1500)));
        move(2, () -> call(model(), "N", (short) dice.hsl(), (short) dice.hsl()));
        move(3, () -> call(model(), "YA", (short) dice.texture(), (short) dice.of(-1, dice.texture(), dice.texture())));
        move(3, () -> call(model(), "EA", any(Kind.MATRIX), dice.of(-1, dice.between(1, 900))));

        move(8, () -> call(model(), oneOf("ia", "k", "WA", "T", "o", "TA"), dice.angle()));
        move(2, () -> call(model(), "ja", dice.around(40), dice.around(40), dice.around(40)));
        move(2, () -> call(model(), "XA", factor(), factor(), factor()));
        upheaval(2, () -> call(model(), "sa"));
        move(8, this::fitToGround);
        upheaval(20, this::animate);
    }

    private int factor() {
        return dice.of(128, dice.between(90, 170));
    }

    /** Any of the three may be the same model, and a copy may become a master. */
    private void copy() {
        Peer master = dice.oneIn(6) ? model() : any(Kind.MODEL);
        Peer copy = any(dice.oneIn(10) ? Kind.MODEL : Kind.WORKING_COPY);
        Peer spare = dice.oneIn(10) ? model() : any(Kind.WORKING_COPY);
        int functions = (int) call(master, "n") & dice.of(-1, -1, -1, dice.any(), dice.any() & dice.any());
        call(master, "j", copy, spare, functions, dice.flip(), dice.flip());
        copy.pool = master.pool;
    }

    private void narrowFunctions() {
        Peer model = model();
        call(model, "u", (int) call(model, "n") & (dice.any() | dice.any()));
    }

    private void fitToGround() {
        int mode = dice.between(1, 5), shape = mode == 3 ? dice.any() & 0xffff3f3f : dice.upTo(0x10000);
        call(model(), "ea", mode, shape, any(Kind.GRID), dice.orNull(any(Kind.GRID)), across(), level(), across());
    }

    private void animate() {
        int type = dice.of(0, 1, 2, 2, 3, 5, 7, 8, 9, 10);
        int a = amount(type), b = amount(type), c = amount(type);
        int[] labels = dice.ints(dice.upTo(3), () -> dice.upTo(Mesh.LABELS));
        if (dice.oneIn(3)) {
            call(model(), "K", type, a, b, c);
        } else if (dice.flip()) {
            call(model(), "xa", type, labels, a, b, c, dice.upTo(1), dice.flip());
        } else {
            call(model(), "va", type, labels, a, b, c, dice.flip(), dice.any(), dice.orNull(frame()));
        }
    }

    private int amount(int type) {
        if (type == 2 || type == 9) return dice.angle();
        return type == 3 || type == 10 ? factor() : dice.around(20);
    }

    private int[] frame() {
        int[] frame = dice.ints(14, () -> dice.around(ONE / 8));
        frame[0] = frame[4] = frame[8] = ONE;
        return frame;
    }
}
