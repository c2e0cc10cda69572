import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;

/** Frames drawn into a sprite, as fast as they come. */
final class Picture implements Screen {
    private final h context;
    private final n sprite = new n();
    private int frame = -1;

    Picture(Session session, int width, int height) {
        context = session.context;
        sprite.ta(context, session.pool, width, height);
        session.own(sprite::ya);
    }

    @Override
    public boolean awaitFrame() {
        frame++;
        return true;
    }

    @Override
    public double seconds() {
        return frame / 60.0;
    }

    @Override
    public void makeTarget() {
        context.wa(sprite);
    }

    @Override
    public int width() {
        return sprite.UA();
    }

    @Override
    public int height() {
        return sprite.qa();
    }

    @Override
    public void show() {}

    /** Writes the last frame as a PNG. The alpha bytes are left out: blending leaves all sorts there. */
    void save(File file) throws IOException {
        BufferedImage image = new BufferedImage(width(), height(), BufferedImage.TYPE_INT_RGB);
        image.setRGB(0, 0, width(), height(), context.IA(0, 0, width(), height()), 0, width());
        ImageIO.write(image, "png", file);
    }
}
