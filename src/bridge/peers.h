// A peered Java object keeps the address of its native object in the field `nativeid`. Each peered Java class has one
// C++ class `peer`, derived from `nativeobject`, and these functions are the field's only readers and writers.
//
// Java may hand over an object whose native object it has destroyed, so an address is only followed once the class's
// `liveset` says that it is a live `peer`. An address that a new object of another class has taken is refused so too;
// one that a new `peer` has taken leads to that.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bridge/javarefs.h"
#include "bridge/liveset.h"
#include "bridge/nativeobject.h"

namespace limner {

// The name of the Java class whose objects stand for `peer`s, for the messages. Each is given beside its lookups.
template <class peer>
constexpr const char* javaname = nullptr;

// Every object of the class that has been bound and not yet destroyed.
template <class peer>
inline liveset livepeers;

template <class peer>
jfieldID nativeidfield(JNIEnv* env, jobject object) {
    static jfieldID cached = nullptr;
    if (!cached) [[unlikely]] {
        const localref<jclass> type(env, env->GetObjectClass(object));
        cached = jniresult(env->GetFieldID(type.get(), "nativeid", "J"));
    }
    return cached;
}

// The address in `nativeid`: only as many of its bits as an address has.
template <class peer>
std::uintptr_t nativeidof(JNIEnv* env, jobject object) {
    if (!object) fail<NullPointerException>();
    return static_cast<std::uintptr_t>(env->GetLongField(object, nativeidfield<peer>(env, object)));
}

template <class peer>
[[noreturn, gnu::cold, gnu::noinline]] void faildestroyed() {
    static_assert(javaname<peer>, "Name the Java class of the peer beside its lookup");
    const std::string name = javaname<peer>;
    fail<IllegalStateException>("The " + name + " was destroyed: its nativeid names no live " + name);
}

// Null for an object that was never bound; refuses one whose address names no live `peer`.
template <class peer>
peer* findpeer(JNIEnv* env, jobject object) {
    const std::uintptr_t address = nativeidof<peer>(env, object);
    if (address == 0) return nullptr;
    if (!livepeers<peer>.contains(address)) [[unlikely]] {
        faildestroyed<peer>();
    }
    return reinterpret_cast<peer*>(address);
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

// The live `peer` that the object stands for, or null: for the natives to which a destroyed object is no error.
template <class peer>
peer* livepeer(JNIEnv* env, jobject object) {
    const std::uintptr_t address = nativeidof<peer>(env, object);
    return address != 0 && livepeers<peer>.contains(address) ? reinterpret_cast<peer*>(address) : nullptr;
}

// Hands a new native object over to its Java object. `peer` is always spelt out: it is not the object's own class
// when that is a derived one.
template <class peer>
void setpeer(JNIEnv* env, jobject object, std::type_identity_t<std::unique_ptr<peer>> created) {
    // The caller will see a callback's exception, and so would never destroy the object.
    requirenonethrew();
    jfieldID field = nativeidfield<peer>(env, object);
    livepeers<peer>.insert(reinterpret_cast<std::uintptr_t>(created.get()));
    env->SetLongField(object, field, reinterpret_cast<std::intptr_t>(created.release()));
}

// Leaves `nativeid` as it is: Java must not use the object again, and destroying it again does nothing.
template <class peer>
void destroypeer(JNIEnv* env, jobject object) {
    peer* found = livepeer<peer>(env, object);
    if (!found) return;
    found->requireidle();
    livepeers<peer>.erase(reinterpret_cast<std::uintptr_t>(found));
    delete found;
}

}  // namespace limner
