// The contexts and pools of Java objects (`h` and `ba`), for the natives of every folder that take one.
#pragma once

#include "bridge/peers.h"
#include "context/memorypool.h"
#include "context/rendercontext.h"

namespace limner {

template <>
inline constexpr const char* javaname<rendercontext> = "h";
template <>
inline constexpr const char* javaname<memorypool> = "ba";

inline rendercontext& peerlookup_h(JNIEnv* env, jobject object) { return peerlookup<rendercontext>(env, object); }
inline memorypool& peerlookup_ba(JNIEnv* env, jobject object) { return peerlookup<memorypool>(env, object); }

}  // namespace limner
