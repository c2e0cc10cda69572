// A suite that derives from `oneachinstructionset`, and is named in INSTANTIATE_ON_EACH_INSTRUCTION_SET, runs its
// TEST_Ps once with SSE2 and once with AVX2.
#pragma once

#include <gtest/gtest.h>

#include "util/simd/instructionset.h"

namespace limner {

class oneachinstructionset : public testing::TestWithParam<instructionset> {
protected:
    void SetUp() override {
        if (GetParam() > bestinstructionset()) GTEST_SKIP() << "this processor has no AVX2";
        activeinstructionset = GetParam();
    }

    void TearDown() override { activeinstructionset = bestinstructionset(); }
};

#define INSTANTIATE_ON_EACH_INSTRUCTION_SET(suite)                                                 \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(instructionset::sse2, instructionset::avx2), \
                             [](const auto& test) { return test.param == instructionset::sse2 ? "sse2" : "avx2"; })

}  // namespace limner
