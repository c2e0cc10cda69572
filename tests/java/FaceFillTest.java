import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.function.Consumer;
import java.util.function.DoubleBinaryOperator;
import org.junit.jupiter.api.Test;

/** The colours of a model's faces: light, textures, transparency and fog, whole and cut at the near plane. */
class FaceFillTest extends SceneFixture {
    private static final int FOG = 0xff40c0f0, TEXEL = 0x40603010, WHITE = Mesh.hsl(0, 0, 126), WAVES = 1;

    /** A texel that tells its place, and has no seam. */
    private static int waves(double u, double v) {
        int colour = 0xff;
        for (double turns : new double[] {u, v, u + v + 0.25}) {
            colour = colour << 8 | (int) (128 + 100 * Math.sin(2 * Math.PI * turns));
        }
        return colour;
    }

    private Texture wavesTexture() {
        return texture(WAVES, (u, v) -> waves((u + 0.5) / 128, (v + 0.5) / 128));
    }

    private static Mesh textured(Mesh mesh, int id) {
        mesh.faces.forEach(face -> face.texture(id));
        return mesh;
    }

    /** 20 below the camera, 16 to either side, from 20 behind the camera to 320 before it. Both faces are cut. */
    private static Mesh floor(int colour) {
        Mesh mesh = new Mesh();
        mesh.quad(mesh.point(-16, 20, 64), mesh.point(-16, 20, -276), mesh.point(16, 20, -276), mesh.point(16, 20, 64),
                colour);
        return mesh;
    }

    @Test
    void flatFacesHaveOneColourAndSmoothOnesShadeAcrossTheirEdges() {
        // A ridge toward the camera, whose sides have the normals (-0.6, 0, -0.8) and (0.6, 0, -0.8), lit along x.
        context.XA(0xffffff, 0.75f, 0.5f, 1, 0, 0);
        Mesh left = new Mesh(), right = new Mesh(), both = new Mesh();
        Mesh.Point top = both.point(0, -40, -30), foot = both.point(0, 40, -30);
        both.face(top, both.point(-40, 0, 0), foot, GREY);
        both.face(top, foot, both.point(40, 0, 0), GREY);
        left.face(left.point(0, -40, -30), left.point(-40, 0, 0), left.point(0, 40, -30), GREY);
        right.face(right.point(0, -40, -30), right.point(0, 40, -30), right.point(40, 0, 0), GREY);

        int[] smooth = picture(both);
        for (int x = -36; x <= 36; x += 4) {
            assertColour(lit(GREY, 1 + (x < 0 ? 0.5 : 0.75) * 0.6 * x / 40), pixel(smooth, x, 0), 4, "at " + x);
        }
        both.faces.forEach(Mesh.Face::flat);
        int[] flat = picture(both);
        for (int x : new int[] {1, 30}) {
            assertColour(lit(GREY, 1 - 0.5 * 0.6 * 2 / 3), pixel(flat, -x, 0), 1, "the left side");
            assertColour(lit(GREY, 1 + 0.75 * 0.6 * 2 / 3), pixel(flat, x, 0), 1, "the right side");
        }

        // Two models that share their light look like one.
        p a = left.build(this), b = right.build(this);
        renderer.I(a, b, 0, 0, 0, 0);
        assertArrayEquals(smooth, picture(() -> renderer.za(context, new Object[] {a, b}, ahead, null, -1, 0)));
    }

    private int nextTexture = 10;

    /** A face of one texel all over comes out the same whole, cut, and in a fog that does not reach it. */
    private void assertFills(String what, int expected, int texel, int transparency, Consumer<Texture> properties) {
        int id = nextTexture++;
        properties.accept(texture(id, (u, v) -> texel));
        Mesh whole = textured(square(40, 0, GREY), id), cut = textured(floor(GREY), id);
        for (Mesh mesh : new Mesh[] {whole, cut}) {
            mesh.faces.forEach(face -> face.transparency(transparency));
            assertColour(expected, pixel(picture(mesh), 0, 30), 2, what);
            context.fa(-1000, FOG, 0, 0);
            assertColour(expected, pixel(picture(mesh), 0, 30), 2, what + " in fog");
            context.S();
        }
    }

    @Test
    void theTextureAndTheTransparencyChooseTheFill() {
        int plain = modulated(TEXEL, lit(GREY));
        assertFills("solid", plain, TEXEL, 0, t -> {});
        assertFills("solid, texel 0", 0, 0, 0, t -> {});
        assertFills("added", channels(TEXEL, lit(GREY), Integer::sum), TEXEL, 0, t -> {
            t.wraps = false;
            t.mode = 3;
        });
        assertFills("transparent", mix(plain, BACKGROUND, 0.25), TEXEL, 64, t -> {});
        assertFills("keyed", plain, TEXEL, 0, t -> t.solid = false);
        assertFills("a hole", BACKGROUND, 0, 0, t -> t.solid = false);
        assertFills("a kind without holes", 0, 0, 0, t -> {
            t.solid = false;
            t.kind = 7;
        });
        assertFills("texel alpha", mix(BACKGROUND, plain, 0.25), TEXEL, 0, t -> {
            t.solid = false;
            t.texelAlpha = true;
        });
        assertFills(
                "texel alpha and transparency", mix(BACKGROUND, plain, 0.25 * 0.75), TEXEL, 64, t -> t.solid = false);
    }

    @Test
    void aTextureThatIsLostAfterTheBuildLeavesThePlainFaceAndAHiddenOneNothing() {
        wavesTexture();
        Mesh mesh = textured(square(40, 0, RED), WAVES);
        mesh.faces.get(0).transparency(64);
        p model = mesh.build(this);
        context.onPixels = id -> false;
        int[] picture = picture(model, ahead);
        assertEquals(lit(RED), pixel(picture, 20, -20));
        assertColour(channels(lit(RED), BACKGROUND, (a, b) -> a * 191 / 256 + b * 64 / 256), pixel(picture, -20, 20), 0,
                "transparent");

        wavesTexture().hidden = true;
        supply(WAVES, true);
        assertBlank(picture(model, ahead));
    }

    /**
     * A sheet of small faces at z = -40, round a centre at the origin, shows the texel that u and v give for x and y.
     */
    private void assertMaps(int type, int[] scales, DoubleBinaryOperator u, DoubleBinaryOperator v) {
        Mesh mesh = new Mesh();
        Mesh.Mapping mapping = type == Mesh.PLANAR
                ? mesh.planar(mesh.point(-10, 0, -40), mesh.point(-10, 50, -40), mesh.point(70, 0, -40))
                : mesh.upright(type, scales[0], scales[1], scales[2]);
        for (int y = -44; y < 44; y += 8) {
            for (int x = -44; x < 44; x += 8) mesh.rectangle(x, y, x + 8, y + 8, -40, WHITE);
        }
        mesh.rectangle(1, -1, -1, 1, 40, WHITE);
        mesh.faces.forEach(face -> face.texture(WAVES, mapping));

        Object[] merged = {square(50, 0, RED).build(this), mesh.build(this)};
        sa placement = at(0, 0, DEPTH + 40);
        for (int[] picture : new int[][] {picture((p) merged[1], placement),
                     picture(() -> renderer.za(context, merged, placement, null, -1, 0))}) {
            for (int y = -43; y < 43; y++) {
                for (int x = -43; x < 43; x++) {
                    int expected = modulated(waves(u.applyAsDouble(x, y), v.applyAsDouble(x, y)), lit(WHITE));
                    assertColour(expected, pixel(picture, x, y), 12, "mapping " + type + " at " + x + ", " + y);
                }
            }
        }
    }

    @Test
    void eachMappingPutsItsTexelsWhereItsFormulaSays() {
        wavesTexture();
        DoubleBinaryOperator longitude = (x, y) -> Math.atan2(x, -40) / (2 * Math.PI) + 0.5;
        assertMaps(Mesh.PLANAR, null, (x, y) -> y / 50, (x, y) -> (x + 10) / 80);
        assertMaps(Mesh.CYLINDRICAL, new int[] {0, 6400, 1024}, longitude, (x, y) -> y / 100 + 0.5);
        assertMaps(Mesh.CUBE, new int[] {5120, 6400, 6400}, (x, y) -> x / 80 + 0.5, (x, y) -> 0.5 - y / 100);
        assertMaps(Mesh.SPHERICAL, new int[] {1024, 1024, 1024}, longitude,
                (x, y) -> Math.atan2(y, Math.hypot(x, 40)) / Math.PI + 0.5);
    }

    @Test
    void anAnimatedTextureScrolls() {
        wavesTexture().speedU = 8;
        Mesh mesh = square(40, 0, WHITE);
        Mesh.Mapping mapping = mesh.planar(mesh.point(0, 0, 0), mesh.point(128, 0, 0), mesh.point(0, 128, 0));
        mesh.faces.forEach(face -> face.texture(WAVES, mapping));
        int before = pixel(picture(mesh), 24, 9);
        context.ja(3 * 20);
        assertColour(before, pixel(picture(mesh), 0, 9), 6, "24 texels on");
    }

    @Test
    void pointLightsReachTheModelsThatAskForThem() {
        // The model is turned about z, and the light stands 40 before its centre: each corner sees it from 50 away at a
        // cosine of 0.8, so that a radius of 50 adds 0.8 of the light's share of the colour.
        sa placement = matrix();
        placement.ma(4096);
        placement.ZA(7, 0, DEPTH);
        context.VA(1, new int[] {7, 0, DEPTH - 40, 50, 0xff8000}, new float[] {1});
        int brightened = channels(lit(GREY), 0xff8000, (c, light) -> c + (204 * (light * c >> 8) >> 8));
        Mesh mesh = new Mesh();
        mesh.rectangle(-18, -24, 18, 24, 0, GREY).get(0).flat();
        assertEquals(lit(GREY), pixel(picture(mesh.build(this), placement), 7, 0));

        mesh.flags = Mesh.POINT_LIT;
        int[] picture = picture(mesh.build(this), placement);
        for (int x : new int[] {-10, 24}) assertEquals(brightened, pixel(picture, x, 0));

        texture(1, (u, v) -> TEXEL).kind = 6;
        p unlit = textured(mesh, 1).build(this);
        assertColour(modulated(TEXEL, lit(GREY)), pixel(picture(unlit, placement), 7, 0), 0, "kind 6");
        context.fa(-1000, FOG, 0, 0);
        assertColour(modulated(TEXEL, brightened), pixel(picture(unlit, placement), 7, 0), 0, "kind 6 in fog");
    }

    @Test
    void bothFogsThickenOver255Units() {
        texture(1, (u, v) -> TEXEL);
        p plain = square(40, 0, RED).build(this), textured = textured(square(40, 0, RED), 1).build(this);
        for (boolean byHeight : new boolean[] {false, true}) {
            for (int visibility : new int[] {255, 200, 100, 17, 16, -20}) {
                // The squares stand upright in distance fog, and lie level under a camera that looks down in height
                // fog.
                sa placement = matrix();
                placement.ba(ahead);
                if (byHeight) {
                    camera.YA(4096);
                    placement.na(-4096);
                    context.JA(50, 3500);
                    context.fa(255 - DEPTH - visibility, FOG, 0, 0);
                } else {
                    context.V(FOG, 0, 0);
                    context.JA(50, DEPTH + visibility);
                }
                String what = "visibility " + visibility + (byHeight ? " by height" : "");
                int t = 271 - Math.max(visibility, 16);
                assertColour(channels(lit(RED), FOG, (a, b) -> a * (255 - t) / 256 + b * t / 256),
                        pixel(picture(plain, placement), 0, 0), byHeight ? 1 : 0, what);

                int clear = modulated(TEXEL, lit(RED));
                int expected = visibility == 255 ? clear
                        : visibility <= 16       ? BACKGROUND
                                                 : mix(FOG, clear, (visibility - 8) / 256.0);
                assertColour(expected, pixel(picture(textured, placement), 0, 0), visibility == 255 ? 0 : 2, what);
            }
        }
    }

    /** Casts a ray through each pixel onto the floor; those within two pixels of its outline are not judged. */
    private static void assertShowsFloor(int[] picture, int near, int tolerance, DoubleBinaryOperator colourAt) {
        for (int y = -MIDDLE; y < MIDDLE; y++) {
            for (int x = -MIDDLE; x < MIDDLE; x++) {
                double inside = Math.min(Math.min(y - 16, 20.0 * DEPTH / near - y), 0.8 * y - Math.abs(x + 1));
                if (inside < -2) assertEquals(BACKGROUND, pixel(picture, x, y), "at " + x + ", " + y);
                if (inside <= 2) continue;
                int expected = (int) colourAt.applyAsDouble(20.0 * x / y, 20.0 * DEPTH / y);
                assertColour(expected, pixel(picture, x, y), tolerance, "at " + x + ", " + y);
            }
        }
    }

    @Test
    void facesAreCutAtTheNearPlaneAndStayInPerspective() {
        wavesTexture();
        Mesh mesh = floor(WHITE);
        Mesh.Mapping mapping = mesh.planar(mesh.point(0, 20, -256), mesh.point(64, 20, -256), mesh.point(0, 20, 0));
        mesh.faces.forEach(face -> face.texture(WAVES, mapping));
        context.JA(100, 3500);
        context.pa(11, 30, SIZE, SIZE);
        assertShowsFloor(picture(mesh), 100, 12, (x, z) -> modulated(waves(x / 64, z / 256), lit(WHITE)));
        assertEquals(3, context.xa());

        // From below it faces away, and point lights leave cut faces out.
        assertBlank(picture(mesh.build(this), at(0, -40, DEPTH)));
        mesh.flags = Mesh.POINT_LIT;
        context.VA(1, new int[5], new float[1]);
        assertBlank(picture(mesh));
    }

    @Test
    void cutFacesAreFoggedAndOweNothingToTheLastDraw() {
        // This leaves the renderer's points left of the clip, where the sliver's one projected corner lies too.
        Mesh earlier = new Mesh();
        earlier.rectangle(-200, 0, -100, 10, 0, RED);
        picture(earlier);
        Mesh sliver = new Mesh();
        sliver.face(sliver.point(-100, 20, 0), sliver.point(0, 20, -276), sliver.point(200, 20, -276), RED);
        assertEquals(lit(RED), pixel(picture(sliver), 0, 50));

        // Visibility falls from 240 at the near plane to 20 at the far end, evenly down the screen.
        context.V(FOG, 0, 0);
        context.JA(100, 340);
        assertShowsFloor(picture(floor(RED)), 100, 5, (x, z) -> {
            double visibility = 20 + 220 * (1 / z - 1 / 320.0) / (1 / 100.0 - 1 / 320.0);
            return mix(FOG, lit(RED), (visibility - 16) / 255);
        });
        context.fa(100, FOG, 0, 0);
        assertShowsFloor(picture(floor(RED)), 100, 2, (x, z) -> mix(FOG, lit(RED), (135 - 16) / 255.0));
    }
}
