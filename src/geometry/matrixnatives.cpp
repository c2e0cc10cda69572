/*
 * Lets Java create, change and apply the matrices it owns. `f` gives an object the native peer
 * that the other natives look up, and `ya` destroys it. In between, some natives replace the whole
 * matrix, some add a step after what it does, and some apply it to a vector. Vectors cross as ints
 * and results are truncated, so a chain of steps is more exact when it is built up in the matrix
 * than when it is applied vector by vector.
 */
#include "geometry/matrixnatives.h"

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "geometry/tables.h"
#include "java/sa.h"

using namespace limner;

namespace {

// Takes the first three ints as x, y and z. Beyond 2^24 they may be rounded, since a float has 24
// bits of precision.
vec3 readvector(JNIEnv* env, jintArray array) {
    std::array<i32, 3> v;
    readarray(env, array, std::span(v));
    return tovec3(v[0], v[1], v[2]);
}

}  // namespace

JNIEXPORT void JNICALL Java_sa_f(JNIEnv* env, jobject self) {
    guarded(env, [&] {
        buildsintables();  // a matrix may be made before any context
        // A new peer is the identity, from the default values of the matrix's fields.
        setpeer<matrixpeer>(env, self, std::make_unique<matrixpeer>());
    });
}

JNIEXPORT void JNICALL Java_sa_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<matrixpeer>(env, self); });
}

JNIEXPORT void JNICALL Java_sa_HA(JNIEnv* env, jobject self) {
    // Assigns a plain `matrix`, so the numbers change while the peer's `nativeobject` part stays
    // as it is.
    guarded(env, [&] { peerlookup_sa(env, self) = matrix(); });
}

// Replaces whatever the matrix held, as do `O` and `ma`. To add a turn to it, use `na`, `c` or
// `P`.
JNIEXPORT void JNICALL Java_sa_YA(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { peerlookup_sa(env, self) = rotationaboutx(angle); });
}

JNIEXPORT void JNICALL Java_sa_O(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { peerlookup_sa(env, self) = rotationabouty(angle); });
}

JNIEXPORT void JNICALL Java_sa_ma(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { peerlookup_sa(env, self) = rotationaboutz(angle); });
}

JNIEXPORT void JNICALL Java_sa_R(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    guarded(env, [&] { peerlookup_sa(env, self) = translation(tovec3(x, y, z)); });
}

JNIEXPORT void JNICALL Java_sa_na(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { peerlookup_sa(env, self).turnaboutx(angle); });
}

// Order matters: a matrix moved by z = 10 and then given a quarter turn ends with its translation
// at about x = 10. Turned first and moved after, it keeps z = 10.
JNIEXPORT void JNICALL Java_sa_c(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { peerlookup_sa(env, self).turnabouty(angle); });
}

JNIEXPORT void JNICALL Java_sa_P(JNIEnv* env, jobject self, jint angle) {
    guarded(env, [&] { peerlookup_sa(env, self).turnaboutz(angle); });
}

JNIEXPORT void JNICALL Java_sa_ZA(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    guarded(env, [&] { peerlookup_sa(env, self).translate(tovec3(x, y, z)); });
}

JNIEXPORT void JNICALL Java_sa_Q(JNIEnv* env, jobject self, jint x, jint y, jint z, jint ax, jint ay, jint az) {
    guarded(env, [&] { peerlookup_sa(env, self) = camerafromangles(tovec3(x, y, z), ax, ay, az); });
}

JNIEXPORT void JNICALL Java_sa_LA(JNIEnv* env, jobject self, jint ex, jint ey, jint ez, jint px, jint py, jint pz,
                                  jint ux, jint uy, jint uz) {
    guarded(env,
            [&] { peerlookup_sa(env, self) = lookat(tovec3(ex, ey, ez), tovec3(px, py, pz), tovec3(ux, uy, uz)); });
}

JNIEXPORT void JNICALL Java_sa_s(JNIEnv* env, jobject self, jobject a, jobject b) {
    // The product is complete before it is assigned, so `self` may also be `a` or `b`.
    guarded(env, [&] { peerlookup_sa(env, self) = matrixproduct(peerlookup_sa(env, a), peerlookup_sa(env, b)); });
}

JNIEXPORT void JNICALL Java_sa_ba(JNIEnv* env, jobject self, jobject source) {
    guarded(env, [&] { peerlookup_sa(env, self) = peerlookup_sa(env, source); });
}

JNIEXPORT void JNICALL Java_sa_IA(JNIEnv* env, jobject self, jintArray v) {
    // `v` is both input and output; its three ints are read before the result is written over
    // them.
    guarded(env, [&] { writearray(env, v, truncate(peerlookup_sa(env, self).transform(readvector(env, v)))); });
}

JNIEXPORT void JNICALL Java_sa_ea(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    guarded(env, [&] { writearray(env, out, truncate(peerlookup_sa(env, self).transform(tovec3(x, y, z)))); });
}

// Undoes `IA` just roughly: truncation there has already dropped up to almost one unit on each
// axis.
JNIEXPORT void JNICALL Java_sa_X(JNIEnv* env, jobject self, jintArray v) {
    guarded(env, [&] { writearray(env, v, truncate(peerlookup_sa(env, self).untransform(readvector(env, v)))); });
}

// Leaves the translation out, which suits directions as opposed to positions.
JNIEXPORT void JNICALL Java_sa_E(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    guarded(env, [&] { writearray(env, out, truncate(peerlookup_sa(env, self).rotate(tovec3(x, y, z)))); });
}
