#include "bridge/guarded.h"

#include <memory>

#include "bridge/exceptions.h"

namespace limner {

void throwcaught(JNIEnv* env) noexcept {
    // A JNI call that failed has raised its own exception, which says more than ours.
    const bool pending = env->ExceptionCheck();
    try {
        throw;
    } catch (Exception* thrown) {
        const std::unique_ptr<Exception> exception(thrown);
        if (!pending) exception->throwjava(env);
    } catch (...) {
        // Memory may have run out, so this takes none.
        jclass type = pending ? nullptr : env->FindClass("java/lang/RuntimeException");
        if (type) env->ThrowNew(type, "System exception occured");
    }
}

}  // namespace limner
