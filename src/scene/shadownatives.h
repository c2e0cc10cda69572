// Shadows (`ka`) on their way between Java and the natives that take or give one.
#pragma once

#include "bridge/peers.h"
#include "context/rendercontext.h"
#include "scene/shadow.h"

namespace limner {

template <>
inline constexpr const char* javaname<shadow> = "ka";

// Wherever a native takes a shadow, null stands for none, and so does an object that was never bound.
inline shadow* peerlookup_ka(JNIEnv* env, jobject object) {
    shadow* found = object ? findpeer<shadow>(env, object) : nullptr;
    if (found) {
        found->hold();
        found->requireidle();
    }
    return found;
}

// The Java object for what a `getshadow` answered: null, `reuse`, or a new one from the context's client.
jobject shadowtojava(JNIEnv* env, rendercontext& context, shadowresult result, jobject reuse);

}  // namespace limner
