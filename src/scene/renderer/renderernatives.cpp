// The life of a scene renderer, and what it draws without a model.
#include "scene/renderer/renderernatives.h"

#include "bridge/guarded.h"
#include "context/contextnatives.h"
#include "java/ma.h"

using namespace limner;

JNIEXPORT void JNICALL Java_ma_w(JNIEnv* env, jobject self, jobject context, jint numf, jint nump) {
    guarded(env, [&] {
        setpeer<scenerenderer>(env, self, std::make_unique<scenerenderer>(peerlookup_h(env, context), numf, nump));
    });
}

JNIEXPORT void JNICALL Java_ma_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<scenerenderer>(env, self); });
}

JNIEXPORT jint JNICALL Java_ma_Y(JNIEnv* env, jobject self) {
    return guarded(
        env, [&] { return static_cast<jint>(reinterpret_cast<std::intptr_t>(findpeer<scenerenderer>(env, self))); });
}

JNIEXPORT jint JNICALL Java_ma_Z(JNIEnv* env, jobject self) { return Java_ma_Y(env, self); }
