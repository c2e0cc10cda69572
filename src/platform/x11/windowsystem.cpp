#include "platform/windowsystem.h"

#include <dlfcn.h>

#include <climits>
#include <string>

#include "platform/x11/xcbcontext.h"

namespace limner {

namespace {

// JAWT lies beside AWT's X11 toolkit, which a JVM without a display never loads.
void* loadjawt() {
    void* toolkit = dlopen("libawt_xawt.so", RTLD_LAZY | RTLD_NOLOAD);
    if (!toolkit) return nullptr;
    char folder[PATH_MAX];
    const bool found = dlinfo(toolkit, RTLD_DI_ORIGIN, folder) == 0;
    dlclose(toolkit);
    return found ? dlopen((std::string(folder) + "/libjawt.so").c_str(), RTLD_LAZY) : nullptr;
}

// How JAWT's record starts. Its own header would bring in all of Xlib's.
struct x11surfaceinfo {
    unsigned long drawable;
};

}  // namespace

getawtfunction findgetawt() {
    static void* jawt = nullptr;
    if (!jawt) jawt = loadjawt();
    return jawt ? reinterpret_cast<getawtfunction>(dlsym(jawt, "JAWT_GetAWT")) : nullptr;
}

std::unique_ptr<devicecontext> opendc(const void* platforminfo) {
    return std::make_unique<xcbcontext>(static_cast<const x11surfaceinfo*>(platforminfo)->drawable);
}

}  // namespace limner
