#include "scene/shadownatives.h"

#include <utility>

#include "bridge/guarded.h"
#include "java/ka.h"

using namespace limner;

jobject limner::shadowtojava(JNIEnv* env, rendercontext& context, shadowresult result, jobject reuse) {
    if (!result.created) return result.drawn ? reuse : nullptr;
    jobject object = context.client->callback_newobject();
    requirestate(object, "The context's callback A did not return a ka");
    // Binding over a live shadow would lose it, and its pool bytes with it; the new one is freed as this unwinds.
    requirestate(!livepeer<shadow>(env, object), "The context's callback A returned a ka that holds a live shadow");
    setpeer<shadow>(env, object, std::move(result.created));
    return object;
}

JNIEXPORT void JNICALL Java_ka_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<shadow>(env, self); });
}
