#include "bridge/faults.h"

namespace limner {

// The JVM owns the signals, and uses them for its own faults.
void translatefaults() {}

}  // namespace limner
