import java.awt.AlphaComposite;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.Polygon;
import java.awt.RenderingHints;
import java.awt.geom.AffineTransform;
import java.awt.image.BufferedImage;

/**
 * Java2D, as a Java programmer would use it for the same work: one {@code Graphics2D} on a {@code BufferedImage},
 * blending by SrcOver, with nearest-neighbour sampling. The target and the sprites are premultiplied: of TYPE_INT_ARGB
 * and TYPE_INT_ARGB_PRE for either, that drew every work about as fast as any, and the scaled and turned sprites
 * fastest.
 */
final class Java2DSide implements Side {
    static final int TYPE = BufferedImage.TYPE_INT_ARGB_PRE;

    private final BufferedImage target = new BufferedImage(Scatter.WIDTH, Scatter.HEIGHT, TYPE);
    private final Graphics2D graphics = target.createGraphics();

    Java2DSide() {
        graphics.setComposite(AlphaComposite.SrcOver);
        graphics.setRenderingHint(
                RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_NEAREST_NEIGHBOR);
    }

    @Override
    public void clear(int colour) {
        graphics.setComposite(AlphaComposite.Src);
        graphics.setColor(new Color(colour, true));
        graphics.fillRect(0, 0, Scatter.WIDTH, Scatter.HEIGHT);
        graphics.setComposite(AlphaComposite.SrcOver);
    }

    @Override
    public int[] picture() {
        return target.getRGB(0, 0, Scatter.WIDTH, Scatter.HEIGHT, null, 0, Scatter.WIDTH);
    }

    @Override
    public Runnable rectangles(Scatter places, int side, int colour) {
        Color translucent = new Color(colour, true);
        return () -> {
            graphics.setColor(translucent);
            for (int i = 0; i < places.count; i++) graphics.fillRect(places.x[i], places.y[i], side, side);
        };
    }

    @Override
    public Runnable alphaSprites(Scatter places, int[] pixels, int side, Scatter.Pose pose) {
        BufferedImage sprite = image(pixels, side);
        int room = places.room;
        if (pose == Scatter.Pose.ENLARGED) {
            return () -> {
                for (int i = 0; i < places.count; i++) {
                    graphics.drawImage(sprite, places.x[i], places.y[i], room, room, null);
                }
            };
        }
        if (pose == Scatter.Pose.TURNED) {
            // Takes the square's top left corner to that of the library's turned square, and its sides along its.
            double c = pose.cos(), s = pose.sin();
            AffineTransform turn = new AffineTransform();
            return () -> {
                for (int i = 0; i < places.count; i++) {
                    turn.setTransform(c, s, -s, c, places.x[i] + side * s, places.y[i]);
                    graphics.drawImage(sprite, turn, null);
                }
            };
        }
        return () -> {
            for (int i = 0; i < places.count; i++) graphics.drawImage(sprite, places.x[i], places.y[i], null);
        };
    }

    @Override
    public Runnable keyedSprites(Scatter places, int[] pixels, int side) {
        return alphaSprites(places, pixels, side, Scatter.Pose.PLAIN);
    }

    /** Java2D has no composite that adds. */
    @Override
    public Runnable additiveSprites(Scatter places, int[] pixels, int side) {
        return null;
    }

    /**
     * Java2D has no triangle whose colour or texture coordinates vary across it in perspective. Its nearest are a flat
     * fill in place of the gouraud one, and in place of the texture, the page drawn through a triangular clip under the
     * affine transform that takes it onto the triangle: both less work, so its time is a lower bound.
     */
    @Override
    public Runnable mesh(Sheet sheet, boolean textured) {
        Projection at = new Projection(sheet);
        Color[] colours = new Color[sheet.triangles()];
        for (int face = 0; face < colours.length; face++) colours[face] = new Color(sheet.argb[face]);
        Polygon triangle = new Polygon(new int[3], new int[3], 3);
        if (!textured) {
            return () -> {
                at.project();
                for (int face = 0; face < colours.length; face++) {
                    at.corners(triangle, face);
                    graphics.setColor(colours[face]);
                    graphics.fillPolygon(triangle);
                }
            };
        }
        BufferedImage page = image(Sheet.texels(), Sheet.TEXTURE_SIDE);
        AffineTransform mapping = new AffineTransform();
        return () -> {
            at.project();
            for (int face = 0; face < colours.length; face++) {
                at.corners(triangle, face);
                at.pagemapping(mapping, face);
                graphics.setClip(triangle);
                graphics.drawImage(page, mapping, null);
            }
            graphics.setClip(null);
        };
    }

    private static BufferedImage image(int[] pixels, int side) {
        BufferedImage image = new BufferedImage(side, side, TYPE);
        image.setRGB(0, 0, side, side, pixels, 0, side);
        return image;
    }

    /** Where the sheet's points fall on the target. */
    private static final class Projection {
        final Sheet sheet;
        final double[] x, y;
        final int[] pixelx, pixely; // the nearest pixel corners

        Projection(Sheet sheet) {
            this.sheet = sheet;
            x = new double[sheet.points()];
            y = new double[sheet.points()];
            pixelx = new int[sheet.points()];
            pixely = new int[sheet.points()];
        }

        void project() {
            sheet.project(x, y);
            for (int i = 0; i < x.length; i++) {
                pixelx[i] = (int) Math.round(x[i]);
                pixely[i] = (int) Math.round(y[i]);
            }
        }

        void corners(Polygon triangle, int face) {
            int a = sheet.a[face], b = sheet.b[face], c = sheet.c[face];
            triangle.xpoints[0] = pixelx[a];
            triangle.ypoints[0] = pixely[a];
            triangle.xpoints[1] = pixelx[b];
            triangle.ypoints[1] = pixely[b];
            triangle.xpoints[2] = pixelx[c];
            triangle.ypoints[2] = pixely[c];
            triangle.invalidate();
        }

        /**
         * Takes the page onto the triangle as the library does a face without a mapping: its corners to (0, 1), (1,
         * 1) and (0, 0) of the page, in pages.
         */
        void pagemapping(AffineTransform mapping, int face) {
            int a = sheet.a[face], b = sheet.b[face], c = sheet.c[face];
            double texel = 1.0 / Sheet.TEXTURE_SIDE;
            mapping.setTransform((x[b] - x[a]) * texel, (y[b] - y[a]) * texel, (x[a] - x[c]) * texel,
                    (y[a] - y[c]) * texel, x[c], y[c]);
        }
    }
}
