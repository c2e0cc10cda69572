// Camera, projection, light and fog: their settings, and what can be seen through them.
#include <algorithm>

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "context/settings.h"
#include "context/visibility.h"
#include "geometry/matrixnatives.h"
#include "java/h.h"

using namespace limner;

// Needed before the visibility tests below, which get their camera from the context through
// `requirecamera`.
JNIEXPORT void JNICALL Java_h_m(JNIEnv* env, jobject self, jobject camera) {
    guarded(env, [&] { peerlookup_h(env, self).camera = peerlookup_sa(env, camera); });
}

JNIEXPORT void JNICALL Java_h_JA(JNIEnv* env, jobject self, jint near, jint far) {
    guarded(env, [&] { setdepthrange(peerlookup_h(env, self), near, far); });
}

// Java gets a whole number here, as it does for the far plane and the projection; a fraction in
// the context's value is lost.
JNIEXPORT jint JNICALL Java_h_d(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return truncate(peerlookup_h(env, self).near); });
}

JNIEXPORT jint JNICALL Java_h_W(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return truncate(peerlookup_h(env, self).far); });
}

// The first float is ignored. The second is what `w` and `la` give back.
JNIEXPORT void JNICALL Java_h_o(JNIEnv* env, jobject self, jfloat, jfloat value) {
    guarded(env, [&] { peerlookup_h(env, self).zparamb = value; });
}

JNIEXPORT jfloat JNICALL Java_h_w(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_h(env, self).zparamb; });
}

JNIEXPORT jfloat JNICALL Java_h_la(JNIEnv* env, jobject self) { return Java_h_w(env, self); }

JNIEXPORT void JNICALL Java_h_GA(JNIEnv* env, jobject self, jint centrex, jint centrey, jint scalex, jint scaley) {
    guarded(env, [&] { setprojection(peerlookup_h(env, self), centrex, centrey, scalex, scaley); });
}

// The order is that of the arguments of `GA`: centre x, centre y, scale x, scale y.
JNIEXPORT jintArray JNICALL Java_h_n(JNIEnv* env, jobject self) {
    return guarded(env, [&] {
        const rendercontext& context = peerlookup_h(env, self);
        return newintarray(env, std::array{truncate(context.centrex), truncate(context.centrey),
                                           truncate(context.scalex), truncate(context.scaley)});
    });
}

// The direction is handed on at the length the caller gave it; nothing here normalises it.
JNIEXPORT void JNICALL Java_h_XA(JNIEnv* env, jobject self, jint colour, jfloat litshare, jfloat unlitshare, jfloat x,
                                 jfloat y, jfloat z) {
    guarded(env, [&] { setdirectionallight(peerlookup_h(env, self), colour, litshare, unlitshare, {x, y, z}); });
}

JNIEXPORT void JNICALL Java_h_ua(JNIEnv* env, jobject self, jfloat ambient) {
    guarded(env, [&] { peerlookup_h(env, self).lightparam3 = ambient; });
}

JNIEXPORT void JNICALL Java_h_VA(JNIEnv* env, jobject self, jint count, jintArray lights, jfloatArray strengths) {
    guarded(env, [&] {
        rendercontext& context = peerlookup_h(env, self);
        // A negative count becomes 0 and a large one `maxpointlights`, which keeps the spans below
        // within the fixed arrays.
        const i32 used = std::clamp(count, 0, maxpointlights);
        std::array<i32, maxpointlights * intsperpointlight> ints;
        std::array<float, maxpointlights> floats;
        // Fills just the part that the lights in use need; the rest of `ints` stays uninitialised.
        readarray(env, lights, std::span(ints).first(used * intsperpointlight));
        readarray(env, strengths, std::span(floats).first(used));
        // `ints` goes over whole, so the length of the strengths span is what tells how many
        // lights are real. Nothing may read the ints of a light past that number.
        setpointlights(context, ints, std::span(floats).first(used));
    });
}

// Keeps the cell size as a shift, rounded down to a power of two: 128 and 200 both give 7.
JNIEXPORT void JNICALL Java_h_na(JNIEnv* env, jobject self, jint cellsize) {
    guarded(env, [&] { peerlookup_h(env, self).pow2shift = floorlog2(cellsize); });
}

// Of `fogmode` just the sign counts: 0 and above pass true, a negative one passes false. The last
// argument is ignored.
JNIEXPORT void JNICALL Java_h_V(JNIEnv* env, jobject self, jint colour, jint fogmode, jint) {
    guarded(env, [&] { setdistancefog(peerlookup_h(env, self), colour, fogmode >= 0); });
}

// The last two arguments are ignored, here and in `ba`; the start and the colour are what reach
// the context.
JNIEXPORT void JNICALL Java_h_fa(JNIEnv* env, jobject self, jint start, jint colour, jint, jint) {
    guarded(env, [&] { beginheightfog(peerlookup_h(env, self), start, colour); });
}

JNIEXPORT void JNICALL Java_h_ba(JNIEnv* env, jobject self, jint start, jint colour, jint, jint) {
    guarded(env, [&] { changeheightfog(peerlookup_h(env, self), start, colour); });
}

JNIEXPORT void JNICALL Java_h_S(JNIEnv* env, jobject self) {
    guarded(env, [&] { endheightfog(peerlookup_h(env, self)); });
}

// Runs the same projection as `ia` and drops the position, so the two agree on which points are
// visible.
JNIEXPORT jboolean JNICALL Java_h_R(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    return guarded(env, [&] { return projectpoint(peerlookup_h(env, self), tovec3(x, y, z)).has_value(); });
}

// A point that can't be seen writes -1, -1. A visible one is measured from the clip's left and top
// edges and so is not negative, which keeps the two cases apart.
JNIEXPORT void JNICALL Java_h_ia(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    guarded(env, [&] {
        const auto point = projectpoint(peerlookup_h(env, self), tovec3(x, y, z)).value_or(screenpoint());
        writearray(env, out, std::array{point.x, point.y});
    });
}

// The divisor takes the place of the depth for x and y, but the third value written is still the
// point's own camera depth. A divisor of 0 writes -1 three times.
JNIEXPORT void JNICALL Java_h_T(JNIEnv* env, jobject self, jint x, jint y, jint z, jint divisor, jintArray out) {
    guarded(env, [&] {
        const auto point =
            projectpointdivisor(peerlookup_h(env, self), tovec3(x, y, z), divisor).value_or(screenpoint());
        writearray(env, out, std::array{point.x, point.y, point.depth});
    });
}

// True means that the segment may be visible, not that it is: one that passes outside a corner of
// the clip can also give true. Use it to skip work, not as proof that something shows.
JNIEXPORT jboolean JNICALL Java_h_SA(JNIEnv* env, jobject self, jint x0, jint y0, jint z0, jint x1, jint y1, jint z1) {
    return guarded(env,
                   [&] { return projectsegment(peerlookup_h(env, self), tovec3(x0, y0, z0), tovec3(x1, y1, z1)); });
}
