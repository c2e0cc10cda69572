// Windows raises a fault as a structured exception, which a vectored handler sees first, before any frame's handler.
// For a fault of the library's own, the handler resumes the thread in a function that throws, as if the faulting
// instruction had called it. The unwinder then looks for what covers that instruction, which -fnon-call-exceptions
// keeps in the tables, and so reaches the entry wrapper. It can't unwind through a system DLL: a fault in one, as in
// the JVM's own code, is left to the handlers that would have seen it anyway.
#include "bridge/faults.h"

#include <windows.h>

#include <cstdint>

#include "bridge/exceptions.h"
#include "bridge/nativecall.h"
#include "platform/faultnames.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // the linker's name for the start of the image that holds the library

namespace limner {

namespace {

// The library's image, whether that is the DLL or a test program that links it.
bool inlibrary(const void* address) {
    const auto base = reinterpret_cast<std::uintptr_t>(&__ImageBase);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + __ImageBase.e_lfanew);
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= base && at - base < headers.OptionalHeader.SizeOfImage;
}

// What a fault on a thread that never made a context throws: the entry wrapper reports it without a name.
struct unnamedfault {};

// A thread's value is not null once it translates.
DWORD translatingthreads = TLS_OUT_OF_INDEXES;

// Entered with the stack as the faulting code left it. The code arrives in eax.
[[noreturn, gnu::regparm(1), gnu::noinline]] void throwfault(u32 code) {
    if (!TlsGetValue(translatingthreads)) throw unnamedfault();
    fail<RuntimeException>(faultname(code));
}

// It sees every fault of the JVM's too, and so takes no lock and no memory, and leaves the thread's last error be.
LONG CALLBACK translate(EXCEPTION_POINTERS* fault) {
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    // The JVM ends its threads' stacks with guard pages, and handles what reaches them. A stack overflow can't be
    // thrown from in any case: throwing takes stack.
    const bool atstackend =
        record.ExceptionCode == EXCEPTION_STACK_OVERFLOW || record.ExceptionCode == EXCEPTION_GUARD_PAGE;
    const bool ours = inlibrary(record.ExceptionAddress) && !atstackend && nativecall::current &&
                      !(record.ExceptionFlags & EXCEPTION_NONCONTINUABLE);
    if (!ours) return EXCEPTION_CONTINUE_SEARCH;

    // The unwinder takes a return address for the instruction before it, so this one stands for the faulting one.
    CONTEXT& registers = *fault->ContextRecord;
    registers.Esp -= sizeof(DWORD);
    *reinterpret_cast<DWORD*>(registers.Esp) = registers.Eip + 1;
    registers.Eip = reinterpret_cast<DWORD>(&throwfault);
    registers.Eax = record.ExceptionCode;
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The handler stays installed while the library is loaded: unloaded, it would leave a handler that isn't there.
class installation {
public:
    installation() {
        translatingthreads = TlsAlloc();
        if (translatingthreads != TLS_OUT_OF_INDEXES) handler = AddVectoredExceptionHandler(first, translate);
    }
    ~installation() {
        if (handler) RemoveVectoredExceptionHandler(handler);
        if (translatingthreads != TLS_OUT_OF_INDEXES) TlsFree(translatingthreads);
    }
    installation(const installation&) = delete;
    installation& operator=(const installation&) = delete;

private:
    static constexpr ULONG first = 1;
    void* handler = nullptr;
};

}  // namespace

void translatefaults() {
    static installation installed;
    if (translatingthreads != TLS_OUT_OF_INDEXES) TlsSetValue(translatingthreads, &installed);
}

}  // namespace limner
