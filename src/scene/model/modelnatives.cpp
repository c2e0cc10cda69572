// The life of a model, its copies, and what it answers.
#include "scene/model/modelnatives.h"

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "geometry/matrixnatives.h"
#include "java/p.h"
#include "scene/model/bounds.h"
#include "scene/model/build.h"
#include "scene/model/copy.h"
#include "scene/model/silhouette.h"
#include "scene/shadownatives.h"

using namespace limner;

namespace {

// The pointer to member picks the field, so one body serves the eight getters below. Each call
// asks currentbounds first and only then reads the field, an i16 that widens to jint with its sign
// kept.
jint bound(JNIEnv* env, jobject self, i16 modelbounds::*which) {
    return guarded(env, [&] { return currentbounds(peerlookup_p(env, self)).*which; });
}

}  // namespace

// Makes a model from a context alone. No pool is passed, so code that allocates from a model's
// pool has to rule out the empty model first, as computenormals does by testing vertexcount.
JNIEXPORT void JNICALL Java_p_BA(JNIEnv* env, jobject self, jobject context) {
    guarded(env, [&] { setpeer<model>(env, self, std::make_unique<model>(peerlookup_h(env, context))); });
}

// Makes a model from Java arrays. They are gathered into one modeldescription, grouped as points,
// faces, mappings and references, and buildmodel turns that into the model which setpeer ties to
// the Java object.
JNIEXPORT void JNICALL Java_p_Y(JNIEnv* env, jobject self, jobject context, jobject pool, jint pointcount,
                                jint vertexcount, jintArray x, jintArray y, jintArray z, jintArray vertexlabels,
                                jshortArray vertexbits, jint facecount, jshortArray facea, jshortArray faceb,
                                jshortArray facec, jbyteArray facetype, jbyteArray facepriority,
                                jbyteArray facetransparency, jbyteArray facemapping, jshortArray facecolours,
                                jshortArray facetextures, jintArray facelabels, jbyte priority, jshortArray facebits,
                                jint mappingcount, jbyteArray mappingtypes, jshortArray mappingp, jshortArray mappingm,
                                jshortArray mappingn, jintArray scale0, jintArray scale1, jintArray scale2,
                                jbyteArray turns, jbyteArray orientations, jintArray offset0, jintArray offset1,
                                jintArray offset2, jintArray refindices, jint reftrianglecount, jint refpointcount,
                                jint functionmask, jint flags, jint brightness, jint contrast, jintArray attachments) {
    guarded(env, [&] {
        // The context and the pool are looked up before the first array is pinned.
        rendercontext& owner = peerlookup_h(env, context);
        memorypool& memory = peerlookup_ba(env, pool);
        // The description comes in by reference and straight from the braces at the call. Stored
        // in a named local first, it would outlast the pins, which end with the statement that
        // makes them, and its views would point at released arrays.
        const auto build = [&](const modeldescription& source) {
            setpeer<model>(env, self, buildmodel(owner, memory, source));
        };

        // Each pin is a temporary, and so lasts until `build` has returned.
        using ints = pinnedarray<const i32>;
        using shorts = pinnedarray<const u16>;
        using signedshorts = pinnedarray<const i16>;
        using bytes = pinnedarray<const u8>;
        // Java has no unsigned types, so the element type of each pin decides how the bits are
        // read. Vertex index 40000 arrives as the short -25536 and reads as 40000 again through
        // u16. The mappings' p, m and n stay signed, because for mappings that are not planar they
        // are the components of an axis.
        build({
            .points = {.count = pointcount,
                       .vertexcount = vertexcount,
                       .x = ints(env, x),
                       .y = ints(env, y),
                       .z = ints(env, z),
                       .labels = ints(env, vertexlabels),
                       .bits = shorts(env, vertexbits)},
            .faces = {.count = facecount,
                      .a = shorts(env, facea),
                      .b = shorts(env, faceb),
                      .c = shorts(env, facec),
                      .types = bytes(env, facetype),
                      .priorities = bytes(env, facepriority),
                      .transparencies = bytes(env, facetransparency),
                      .mappings = bytes(env, facemapping),
                      .colours = shorts(env, facecolours),
                      .textures = shorts(env, facetextures),
                      .labels = ints(env, facelabels),
                      .bits = shorts(env, facebits)},
            .mappings = {.count = mappingcount,
                         .types = pinnedarray<const mappingtype>(env, mappingtypes),
                         .p = signedshorts(env, mappingp),
                         .m = signedshorts(env, mappingm),
                         .n = signedshorts(env, mappingn),
                         .scales = {ints(env, scale0), ints(env, scale1), ints(env, scale2)},
                         .turns = bytes(env, turns),
                         .orientations = bytes(env, orientations),
                         .offsets = {ints(env, offset0), ints(env, offset1), ints(env, offset2)}},
            .references = {ints(env, refindices), reftrianglecount, refpointcount},
            .attachments = {ints(env, attachments)},
            .priority = static_cast<u8>(priority),
            .functionmask = static_cast<u32>(functionmask),
            .flags = static_cast<u32>(flags),
            .brightness = brightness,
            .contrast = contrast,
        });
    });
}

// The counterpart of the setpeer calls in BA and Y: the native model ends here, while the Java
// object lives on until it is collected.
JNIEXPORT void JNICALL Java_p_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<model>(env, self); });
}

// The copy and the spare may have outlived their pool: nothing of theirs is read.
JNIEXPORT void JNICALL Java_p_j(JNIEnv* env, jobject self, jobject copy, jobject spare, jint mask, jboolean reserve,
                                jboolean prepare) {
    guarded(env, [&] {
        // Only the source goes through peerlookup_p, which adds requirelive to the plain lookup,
        // since its arrays are about to be read. The other two take exclusivelookup alone, so that
        // a stale copy or spare can still be written over.
        model& source = peerlookup_p(env, self);
        model& target = exclusivelookup<model>(env, copy);
        // A jboolean is a whole byte, so comparing it with JNI_FALSE makes every nonzero value
        // count as true.
        copywithmask(source, target, exclusivelookup<model>(env, spare), mask,
                     {.reserve = reserve != JNI_FALSE, .prepare = prepare != JNI_FALSE});
    });
}

// The mask comes back as a signed int with the same bits, so one with its top bit set reads as
// negative in Java.
JNIEXPORT jint JNICALL Java_p_n(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_p(env, self).functionmask; });
}

// Unlike brightness and contrast, the mask is not simply assigned: the change goes through
// narrowfunctionmask. getshadow and sharelight test this mask before they work, so a bit that is
// gone makes them refuse the model.
JNIEXPORT void JNICALL Java_p_u(JNIEnv* env, jobject self, jint mask) {
    guarded(env, [&] { narrowfunctionmask(peerlookup_p(env, self), mask); });
}

// Stores the number and nothing more: no lit colours are released here, as recolour does after its
// change.
JNIEXPORT void JNICALL Java_p_ZA(JNIEnv* env, jobject self, jint brightness) {
    guarded(env, [&] { peerlookup_p(env, self).brightness = brightness; });
}

JNIEXPORT jint JNICALL Java_p_fa(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_p(env, self).brightness; });
}

JNIEXPORT void JNICALL Java_p_oa(JNIEnv* env, jobject self, jint contrast) {
    guarded(env, [&] { peerlookup_p(env, self).contrast = contrast; });
}

JNIEXPORT jint JNICALL Java_p_Q(JNIEnv* env, jobject self) {
    return guarded(env, [&] { return peerlookup_p(env, self).contrast; });
}

// These getters take self as a model that may be changed, since asking for bounds may first have
// to work them out. Operations that leave the bounds standing, such as translate, do not show in
// the answers.
JNIEXPORT jint JNICALL Java_p_ra(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::radiusxz); }
JNIEXPORT jint JNICALL Java_p_ka(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::radius); }
JNIEXPORT jint JNICALL Java_p_la(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::minx); }
JNIEXPORT jint JNICALL Java_p_VA(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::maxx); }
JNIEXPORT jint JNICALL Java_p_b(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::miny); }
JNIEXPORT jint JNICALL Java_p_E(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::maxy); }
JNIEXPORT jint JNICALL Java_p_X(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::minz); }
JNIEXPORT jint JNICALL Java_p_C(JNIEnv* env, jobject self) { return bound(env, self, &modelbounds::maxz); }

JNIEXPORT jobject JNICALL Java_p_ua(JNIEnv* env, jobject self, jobject reuse) {
    return guarded(env, [&] {
        model& mesh = peerlookup_p(env, self);
        // The native shadow behind `reuse` goes in as a candidate to draw into, and the Java
        // object itself is passed on below, so that the answer can be matched with it. An empty
        // result is possible too, for instance for a model without faces.
        shadowresult cast = getshadow(mesh, peerlookup_ka(env, reuse));
        // The result is handed over by move, so `cast` must not be read after this call.
        return shadowtojava(env, *mesh.context, std::move(cast), reuse);
    });
}

JNIEXPORT jintArray JNICALL Java_p_EA(JNIEnv* env, jobject self, jobject placement, jint divisor) {
    return guarded(env, [&] {
        const model& mesh = peerlookup_p(env, self);
        const matrix& placed = peerlookup_sa(env, placement);
        // Without vertices there is nothing to measure and the answer is null, so the caller in
        // Java must allow for it. Both objects are looked up before the count is tested.
        return mesh.vertexcount > 0 ? newintarray(env, screenextent(mesh, placed, divisor)) : nullptr;
    });
}
