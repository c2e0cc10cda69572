// What a scene renderer does with models and point sprites.
#include <algorithm>

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "geometry/matrixnatives.h"
#include "java/ma.h"
#include "scene/model/bounds.h"
#include "scene/model/merge.h"
#include "scene/model/modelnatives.h"
#include "scene/model/normals.h"
#include "scene/renderer/drawmodel.h"
#include "scene/renderer/hittest.h"
#include "scene/renderer/pointsprites.h"
#include "scene/renderer/renderernatives.h"

using namespace limner;

namespace {

// Java's array for a draw's out record, which may be null. It gets the record even if the draw then fails.
class outarray {
public:
    outarray(JNIEnv* env, jintArray array) : env(env), array(array) {
        // A wrong length is refused here, before anything is painted, and not in the destructor,
        // where it would be too late to stop the draw.
        if (array) requirelength(env, array, outrecord().size());
    }
    // A copy would write the record to Java a second time.
    outarray(const outarray&) = delete;
    outarray& operator=(const outarray&) = delete;

    // The record stays empty for a model that is out of view or has no facets to draw, and Java's
    // array then keeps its old contents.
    ~outarray() {
        if (record) env->SetIntArrayRegion(array, 0, record->size(), record->data());
    }

    // A null array gives a null pointer, so `drawmodel` never fills the record and the destructor
    // has nothing to write.
    std::optional<outrecord>* get() { return array ? &record : nullptr; }

private:
    JNIEnv* env;
    jintArray array;
    std::optional<outrecord> record;
};

// `points` holds three ints for each sprite, the other arrays one value each. `count` comes from
// Java unchecked; `readsprites` checks it.
struct spritearrays {
    jintArray points, colours, sizes;
    jshortArray textureids;
    jbyteArray priorities;
    jint count;
};

// Copies the sprites into the renderer's table, and returns how many there are.
u32 readsprites(JNIEnv* env, const spritearrays& arrays, bool withpriorities, spritetable& table) {
    // A negative count is taken as 0. The upper limit is tested before the spans are cut, because
    // `first` with more than a table holds is undefined.
    const u32 count = std::max<jint>(arrays.count, 0);
    requireargument(count <= maxsprites, "A call takes 8191 sprites at most");
    readarray(env, arrays.points, std::span(table.coordinates).first(3 * count));
    readarray(env, arrays.colours, std::span(table.colours).first(count));
    readarray(env, arrays.sizes, std::span(table.sizes).first(count));
    readarray(env, arrays.textureids, std::span(table.textureids).first(count));

    // Without priorities the span is empty, so the check below passes and the table keeps whatever
    // an earlier call left in it. Only a sort by priority depends on those values.
    const std::span<u8> priorities = std::span(table.priorities).first(withpriorities ? count : 0);
    readarray(env, arrays.priorities, priorities);
    // The depth sort uses a priority as an index into arrays of `prioritycount` places, so 12
    // would already write past their end. It is the copied values that are checked, the very ones
    // the sort will use.
    requireargument(std::ranges::all_of(priorities, [](u8 priority) { return priority < prioritycount; }),
                    "A sprite's priority is not within 0..11");
    return count;
}

// The models of Java's list without its nulls, kept in the renderer.
std::span<model* const> readmodels(JNIEnv* env, jobjectArray array, scenerenderer& renderer) {
    // Looked up once, at the first call. The reference from `FindClass` ends with the native call,
    // so a weak global one is kept instead, which does not hold the class in memory.
    static const auto modelclass =
        static_cast<jclass>(jniresult(env->NewWeakGlobalRef(jniresult(env->FindClass("p")))));
    requireargument(array, "The list of models is null");
    // The result is a view of this vector, so it holds only until the next list is read into the
    // same renderer.
    renderer.listedmodels.clear();
    for (jsize i = 0, length = env->GetArrayLength(array); i < length; ++i) {
        const localref<> element(env, env->GetObjectArrayElement(array, i));
        if (!element.get()) continue;
        // The declared type of the array does not vouch for its elements, so each is tested before
        // it is looked up as a model. What is stored is a pointer to the model, not a copy.
        requireargument(env->IsInstanceOf(element.get(), modelclass), "The list holds something that is not a model");
        renderer.listedmodels.push_back(&peerlookup_p(env, element.get()));
    }
    return renderer.listedmodels;
}

// Calls `draw` with one model that stands for all of the list, unless that is empty.
void drawasone(rendercontext& context, std::span<model* const> models, auto draw) {
    // Nulls are gone by now, so a list of null, model, null counts as one. Such a model is drawn
    // itself and keeps the colours and normals computed for it; a merged one is gone after the
    // draw, and they go with it.
    if (models.size() == 1) {
        draw(*models.front());
    } else if (!models.empty()) {
        model merged = mergemodels(context, *models.back()->pool, models);
        draw(merged);
    }
}

// Java's array for the reference points of some models, one model after the other. It is checked before they are drawn.
class referencearray {
public:
    referencearray(JNIEnv* env, jintArray array, std::span<model* const> models)
        : env(env), array(array), models(models) {
        // The sum is kept in 64 bits, so that a long list can't wrap round and pass the check with
        // too small a figure.
        for (const model* mesh : models) length += referencelength(*mesh);
        requireargument(length <= arraylength(env, array), "The array is null, or does not hold the reference points");
    }

    void write(const matrix& placement) const {
        // Also keeps an array that nobody needs from being pinned.
        if (length == 0) return;
        // JNI allows no other JNI calls while an array is held this way, so nothing added to the
        // loop may make one.
        const criticalarray<i32> pinned(env, array);
        std::span<i32> rest = pinned;
        for (const model* mesh : models) {
            writereferencetriangles(*mesh, placement, rest);
            // Moves on past this model's share: if the first needs 18 ints, the second starts at
            // place 18.
            rest = rest.subspan(referencelength(*mesh));
        }
    }

private:
    JNIEnv* env;
    jintArray array;
    std::span<model* const> models;
    u64 length = 0;
};

void drawwithsprites(JNIEnv* env, scenerenderer& renderer, rendercontext& context, std::span<model* const> models,
                     const matrix& placement, jintArray out, const spritearrays& sprites, jintArray references) {
    // The checks on both arrays come first, so a bad one stops the call before any sprite is read
    // or face painted.
    const referencearray referencepoints(env, references, models);
    outarray record(env, out);
    drawasone(context, models, [&](model& mesh) {
        // The sprites are read only once there is a model to draw, since that model decides
        // whether they need priorities. With an empty list they are neither read nor checked.
        const u32 count = readsprites(env, sprites, static_cast<bool>(mesh.facepriority), renderer.sprites);
        drawmodelsprites(mesh, placement, renderer, record.get(), context, count);
    });
    // Written for each model of the list, not for the merged one, and even if the draw was
    // rejected as out of view. If the draw raises an exception this step is skipped, while the out
    // record is still delivered.
    referencepoints.write(placement);
}

}  // namespace

JNIEXPORT void JNICALL Java_ma_fa(JNIEnv* env, jobject self, jobject mesh, jobject placement, jintArray out, jint) {
    // The same draw in perspective; the last parameter is ignored in both.
    Java_ma_d(env, self, mesh, placement, out, inperspective, 0);
}

JNIEXPORT void JNICALL Java_ma_d(JNIEnv* env, jobject self, jobject mesh, jobject placement, jintArray out,
                                 jint divisor, jint) {
    guarded(env, [&] {
        scenerenderer& renderer = peerlookup_ma(env, self);
        // The temporary `outarray` lives to the end of this statement, so it writes the record
        // after `drawmodel` has returned or thrown.
        drawmodel(peerlookup_p(env, mesh), peerlookup_sa(env, placement), renderer, outarray(env, out).get(), divisor);
    });
}

JNIEXPORT void JNICALL Java_ma_za(JNIEnv* env, jobject self, jobject context, jobjectArray models, jobject placement,
                                  jintArray out, jint divisor, jint) {
    guarded(env, [&] {
        scenerenderer& renderer = peerlookup_ma(env, self);
        const matrix& placed = peerlookup_sa(env, placement);
        // Declared outside the lambda, which borrows its pointer; it goes out of scope after the
        // draw. A list of several models gets one record, that of the merged model.
        outarray record(env, out);
        drawasone(peerlookup_h(env, context), readmodels(env, models, renderer),
                  [&](model& mesh) { drawmodel(mesh, placed, renderer, record.get(), divisor); });
    });
}

JNIEXPORT void JNICALL Java_ma_f(JNIEnv* env, jobject self, jobject context, jobject mesh, jobject placement,
                                 jintArray out, jint, jintArray points, jintArray colours, jintArray sizes,
                                 jshortArray textureids, jbyteArray priorities, jint count, jintArray references) {
    guarded(env, [&] {
        // The array of one lives until the call returns, which the spans taken from it rely on. A
        // list of one is drawn without merging.
        drawwithsprites(env, peerlookup_ma(env, self), peerlookup_h(env, context), std::array{&peerlookup_p(env, mesh)},
                        peerlookup_sa(env, placement), out, {points, colours, sizes, textureids, priorities, count},
                        references);
    });
}

JNIEXPORT void JNICALL Java_ma_pa(JNIEnv* env, jobject self, jobject context, jobjectArray models, jobject placement,
                                  jintArray out, jint, jintArray points, jintArray colours, jintArray sizes,
                                  jshortArray textureids, jbyteArray priorities, jint count, jintArray references) {
    guarded(env, [&] {
        scenerenderer& renderer = peerlookup_ma(env, self);
        drawwithsprites(env, renderer, peerlookup_h(env, context), readmodels(env, models, renderer),
                        peerlookup_sa(env, placement), out, {points, colours, sizes, textureids, priorities, count},
                        references);
    });
}

JNIEXPORT void JNICALL Java_ma_S(JNIEnv* env, jobject self, jobject context, jintArray points, jintArray colours,
                                 jintArray sizes, jshortArray textureids, jint count) {
    guarded(env, [&] {
        scenerenderer& renderer = peerlookup_ma(env, self);
        // Sprites drawn without a model have no faces to be ordered among, so their priorities are
        // null and are not read.
        const spritearrays sprites{points, colours, sizes, textureids, nullptr, count};
        drawpointsprites(renderer, readsprites(env, sprites, false, renderer.sprites), peerlookup_h(env, context));
    });
}

JNIEXPORT void JNICALL Java_ma_n(JNIEnv* env, jobject self, jobject mesh, jintArray references, jobject placement) {
    guarded(env, [&] {
        peerlookup_ma(env, self);
        // All in one statement on purpose: the `referencearray` only views the temporary array of
        // one model, which is gone once the statement ends.
        referencearray(env, references, std::array{&peerlookup_p(env, mesh)}).write(peerlookup_sa(env, placement));
    });
}

JNIEXPORT jboolean JNICALL Java_ma_ua(JNIEnv* env, jobject self, jobject mesh, jint x, jint y, jobject placement,
                                      jboolean quick) {
    return guarded(env, [&] {
        return hittest(peerlookup_p(env, mesh), peerlookup_sa(env, placement), peerlookup_ma(env, self),
                       static_cast<float>(x), static_cast<float>(y), quick);
    });
}

// The renderer takes no part in the work beyond the check for null; only the two models and the
// offset between them reach `sharelight`.
JNIEXPORT void JNICALL Java_ma_I(JNIEnv* env, jobject self, jobject a, jobject b, jint dx, jint dy, jint dz, jint) {
    guarded(env, [&] {
        // Here alone, an object that was never created counts as null.
        if (!findpeer<scenerenderer>(env, self) || !findpeer<model>(env, a) || !findpeer<model>(env, b)) {
            fail<NullPointerException>();
        }
        sharelight(peerlookup_p(env, a), peerlookup_p(env, b), tovec3(dx, dy, dz));
    });
}
