// The entry wrapper: no exception leaves a native, and each reaches Java as the Java exception of its class.
#pragma once

#include <jni.h>

#include <type_traits>

#include "bridge/nativecall.h"

namespace limner {

// Only inside a catch block: makes what was caught pending in Java, and frees it.
void throwcaught(JNIEnv* env) noexcept;

// Runs the body of a native and returns its result: 0, false or null after a failure.
template <class function>
[[gnu::always_inline]] inline std::invoke_result_t<function> guarded(JNIEnv* env, function body) noexcept {
    // An exception that a callback threw wins over whatever went wrong after it.
    struct entry : nativecall {
        using nativecall::nativecall;
        ~entry() {
            if (!thrown) return;
            env->ExceptionClear();
            env->Throw(thrown);
        }
    } call(env);

    try {
        return body();
    } catch (...) {
        throwcaught(env);
        return std::invoke_result_t<function>();
    }
}

}  // namespace limner
