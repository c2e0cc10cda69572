// Moves what a DLL allocates above 2 GB, where an address as a signed int is negative, as it may be for a JVM on
// 64-bit Windows. The program must be large-address-aware.
#pragma once

#include <windows.h>

namespace standin {

// Points the DLL's imports of the C library's allocator at one whose memory lies above 2 GB, and says whether it
// could. That memory is never given back, which is enough for a test.
bool allocatehigh(HMODULE dll);

}  // namespace standin
