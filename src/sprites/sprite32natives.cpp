/*
 * Connects Java's `k` to its native `sprite_32`. The creating natives store a sprite as the peer
 * of `self`, the rest look that peer up on every call and forward to it, and `Java_k_ya` ends its
 * life. Two of the three creating natives first run `requiremem`, so that a missing pool is
 * reported their way and not by the lookup in `createsprite`. The draws share the code in
 * sprite.cpp, which tests locks, modes and clips; only conversions happen here.
 */
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/h.h"
#include "java/k.h"
#include "sprites/spanmasknatives.h"
#include "sprites/spritenatives.h"

using namespace limner;

namespace {

// Two of this class's creating natives report a pool that was never created in their own way.
void requiremem(JNIEnv* env, jobject context, jobject pool) {
    // The context goes first, so that a bad context is noticed before a missing pool. The result
    // is not needed, since `createsprite` looks it up again.
    peerlookup_h(env, context);
    // `findpeer` is used in place of `peerlookup_ba` so that the absence of a peer reaches
    // `ensure`, which reports it as "mem".
    ensure(findpeer<memorypool>(env, pool), "mem");
}

}  // namespace

JNIEXPORT void JNICALL Java_k_m(JNIEnv* env, jobject self, jobject context, jobject pool, jint width, jint height) {
    guarded(env, [&] {
        // This has to precede `createsprite`, whose own pool lookup would otherwise be the one to
        // report the missing pool.
        requiremem(env, context, pool);
        createsprite<sprite_32, asm_sprite_32>(env, self, context, pool, width, height);
    });
}

JNIEXPORT void JNICALL Java_k_s(JNIEnv* env, jobject self, jobject context, jobject pool, jintArray pixels, jint offset,
                                jint scan, jint width, jint height) {
    guarded(env, [&] {
        // Both objects are checked before the pixel array is pinned.
        requiremem(env, context, pool);
        createsprite<sprite_32, asm_sprite_32>(env, self, context, pool, pinnedarray<const u32>(env, pixels), offset,
                                               scan, width, height);
    });
}

JNIEXPORT void JNICALL Java_k_O(JNIEnv* env, jobject self, jobject context, jobject pool, jint x, jint y, jint width,
                                jint height) {
    // There is no `requiremem` here, so a missing pool is left to the lookup in `createsprite`.
    // The created class is also the plain `sprite_32`.
    guarded(env, [&] { createsprite<sprite_32, sprite_32>(env, self, context, pool, x, y, width, height); });
}

JNIEXPORT void JNICALL Java_k_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<sprite_32>(env, self); });
}

JNIEXPORT jint JNICALL Java_k_UA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_k(env, self).width; });
}

JNIEXPORT jint JNICALL Java_k_qa(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_k(env, self).height; });
}

JNIEXPORT jint JNICALL Java_k_ja(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return static_cast<jint>(peerlookup_k(env, self).fullwidth()); });
}

JNIEXPORT jint JNICALL Java_k_JA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return static_cast<jint>(peerlookup_k(env, self).fullheight()); });
}

JNIEXPORT void JNICALL Java_k_ka(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    // Trims may be negative, which makes the logical box smaller than the block: 10 wide with -3
    // on both sides gives 4, so tiles 10 wide are drawn 4 apart.
    guarded(env, [&] { peerlookup_k(env, self).settrims(left, top, right, bottom); });
}

JNIEXPORT void JNICALL Java_k_ea(JNIEnv* env, jobject self, jintArray out) {
    guarded(env, [&] { writearray(env, out, peerlookup_k(env, self).trims()); });
}

JNIEXPORT void JNICALL Java_k_YA(JNIEnv* env, jobject self, jint x, jint y, jint preblend, jint colour, jint blend) {
    // The mode is a temporary passed by reference, and it lives until the draw returns.
    guarded(env, [&] { peerlookup_k(env, self).draw(x, y, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_k_r(JNIEnv* env, jobject self, jint x, jint y, jobject mask, jint mx, jint my) {
    // The context's lock, if the class's rules test it, comes before the check that the mask's
    // pool is still there.
    guarded(env, [&] { peerlookup_k(env, self).drawmasked(x, y, peerlookup_ca(env, mask), mx, my); });
}

JNIEXPORT void JNICALL Java_k_D(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint preblend, jint colour,
                                jint blend) {
    // The context's clip is narrowed while the tiles are drawn and set back by a destructor, so it
    // is restored when the draw raises too.
    guarded(env, [&] { peerlookup_k(env, self).drawtiled(x, y, w, h, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_k_M(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint preblend, jint colour,
                                jint blend) {
    // Whether a locked context raises depends on the class's `strictscaling` rule; without it, the
    // lock is not tested.
    guarded(env, [&] { peerlookup_k(env, self).drawscaled(x, y, w, h, modeof(preblend, colour, blend)); });
}

JNIEXPORT void JNICALL Java_k_aa(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                 jfloat y2, jint preblend, jint colour, jint blend) {
    guarded(env, [&] {
        peerlookup_k(env, self).transformdraw({x0, y0, x1, y1, x2, y2}, modeof(preblend, colour, blend));
    });
}

JNIEXPORT void JNICALL Java_k_n(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                jfloat y2, jobject mask, jint mx, jint my) {
    guarded(env, [&] {
        // Here `mx` counts from the target's left edge whatever the class's rules, whereas
        // `drawmasked` may count it from the clip.
        peerlookup_k(env, self).transformmaskeddraw({x0, y0, x1, y1, x2, y2}, peerlookup_ca(env, mask), mx, my);
    });
}

JNIEXPORT void JNICALL Java_k_X(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jintArray pixels,
                                jint offset, jint scan) {
    guarded(env, [&] {
        // The sprite is looked up before the array is taken, so nothing but the copy runs while
        // the array is held.
        sprite_32& receiver = peerlookup_k(env, self);
        receiver.copyfromarray(x, y, w, h, criticalarray<const u32>(env, pixels), offset, scan);
    });
}

JNIEXPORT void JNICALL Java_k_W(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint targetx, jint targety) {
    guarded(env, [&] { peerlookup_k(env, self).copyfromtarget(x, y, w, h, targetx, targety); });
}

JNIEXPORT void JNICALL Java_k_V(JNIEnv* env, jobject self, jint x, jint y, jint mode) {
    // The braces accept any number without checking that it names an `alphasource`.
    guarded(env, [&] { peerlookup_k(env, self).alphafromtarget(x, y, sprite_32::alphasource{mode}); });
}

JNIEXPORT void JNICALL Java_h_AA(JNIEnv* env, jobject self, jobject target) {
    // `self` is the context and `target` the sprite, so each needs its own lookup function.
    guarded(env, [&] { peerlookup_k(env, target).settargetof(peerlookup_h(env, self)); });
}
