// The client's answers to the texture cache. A context without a cache ignores them.
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/h.h"

using namespace limner;

namespace {

// The casts keep the low bits and do not clamp: a boost of 256 becomes 0, and a speed of 255
// becomes -1.
textureinfo properties(jint greyblend, jint boost, jboolean solid, jboolean texelalpha, jboolean hidden, jint speedu,
                       jint speedv, jint kind, jint mapcolour, jint mode, jboolean wrapu, jboolean wrapv) {
    return {.greyblend = static_cast<u8>(greyblend),
            .boost = static_cast<u8>(boost),
            .solid = solid == JNI_TRUE,
            .texelalpha = texelalpha == JNI_TRUE,
            .hidden = hidden == JNI_TRUE,
            .speedu = static_cast<i8>(speedu),
            .speedv = static_cast<i8>(speedv),
            .kind = static_cast<u8>(kind),
            .mapcolour = static_cast<u16>(mapcolour),
            .mode = mode,
            .wrapu = wrapu == JNI_TRUE,
            .wrapv = wrapv == JNI_TRUE};
}

// Finds the context inside `guarded`, together with the work itself, and skips `use` when the
// context holds no cache. The natives below therefore need no null test of their own.
void withcache(JNIEnv* env, jobject self, auto use) {
    guarded(env, [&] {
        if (const auto& cache = peerlookup_h(env, self).textures) use(*cache);
    });
}

}  // namespace

// Fills the record of properties alone, so it can answer `lookupsecondary` but not `lookup`. The
// signed id wraps to 16 bits unsigned: -2 is texture 65534.
JNIEXPORT void JNICALL Java_h_l(JNIEnv* env, jobject self, jshort id, jint greyblend, jint boost, jboolean solid,
                                jboolean texelalpha, jboolean hidden, jint speedu, jint speedv, jint kind,
                                jint mapcolour, jint mode, jboolean wrapu, jboolean wrapv) {
    const textureinfo info =
        properties(greyblend, boost, solid, texelalpha, hidden, speedu, speedv, kind, mapcolour, mode, wrapu, wrapv);
    withcache(env, self, [&](texturecache& cache) { cache.definetexture(id, info); });
}

// Fills a slot with pixels, which then answers both kinds of lookup. The array wrapper is a
// temporary that lives until `loadtexture` returns, so the cache must not keep the span; it
// filters the texels into its own page during the call.
JNIEXPORT void JNICALL Java_h_f(JNIEnv* env, jobject self, jshort id, jint greyblend, jint boost, jboolean solid,
                                jboolean texelalpha, jboolean hidden, jint speedu, jint speedv, jint kind,
                                jint mapcolour, jint mode, jboolean wrapu, jboolean wrapv, jintArray pixels) {
    const textureinfo info =
        properties(greyblend, boost, solid, texelalpha, hidden, speedu, speedv, kind, mapcolour, mode, wrapu, wrapv);
    withcache(env, self,
              [&](texturecache& cache) { cache.loadtexture(id, info, criticalarray<const u32>(env, pixels)); });
}

// Offsets come from `time` itself and not from the time since the last call, so after a pause a
// texture jumps to its place and does not lag behind.
JNIEXPORT void JNICALL Java_h_ja(JNIEnv* env, jobject self, jint time) {
    withcache(env, self, [&](texturecache& cache) { cache.animatetextures(time); });
}
