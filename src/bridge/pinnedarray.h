// Java's primitive arrays as spans. There are three ways to one, by what the native does meanwhile:
//  - `pinnedarray`: anything, callbacks included; the JVM allocates a copy;
//  - `criticalarray`: no JNI call and no callback, so no pool allocation and no second array; no copy;
//  - `readarray` and `writearray`: copy to and from storage that the native already has; no allocation.
// The element type may be unsigned where Java's is signed. A const one is never written back.
#pragma once

#include <jni.h>

#include <cstddef>
#include <span>
#include <type_traits>

#include "bridge/exceptions.h"
#include "bridge/javarefs.h"

namespace limner {

// JNI's names for one kind of array.
template <class arraytype, class elementtype, auto pinelements, auto unpinelements, auto readregion = nullptr>
struct jnikind {
    using array = arraytype;
    using element = elementtype;
    static constexpr auto pin = pinelements;
    static constexpr auto unpin = unpinelements;
    static constexpr auto read = readregion;
};

// The kind of the arrays whose elements have this size and are floating or not.
template <std::size_t size, bool floating>
struct arraykind;

template <>
struct arraykind<1, false> : jnikind<jbyteArray, jbyte, &JNIEnv::GetByteArrayElements,
                                     &JNIEnv::ReleaseByteArrayElements, &JNIEnv::GetByteArrayRegion> {};

template <>
struct arraykind<2, false> : jnikind<jshortArray, jshort, &JNIEnv::GetShortArrayElements,
                                     &JNIEnv::ReleaseShortArrayElements, &JNIEnv::GetShortArrayRegion> {};

template <>
struct arraykind<4, false> : jnikind<jintArray, jint, &JNIEnv::GetIntArrayElements, &JNIEnv::ReleaseIntArrayElements,
                                     &JNIEnv::GetIntArrayRegion> {};

template <>
struct arraykind<4, true> : jnikind<jfloatArray, jfloat, &JNIEnv::GetFloatArrayElements,
                                    &JNIEnv::ReleaseFloatArrayElements, &JNIEnv::GetFloatArrayRegion> {};

using booleankind =
    jnikind<jbooleanArray, jboolean, &JNIEnv::GetBooleanArrayElements, &JNIEnv::ReleaseBooleanArrayElements>;

template <class element>
using arraykindof = std::conditional_t<std::is_same_v<const element, const bool>, booleankind,
                                       arraykind<sizeof(element), std::is_floating_point_v<element>>>;

template <class element>
using javaarray = typename arraykindof<element>::array;

// 0 for a null array.
inline std::size_t arraylength(JNIEnv* env, jarray array) { return array ? env->GetArrayLength(array) : 0; }

inline void requirelength(JNIEnv* env, jarray array, std::size_t needed) {
    requireargument(arraylength(env, array) >= needed, array ? "The array is too short" : "The array is null");
}

// An array held until the end of the scope. A null array gives an empty span whose data is null.
template <class element, bool critical = false>
class pinnedarray : public std::span<element> {
public:
    pinnedarray(JNIEnv* env, javaarray<element> array) : std::span<element>(pin(env, array)), env(env), array(array) {}
    pinnedarray(const pinnedarray&) = delete;
    pinnedarray& operator=(const pinnedarray&) = delete;

    ~pinnedarray() {
        if (!array) return;
        auto* elements = reinterpret_cast<typename kind::element*>(const_cast<writable*>(this->data()));
        const jint mode = std::is_const_v<element> ? JNI_ABORT : 0;
        if constexpr (critical) {
            env->ReleasePrimitiveArrayCritical(array, elements, mode);
        } else {
            (env->*kind::unpin)(array, elements, mode);
        }
    }

private:
    using kind = arraykindof<element>;
    using writable = std::remove_const_t<element>;

    static std::span<element> pin(JNIEnv* env, javaarray<element> array) {
        if (!array) return {};
        const std::size_t length = env->GetArrayLength(array);
        void* elements = critical ? env->GetPrimitiveArrayCritical(array, nullptr) : (env->*kind::pin)(array, nullptr);
        return {static_cast<element*>(jniresult(elements)), length};
    }

    JNIEnv* env;
    javaarray<element> array;
};

template <class element>
using criticalarray = pinnedarray<element, true>;

// Fills `into` from the start of the array, which must be at least as long.
template <class element, std::size_t extent>
void readarray(JNIEnv* env, javaarray<element> array, std::span<element, extent> into) {
    using kind = arraykindof<element>;
    if (into.empty()) return;
    requirelength(env, array, into.size());
    (env->*kind::read)(array, 0, static_cast<jsize>(into.size()),
                       reinterpret_cast<typename kind::element*>(into.data()));
}

// Writes `values` to the start of the array, which must be at least as long.
inline void writearray(JNIEnv* env, jintArray array, std::span<const jint> values) {
    if (values.empty()) return;
    requirelength(env, array, values.size());
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
}

inline jintArray newintarray(JNIEnv* env, std::span<const jint> values) {
    jintArray array = jniresult(env->NewIntArray(static_cast<jsize>(values.size())));
    writearray(env, array, values);
    return array;
}

}  // namespace limner
