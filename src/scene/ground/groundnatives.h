// The ground grids of Java objects (`b`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "scene/ground/ground.h"

namespace limner {

template <>
inline constexpr const char* javaname<groundgrid> = "b";

// All of a grid's arrays come from one pool, so its heights stand for them all.
inline groundgrid& peerlookup_b(JNIEnv* env, jobject object) {
    groundgrid& grid = exclusivelookup<groundgrid>(env, object);
    requirelive(grid.heights);
    return grid;
}

}  // namespace limner
