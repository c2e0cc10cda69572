// The walkers. Each fills one triangle into `rendertarget`, reading and writing no pixel outside it, and leaves the
// counting to its caller. Corners are rounded to whole pixels; the rows run from the top corner's to the one before the
// bottom corner's, and each row from its left edge to the column before its right edge, so that triangles which share
// an edge meet without gap or overlap.
//
// A walker is the list of the stages that its pixels go through; `raster/stages.h` has their arithmetic.
#pragma once

#include "raster/trianglestate.h"
#include "util/simd/instructionset.h"

namespace limner {

// Where an untextured pixel comes from. Gouraud colours are held for four pixels, exact ones for one.
enum class shade { flat, gouraud, exact, translucent };

// How a texture coordinate finds its texel, or its three texels.
enum class address { wrap, clamp, scaled, blend3clamped, blend3scaled };

// How the texel meets the interpolated colour.
enum class combine { modulate, add, subtract };

// What may follow, in this order.
enum class then { constant, texelalpha, light, fog, key };

// `used` has walkers.simd.cpp keep the code for every line below, though only other files call it.
namespace sse2 {
template <auto... stages>
[[gnu::used]] void walk(const trianglestate& state);
}

namespace avx2 {
template <auto... stages>
[[gnu::used]] void walk(const trianglestate& state);
}

template <auto... stages>
void fillwith(const trianglestate& state) {
    bestof(sse2::walk<stages...>, avx2::walk<stages...>)(state);
}

using walker = void (*)(const trianglestate&);

constexpr walker filltriangle_flat = fillwith<shade::flat>;
constexpr walker filltriangle_gouraud = fillwith<shade::gouraud>;
constexpr walker filltriangle_gouraud_exact = fillwith<shade::exact>;
constexpr walker filltriangle_gouraud_alpha = fillwith<shade::translucent>;

constexpr walker filltriangle_wrap = fillwith<address::wrap, combine::modulate>;
constexpr walker filltriangle_wrap_fog = fillwith<address::wrap, combine::modulate, then::fog>;
constexpr walker filltriangle_wrap_key = fillwith<address::wrap, combine::modulate, then::key>;
constexpr walker filltriangle_wrap_key_fog = fillwith<address::wrap, combine::modulate, then::fog, then::key>;
constexpr walker filltriangle_wrap_key_add = fillwith<address::wrap, combine::add, then::key>;
constexpr walker filltriangle_wrap_key_sub = fillwith<address::wrap, combine::subtract, then::key>;
constexpr walker filltriangle_wrap_const = fillwith<address::wrap, combine::modulate, then::constant>;
constexpr walker filltriangle_wrap_const_fog = fillwith<address::wrap, combine::modulate, then::constant, then::fog>;
constexpr walker filltriangle_wrap_const_add = fillwith<address::wrap, combine::add, then::constant>;
constexpr walker filltriangle_wrap_const_sub = fillwith<address::wrap, combine::subtract, then::constant>;
constexpr walker filltriangle_wrap_texalpha = fillwith<address::wrap, combine::modulate, then::texelalpha>;
constexpr walker filltriangle_wrap_texalpha_fog =
    fillwith<address::wrap, combine::modulate, then::texelalpha, then::fog>;

constexpr walker filltriangle_clamp = fillwith<address::clamp, combine::modulate>;
constexpr walker filltriangle_clamp_fog = fillwith<address::clamp, combine::modulate, then::fog>;
constexpr walker filltriangle_clamp_const = fillwith<address::clamp, combine::modulate, then::constant>;
constexpr walker filltriangle_clamp_const_fog = fillwith<address::clamp, combine::modulate, then::constant, then::fog>;
constexpr walker filltriangle_clamp_light = fillwith<address::clamp, combine::modulate, then::light>;
constexpr walker filltriangle_clamp_light_fog = fillwith<address::clamp, combine::modulate, then::light, then::fog>;
constexpr walker filltriangle_clamp_lightconst =
    fillwith<address::clamp, combine::modulate, then::constant, then::light>;
constexpr walker filltriangle_clamp_lightconst_fog =
    fillwith<address::clamp, combine::modulate, then::constant, then::light, then::fog>;
constexpr walker filltriangle_clamp_add = fillwith<address::clamp, combine::add>;
constexpr walker filltriangle_clamp_sub = fillwith<address::clamp, combine::subtract>;

// An axis wraps when its bounds are wide.
constexpr walker filltriangle_axis = fillwith<address::clamp, combine::modulate>;
constexpr walker filltriangle_axis_fog = fillwith<address::clamp, combine::modulate, then::fog>;
constexpr walker filltriangle_axis_add = fillwith<address::clamp, combine::add>;
constexpr walker filltriangle_axis_sub = fillwith<address::clamp, combine::subtract>;

constexpr walker filltriangle_scaled = fillwith<address::scaled, combine::modulate>;
constexpr walker filltriangle_scaled_fog = fillwith<address::scaled, combine::modulate, then::fog>;
constexpr walker filltriangle_scaled_const = fillwith<address::scaled, combine::modulate, then::constant>;
constexpr walker filltriangle_scaled_const_fog =
    fillwith<address::scaled, combine::modulate, then::constant, then::fog>;
constexpr walker filltriangle_scaled_light = fillwith<address::scaled, combine::modulate, then::light>;
constexpr walker filltriangle_scaled_light_fog = fillwith<address::scaled, combine::modulate, then::light, then::fog>;
constexpr walker filltriangle_scaled_lightconst =
    fillwith<address::scaled, combine::modulate, then::constant, then::light>;
constexpr walker filltriangle_scaled_lightconst_fog =
    fillwith<address::scaled, combine::modulate, then::constant, then::light, then::fog>;

constexpr walker filltriangle_blend3clamped = fillwith<address::blend3clamped, combine::modulate>;
constexpr walker filltriangle_blend3clamped_fog = fillwith<address::blend3clamped, combine::modulate, then::fog>;
constexpr walker filltriangle_blend3clamped_light = fillwith<address::blend3clamped, combine::modulate, then::light>;
constexpr walker filltriangle_blend3clamped_light_fog =
    fillwith<address::blend3clamped, combine::modulate, then::light, then::fog>;

constexpr walker filltriangle_blend3scaled = fillwith<address::blend3scaled, combine::modulate>;
constexpr walker filltriangle_blend3scaled_fog = fillwith<address::blend3scaled, combine::modulate, then::fog>;
constexpr walker filltriangle_blend3scaled_light = fillwith<address::blend3scaled, combine::modulate, then::light>;
constexpr walker filltriangle_blend3scaled_light_fog =
    fillwith<address::blend3scaled, combine::modulate, then::light, then::fog>;

}  // namespace limner
