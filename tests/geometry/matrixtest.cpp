#include <gtest/gtest.h>

#include <tuple>

#include "geometry/matrix.h"

namespace limner {
namespace {

// Summed as floats, these squares would give an axis that is off in its last bit.
TEST(matrix, lookat_measures_its_axes_in_double_precision) {
    const matrix m = lookat({}, {-1736, 5348, 7246}, {0, 1, 0});
    EXPECT_EQ(std::tuple(m.m20, m.m21, m.m22), std::tuple(-0.189278737f, 0.583100617f, 0.79004252f));
}

}  // namespace
}  // namespace limner
