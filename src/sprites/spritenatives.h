// What the natives of the three sprite classes share.
#pragma once

#include <memory>

#include "bridge/peers.h"
#include "context/contextnatives.h"
#include "sprites/palettesprite.h"
#include "sprites/truecoloursprite.h"

namespace limner {

template <>
inline constexpr const char* javaname<sprite_8> = "xa";
template <>
inline constexpr const char* javaname<sprite_24> = "n";
template <>
inline constexpr const char* javaname<sprite_32> = "k";

inline sprite_8& peerlookup_xa(JNIEnv* env, jobject object) { return peerlookup<sprite_8>(env, object); }
inline sprite_24& peerlookup_n(JNIEnv* env, jobject object) { return peerlookup<sprite_24>(env, object); }
inline sprite_32& peerlookup_k(JNIEnv* env, jobject object) { return peerlookup<sprite_32>(env, object); }

// `peer` is the type the sprite is stored and looked up under, `created` the class actually built.
// The context is looked up before the pool, and `setpeer` runs last, so a constructor that throws
// leaves no half-made sprite as the peer.
template <class peer, class created>
void createsprite(JNIEnv* env, jobject self, jobject context, jobject pool, const auto&... arguments) {
    rendercontext& owner = peerlookup_h(env, context);
    setpeer<peer>(env, self, std::make_unique<created>(owner, peerlookup_ba(env, pool), arguments...));
}

// The braces check no values: a number that is no `preblend` or `blend` passes through, and the
// draw decides whether to raise or draw nothing. The colour keeps its bits, so -1 becomes
// 0xffffffff.
inline spritemode modeof(jint preblending, jint colour, jint blending) {
    return {preblend{preblending}, static_cast<u32>(colour), blend{blending}};
}

}  // namespace limner
