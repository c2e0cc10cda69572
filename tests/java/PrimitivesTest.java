import static org.junit.jupiter.api.Assertions.assertArrayEquals;

import org.junit.jupiter.api.Test;

class PrimitivesTest extends PictureFixture {
    private static final int OPAQUE = 0, ALPHA = 1, ADDITIVE = 2;

    @Test
    void rectanglesAndClearsStayInTheClip() {
        context.pa(1, 1, 7, 4);
        context.M(1);
        context.NA(3, 2, 9, 1, 2, ADDITIVE);
        assertPicture("........", ".111111.", ".113333.", ".111111.", "........");

        context.NA(1, 1, 1, 1, 0x80ff0000, ALPHA);
        assertArrayEquals(new int[] {0x807f0000}, context.IA(1, 1, 1, 1));
    }

    @Test
    void linesHaveBothEndsEvenWhenLocked() {
        context.I();
        context.U(1, 0, 3, 1, OPAQUE);
        context.da(0, 1, 2, 2, OPAQUE);
        context.K(7, 4, 1, 2, 3, OPAQUE);
        assertPicture(".111....", "2.......", "233.....", "...333..", "......33");
    }

    @Test
    void circles() {
        context.O(3, 1, -3, 1, OPAQUE);
        assertPicture("1111111.", "1111111.", "1111111.", "1111111.", ".11111..");
    }

    @Test
    void masksAreCopiesAtAbsoluteColumns() {
        int[] starts = {0, 5, -2}, lengths = {4, 0, 3};
        ca mask = mask(starts, lengths);
        lengths[1] = 1;
        context.pa(2, 0, 8, 5);
        context.j(1, mask, 3, 1);
        context.ta(0, 3, 7, 3, 2, ADDITIVE, mask, 4, 1);
        context.j(9, mask(null, lengths), 3, 1);
        assertPicture("........", "...1111.", "........", "..332...", "........");
    }

    @Test
    void byteImagesAreScaled() {
        context.aa(1, 0, 6, 4, 1, 2, new byte[] {0, -1, 0, 5, 0, 0, 9}, 3, OPAQUE);
        assertPicture(".112211.", ".112211.", ".221111.", ".221111.", "........");
    }

    @Test
    void badArgumentsDrawNothing() {
        Class<IllegalArgumentException> illegal = IllegalArgumentException.class;
        assertRaises(illegal, "", () -> context.NA(0, 0, 5, 5, 1, 3));
        assertRaises(NullPointerException.class, "", () -> context.j(1, null, 0, 0));
        assertRaises(NullPointerException.class, "", () -> context.ta(0, 0, 5, 5, 1, OPAQUE, null, 0, 0));
        assertRaises(illegal, "The image's width is not positive",
                () -> context.aa(0, 0, 5, 5, 1, 1, new byte[4], 0, OPAQUE));
        for (byte[] image : new byte[][] {null, new byte[3]}) {
            assertRaises(illegal, "The image is null, or shorter than one row",
                    () -> context.aa(0, 0, 5, 5, 1, 1, image, 4, OPAQUE));
        }
        assertRaises(illegal, "The mask has fewer run lengths than run starts", () -> mask(new int[2], new int[1]));
        assertPicture();
    }
}
