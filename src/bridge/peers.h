// A peered Java object keeps the address of its native object in the field `nativeid`. Each peered Java class has one
// C++ class `peer`, derived from `nativeobject`, and these functions are the field's only readers and writers.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>

#include "bridge/javarefs.h"
#include "bridge/nativeobject.h"

namespace limner {

template <class peer>
jfieldID nativeidfield(JNIEnv* env, jobject object) {
    static jfieldID cached = nullptr;
    if (!cached) [[unlikely]] {
        const localref<jclass> type(env, env->GetObjectClass(object));
        cached = jniresult(env->GetFieldID(type.get(), "nativeid", "J"));
    }
    return cached;
}

// Null for an object that was never bound.
template <class peer>
peer* findpeer(JNIEnv* env, jobject object) {
    if (!object) fail<NullPointerException>();
    const jlong id = env->GetLongField(object, nativeidfield<peer>(env, object));
    return reinterpret_cast<peer*>(static_cast<std::intptr_t>(id));
}

// The native object, held until the native returns.
template <class peer>
peer& peerlookup(JNIEnv* env, jobject object) {
    peer* found = findpeer<peer>(env, object);
    requirestate(found, "The object was never created: its nativeid is 0");
    found->hold();
    return *found;
}

// For the objects that are half changed, or serve as working storage, while their native waits on a callback:
// that callback can't use them at all.
template <class peer>
peer& exclusivelookup(JNIEnv* env, jobject object) {
    peer& found = peerlookup<peer>(env, object);
    found.requireidle();
    return found;
}

// Hands a new native object over to its Java object. `peer` is always spelt out: it is not the object's own class
// when that is a derived one.
template <class peer>
void setpeer(JNIEnv* env, jobject object, std::type_identity_t<std::unique_ptr<peer>> created) {
    // The caller will see a callback's exception, and so would never destroy the object.
    requirenonethrew();
    jfieldID field = nativeidfield<peer>(env, object);
    env->SetLongField(object, field, reinterpret_cast<std::intptr_t>(created.release()));
}

// Leaves `nativeid` as it is: Java must not use the object again.
template <class peer>
void destroypeer(JNIEnv* env, jobject object) {
    peer* found = findpeer<peer>(env, object);
    if (found) found->requireidle();
    delete found;
}

}  // namespace limner
