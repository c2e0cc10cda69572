/*
 * Lets Java objects of class `b` own and use ground grids. `Java_b_G` copies the heights out of
 * Java and attaches a new grid to its object, the natives after it look that grid up and pass it
 * on, and `Java_b_ya` destroys it. Each body runs under `guarded`. Vertex shades and lights have
 * to be added before `Java_b_f` releases the build data.
 */
#include "scene/ground/groundnatives.h"

#include <vector>

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/b.h"
#include "scene/ground/groundlights.h"
#include "scene/ground/groundshadows.h"
#include "scene/ground/tilebuilder.h"
#include "scene/shadownatives.h"

using namespace limner;

namespace {

// Java gives a row of heights for each x.
std::vector<i32> readheights(JNIEnv* env, jobjectArray rows, gridsize size) {
    requireargument(size.width >= 0 && size.height >= 0, "The grid's size is negative");
    // A grid has one vertex more than tiles along each axis, so even 0 tiles need a row of one
    // height.
    const u32 rowcount = size.width + 1u, rowlength = size.height + 1u;
    requirelength(env, rows, rowcount);
    // Multiplied in 64 bits: 65536 rows of 65536 would come to zero in 32.
    requireargument(u64{rowcount} * rowlength <= maxgridvertices, "The grid has too many vertices");

    std::vector<i32> heights;
    for (i32 x = 0; x <= size.width; ++x) {
        const localref<jintArray> row(env, env->GetObjectArrayElement(rows, x));
        requirelength(env, row.get(), rowlength);
        heights.resize(heights.size() + rowlength);
        // Rows follow each other by x, so vertex (x, z) lands at x * (height + 1) + z: in a grid 3
        // tiles high, (2, 1) is at 9.
        readarray(env, row.get(), std::span(heights).last(rowlength));
    }
    return heights;
}

}  // namespace

JNIEXPORT void JNICALL Java_b_G(JNIEnv* env, jobject self, jobject context, jobject pool, jint width, jint height,
                                jobjectArray heights, jobjectArray shadingheights, jint tilesize, jint, jint flags) {
    guarded(env, [&] {
        rendercontext& owner = peerlookup_h(env, context);
        memorypool& memory = peerlookup_ba(env, pool);
        const gridsize size{width, height};
        const std::vector<i32> shape = readheights(env, heights, size),
                               shading = readheights(env, shadingheights, size);
        // The description only views the two vectors, which are gone once the native returns.
        const grounddescription description{size, shape, shading, tilesize, static_cast<u32>(flags)};
        setpeer<groundgrid>(env, self, std::make_unique<groundgrid>(owner, memory, description));
    });
}

JNIEXPORT void JNICALL Java_b_ya(JNIEnv* env, jobject self) {
    // Skips `peerlookup_b`, and with it the demand that the heights are still live.
    guarded(env, [&] { destroypeer<groundgrid>(env, self); });
}

JNIEXPORT jint JNICALL Java_b_va(JNIEnv* env, jobject self, jint x, jint z) {
    return guarded(env, [&] { return peerlookup_b(env, self).heightat(x, z); });
}

JNIEXPORT jint JNICALL Java_b_I(JNIEnv* env, jobject self, jint x, jint z) {
    return guarded(env, [&] {
        const groundgrid& grid = peerlookup_b(env, self);
        // Java's numbers are checked here, before they become an index.
        grid.requirevertex(x, z);
        return grid.vertexheight(x, z);
    });
}

JNIEXPORT void JNICALL Java_b_QA(JNIEnv* env, jobject self, jint x, jint z, jint shade) {
    guarded(env, [&] { peerlookup_b(env, self).shadevertex(x, z, shade); });
}

JNIEXPORT void JNICALL Java_b_JA(JNIEnv* env, jobject self, jint x, jint z, jintArray lx, jintArray yoffset,
                                 jintArray lz, jintArray weight, jintArray colour, jintArray mapcolour,
                                 jintArray textureid, jintArray texturescale, jint fogcolour, jint fogdepth, jint,
                                 jint castsshadow) {
    guarded(env, [&] {
        using pinned = pinnedarray<const i32>;
        // The pinned arrays are temporaries of this one expression, so they last until the tile is
        // built. Only a `castsshadow` of exactly 1 counts as true.
        buildcomplexground(peerlookup_b(env, self), x, z,
                           {.lx = pinned(env, lx),
                            .yoffset = pinned(env, yoffset),
                            .lz = pinned(env, lz),
                            .weight = pinned(env, weight),
                            .colour = pinned(env, colour),
                            .mapcolour = pinned(env, mapcolour),
                            .textureid = pinned(env, textureid),
                            .texturescale = pinned(env, texturescale),
                            .fogcolour = static_cast<u32>(fogcolour),
                            .fogdepth = fogdepth,
                            .castsshadow = castsshadow == 1});
    });
}

JNIEXPORT void JNICALL Java_b_f(JNIEnv* env, jobject self) {
    guarded(env, [&] { peerlookup_b(env, self).releasebuilddata(); });
}

JNIEXPORT jobject JNICALL Java_b_O(JNIEnv* env, jobject self, jint x, jint z, jobject reuse) {
    return guarded(env, [&] {
        const groundgrid& grid = peerlookup_b(env, self);
        // `reuse` serves twice: its peer is offered to `getshadow` to draw in, and the object
        // itself goes along with the result.
        return shadowtojava(env, *grid.context, getshadow(grid, x, z, peerlookup_ka(env, reuse)), reuse);
    });
}

JNIEXPORT void JNICALL Java_b_SA(JNIEnv* env, jobject self, jobject shadow, jint x, jint y, jint z) {
    guarded(env, [&] { addshadow(peerlookup_b(env, self), peerlookup_ka(env, shadow), x, y, z); });
}

JNIEXPORT void JNICALL Java_b_U(JNIEnv* env, jobject self, jobject shadow, jint x, jint y, jint z) {
    // Needs the same shadow and place that `Java_b_SA` was given, since the cells are worked out
    // afresh from them.
    guarded(env, [&] { removeshadow(peerlookup_b(env, self), peerlookup_ka(env, shadow), x, y, z); });
}

JNIEXPORT void JNICALL Java_b_j(JNIEnv* env, jobject self, jint id, jint x, jint y, jint z, jint radius, jint colour,
                                jintArray kinds) {
    guarded(env, [&] {
        // The kinds stay pinned until `addlight` returns, which is as long as its plan refers to
        // them.
        addlight(peerlookup_b(env, self),
                 {id, x, y, z, radius, static_cast<u32>(colour), pinnedarray<const i32>(env, kinds)});
    });
}

JNIEXPORT void JNICALL Java_b_oa(JNIEnv* env, jobject self, jfloatArray intensities) {
    guarded(env, [&] {
        // Looked up first, because JNI allows no other JNI calls while a critical array is held.
        groundgrid& grid = peerlookup_b(env, self);
        setlightintensities(grid, criticalarray<const float>(env, intensities));
    });
}

JNIEXPORT void JNICALL Java_b_ma(JNIEnv* env, jobject self, jint id) {
    guarded(env, [&] { removelight(peerlookup_b(env, self), id); });
}
