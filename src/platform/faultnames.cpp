/*
 * Turns an exception code into its name by searching a constant table from front to back, with a
 * fixed text for codes that are not in it.
 */
#include "platform/faultnames.h"

#include <algorithm>
#include <array>

namespace limner {
namespace {

struct fault {
    u32 code;
    const char* name;
};

// The size must match the entries: a larger one would add entries of code 0 with a null name,
// which faultname(0) would then return. The search doesn't rely on the order.
constexpr std::array<fault, 22> faults{{
    {0x80000001, "EXCEPTION_GUARD_PAGE"},
    {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {0x80000003, "EXCEPTION_BREAKPOINT"},
    {0x80000004, "EXCEPTION_SINGLE_STEP"},
    {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
    {0xC0000006, "EXCEPTION_IN_PAGE_ERROR"},
    {0xC0000008, "EXCEPTION_INVALID_HANDLE"},
    {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {0xC0000026, "EXCEPTION_INVALID_DISPOSITION"},
    {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008D, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {0xC000008F, "EXCEPTION_FLT_INEXACT_RESULT"},
    {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
    {0xC0000091, "EXCEPTION_FLT_OVERFLOW"},
    {0xC0000092, "EXCEPTION_FLT_STACK_CHECK"},
    {0xC0000093, "EXCEPTION_FLT_UNDERFLOW"},
    {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {0xC0000095, "EXCEPTION_INT_OVERFLOW"},
    {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
    {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
}};

}  // namespace

const char* faultname(u32 code) {
    // 0xC0000094 gives "EXCEPTION_INT_DIVIDE_BY_ZERO". The result points to a string literal, so
    // it stays valid and is not to be freed.
    const auto* found = std::ranges::find(faults, code, &fault::code);
    return found != faults.end() ? found->name : "Unknown system exception";
}

}  // namespace limner
