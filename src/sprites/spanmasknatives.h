// The span masks of Java objects (`ca`), for the natives that take one.
#pragma once

#include "bridge/peers.h"
#include "sprites/spanmask.h"

namespace limner {

inline const spanmask& peerlookup_ca(JNIEnv* env, jobject object) { return peerlookup<spanmask>(env, object); }

}  // namespace limner
