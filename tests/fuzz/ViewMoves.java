/** The camera, projection, light and fog; and what can be seen through them. */
final class ViewMoves extends Moves {
    ViewMoves(Round round) {
        super(round);
        maker(1, Kind.CAMERA, () -> create(Kind.CAMERA, "f"));
        upheaval(20, this::lookAtScene);
        upheaval(1, () -> call(context(), "m", any(Kind.MATRIX)));
        upheaval(1, () -> call(context(), "JA", dice.upTo(100), dice.upTo(3000)));
        upheaval(1, () -> call(context(), "GA", x(), y(), dice.around(600), dice.around(600)));

        upheaval(4, this::setDirectionalLight);
        move(2, () -> call(context(), "ua", dice.real(0, 1.5f)));
        upheaval(4, this::setPointLights);
        upheaval(1, () -> call(context(), "na", dice.of(8, 8, 8, 4, 16, 32)));
        upheaval(4, () -> call(context(), "V", dice.colour(), dice.of(-1, 0, 1), IGNORED));
        upheaval(3, () -> call(context(), oneOf("fa", "ba"), -level(), dice.colour(), IGNORED, IGNORED));
        upheaval(3, () -> call(context(), "S"));

        move(1, () -> call(context(), "R", across(), level(), across()));
        move(1, () -> call(context(), "ia", across(), level(), across(), new int[2]));
        move(1, () -> call(context(), "T", across(), level(), across(), dice.between(1, 900), new int[3]));
        move(1, () -> call(context(), "SA", across(), level(), across(), across(), level(), across()));
    }

    /** From above, and from so near or far that the near plane or the fog often cuts through the scene. */
    private void lookAtScene() {
        Peer context = context(), camera = any(Kind.CAMERA);
        int distance = dice.between(60, 900), scale = dice.between(20, 90);
        call(camera, "R", -SCENE / 2, 0, -SCENE / 2);
        call(camera, "c", dice.angle());
        call(camera, "na", dice.between(300, 0x1000));
        call(camera, "ZA", 0, 0, distance);
        call(context, "m", camera);
        call(context, "JA", 50, dice.flip() ? 3500 : distance + dice.between(100, 500));
        call(context, "GA", context.width / 2, context.height / 2, scale, scale);
    }

    private void setDirectionalLight() {
        call(context(), "XA", dice.colour(), dice.real(0, 2), dice.real(0, 2), dice.real(-50, 50), dice.real(-90, -20),
                dice.real(-50, 50));
    }

    private void setPointLights() {
        int count = dice.upTo(4);
        int[] lights = new int[5 * count];
        for (int i = 0; i < count; i++) {
            int[] light = {across(), level(), across(), dice.upTo(SCENE), dice.colour()};
            System.arraycopy(light, 0, lights, 5 * i, 5);
        }
        call(context(), "VA", count, lights, dice.floats(count, 0, 1.2f));
    }
}
