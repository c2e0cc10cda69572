#include "platform/windowsystem.h"

#include <windows.h>

#include <bit>
#include <string>

#include "platform/windows/gdicontext.h"

namespace limner {

namespace {

// JAWT lies beside AWT's toolkit, which a JVM loads only once it has windows. Taken by its whole path, it can be no
// other DLL of the same name.
HMODULE loadjawt() {
    HMODULE toolkit = GetModuleHandleW(L"awt.dll");
    if (!toolkit) return nullptr;
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(toolkit, path.data(), MAX_PATH);
    const std::size_t folder = length < MAX_PATH ? path.find_last_of(L"\\/", length) : std::wstring::npos;
    if (folder == std::wstring::npos) return nullptr;
    path.resize(folder + 1);
    return LoadLibraryW((path + L"jawt.dll").c_str());
}

// How JAWT's record starts: the window, in a union with a bitmap that a component never has.
struct win32surfaceinfo {
    HWND window;
};

}  // namespace

getawtfunction findgetawt() {
    static HMODULE jawt = nullptr;
    if (!jawt) jawt = loadjawt();
    // JAWT keeps the decoration of __stdcall in the name that it exports.
    return jawt ? std::bit_cast<getawtfunction>(GetProcAddress(jawt, "_JAWT_GetAWT@8")) : nullptr;
}

std::unique_ptr<devicecontext> opendc(const void* platforminfo) {
    return std::make_unique<gdicontext>(static_cast<const win32surfaceinfo*>(platforminfo)->window);
}

}  // namespace limner
