import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import org.junit.jupiter.api.BeforeEach;

/** Draws into a canvas so small that a test can spell out all of it. */
abstract class PictureFixture extends Fixture {
    private static final int WIDTH = 8, HEIGHT = 5;

    @BeforeEach
    void createTarget() {
        canvas(WIDTH, HEIGHT);
    }

    ca mask(int[] starts, int[] lengths) {
        ca mask = new ca();
        afterwards(mask::ya);
        mask.FA(context, pool, 7, 9, starts, lengths);
        return mask;
    }

    /** A digit stands for a pixel of that value, and a dot for 0, as do the rows that are left out. */
    void assertPicture(String... rows) {
        String[] expected = new String[HEIGHT], drawn = new String[HEIGHT];
        Arrays.setAll(expected, y -> y < rows.length ? rows[y] : ".".repeat(WIDTH));
        Arrays.fill(drawn, "");
        int[] pixels = context.IA(0, 0, WIDTH, HEIGHT);
        for (int i = 0; i < pixels.length; i++)
            drawn[i / WIDTH] += pixels[i] == 0 ? "." : Integer.toHexString(pixels[i]);
        assertEquals(String.join("\n", expected), String.join("\n", drawn));
    }
}
