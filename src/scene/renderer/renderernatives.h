// The scene renderers of Java objects (`ma`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "scene/renderer/scenerenderer.h"

namespace limner {

inline scenerenderer& peerlookup_ma(JNIEnv* env, jobject object) { return exclusivelookup<scenerenderer>(env, object); }

}  // namespace limner
