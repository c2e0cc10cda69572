/** The island wind farm: what it is made of, and the order in which a frame is painted. */
final class Scene {
    private static final int SUNLIGHT = 0xfff4e0;
    private static final int MARGIN = 24;

    private final Session session;
    private final Painter painter = new Painter();
    private final Camera camera;
    private final Sky sky;
    private final Terrain terrain;
    private final p sea;
    private final sa seaPlacement;
    private final Landscape landscape;
    private final Minimap minimap;
    private final Lettering lettering;
    private int triangles;

    Scene(Session session) {
        this.session = session;
        session.context.XA(SUNLIGHT, 0.85f, 0.25f, -0.9f, -0.62f, -0.3f); // the direction points at the sun
        session.context.ua(0.8f);
        session.context.V(Sky.HAZE, 0, 0);

        camera = new Camera(session);
        sky = new Sky(session);
        terrain = new Terrain(session);
        terrain.addLandTo(painter);
        sea = Shapes.sea(44, 512).build(session, 0);
        seaPlacement = session.matrix();
        seaPlacement.R(Island.CENTRE, 0, Island.CENTRE);
        landscape = new Landscape(session, terrain.land, painter);
        minimap = new Minimap(session, terrain.land);
        lettering = new Lettering(session);
        session.context.xa(); // the map's triangles belong to no frame
    }

    /** Into the context's target, which has this size. */
    void draw(int width, int height, double seconds) {
        camera.move(width, height, seconds);
        landscape.animate(seconds);
        session.context.ja((int) (seconds * 300)); // scrolls the water

        sky.draw(width, height, camera);
        terrain.drawSeabed();
        session.renderer.fa(sea, seaPlacement, null, 0);
        sky.drawHaze(width, height, camera);
        painter.paint(camera);

        triangles = session.context.xa();
        drawOverlay(width, session.context.g());
    }

    int trianglesDrawn() {
        return triangles;
    }

    private void drawOverlay(int width, int models) {
        session.context.NA(MARGIN, MARGIN, 212, 104, 0x70102840, Modes.ALPHA);
        lettering.drawHeading("LIMNER", MARGIN + 14, MARGIN + 14);
        lettering.drawText(triangles + " TRIANGLES", MARGIN + 14, MARGIN + 56, 0xffffff);
        lettering.drawText(models + " MODELS", MARGIN + 14, MARGIN + 78, 0xffffff);
        minimap.draw(width - MARGIN - Minimap.DIAMETER, MARGIN, camera.heading());
    }
}
