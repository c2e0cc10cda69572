// The models of Java objects (`p`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "scene/model/model.h"

namespace limner {

template <>
inline constexpr const char* javaname<model> = "p";

inline model& peerlookup_p(JNIEnv* env, jobject object) {
    model& mesh = exclusivelookup<model>(env, object);
    requirelive(mesh);
    return mesh;
}

}  // namespace limner
