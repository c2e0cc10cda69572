// The span masks of Java objects (`ca`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "sprites/spanmask.h"

namespace limner {

template <>
inline constexpr const char* javaname<spanmask> = "ca";

inline const spanmask& peerlookup_ca(JNIEnv* env, jobject object) { return peerlookup<spanmask>(env, object); }

}  // namespace limner
