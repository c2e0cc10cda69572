/*
 * Connects Java's `xa` to its native `sprite_8`, whose texels are byte indices with a palette of
 * 32-bit colours. One native creates the sprite and stores it as the peer of `self`; the others
 * look it up and forward sizes, trims and draws to it, until `Java_xa_ya` destroys it. There are
 * no natives here to change the texels after creation.
 */
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "java/xa.h"
#include "sprites/spanmasknatives.h"
#include "sprites/spritenatives.h"

using namespace limner;

JNIEXPORT void JNICALL Java_xa_DA(JNIEnv* env, jobject self, jobject context, jobject pool, jintArray palette,
                                  jbyteArray indices, jint offset, jint scan, jint width, jint height) {
    guarded(env, [&] {
        // Palette and indices are pinned separately, as their elements differ in size, and both
        // stay pinned until the constructor is done and the peer is set.
        createsprite<sprite_8, asm_sprite_8>(env, self, context, pool, pinnedarray<const u32>(env, palette),
                                             pinnedarray<const u8>(env, indices), offset, scan, width, height);
    });
}

JNIEXPORT void JNICALL Java_xa_ya(JNIEnv* env, jobject self) {
    // The type has to be the one the sprite was stored under, `sprite_8`, although an
    // `asm_sprite_8` was created.
    guarded(env, [&] { destroypeer<sprite_8>(env, self); });
}

JNIEXPORT jint JNICALL Java_xa_UA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_xa(env, self).width; });
}

JNIEXPORT jint JNICALL Java_xa_qa(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_xa(env, self).height; });
}

JNIEXPORT jint JNICALL Java_xa_ja(JNIEnv* env, jobject self) {
    // This is the distance between tiles in `drawtiled`, trims included, and not the width of the
    // block.
    return guarded(env, [&] { return static_cast<jint>(peerlookup_xa(env, self).fullwidth()); });
}

JNIEXPORT jint JNICALL Java_xa_JA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return static_cast<jint>(peerlookup_xa(env, self).fullheight()); });
}

JNIEXPORT void JNICALL Java_xa_ka(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    guarded(env, [&] { peerlookup_xa(env, self).settrims(left, top, right, bottom); });
}

JNIEXPORT void JNICALL Java_xa_ea(JNIEnv* env, jobject self, jintArray out) {
    guarded(env, [&] { writearray(env, out, peerlookup_xa(env, self).trims()); });
}

JNIEXPORT void JNICALL Java_xa_YA(JNIEnv* env, jobject self, jint x, jint y, jint preblend, jint colour, jint blend) {
    guarded(env, [&] { peerlookup_xa(env, self).draw(x, y, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_xa_FA(JNIEnv* env, jobject self, jint x, jint y, jobject mask, jint mx, jint my) {
    // If the class's rules set `maskfollowsclip`, `mx` counts from the clip's left edge: with the
    // clip at 50 and mx 5, the mask starts at column 55. `my` counts from the target's top either
    // way.
    guarded(env, [&] { peerlookup_xa(env, self).drawmasked(x, y, peerlookup_ca(env, mask), mx, my); });
}

JNIEXPORT void JNICALL Java_xa_D(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint preblend, jint colour,
                                 jint blend) {
    // The far edges x + w and y + h are worked out in 64 bits, so large sizes do not overflow.
    guarded(env, [&] { peerlookup_xa(env, self).drawtiled(x, y, w, h, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_xa_M(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint preblend, jint colour,
                                 jint blend) {
    // A width or height of 0 or less draws nothing, and returns before the mode is looked at.
    guarded(env, [&] { peerlookup_xa(env, self).drawscaled(x, y, w, h, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_xa_aa(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                  jfloat y2, jint preblend, jint colour, jint blend) {
    guarded(env, [&] {
        // The six floats fill a `parallelogram` in order, as three corners. If both steps along a
        // row come out as 0, the class's `drawszerosteps` rule decides whether anything is drawn.
        peerlookup_xa(env, self).transformdraw({x0, y0, x1, y1, x2, y2}, modeof(preblend, colour, blend));
    });
}

JNIEXPORT void JNICALL Java_xa_WA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                  jfloat y2, jobject mask, jint mx, jint my) {
    guarded(env, [&] {
        // The mask stays upright on the target's pixels; it is not transformed along with the
        // sprite.
        peerlookup_xa(env, self).transformmaskeddraw({x0, y0, x1, y1, x2, y2}, peerlookup_ca(env, mask), mx, my);
    });
}
