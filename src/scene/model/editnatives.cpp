// Animating and editing a model.
#include <algorithm>
#include <array>

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "java/p.h"
#include "scene/ground/groundnatives.h"
#include "scene/model/animation.h"
#include "scene/model/animationframe.h"
#include "scene/model/copy.h"
#include "scene/model/groundfit.h"
#include "scene/model/modelnatives.h"
#include "scene/model/recolour.h"
#include "scene/model/transforms.h"

using namespace limner;

// The one entry here that answers something: the lambda's bool passes through `guarded` to Java.
JNIEXPORT jboolean JNICALL Java_p_FA(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return resetorigin(peerlookup_p(env, self)); });
}

JNIEXPORT void JNICALL Java_p_xa(JNIEnv* env, jobject self, jint type, jintArray labels, jint a, jint b, jint c,
                                 jint order, jboolean normals) {
    guarded(env, [&] {
        model& mesh = peerlookup_p(env, self);
        // The labels are held by a temporary that lasts until `animate` returns; the peer lookup,
        // a statement of its own, is over before they are taken. Only the lowest bit of `order`
        // counts: 3 gives xzy, and 2 gives zxy.
        animate(mesh, {steptype{type}, a, b, c}, criticalarray<const i32>(env, labels),
                order & 1 ? turnorder::xzy : turnorder::zxy, normals);
    });
}

JNIEXPORT void JNICALL Java_p_va(JNIEnv* env, jobject self, jint type, jintArray labels, jint a, jint b, jint c,
                                 jboolean normals, jint bits, jintArray frame) {
    guarded(env, [&] {
        model& mesh = peerlookup_p(env, self);
        std::array<i32, animationframe::valuecount> storage;
        // A frame longer than `valuecount` is cut to it, and a shorter one gives a shorter span.
        // `storage` starts uninitialised, so `values` must not reach past what `readarray` fills.
        const std::span<i32> values(frame ? storage.data() : nullptr,
                                    std::min(arraylength(env, frame), storage.size()));
        // The frame is copied before the labels are taken, and nothing is written back to the Java
        // array.
        readarray(env, frame, values);
        animateselected(mesh, {steptype{type}, a, b, c}, criticalarray<const i32>(env, labels), normals, bits, values);
    });
}

JNIEXPORT void JNICALL Java_p_K(JNIEnv* env, jobject self, jint type, jint a, jint b, jint c) {
    guarded(env, [&] { animatewhole(peerlookup_p(env, self), {steptype{type}, a, b, c}); });
}

JNIEXPORT void JNICALL Java_p_W(JNIEnv* env, jobject self) {
    guarded(env, [&] { releasederived(peerlookup_p(env, self)); });
}

// Java's shorts are signed, so 40000 arrives as -25536, with the same 16 bits.
JNIEXPORT void JNICALL Java_p_N(JNIEnv* env, jobject self, jshort from, jshort to) {
    guarded(env, [&] { recolour(peerlookup_p(env, self), from, to); });
}

JNIEXPORT void JNICALL Java_p_YA(JNIEnv* env, jobject self, jshort from, jshort to) {
    guarded(env, [&] { retexture(peerlookup_p(env, self), from, to); });
}

// The angle is in the units that `tiltangle` makes for the same function: 16384 to a turn, so 4096
// is a quarter.
JNIEXPORT void JNICALL Java_p_WA(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { rotatex(peerlookup_p(env, self), angle); });
}

JNIEXPORT void JNICALL Java_p_k(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { rotatey(peerlookup_p(env, self), angle); });
}

JNIEXPORT void JNICALL Java_p_o(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { rotatez(peerlookup_p(env, self), angle); });
}

JNIEXPORT void JNICALL Java_p_T(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { rotatexnormals(peerlookup_p(env, self), angle); });
}

JNIEXPORT void JNICALL Java_p_ia(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { rotateynormals(peerlookup_p(env, self), angle); });
}

JNIEXPORT void JNICALL Java_p_TA(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { rotateznormals(peerlookup_p(env, self), angle); });
}

// y points down, so a positive `dy` lowers the model.
JNIEXPORT void JNICALL Java_p_ja(JNIEnv* env, jobject self, jint dx, jint dy, jint dz) {
    guarded(env, [&] { translate(peerlookup_p(env, self), dx, dy, dz); });
}

JNIEXPORT void JNICALL Java_p_XA(JNIEnv* env, jobject self, jint sx, jint sy, jint sz) {
    guarded(env, [&] { scale(peerlookup_p(env, self), sx, sy, sz); });
}

JNIEXPORT void JNICALL Java_p_sa(JNIEnv* env, jobject self) {
    guarded(env, [&] { mirrorz(peerlookup_p(env, self)); });
}

JNIEXPORT void JNICALL Java_p_ea(JNIEnv* env, jobject self, jint mode, jint shape, jobject ground, jobject upper,
                                 jint x, jint y, jint z) {
    guarded(env, [&] {
        model& mesh = peerlookup_p(env, self);
        // Without a ground nothing happens, but even then a destroyed upper grid is refused.
        if (upper) findpeer<groundgrid>(env, upper);
        // This also comes before `requirefunctions`, so without a ground a model is not refused
        // for lacking FM_Y.
        if (!ground) return;
        // `fitmode` has a fixed underlying type, so any jint converts, and one outside 1..5
        // matches no case in `fittoground`. With a null `upper`, hang and stretch do nothing; the
        // other modes never read it.
        fittoground(mesh, {fitmode{mode}, shape, peerlookup_b(env, ground), upper ? &peerlookup_b(env, upper) : nullptr,
                           x, y, z});
    });
}
