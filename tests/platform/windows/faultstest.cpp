#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "bridge/faults.h"
#include "bridge/nativecall.h"
#include "support/raised.h"
#include "util/types.h"

namespace limner {
namespace {

// This program holds the library, so its own code counts as the library's.
[[gnu::noipa]] void illegalinstruction() { asm volatile("ud2"); }

[[gnu::noipa]] int readat(std::uintptr_t address) { return *reinterpret_cast<volatile int*>(address); }

int readnowhere() { return readat(16); }

// What a fault inside a native on a thread of its own throws, as the entry wrapper sees it.
DWORD WINAPI faultonce(void* outcome) {
    const nativecall call(nullptr);
    std::string& seen = *static_cast<std::string*>(outcome);
    try {
        illegalinstruction();
        seen = "nothing";
    } catch (Exception* thrown) {
        delete thrown;
        seen = "one of ours";
    } catch (...) {
        seen = "something else";
    }
    return 0;
}

// Stands for the handlers of the JVM, which see what the library lets pass: it steps over a ud2, and counts it.
class faults : public testing::Test {
protected:
    void SetUp() override {
        translatefaults();
        passedon = 0;
        handler = AddVectoredExceptionHandler(last, stepover);
    }
    void TearDown() override { RemoveVectoredExceptionHandler(handler); }

    static inline int passedon = 0;

private:
    static constexpr ULONG last = 0;

    static LONG CALLBACK stepover(EXCEPTION_POINTERS* fault) {
        // A guard page lets the read through once it has reported it.
        if (fault->ExceptionRecord->ExceptionCode == EXCEPTION_GUARD_PAGE) {
            ++passedon;
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        const auto* at = static_cast<const u8*>(fault->ExceptionRecord->ExceptionAddress);
        if (at[0] != 0x0f || at[1] != 0x0b) return EXCEPTION_CONTINUE_SEARCH;
        fault->ContextRecord->Eip += 2;
        ++passedon;
        return EXCEPTION_CONTINUE_EXECUTION;
    }

    void* handler = nullptr;
};

// An emulator may report a fault under another code, so the name is only held to be one of the table's.
bool namesafault(const std::string& outcome) { return outcome.starts_with("RuntimeException: EXCEPTION_"); }

TEST_F(faults, of_the_library_inside_a_native_raise_runtime_exceptions_and_unwind) {
    const nativecall call(nullptr);
    int unwound = 0;
    struct counted {
        int& count;
        ~counted() { ++count; }
    };
    const auto within = [&](auto fault) {
        return raised([&] {
            const counted frame{unwound};
            fault();
        });
    };
    EXPECT_PRED1(namesafault, within(readnowhere));
    EXPECT_PRED1(namesafault, within(illegalinstruction));
    EXPECT_EQ(unwound, 2);
    EXPECT_EQ(passedon, 0);
    EXPECT_EQ(raised([] {}), "nothing");
}

TEST_F(faults, outside_a_native_pass_untouched) {
    illegalinstruction();
    EXPECT_EQ(passedon, 1);
}

TEST_F(faults, of_a_system_dll_pass_to_its_own_handler) {
    const nativecall call(nullptr);
    EXPECT_EQ(raised([] { EXPECT_EQ(lstrlenA(reinterpret_cast<LPCSTR>(16)), 0); }), "nothing");
}

TEST_F(faults, at_a_guard_page_are_left_to_whoever_set_it) {
    const nativecall call(nullptr);
    void* page = VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE | PAGE_GUARD);
    ASSERT_TRUE(page);
    EXPECT_EQ(raised([&] { readat(reinterpret_cast<std::uintptr_t>(page)); }), "nothing");
    EXPECT_EQ(passedon, 1);
    VirtualFree(page, 0, MEM_RELEASE);
}

TEST_F(faults, on_a_thread_that_made_no_context_raise_what_has_no_name) {
    std::string outcome;
    HANDLE thread = CreateThread(nullptr, 0, faultonce, &outcome, 0, nullptr);
    ASSERT_TRUE(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_EQ(outcome, "something else");
    EXPECT_EQ(passedon, 0);
}

}  // namespace
}  // namespace limner
