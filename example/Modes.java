/** Names for the numbers that the natives take. */
final class Modes {
    // How what is drawn meets the target.
    static final int OPAQUE = 0;
    static final int ALPHA = 1;

    // A sprite is drawn as it is, whatever the colour argument.
    static final int PLAIN = 1;

    // What may be done to a model.
    static final int ANIMATES = 0x20;
    static final int CASTS_SHADOW = 0x40000;

    private Modes() {}
}
