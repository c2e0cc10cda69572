/** The meshes of the scene. Each stands on its origin, and reaches a little below it for sloping ground. */
final class Shapes {
    /** The label of a turbine's blades. */
    static final int ROTOR = 0;

    private static final int BARK = Colours.hsl(5, 3, 22);
    private static final int PAINT = Colours.hsl(36, 0, 104);
    private static final int HUB_ALTITUDE = 720;

    static Mesh pine(int hue) {
        Mesh mesh = new Mesh().paint(BARK, null).lathe(4, 10, -10, 8, 45);
        return mesh.paint(Colours.hsl(hue, 4, 22), Texture.LEAVES)
                .lathe(7, 62, 40, 24, 110)
                .lathe(7, 46, 105, 16, 165)
                .lathe(7, 32, 160, 0, 230);
    }

    static Mesh oak(int hue) {
        Mesh mesh = new Mesh().paint(BARK, null).lathe(4, 12, -10, 9, 55);
        return mesh.paint(Colours.hsl(hue, 5, 34), Texture.LEAVES).lathe(7, 10, 45, 56, 65, 68, 105, 46, 148, 0, 165);
    }

    static Mesh boulder() {
        return new Mesh().flat().paint(Colours.hsl(6, 0, 90), Texture.ROCK).lathe(5, 46, -10, 40, 25, 18, 48, 0, 52);
    }

    static Mesh lighthouse() {
        int red = Colours.hsl(0, 6, 48);
        Mesh mesh = new Mesh();
        for (int band = 0; band < 5; band++) {
            mesh.paint(band % 2 == 0 ? PAINT : red, null)
                    .lathe(10, 66 - 5 * band, 80 * band - 10, 61 - 5 * band, 80 * band + 70);
        }
        mesh.paint(Colours.hsl(38, 1, 20), null).lathe(10, 41, 390, 58, 400, 30, 404);
        mesh.paint(Colours.hsl(9, 7, 96), null).lathe(10, 30, 404, 30, 450);
        return mesh.paint(red, null).lathe(10, 44, 450, 0, 495);
    }

    static Mesh cottage(int roofHue) {
        Mesh mesh = new Mesh().flat();
        int[][] plan = {{-95, -60}, {95, -60}, {95, 60}, {-95, 60}};
        int[] feet = new int[4];
        int[] eaves = new int[4];
        for (int i = 0; i < 4; i++) {
            feet[i] = mesh.point(plan[i][0], 20, plan[i][1]);
            eaves[i] = mesh.point(plan[i][0], -90, plan[i][1]);
        }
        int[] ridge = {mesh.point(-95, -155, 0), mesh.point(95, -155, 0)};

        mesh.paint(PAINT, Texture.WALL);
        for (int i = 0; i < 4; i++) panel(mesh, feet[i], feet[(i + 1) % 4], eaves[(i + 1) % 4], eaves[i]);
        mesh.paint(Colours.hsl(roofHue, 5, 44), Texture.ROOF);
        panel(mesh, eaves[0], eaves[1], ridge[1], ridge[0]);
        panel(mesh, eaves[2], eaves[3], ridge[0], ridge[1]);
        mesh.paint(PAINT, null);
        mesh.face(eaves[1], eaves[2], ridge[1]);
        mesh.face(eaves[3], eaves[0], ridge[0]);
        return mesh;
    }

    /** Its rotor turns about the z axis. */
    static Mesh turbine() {
        Mesh mesh = new Mesh().paint(PAINT, null).lathe(8, 28, -10, 24, 240, 19, 480, 14, HUB_ALTITUDE - 15);
        spindle(mesh, mesh.point(0, -HUB_ALTITUDE, 85), mesh.point(0, -HUB_ALTITUDE, -70),
                mesh.point(28, -HUB_ALTITUDE, -10), mesh.point(0, 28 - HUB_ALTITUDE, -10),
                mesh.point(-28, -HUB_ALTITUDE, -10), mesh.point(0, -28 - HUB_ALTITUDE, -10));
        mesh.label(ROTOR);
        for (int blade = 0; blade < 3; blade++) {
            double angle = 2 * Math.PI * blade / 3;
            spindle(mesh, onRotor(mesh, angle, 340, 0, 0), onRotor(mesh, angle, -10, 0, 0),
                    onRotor(mesh, angle, 70, 28, 0), onRotor(mesh, angle, 70, 0, 9), onRotor(mesh, angle, 70, -14, 0),
                    onRotor(mesh, angle, 70, 0, -9));
        }
        return mesh;
    }

    /** A sheet of squares, each as wide as the texture. */
    static Mesh sea(int squares, int width) {
        Mesh mesh = new Mesh().paint(Colours.hsl(0, 0, 56), Texture.WATER).transparency(140);
        int row = squares + 1;
        for (int i = 0; i < row * row; i++)
            mesh.point((i % row - squares / 2) * width, 0, (i / row - squares / 2) * width);
        mesh.map(0, 1, row);
        for (int i = 0; i < row * squares; i++) {
            if (i % row < squares) mesh.face(i, i + 1, i + row + 1, i + row);
        }
        return mesh;
    }

    /** A rectangle, from its bottom left corner on, that shows the texture once. */
    private static void panel(Mesh mesh, int... corners) {
        mesh.map(corners[3], corners[2], corners[0]);
        mesh.face(corners);
    }

    /** Two pyramids that share a base. */
    private static void spindle(Mesh mesh, int tip, int tail, int... waist) {
        for (int i = 0; i < waist.length; i++) {
            int next = waist[(i + 1) % waist.length];
            mesh.face(waist[i], next, tip);
            mesh.face(next, waist[i], tail);
        }
    }

    private static int onRotor(Mesh mesh, double angle, int outward, int sideways, int back) {
        double sin = Math.sin(angle);
        double cos = Math.cos(angle);
        return mesh.point(outward * cos - sideways * sin, outward * sin + sideways * cos - HUB_ALTITUDE, back - 50);
    }

    private Shapes() {}
}
