/*
 * Connects Java's `n` to its native `sprite_24`. A creating native stores the sprite as the peer
 * of `self`, the others look it up there and forward to one of its methods, and `Java_n_ya`
 * destroys it, so creation has to come first. The last native belongs to `h` instead, but takes an
 * `n` as its argument. The exported names are how JNI finds these functions, so they must match
 * the Java classes and methods.
 */
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/h.h"
#include "java/n.h"
#include "sprites/spanmasknatives.h"
#include "sprites/spritenatives.h"

using namespace limner;

JNIEXPORT void JNICALL Java_n_ta(JNIEnv* env, jobject self, jobject context, jobject pool, jint width, jint height) {
    // The object made is an `asm_sprite_24`, but it is stored as a `sprite_24`, the type that
    // `peerlookup_n` and `destroypeer` ask for here. Storing it under the created type would break
    // that match.
    guarded(env, [&] { createsprite<sprite_24, asm_sprite_24>(env, self, context, pool, width, height); });
}

JNIEXPORT void JNICALL Java_n_w(JNIEnv* env, jobject self, jobject context, jobject pool, jintArray pixels, jint offset,
                                jint scan, jint width, jint height) {
    guarded(env, [&] {
        // The pinned array is a temporary that lives until `createsprite` returns, so the
        // constructor can read it throughout. It is taken before `createsprite` looks up the
        // context and the pool.
        createsprite<sprite_24, asm_sprite_24>(env, self, context, pool, pinnedarray<const u32>(env, pixels), offset,
                                               scan, width, height);
    });
}

JNIEXPORT void JNICALL Java_n_ia(JNIEnv* env, jobject self, jobject context, jobject pool, jint x, jint y, jint width,
                                 jint height) {
    // Unlike the two natives above, this one creates the peer class itself.
    guarded(env, [&] { createsprite<sprite_24, sprite_24>(env, self, context, pool, x, y, width, height); });
}

JNIEXPORT void JNICALL Java_n_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<sprite_24>(env, self); });
}

JNIEXPORT jint JNICALL Java_n_UA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_n(env, self).width; });
}

JNIEXPORT jint JNICALL Java_n_qa(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_n(env, self).height; });
}

JNIEXPORT jint JNICALL Java_n_ja(JNIEnv* env, jobject self) {
    // The logical size counts the trims: a block 10 wide with trims of 2 on the left and 3 on the
    // right gives 15, while `Java_n_UA` still gives 10.
    return guarded(env, [&] { return static_cast<jint>(peerlookup_n(env, self).fullwidth()); });
}

JNIEXPORT jint JNICALL Java_n_JA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return static_cast<jint>(peerlookup_n(env, self).fullheight()); });
}

JNIEXPORT void JNICALL Java_n_ka(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    guarded(env, [&] { peerlookup_n(env, self).settrims(left, top, right, bottom); });
}

JNIEXPORT void JNICALL Java_n_ea(JNIEnv* env, jobject self, jintArray out) {
    guarded(env, [&] { writearray(env, out, peerlookup_n(env, self).trims()); });
}

JNIEXPORT void JNICALL Java_n_YA(JNIEnv* env, jobject self, jint x, jint y, jint preblend, jint colour, jint blend) {
    guarded(env, [&] { peerlookup_n(env, self).draw(x, y, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_n_na(JNIEnv* env, jobject self, jint x, jint y, jobject mask, jint mx, jint my) {
    // There is no mode to pass: a masked draw is a plain alpha blend without preblending.
    guarded(env, [&] { peerlookup_n(env, self).drawmasked(x, y, peerlookup_ca(env, mask), mx, my); });
}

JNIEXPORT void JNICALL Java_n_D(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint preblend, jint colour,
                                jint blend) {
    // Too much overlap raises before the first tile is drawn. Up to 16 layers pass on any clip;
    // beyond that the clip's area counts. If the narrowed clip is 1024 by 768, 33554432 / 786432
    // gives 42, so 42 layers pass and 43 do not.
    guarded(env, [&] { peerlookup_n(env, self).drawtiled(x, y, w, h, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_n_M(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint preblend, jint colour,
                                jint blend) {
    guarded(env, [&] { peerlookup_n(env, self).drawscaled(x, y, w, h, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_n_aa(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                 jfloat y2, jint preblend, jint colour, jint blend) {
    guarded(env, [&] {
        // The lock is tested before the mode, so a locked context raises even with an invalid
        // mode, which by itself would just draw nothing.
        peerlookup_n(env, self).transformdraw({x0, y0, x1, y1, x2, y2}, modeof(preblend, colour, blend));
    });
}

JNIEXPORT void JNICALL Java_n_EA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                 jfloat y2, jobject mask, jint mx, jint my) {
    guarded(env, [&] {
        peerlookup_n(env, self).transformmaskeddraw({x0, y0, x1, y1, x2, y2}, peerlookup_ca(env, mask), mx, my);
    });
}

JNIEXPORT void JNICALL Java_n_X(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jintArray pixels,
                                jint offset, jint scan) {
    guarded(env, [&] {
        // Looking up the sprite in its own statement puts that lookup ahead of taking the array,
        // which is then held until the copy returns.
        sprite_24& receiver = peerlookup_n(env, self);
        receiver.copyfromarray(x, y, w, h, criticalarray<const u32>(env, pixels), offset, scan);
    });
}

JNIEXPORT void JNICALL Java_n_W(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint targetx, jint targety) {
    guarded(env, [&] { peerlookup_n(env, self).copyfromtarget(x, y, w, h, targetx, targety); });
}

JNIEXPORT void JNICALL Java_h_wa(JNIEnv* env, jobject self, jobject target) {
    // The roles are swapped here: `self` is the context, and the sprite is the argument.
    guarded(env, [&] { peerlookup_n(env, target).settargetof(peerlookup_h(env, self)); });
}
