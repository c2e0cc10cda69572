/*
 * Runs two float-to-int truncations over one table. They part only from 2^31 upwards, where the
 * plain one gives the lowest int and the saturated one the highest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/arithmetic.h"

namespace limner {
namespace {

constexpr i32 highest = std::numeric_limits<i32>::max(), lowest = std::numeric_limits<i32>::min();

TEST(arithmetic, a_saturated_truncation_keeps_whatever_is_too_large_above_every_int) {
    // Floats just below 2^31 lie 128 apart, so 2147483520 is the largest that still fits an int.
    constexpr struct {
        float value;
        i32 plain, saturated;
    } cases[] = {
        {1.9f, 1, 1},
        {-1.9f, -1, -1},
        {0x1p31f - 128, 2147483520, 2147483520},
        {-0x1p31f, lowest, lowest},
        {0x1p31f, lowest, highest},
        {3e9f, lowest, highest},
        {INFINITY, lowest, highest},
        {-3e9f, lowest, lowest},
        {-INFINITY, lowest, lowest},
        {NAN, lowest, lowest},
    };
    for (const auto [value, plain, saturated] : cases) {
        EXPECT_EQ(truncate(value), plain) << value;
        EXPECT_EQ(truncatesaturated(value), saturated) << value;
    }
}

}  // namespace
}  // namespace limner
