/*
 * Checks the fault names against the constants of windows.h, so that a wrong code or a misspelt
 * name in the lookup fails here. One macro makes both the code and the expected text of a row from
 * the same word, and the test then runs through all the rows.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/faultnames.h"

namespace limner {
namespace {

// Each name is the one that the system's headers give its code.
#define CONSTANT(name) \
    { name, #name }

// The macro's # takes its argument as it is written, before expansion, so a row gets the
// constant's name as text and its value as the code. A new row needs only the constant.
TEST(faultnames, are_those_of_the_systems_constants) {
    constexpr struct {
        DWORD code;
        const char* name;
    } constants[] = {
        CONSTANT(EXCEPTION_GUARD_PAGE),
        CONSTANT(EXCEPTION_DATATYPE_MISALIGNMENT),
        CONSTANT(EXCEPTION_BREAKPOINT),
        CONSTANT(EXCEPTION_SINGLE_STEP),
        CONSTANT(EXCEPTION_ACCESS_VIOLATION),
        CONSTANT(EXCEPTION_IN_PAGE_ERROR),
        CONSTANT(EXCEPTION_INVALID_HANDLE),
        CONSTANT(EXCEPTION_ILLEGAL_INSTRUCTION),
        CONSTANT(EXCEPTION_NONCONTINUABLE_EXCEPTION),
        CONSTANT(EXCEPTION_INVALID_DISPOSITION),
        CONSTANT(EXCEPTION_ARRAY_BOUNDS_EXCEEDED),
        CONSTANT(EXCEPTION_FLT_DENORMAL_OPERAND),
        CONSTANT(EXCEPTION_FLT_DIVIDE_BY_ZERO),
        CONSTANT(EXCEPTION_FLT_INEXACT_RESULT),
        CONSTANT(EXCEPTION_FLT_INVALID_OPERATION),
        CONSTANT(EXCEPTION_FLT_OVERFLOW),
        CONSTANT(EXCEPTION_FLT_STACK_CHECK),
        CONSTANT(EXCEPTION_FLT_UNDERFLOW),
        CONSTANT(EXCEPTION_INT_DIVIDE_BY_ZERO),
        CONSTANT(EXCEPTION_INT_OVERFLOW),
        CONSTANT(EXCEPTION_PRIV_INSTRUCTION),
        CONSTANT(EXCEPTION_STACK_OVERFLOW),
    };
    for (const auto& c : constants) EXPECT_EQ(std::string(faultname(c.code)), c.name) << std::hex << c.code;
}

#undef CONSTANT

}  // namespace
}  // namespace limner
