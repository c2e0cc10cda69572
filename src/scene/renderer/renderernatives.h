// The scene renderers of Java objects (`ma`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "scene/renderer/scenerenderer.h"

namespace limner {

template <>
inline constexpr const char* javaname<scenerenderer> = "ma";

inline scenerenderer& peerlookup_ma(JNIEnv* env, jobject object) { return exclusivelookup<scenerenderer>(env, object); }

}  // namespace limner
