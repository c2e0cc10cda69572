/*
 * Finds the native window of a Java component and opens a device context on it. Each call of getdc
 * walks JAWT's steps afresh: fetch the function table, get the drawing surface, lock it, read its
 * info. Each result goes into an owner that undoes its step, so a failure at any point releases
 * just what was taken before it.
 */
#include "platform/awtcomponent.h"

#include <string>

#include "platform/windowsystem.h"

namespace limner {

namespace {

void requirestep(bool worked, const char* step) {
    if (!worked) fail<RuntimeException>(step);
}

// Owns what a step of JAWT gave, which is null if the step failed.
template <class thing, class function>
auto own(thing* taken, function giveback, const char* step) {
    // Checked before the owner exists, so the function that gives back is not called on null.
    requirestep(taken, step);
    return std::unique_ptr<thing, function>(taken, giveback);
}

JAWT getawt(JNIEnv* env) {
    JAWT awt{};
    // JAWT reads the version to decide what to fill in, so it is set before the call.
    awt.version = JAWT_VERSION_1_4;
    const getawtfunction fill = findgetawt();
    requirestep(fill && fill(env, &awt), "getawt");
    return awt;
}

// A lightweight component has no window. JAWT takes it for one that has, and writes outside its objects.
bool isheavyweight(JNIEnv* env, jobject object) {
    const localref<jclass> type(env, jniresult(env->FindClass("java/awt/Component")));
    if (!env->IsInstanceOf(object, type.get())) return false;
    jmethodID islightweight = jniresult(env->GetMethodID(type.get(), "isLightweight", "()Z"));
    // Asks Component's own method, whatever a subclass overrides.
    const bool lightweight = env->CallNonvirtualBooleanMethod(object, type.get(), islightweight);
    return !env->ExceptionCheck() && !lightweight;
}

auto lock(JAWT_DrawingSurface& ds) {
    const jint result = ds.Lock(&ds);
    // The result is a set of bits. The others only report changes, which don't matter here since
    // the info is read after the lock.
    if (result & JAWT_LOCK_ERROR) fail<RuntimeException>("ds.lock " + std::to_string(result));
    return std::unique_ptr<JAWT_DrawingSurface, decltype(ds.Unlock)>(&ds, ds.Unlock);
}

}  // namespace

awtcomponent::awtcomponent(JNIEnv* env, jobject object) {
    if (object) java_canvas.emplace(env, object);
}

std::unique_ptr<devicecontext> awtcomponent::getdc() {
    JNIEnv* env = nativecall::current->env;
    const localref<> object = java_canvas ? java_canvas->lock(env) : localref<>(env, nullptr);
    ensure(object.get(), "java_canvas");

    const JAWT awt = getawt(env);
    const auto ds = own(isheavyweight(env, object.get()) ? awt.GetDrawingSurface(env, object.get()) : nullptr,
                        awt.FreeDrawingSurface, "awt.getdrawingsurface");
    const auto locked = lock(*ds);
    const auto dsi = own(ds->GetDrawingSurfaceInfo(ds.get()), ds->FreeDrawingSurfaceInfo, "ds.getdrawingsurfaceinfo");
    requirestep(dsi->platformInfo, "platformInfo");
    // The context is made while the info is still held. Then the locals go in reverse: the info is
    // freed, the surface unlocked, and last the surface freed.
    return opendc(dsi->platformInfo);
}

}  // namespace limner
