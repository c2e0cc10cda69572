// Stands for JAWT: the drawing surface of a stand-in component is its window. Like JAWT, it serves only the version
// that it is asked for, and gives a surface's information only while the surface is locked.
// JAWT_GetAWT is defined here, not imported.
#define _JNI_IMPLEMENTATION_
#include <jawt.h>
#include <windows.h>

#include "standin.h"

namespace {

struct win32surfaceinfo {
    HWND window;
    HDC dc;
    HPALETTE palette;
};

int calls = 0;
int held = 0;  // drawing surfaces, locks and surface information
bool locked = false;

jint JNICALL lock(JAWT_DrawingSurface*) {
    ++held;
    locked = true;
    return 0;
}

void JNICALL unlock(JAWT_DrawingSurface*) {
    --held;
    locked = false;
}

JAWT_DrawingSurfaceInfo* JNICALL getinfo(JAWT_DrawingSurface* ds) {
    if (!locked) return nullptr;
    ++held;
    auto* platform = new win32surfaceinfo{static_cast<HWND>(standin::vm::of(ds->target).window), nullptr, nullptr};
    return new JAWT_DrawingSurfaceInfo{platform, ds, {}, 0, nullptr};
}

void JNICALL freeinfo(JAWT_DrawingSurfaceInfo* dsi) {
    --held;
    delete static_cast<win32surfaceinfo*>(dsi->platformInfo);
    delete dsi;
}

JAWT_DrawingSurface* JNICALL getsurface(JNIEnv* env, jobject target) {
    ++held;
    return new JAWT_DrawingSurface{env, target, lock, getinfo, freeinfo, unlock};
}

void JNICALL freesurface(JAWT_DrawingSurface* ds) {
    --held;
    delete ds;
}

}  // namespace

extern "C" jboolean JNICALL JAWT_GetAWT(JNIEnv*, JAWT* awt) {
    ++calls;
    if (awt->version != JAWT_VERSION_1_4) return false;
    awt->GetDrawingSurface = getsurface;
    awt->FreeDrawingSurface = freesurface;
    return true;
}

// How often the library has asked for JAWT.
extern "C" int getawtcalls() { return calls; }

// How much of what JAWT gave the library has not been given back.
extern "C" int jawtheld() { return held; }
