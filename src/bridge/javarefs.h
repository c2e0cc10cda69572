// Owners of JNI references, and calls back into Java.
#pragma once

#include <jni.h>

#include <type_traits>

#include "bridge/exceptions.h"
#include "bridge/nativecall.h"

namespace limner {

// JNI answers null when it has failed, and has then mostly raised an exception of its own.
template <class pointer>
pointer jniresult(pointer result) {
    if (!result) fail<OutOfMemory>("A call into the JVM failed");
    return result;
}

// A local reference that goes with its scope: a loop over an object array must not pile them up.
template <class type = jobject>
class localref {
public:
    localref(JNIEnv* env, jobject object) : env(env), object(static_cast<type>(object)) {}
    ~localref() {
        if (object) env->DeleteLocalRef(object);
    }
    localref(const localref&) = delete;
    localref& operator=(const localref&) = delete;

    type get() const { return object; }

private:
    JNIEnv* env;
    type object;
};

// A weak global reference, made and destroyed inside natives.
class weakref {
public:
    weakref(JNIEnv* env, jobject object) : weak(jniresult(env->NewWeakGlobalRef(object))) {}
    ~weakref() { nativecall::current->env->DeleteWeakGlobalRef(weak); }
    weakref(const weakref&) = delete;
    weakref& operator=(const weakref&) = delete;

    // Holds null once the object has been collected.
    localref<> lock(JNIEnv* env) const { return {env, env->NewLocalRef(weak)}; }

private:
    jweak weak;
};

// Makes a callback, `invoke(env, receiver)`, for the current native. The result is 0, false or null when the receiver
// is gone, when the callback throws, and when an earlier one of this native threw: then none is made.
template <class function>
auto calljava(const weakref& receiver, function invoke) {
    using result = std::invoke_result_t<function, JNIEnv*, jobject>;
    nativecall& call = *nativecall::current;
    if (call.thrown) return result();
    const localref<> object = receiver.lock(call.env);
    if (!object.get()) return result();

    const result answer = invoke(call.env, object.get());
    if (!call.env->ExceptionCheck()) return answer;
    call.thrown = call.env->ExceptionOccurred();
    call.env->ExceptionClear();
    return result();
}

}  // namespace limner
