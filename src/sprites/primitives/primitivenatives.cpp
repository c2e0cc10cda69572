/*
 * Entry points through which Java's `h` draws untextured shapes. Each looks up the context behind
 * `self`, turns the raw mode, where there is one, into a `blend`, and makes one call to a function
 * of primitives.h, all inside `guarded`. Nothing here checks a mode, coordinate or size, so those
 * rules stay with the drawing functions. The masked shapes also look up a `ca` and place it on the
 * target.
 */
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/h.h"
#include "sprites/primitives/primitives.h"
#include "sprites/spanmasknatives.h"

using namespace limner;

JNIEXPORT void JNICALL Java_h_NA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint colour, jint mode) {
    guarded(env, [&] { fillrect(peerlookup_h(env, self), x, y, w, h, colour, blend{mode}); });
}

JNIEXPORT void JNICALL Java_h_M(JNIEnv* env, jobject self, jint colour) {
    guarded(env, [&] {
        // The fill is still cut to the clip, so it covers the whole target only while the clip
        // does.
        const rendercontext& context = peerlookup_h(env, self);
        fillrect(context, 0, 0, context.width, context.height, colour, blend::opaque);
    });
}

JNIEXPORT void JNICALL Java_h_U(JNIEnv* env, jobject self, jint x, jint y, jint length, jint colour, jint mode) {
    guarded(env, [&] { drawhline(peerlookup_h(env, self), x, y, length, colour, blend{mode}); });
}

JNIEXPORT void JNICALL Java_h_da(JNIEnv* env, jobject self, jint x, jint y, jint length, jint colour, jint mode) {
    guarded(env, [&] { drawvline(peerlookup_h(env, self), x, y, length, colour, blend{mode}); });
}

JNIEXPORT void JNICALL Java_h_K(JNIEnv* env, jobject self, jint x0, jint y0, jint x1, jint y1, jint colour, jint mode) {
    guarded(env, [&] { drawline(peerlookup_h(env, self), x0, y0, x1, y1, colour, blend{mode}); });
}

JNIEXPORT void JNICALL Java_h_ta(JNIEnv* env, jobject self, jint x0, jint y0, jint x1, jint y1, jint colour, jint mode,
                                 jobject mask, jint mx, jint my) {
    guarded(env, [&] {
        const rendercontext& context = peerlookup_h(env, self);
        // Target row r uses row r - my of the mask. With mx 100, my 10 and a first run of start 3
        // and length 5, the line can touch pixels 103 to 107 of row 10.
        drawmaskedline(context, x0, y0, x1, y1, colour, blend{mode}, {peerlookup_ca(env, mask), mx, my});
    });
}

JNIEXPORT void JNICALL Java_h_O(JNIEnv* env, jobject self, jint cx, jint cy, jint radius, jint colour, jint mode) {
    guarded(env, [&] { fillcircle(peerlookup_h(env, self), cx, cy, radius, colour, blend{mode}); });
}

JNIEXPORT void JNICALL Java_h_j(JNIEnv* env, jobject self, jint colour, jobject mask, jint x, jint y) {
    guarded(env, [&] {
        const rendercontext& context = peerlookup_h(env, self);
        fillspanmask(context, colour, {peerlookup_ca(env, mask), x, y});
    });
}

JNIEXPORT void JNICALL Java_h_aa(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jint colour0, jint colour1,
                                 jbyteArray image, jint imagewidth, jint mode) {
    guarded(env, [&] {
        // The context is looked up before the array is taken, so no lookup through `env` runs
        // while the array is held.
        const rendercontext& context = peerlookup_h(env, self);
        const criticalarray<const u8> bytes(env, image);
        // Braces forbid narrowing, hence the casts of the colours, which keep their bits. With
        // `imagewidth` 16, 64 bytes make four rows.
        drawbyteimage(context, x, y, w, h, {bytes, imagewidth, static_cast<u32>(colour0), static_cast<u32>(colour1)},
                      blend{mode});
    });
}
