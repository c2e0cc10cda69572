// Processor faults in the library's own code, such as a read through a bad pointer that JNI handed over. The entry
// wrapper reports them like exceptions; how they are caught is the platform's, in platform/x11/ and platform/windows/.
#pragma once

namespace limner {

// From now on, on the calling thread, a fault in the library's own code inside a native's entry wrapper raises a
// RuntimeException named after the fault, which the wrapper hands to Java like any other; on another thread, the
// wrapper reports it without a name. A fault anywhere else, the JVM's own during a callback included, passes
// untouched. Where the platform gives no such means, this does nothing.
void translatefaults();

}  // namespace limner
