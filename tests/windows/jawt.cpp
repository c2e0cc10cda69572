// Stands for JAWT: the drawing surface of a stand-in component is its window.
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

jint JNICALL lock(JAWT_DrawingSurface*) { return 0; }
void JNICALL unlock(JAWT_DrawingSurface*) {}

JAWT_DrawingSurfaceInfo* JNICALL getinfo(JAWT_DrawingSurface* ds) {
    auto* platform = new win32surfaceinfo{static_cast<HWND>(standin::vm::of(ds->target).window), nullptr, nullptr};
    return new JAWT_DrawingSurfaceInfo{platform, ds, {}, 0, nullptr};
}

void JNICALL freeinfo(JAWT_DrawingSurfaceInfo* dsi) {
    delete static_cast<win32surfaceinfo*>(dsi->platformInfo);
    delete dsi;
}

JAWT_DrawingSurface* JNICALL getsurface(JNIEnv* env, jobject target) {
    return new JAWT_DrawingSurface{env, target, lock, getinfo, freeinfo, unlock};
}

void JNICALL freesurface(JAWT_DrawingSurface* ds) { delete ds; }

}  // namespace

extern "C" jboolean JNICALL JAWT_GetAWT(JNIEnv*, JAWT* awt) {
    ++calls;
    awt->GetDrawingSurface = getsurface;
    awt->FreeDrawingSurface = freesurface;
    return true;
}

// How often the library has asked for JAWT.
extern "C" int getawtcalls() { return calls; }
