/*
 * Picks AVX2 where the processor supports it and SSE2 otherwise, during static initialisation.
 */
#include "util/simd/instructionset.h"

namespace limner {

instructionset bestinstructionset() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? instructionset::avx2 : instructionset::sse2;
}

instructionset activeinstructionset = bestinstructionset();

}  // namespace limner
