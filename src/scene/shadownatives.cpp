#include "scene/shadownatives.h"

#include <utility>

#include "bridge/guarded.h"
#include "java/ka.h"

using namespace limner;

jobject limner::shadowtojava(JNIEnv* env, rendercontext& context, shadowresult result, jobject reuse) {
    if (!result.created) return result.drawn ? reuse : nullptr;
    jobject object = context.client->callback_newobject();
    requirestate(object, "The context's callback A did not return a ka");
    setpeer<shadow>(env, object, std::move(result.created));
    return object;
}

JNIEXPORT void JNICALL Java_ka_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<shadow>(env, self); });
}
