/*
 * Creates and destroys the native mask behind a Java `ca`; drawing natives then find it with
 * `peerlookup_ca`.
 */
#include "sprites/spanmasknatives.h"

#include "bridge/guarded.h"
#include "bridge/pinnedarray.h"
#include "context/contextnatives.h"
#include "java/ca.h"

using namespace limner;

JNIEXPORT void JNICALL Java_ca_FA(JNIEnv* env, jobject self, jobject context, jobject pool, jint, jint,
                                  jintArray runstarts, jintArray runlengths) {
    guarded(env, [&] {
        // The result is dropped, as a mask keeps no context; the lookup serves only as a check of
        // the argument.
        peerlookup_h(env, context);
        memorypool& memory = peerlookup_ba(env, pool);
        const pinnedarray<const i32> starts(env, runstarts), lengths(env, runlengths);
        // The constructor copies both arrays, so they need to stay pinned only until it returns.
        // The row count is the length of `runstarts`; the two unnamed numbers play no part.
        setpeer<spanmask>(env, self, std::make_unique<spanmask>(memory, starts, lengths));
    });
}

JNIEXPORT void JNICALL Java_ca_ya(JNIEnv* env, jobject self) {
    guarded(env, [&] { destroypeer<spanmask>(env, self); });
}
