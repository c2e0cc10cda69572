// The scene renderer's natives that draw the ground.
#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "java/ma.h"
#include "scene/ground/groundnatives.h"
#include "scene/ground/mapdrawing.h"
#include "scene/ground/tiledrawing.h"
#include "scene/renderer/renderernatives.h"

using namespace limner;

namespace {

// `visible` has a boolean array for each x of the view.
void drawmap(JNIEnv* env, scenerenderer& renderer, const groundgrid& grid, const mapview& view, jobjectArray visible) {
    const rect& tiles = view.tiles;
    if (tiles.empty()) return;
    grid.requiretile(tiles.left, tiles.top);
    grid.requiretile(tiles.right - 1, tiles.bottom - 1);
    requirelength(env, visible, tiles.width());

    const auto foreachcolumn = [&](auto visit) {
        for (i32 x = tiles.left; x < tiles.right; ++x) {
            const localref<jbooleanArray> column(env, env->GetObjectArrayElement(visible, x - tiles.left));
            requirelength(env, column.get(), tiles.height());
            visit(x, column.get());
        }
    };
    // A bad column leaves nothing drawn, wherever it is.
    foreachcolumn([](i32, jbooleanArray) {});
    // Summed column by column: far enough out the float sums round, and the columns go with them.
    auto left = static_cast<float>(view.screenx);
    foreachcolumn([&](i32 x, jbooleanArray column) {
        drawmapcolumn(renderer, grid, view, x, left, pinnedarray<const bool>(env, column));
        left += mapsquaresize(view);
    });
}

}  // namespace

JNIEXPORT void JNICALL Java_ma_ka(JNIEnv* env, jobject self, jobject grid, jint x, jint z) {
    guarded(env, [&] {
        scenerenderer& renderer = peerlookup_ma(env, self);
        drawtile(renderer, peerlookup_b(env, grid), x, z);
    });
}

JNIEXPORT void JNICALL Java_ma_J(JNIEnv* env, jobject self, jobject grid, jint screenx, jint screeny, jint pixelsize,
                                 jint x0, jint z0, jint x1, jint z1, jobjectArray visible) {
    guarded(env, [&] {
        scenerenderer& renderer = peerlookup_ma(env, self);
        drawmap(env, renderer, peerlookup_b(env, grid), {screenx, screeny, pixelsize, {x0, z0, x1, z1}}, visible);
    });
}
