/*
 * Connects the Java object `la` to its canvas, and lets a context take that canvas as its target.
 * The work of each native runs inside `guarded`. The natives that use an existing canvas reach it
 * through the exclusive lookup, and a context receives only the address and size of the pixels,
 * never the canvas itself.
 */
#include "bridge/guarded.h"
#include "canvas/canvas.h"
#include "context/contextnatives.h"
#include "context/rendertarget.h"
#include "java/h.h"
#include "java/la.h"
#include "platform/awtcomponent.h"

using namespace limner;

template <>
constexpr const char* limner::javaname<canvas> = "la";

namespace {

// A flip runs Java code of AWT's, which must not pull the canvas from under it.
canvas& peerlookup_la(JNIEnv* env, jobject object) { return exclusivelookup<canvas>(env, object); }

}  // namespace

JNIEXPORT void JNICALL Java_la_ia(JNIEnv* env, jobject self, jobject context, jobject place, jint width, jint height) {
    guarded(env, [&] {
        // The result is dropped: the canvas keeps no tie to this context, and becomes a target
        // only through Java_h_P.
        peerlookup_h(env, context);
        setpeer<canvas>(env, self, std::make_unique<canvas>(std::make_unique<awtcomponent>(env, place), width, height));
    });
}

JNIEXPORT void JNICALL Java_la_U(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<canvas>(env, self); });
}

JNIEXPORT void JNICALL Java_la_ZA(JNIEnv* env, jobject self, jobject place, jint width, jint height) {
    guarded(env, [&] { peerlookup_la(env, self).resize(std::make_unique<awtcomponent>(env, place), width, height); });
}

JNIEXPORT void JNICALL Java_la_SA(JNIEnv* env, jobject self) {
    guarded(env, [&] { peerlookup_la(env, self).flip(); });
}

JNIEXPORT void JNICALL Java_la_xa(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h) {
    guarded(env, [&] { peerlookup_la(env, self).flipregion(x, y, w, h); });
}

JNIEXPORT void JNICALL Java_h_P(JNIEnv* env, jobject self, jobject target) {
    guarded(env, [&] {
        rendercontext& context = peerlookup_h(env, self);
        // A null target is a request to detach, so it is handled before the canvas lookup.
        if (!target) return cleartarget(context);
        // The context will hold a bare address. The backbuffer's destructor cuts that link, on a
        // resize as well as on destruction, so after a resize the context has no target until this
        // native runs again.
        const rowview<u32> rows = peerlookup_la(env, target).rows();
        settarget_canvas(context, rows.first, rows.width, rows.height);
    });
}
