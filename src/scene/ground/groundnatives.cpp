#include "scene/ground/groundnatives.h"

#include <vector>

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/b.h"

using namespace limner;

namespace {

// Java gives a row of heights for each x.
std::vector<i32> readheights(JNIEnv* env, jobjectArray rows, gridsize size) {
    requireargument(size.width >= 0 && size.height >= 0, "The grid's size is negative");
    const u32 rowcount = size.width + 1u, rowlength = size.height + 1u;
    requirelength(env, rows, rowcount);
    requireargument(u64{rowcount} * rowlength <= maxgridvertices, "The grid has too many vertices");

    std::vector<i32> heights;
    for (i32 x = 0; x <= size.width; ++x) {
        const localref<jintArray> row(env, env->GetObjectArrayElement(rows, x));
        requirelength(env, row.get(), rowlength);
        heights.resize(heights.size() + rowlength);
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
        const grounddescription description{size, shape, shading, tilesize, static_cast<u32>(flags)};
        setpeer<groundgrid>(env, self, std::make_unique<groundgrid>(owner, memory, description));
    });
}

JNIEXPORT void JNICALL Java_b_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<groundgrid>(env, self); });
}

JNIEXPORT jint JNICALL Java_b_va(JNIEnv* env, jobject self, jint x, jint z) {
    return guarded(env, [&] { return peerlookup_b(env, self).heightat(x, z); });
}

JNIEXPORT jint JNICALL Java_b_I(JNIEnv* env, jobject self, jint x, jint z) {
    return guarded(env, [&] {
        const groundgrid& grid = peerlookup_b(env, self);
        grid.requirevertex(x, z);
        return grid.vertexheight(x, z);
    });
}
