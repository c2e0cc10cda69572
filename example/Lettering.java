import java.util.Arrays;

/** A small alphabet, as a mask font for plain text and as a larger palette font for headings. */
final class Lettering {
    private static final String CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    private static final int COLUMNS = 5;
    private static final int ROWS = 7;
    private static final int PER_LINE = 18;

    private static final String[] SHAPES = {
            ".###. ####. .#### ####. ##### ##### .#### #...# ##### ....# #...# #.... #...# #...# .###. ####. .###. ####.",
            "#...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #...# #.... ##.## ##..# #...# #...# #...# #...#",
            "#...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #..#. #.... #.#.# #.#.# #...# #...# #...# #...#",
            "##### ####. #.... #...# ####. ####. #..## ##### ..#.. ....# ###.. #.... #...# #..## #...# ####. #...# ####.",
            "#...# #...# #.... #...# #.... #.... #...# #...# ..#.. ....# #..#. #.... #...# #...# #...# #.... #...# #...#",
            "#...# #...# #.... #...# #.... #.... #...# #...# ..#.. #...# #...# #.... #...# #...# #...# #.... #..#. #...#",
            "#...# ####. .#### ####. ##### #.... .#### #...# ##### .###. #...# ##### #...# #...# .###. #.... .##.# #...#",
            ".#### ##### #...# #...# #...# #...# #...# ##### .###. ..#.. ####. ####. #...# ##### .###. ##### .###. .###.",
            "#.... ..#.. #...# #...# #...# #...# #...# ....# #...# .##.. ....# ....# #...# #.... #.... ....# #...# #...#",
            "#.... ..#.. #...# #...# #...# .#.#. #...# ...#. #...# ..#.. ....# ....# #...# #.... #.... ....# #...# #...#",
            ".###. ..#.. #...# #...# #...# ..#.. .###. ..#.. #.#.# ..#.. .###. .###. ##### ####. ####. ...#. .###. .####",
            "....# ..#.. #...# .#.#. #.#.# .#.#. ..#.. .#... #...# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....#",
            "....# ..#.. #...# .#.#. ##.## #...# ..#.. #.... #...# ..#.. #.... ....# ....# ....# #...# ..#.. #...# ....#",
            "####. ..#.. .###. ..#.. #...# #...# ..#.. ##### .###. .###. ##### ####. ....# ####. .###. ..#.. .###. .###.",
    };

    private static final int CODES = 'Z' + 1;
    private static final int TEXT_DOT = 2;
    private static final int HEADING_DOT = 4;

    private final w text = new w();
    private final ja heading = new ja();

    Lettering(Session session) {
        int[] offsets = all(0);
        text.ca(session.context, session.pool, glyphs(TEXT_DOT), all(COLUMNS * TEXT_DOT), all(ROWS * TEXT_DOT), offsets,
                offsets);
        session.own(text::ya);

        int[] palette = new int[1 + ROWS];
        Arrays.setAll(palette, row -> Colours.mix(0xffffff, 0xffb040, (double) row / ROWS));
        heading.j(session.context, session.pool, glyphs(HEADING_DOT), palette, all(COLUMNS * HEADING_DOT),
                all(ROWS * HEADING_DOT), offsets, offsets);
        session.own(heading::ya);
    }

    /** The library draws single characters: laying them out is the client's work. */
    void drawText(String line, int x, int y, int colour) {
        for (int i = 0; i < line.length(); i++) text.B(line.charAt(i), x + i * (COLUMNS + 1) * TEXT_DOT, y, colour, 0);
    }

    void drawHeading(String line, int x, int y) {
        for (int i = 0; i < line.length(); i++) {
            int left = x + i * (COLUMNS + 1) * HEADING_DOT;
            heading.B(line.charAt(i), left + 2, y + 2, 0x102030, true); // in one colour, as a drop shadow
            heading.B(line.charAt(i), left, y, 0, false);
        }
    }

    /** A glyph's byte is 0 for paper; ink has the number of its row, which the heading's palette shades. */
    private static byte[][] glyphs(int dot) {
        int width = COLUMNS * dot;
        byte[][] glyphs = new byte[CODES][width * ROWS * dot];
        for (int c = 0; c < CHARACTERS.length(); c++) {
            byte[] glyph = glyphs[CHARACTERS.charAt(c)];
            for (int i = 0; i < glyph.length; i++) {
                int column = i % width / dot;
                int row = i / width / dot;
                char shape = SHAPES[c / PER_LINE * ROWS + row].charAt(c % PER_LINE * (COLUMNS + 1) + column);
                if (shape == '#') glyph[i] = (byte) (1 + row);
            }
        }
        return glyphs;
    }

    private static int[] all(int value) {
        int[] values = new int[CODES];
        Arrays.fill(values, value);
        return values;
    }
}
