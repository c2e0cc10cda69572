/*
 * Ties a memory pool to its Java object `ba`, from its creation for a context to its destruction.
 */
#include "bridge/guarded.h"
#include "context/contextnatives.h"
#include "java/ba.h"

using namespace limner;

JNIEXPORT void JNICALL Java_ba_ta(JNIEnv* env, jobject self, jobject context, jint size) {
    guarded(env,
            [&] { setpeer<memorypool>(env, self, std::make_unique<memorypool>(peerlookup_h(env, context), size)); });
}

JNIEXPORT void JNICALL Java_ba_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<memorypool>(env, self); });
}

JNIEXPORT void JNICALL Java_ba_ka(JNIEnv* env, jobject self) {
    guarded(env, [&] { peerlookup_ba(env, self).releaseall(); });
}

// Does nothing, not even a lookup, so it makes no demand on the state of the object.
JNIEXPORT void JNICALL Java_ba_KA(JNIEnv*, jobject) {}
