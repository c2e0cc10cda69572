/**
 * A span mask: a clip shape of one horizontal run on each row. Placed at (x, y), its row r allows {@code runlengths[r]}
 * pixels of target row y + r, from column x + {@code runstarts[r]}.
 */
public class ca {
    long nativeid;

    /** Creates the mask from copies of the arrays, with a row for each start. A length of 0 or less is an empty row. */
    public native void FA(h context, ba pool, int ignored0, int ignored1, int[] runstarts, int[] runlengths);

    /** Destroys the mask. */
    public native void ya();
}
