// Stands for a JVM on Windows: it loads the real DLL, binds its natives by name and calls them on a stack aligned as a
// JVM's may be. It draws the scene, checks an exception, the callbacks and the translation of faults, and flips to a
// window, which it reads back. Then it draws the scene again with the library's memory above 2 GB.
//
//   host LIMNER.DLL PIXELS
// Prints the scene's checksum and writes its pixels, for scripts/test-windows to hold against the Linux library's.
#include <windows.h>

#include <cstdio>
#include <string>

#include "highmemory.h"
#include "scene.h"

namespace {

int failures = 0;

void expect(bool holds, const std::string& what) {
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    failures += !holds;
}

// Stands for the JVM's own handlers, which get what the library leaves alone: it steps over a ud2.
int steppedover = 0;
LONG CALLBACK stepover(EXCEPTION_POINTERS* fault) {
    const auto* at = static_cast<const unsigned char*>(fault->ExceptionRecord->ExceptionAddress);
    if (at[0] != 0x0f || at[1] != 0x0b) return EXCEPTION_CONTINUE_SEARCH;
    fault->ContextRecord->Eip += 2;
    ++steppedover;
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The stand-ins for AWT and JAWT lie beside this program.
std::string ownfolder() {
    char path[MAX_PATH];
    const std::string whole(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return whole.substr(0, whole.find_last_of("\\/") + 1);
}

HWND openwindow() {
    WNDCLASSA type{};
    type.lpfnWndProc = DefWindowProcA;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "standin";
    RegisterClassA(&type);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "standin", "standin", WS_POPUP | WS_VISIBLE, 0, 0, standin::scenewidth,
                                  standin::sceneheight, nullptr, nullptr, type.hInstance, nullptr);
    for (int round = 0; round < 20; ++round) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(10);
    }
    return window;
}

// The window's pixels as GDI reads them back, 0x00RRGGBB.
std::vector<std::uint32_t> readwindow(HWND window) {
    const int w = standin::scenewidth, h = standin::sceneheight;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits),
                                      static_cast<const std::uint32_t*>(bits) + w * h);
    for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

// Draws a byte image whose array JNI hands over as an address that nothing maps.
void drawspoiled(standin::library& natives, standin::vm& java, jobject context) {
    java.spoilcritical = true;
    const std::vector<jbyte> image(16, 1);
    natives.call("Java_h_aa", context, jint{0}, jint{0}, jint{8}, jint{8}, jint{0}, jint{-1},
                 java.makearray("[B", image), jint{4}, jint{0});
    java.spoilcritical = false;
}

struct spoiledcall {
    standin::library& natives;
    standin::vm& java;
    jobject context;
};

DWORD WINAPI drawspoiledelsewhere(void* call) {
    const spoiledcall& made = *static_cast<spoiledcall*>(call);
    drawspoiled(made.natives, made.java, made.context);
    return 0;
}

void checkexceptions(standin::library& natives, standin::vm& java, const standin::scene& made) {
    natives.call("Java_h_NA", made.context, jint{0}, jint{0}, jint{4}, jint{4}, jint{0}, jint{9});
    expect(java.takeexception() == "java/lang/IllegalArgumentException: ",
           "a bad blend mode raises IllegalArgumentException");
    natives.call("Java_h_M", nullptr, jint{0});
    expect(java.takeexception() == "java/lang/NullPointerException: ", "a null receiver raises NullPointerException");

    // The library's read of the array faults, and the fault becomes an exception.
    drawspoiled(natives, java, made.context);
    const std::string fault = java.takeexception();
    expect(fault.starts_with("java/lang/RuntimeException: EXCEPTION_"), "a fault in the library raises " + fault);

    // On a thread that made no context, it has no name.
    spoiledcall call{natives, java, made.context};
    HANDLE thread = CreateThread(nullptr, 0, drawspoiledelsewhere, &call, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    const std::string elsewhere = java.takeexception();
    expect(elsewhere == "java/lang/RuntimeException: System exception occured",
           "a fault on another thread raises " + elsewhere);
}

void checkwindow(standin::library& natives, standin::vm& java, const standin::scene& made,
                 const std::vector<std::uint32_t>& scene) {
    HMODULE awt = LoadLibraryA((ownfolder() + "awt.dll").c_str());
    HMODULE jawt = LoadLibraryA((ownfolder() + "jawt.dll").c_str());
    const auto counter = [&](const char* name) {
        return reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(jawt, name)));
    };
    const auto getawtcalls = counter("getawtcalls"), jawtheld = counter("jawtheld");
    expect(awt && jawt && getawtcalls && jawtheld, "the stand-ins for AWT and JAWT load");
    if (!awt || !jawt || !getawtcalls || !jawtheld) return;

    HWND window = openwindow();
    const jobject canvas = java.make("la"), component = java.makecomponent(window);
    natives.call("Java_la_ia", canvas, made.context, component, standin::scenewidth, standin::sceneheight);
    natives.call("Java_h_P", made.context, canvas);
    natives.call("Java_h_BA", made.context, jint{0}, jint{0}, standin::scenewidth, standin::sceneheight,
                 java.makearray("[I", std::vector<jint>(scene.begin(), scene.end())), jint{0}, standin::scenewidth);
    natives.call("Java_la_SA", canvas);
    natives.call("Java_la_xa", canvas, jint{10}, jint{20}, jint{30}, jint{40});
    expect(java.takeexception() == "nothing", "the flips raise nothing");
    expect(getawtcalls() == 1,
           "the second flip reuses the device context: " + std::to_string(getawtcalls()) + " JAWT calls");
    expect(jawtheld() == 0, "the flip gives back all that JAWT gave: " + std::to_string(jawtheld()) + " held");

    std::vector<std::uint32_t> expected = scene;
    for (std::uint32_t& pixel : expected) pixel &= 0xffffff;
    const auto showsscene = [&](const char* which) {
        const std::vector<std::uint32_t> shown = readwindow(window);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] != expected[i];
        expect(differing == 0,
               std::string(which) + " shows the scene: " + std::to_string(differing) + " pixels differ");
    };
    showsscene("the window");

    // The component gets a new window, as it does when it is shown again: the flip on the old one fails, and the
    // canvas takes the new one's device context.
    DestroyWindow(window);
    window = openwindow();
    java.of(component).window = window;
    natives.call("Java_la_SA", canvas);
    expect(
        java.takeexception() == "nothing" && getawtcalls() == 2,
        "a flip that fails is tried again on a new device context: " + std::to_string(getawtcalls()) + " JAWT calls");
    showsscene("the new window");

    natives.call("Java_h_P", made.context, nullptr);
    natives.call("Java_la_U", canvas);
    DestroyWindow(window);
}

// The scene again, with the library's memory above 2 GB: the same pixels, and every nativeid negative.
void checkhighaddresses(standin::library& natives, standin::vm& java, const std::vector<std::uint32_t>& scene) {
    const bool moved = standin::allocatehigh(GetModuleHandleA("limner.dll"));
    expect(moved, "the library's memory moves above 2 GB");
    if (!moved) return;
    const std::size_t before = java.writtenids.size();
    const standin::scene made = standin::beginscene(natives, java);
    standin::drawscene(natives, java, made);
    const bool same = standin::readscene(natives, made) == scene;
    standin::endscene(natives, made);
    bool negative = java.writtenids.size() > before;
    for (std::size_t i = before; i < java.writtenids.size(); ++i) negative &= java.writtenids[i] < 0;
    expect(java.takeexception() == "nothing" && same, "above 2 GB, the scene has the same pixels");
    expect(negative, "above 2 GB, every nativeid is negative");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: host LIMNER.DLL PIXELS\n");
        return 2;
    }
    AddVectoredExceptionHandler(0, stepover);
    try {
        standin::vm java;
        standin::library natives(argv[1], java.env());
        const standin::scene made = standin::beginscene(natives, java);

        // Asked for the texture, the JVM faults in code of its own, and handles that itself.
        int requests = 0;
        const auto supply = java.client.texture;
        java.client.texture = [&](jobject self, bool pixels, jshort id) {
            if (requests++ == 0) asm volatile("ud2");
            return supply(self, pixels, id);
        };
        standin::drawscene(natives, java, made);
        expect(java.takeexception() == "nothing", "the scene raises nothing");
        expect(requests >= 2, "the texture is asked for twice: " + std::to_string(requests) + " callbacks");
        expect(steppedover == 1, "the JVM's own fault in a callback passes the library untouched");

        const std::vector<std::uint32_t> pixels = standin::readscene(natives, made);
        standin::savescene(pixels, argv[2]);

        checkexceptions(natives, java, made);
        checkwindow(natives, java, made, pixels);
        standin::endscene(natives, made);
        checkhighaddresses(natives, java, pixels);

        bool signextended = !java.writtenids.empty();
        for (const jlong id : java.writtenids) signextended &= id == static_cast<std::int32_t>(id);
        expect(signextended, "every nativeid is a sign-extended 32-bit address");
    } catch (const std::exception& error) {
        expect(false, error.what());
    }
    return failures ? 1 : 0;
}
