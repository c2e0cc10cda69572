/*
 * Turns failures into Java exceptions, and failed checks into failures.
 */
#include "bridge/exceptions.h"

#include <jni.h>

namespace limner {

void Exception::throwjava(JNIEnv* env) const {
    // A failed FindClass leaves its own exception pending.
    if (jclass type = env->FindClass(javaclass())) env->ThrowNew(type, message.c_str());
}

void ensure(bool holds, const char* expression, const char* file, int line) {
    if (!holds) fail<RuntimeException>(std::string(expression) + " (" + file + ":" + std::to_string(line) + ")");
}

}  // namespace limner
