// The names of processor faults, by the code that the processor's exception carries. Where faults can be caught inside
// a native, each becomes a RuntimeException with its name; on Linux the JVM owns the signals, and none is caught.
#pragma once

#include "util/types.h"

namespace limner {

// The system's own name of the fault, or "Unknown system exception".
const char* faultname(u32 code);

}  // namespace limner
