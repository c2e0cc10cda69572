// Seeded randomness for the tests that draw on random input, so that a failure can be run again.
#pragma once

#include <random>

#include "util/types.h"

namespace limner {

// The same numbers from the same seed on every platform, which the standard distributions don't promise.
class randomsource {
public:
    explicit randomsource(u32 seed) : engine(seed) {}

    u32 bits() { return static_cast<u32>(engine()); }

    // Both ends included.
    i32 between(i32 low, i32 high) { return static_cast<i32>(low + static_cast<i64>(bits() % (i64{high} - low + 1))); }
    float real(float low, float high) { return low + (high - low) * (static_cast<float>(bits() >> 8) / (1 << 24)); }
    bool onein(u32 chances) { return bits() % chances == 0; }

private:
    std::mt19937 engine;
};

}  // namespace limner
