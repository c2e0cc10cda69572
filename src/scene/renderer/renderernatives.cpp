// The life of a scene renderer, and what it draws without a model.
#include "scene/renderer/renderernatives.h"

#include "bridge/guarded.h"
#include "context/contextnatives.h"
#include "java/ma.h"
#include "scene/renderer/flatshapes.h"

using namespace limner;

JNIEXPORT void JNICALL Java_ma_w(JNIEnv* env, jobject self, jobject context, jint numf, jint nump) {
    guarded(env, [&] {
        // The capacities are checked while the renderer is built, before it is bound, so a
        // negative one raises with nothing new bound.
        setpeer<scenerenderer>(env, self, std::make_unique<scenerenderer>(peerlookup_h(env, context), numf, nump));
    });
}

JNIEXPORT void JNICALL Java_ma_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<scenerenderer>(env, self); });
}

// On a 64-bit platform this is only the low half of the native address, so it can't be turned back
// into a pointer. An object with nothing bound gives 0.
JNIEXPORT jint JNICALL Java_ma_Y(JNIEnv* env, jobject self) {
    return guarded(
        env, [&] { return static_cast<jint>(reinterpret_cast<std::intptr_t>(findpeer<scenerenderer>(env, self))); });
}

JNIEXPORT jint JNICALL Java_ma_Z(JNIEnv* env, jobject self) { return Java_ma_Y(env, self); }

// The context passed here supplies the clip corner that is subtracted from the line's ends. The
// last argument is ignored.
JNIEXPORT void JNICALL Java_ma_sa(JNIEnv* env, jobject self, jobject context, jint x0, jint y0, jint x1, jint y1,
                                  jint colour, jint width, jint) {
    guarded(env, [&] {
        drawwideline(peerlookup_h(env, context), peerlookup_ma(env, self),
                     {x0, y0, x1, y1, static_cast<u32>(colour), width});
    });
}

JNIEXPORT void JNICALL Java_ma_X(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1, jfloat y1, jfloat x2,
                                 jfloat y2, jint colour0, jint colour1, jint colour2) {
    guarded(env, [&] {
        // A screenpos holds y first, so each pair is swapped. The clip's corner is not subtracted,
        // as it is for a wide line.
        drawsingletriangle(peerlookup_ma(env, self), {{{y0, x0}, {y1, x1}, {y2, x2}}},
                           {static_cast<u32>(colour0), static_cast<u32>(colour1), static_cast<u32>(colour2)});
    });
}
