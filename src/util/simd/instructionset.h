// Every `*.simd.cpp` is compiled twice, into the namespaces `sse2` and `avx2`. Its header declares what it defines in
// both, and baseline code picks one with `bestof(sse2::thing, avx2::thing)`.
#pragma once

namespace limner {

enum class instructionset { sse2, avx2 };

// The widest that this processor and system run.
instructionset bestinstructionset();

// Chosen when the library is loaded. Only tests and benchmarks change it.
extern instructionset activeinstructionset;

template <class thing>
thing& bestof(thing& forsse2, thing& foravx2) {
    return activeinstructionset == instructionset::avx2 ? foravx2 : forsse2;
}

}  // namespace limner
