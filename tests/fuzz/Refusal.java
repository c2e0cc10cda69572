/** Ends a move whose call the library refused, or whose object a callback has destroyed meanwhile. */
@SuppressWarnings("serial")
final class Refusal extends RuntimeException {
    Refusal() {
        super(null, null, false, false);
    }
}
