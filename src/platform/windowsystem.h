// What x11/ and windows/ each provide for the way from an AWT component to its window.
#pragma once

#include <jawt.h>

#include <memory>

#include "platform/window.h"

namespace limner {

using getawtfunction = jboolean(JNICALL*)(JNIEnv*, JAWT*);

// JAWT_GetAWT of the running JVM; null when that can have no windows. Nothing links to it, so that the library loads
// whatever the library path is, and without a display.
getawtfunction findgetawt();

// For the window that a drawing surface's `platformInfo` names. If that is of no use, `present` will say so.
std::unique_ptr<devicecontext> opendc(const void* platforminfo);

}  // namespace limner
