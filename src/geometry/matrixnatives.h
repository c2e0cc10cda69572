// The matrices of Java objects (`sa`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "geometry/matrix.h"

namespace limner {

template <>
inline constexpr const char* javaname<matrixpeer> = "sa";

inline matrixpeer& peerlookup_sa(JNIEnv* env, jobject object) { return peerlookup<matrixpeer>(env, object); }

}  // namespace limner
