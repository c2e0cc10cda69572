/** The kinds of native object, each with its Java class and the number of them that a round keeps alive. */
enum Kind {
    CONTEXT(h.class, 2),
    POOL(ba.class, 4),
    CANVAS(la.class, 2),
    CAMERA(sa.class, 2),
    MATRIX(sa.class, 3),
    MASK(ca.class, 3),
    SPRITE_8(xa.class, 3),
    SPRITE_24(n.class, 3),
    SPRITE_32(k.class, 3),
    BALLAST(k.class, 1),
    MASK_FONT(w.class, 2),
    PALETTE_FONT(ja.class, 2),
    RENDERER(ma.class, 2),
    MODEL(p.class, 5),
    WORKING_COPY(p.class, 3),
    GRID(b.class, 2),
    SHADOW(ka.class, 4);

    final Class<?> type;
    final int limit;

    Kind(Class<?> type, int limit) {
        this.type = type;
        this.limit = limit;
    }

    /** The address that the library keeps in an object of the class: 0 until it is bound, and kept once destroyed. */
    long nativeid(Object object) {
        try {
            return type.getDeclaredField("nativeid").getLong(object);
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }

    String destructor() {
        return this == CANVAS ? "U" : "ya";
    }

    Object unbound() {
        try {
            return type.getConstructor().newInstance();
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }
}
