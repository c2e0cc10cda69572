/*
 * Connects the Java classes w and ja to their native fonts. Creation pins the Java arrays, builds
 * the font, adds the glyphs in array order and only then attaches the font to its Java object.
 * Each later call finds that peer and forwards to it, until the matching destroy call. The two
 * classes differ in their colours: w passes one with every draw, while ja passes one only when its
 * flag is set and otherwise draws through its palette.
 */
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/ja.h"
#include "java/w.h"
#include "sprites/fonts/font.h"
#include "sprites/spanmasknatives.h"

using namespace limner;

template <>
constexpr const char* limner::javaname<maskfont> = "w";
template <>
constexpr const char* limner::javaname<palettefont> = "ja";

namespace {

const maskfont& peerlookup_w(JNIEnv* env, jobject object) { return peerlookup<maskfont>(env, object); }
const palettefont& peerlookup_ja(JNIEnv* env, jobject object) { return peerlookup<palettefont>(env, object); }

// The palette is null for a mask font. The integer arrays all have one type and are filled in by
// position, so a swap in a caller's list would still compile.
struct fontarrays {
    jobjectArray glyphs;
    jintArray palette, widths, heights, xoffsets, yoffsets;
};

// Needs the Java arrays only until it returns, because the font copies its metrics, colours and
// glyphs into the pool.
template <class peer>
void createfont(JNIEnv* env, jobject self, jobject javacontext, jobject javapool, const fontarrays& arrays) {
    rendercontext& context = peerlookup_h(env, javacontext);
    memorypool& pool = peerlookup_ba(env, javapool);
    // Must come before the loop, as GetArrayLength does not accept null.
    requireargument(arrays.glyphs, "The array of glyphs is null");
    const pinnedarray<const u32> palette(env, arrays.palette);
    const pinnedarray<const i32> widths(env, arrays.widths), heights(env, arrays.heights);
    const pinnedarray<const i32> xoffsets(env, arrays.xoffsets), yoffsets(env, arrays.yoffsets);

    auto created = std::make_unique<peer>(context, pool, glyphmetrics{widths, heights, xoffsets, yoffsets}, palette);
    for (jsize code = 0, count = env->GetArrayLength(arrays.glyphs); code < count; ++code) {
        const localref<jbyteArray> glyph(env, env->GetObjectArrayElement(arrays.glyphs, code));
        // The temporary pin lasts until the call is over, by which time the bytes are copied.
        created->addglyph(pool, pinnedarray<const u8>(env, glyph.get()));
    }
    // Comes last, so that an exception from a bad glyph destroys the unfinished font and never
    // leaves the Java object with a half-filled peer.
    setpeer<peer>(env, self, std::move(created));
}

// Only a boolean of exactly 1 is on.
std::optional<u32> colourif(jboolean mono, u32 colour) {
    return mono == JNI_TRUE ? std::optional(colour) : std::nullopt;
}

}  // namespace

JNIEXPORT void JNICALL Java_w_ca(JNIEnv* env, jobject self, jobject context, jobject pool, jobjectArray glyphs,
                                 jintArray widths, jintArray heights, jintArray xoffsets, jintArray yoffsets) {
    guarded(env, [&] {
        createfont<maskfont>(env, self, context, pool, {glyphs, nullptr, widths, heights, xoffsets, yoffsets});
    });
}

JNIEXPORT void JNICALL Java_w_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<maskfont>(env, self); });
}

// The colour is always present, even when it is 0, so the missing palette is never used. The last
// argument is ignored.
JNIEXPORT void JNICALL Java_w_B(JNIEnv* env, jobject self, jint ch, jint x, jint y, jint colour, jint) {
    guarded(env, [&] { peerlookup_w(env, self).draw(ch, x, y, colour); });
}

JNIEXPORT void JNICALL Java_w_m(JNIEnv* env, jobject self, jint ch, jint x, jint y, jint colour, jint) {
    guarded(env, [&] { peerlookup_w(env, self).drawrotated(ch, x, y, colour); });
}

JNIEXPORT void JNICALL Java_w_K(JNIEnv* env, jobject self, jint ch, jint x, jint y, jint colour, jint, jobject mask,
                                jint mx, jint my) {
    // When findpeer yields null, the glyph is drawn unmasked.
    guarded(env, [&] { peerlookup_w(env, self).drawmasked(ch, x, y, colour, findpeer<spanmask>(env, mask), mx, my); });
}

JNIEXPORT void JNICALL Java_ja_j(JNIEnv* env, jobject self, jobject context, jobject pool, jobjectArray glyphs,
                                 jintArray palette, jintArray widths, jintArray heights, jintArray xoffsets,
                                 jintArray yoffsets) {
    guarded(env, [&] {
        createfont<palettefont>(env, self, context, pool, {glyphs, palette, widths, heights, xoffsets, yoffsets});
    });
}

JNIEXPORT void JNICALL Java_ja_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<palettefont>(env, self); });
}

JNIEXPORT void JNICALL Java_ja_B(JNIEnv* env, jobject self, jint ch, jint x, jint y, jint colour, jboolean mono) {
    // With the flag off, the colour is dropped and the palette decides.
    guarded(env, [&] { peerlookup_ja(env, self).draw(ch, x, y, colourif(mono, colour)); });
}

JNIEXPORT void JNICALL Java_ja_m(JNIEnv* env, jobject self, jint ch, jint x, jint y, jint colour, jboolean mono) {
    guarded(env, [&] { peerlookup_ja(env, self).drawrotated(ch, x, y, colourif(mono, colour)); });
}

JNIEXPORT void JNICALL Java_ja_S(JNIEnv* env, jobject self, jint ch, jint x, jint y, jint colour, jboolean mono,
                                 jobject mask, jint mx, jint my) {
    guarded(env, [&] {
        peerlookup_ja(env, self).drawmasked(ch, x, y, colourif(mono, colour), findpeer<spanmask>(env, mask), mx, my);
    });
}
