// The clip, and rectangles of the target's pixels. The natives that set a target live with its owner.
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "context/rendertarget.h"
#include "java/h.h"

using namespace limner;

JNIEXPORT void JNICALL Java_h_va(JNIEnv* env, jobject self) {
    guarded(env, [&] { resetclip(peerlookup_h(env, self)); });
}

// The last two values are edges, not a width and height as in the pixel natives below. Parts
// outside the target are cut off.
JNIEXPORT void JNICALL Java_h_pa(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    guarded(env, [&] { setclip(peerlookup_h(env, self), left, top, right, bottom); });
}

// Narrows the current clip; widening it again takes Java_h_va or Java_h_pa.
JNIEXPORT void JNICALL Java_h_Z(JNIEnv* env, jobject self, jint left, jint top, jint right, jint bottom) {
    guarded(env, [&] { intersectclip(peerlookup_h(env, self), left, top, right, bottom); });
}

// Writes left, top, right and bottom in that order. They come straight from the fields, so a
// context that has lost its target still reports its last clip, not zeros.
JNIEXPORT void JNICALL Java_h_u(JNIEnv* env, jobject self, jintArray out) {
    guarded(env, [&] {
        const rendercontext& context = peerlookup_h(env, self);
        writearray(env, out, std::array{context.clipleft, context.cliptop, context.clipright, context.clipbottom});
    });
}

JNIEXPORT jintArray JNICALL Java_h_IA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h) {
    return guarded(env, [&] {
        requireargument(w >= 0 && h >= 0, "The rectangle's size is negative");
        const rowview<u32> source = peerlookup_h(env, self).targetrows().part(x, y, w, h);
        // Allocated before the array is held as critical, because JNI forbids other calls,
        // allocation among them, during that time.
        jintArray result = jniresult(env->NewIntArray(w * h));
        // The critical array is a temporary that ends with this statement, so it is released
        // before the result is returned.
        copyrows(source, rowsofarray(criticalarray<u32>(env, result), 0, w, w, h));
        return result;
    });
}

JNIEXPORT void JNICALL Java_h_BA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h, jintArray pixels,
                                 jint offset, jint scansize) {
    guarded(env, [&] {
        const rendercontext& context = peerlookup_h(env, self);
        // Without a target the pixels are silently dropped, whereas reading them back through
        // Java_h_IA raises an exception.
        if (!context.pixels) return;
        const rowview<u32> target = context.targetrows().part(x, y, w, h);
        // The offset and scan size belong to the Java array, so the block can be taken from within
        // a larger image. The copy goes to the target whatever its clip.
        copyrows(rowsofarray(criticalarray<const u32>(env, pixels), offset, scansize, w, h), target);
    });
}
