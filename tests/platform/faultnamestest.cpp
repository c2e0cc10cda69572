/*
 * Checks the names given to fault codes, with the codes written as plain numbers so that no system
 * header is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/faultnames.h"

namespace limner {
namespace {

TEST(faultnames, are_the_systems_own_and_any_other_code_is_unknown) {
    constexpr struct {
        u32 code;
        const char* name;
    } cases[] = {
        {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
        {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0x80000001, "EXCEPTION_GUARD_PAGE"},
        {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
        {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
        {0, "Unknown system exception"},
        {0xC0000007, "Unknown system exception"},
        {0xE06D7363, "Unknown system exception"},
    };
    // Compares the text and not the pointers. An unknown code must yield a real string too, since
    // std::string cannot be built from null.
    for (const auto& c : cases) EXPECT_EQ(std::string(faultname(c.code)), c.name) << std::hex << c.code;
}

}  // namespace
}  // namespace limner
