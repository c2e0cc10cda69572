// Every walker beside what it is meant to do, and the textures and random triangles that the tests draw with them.
#pragma once

#include <algorithm>
#include <vector>

#include "context/texture.h"
#include "raster/fillmodel.h"
#include "raster/walkers.h"
#include "support/random.h"

namespace limner::model {

// Pairs a walker with the same fill in the model's terms, so that both can draw one state and be
// compared.
struct namedfill {
    const char* name;
    walker fill;
    recipe how;
};

using enum source;

// The names are more than labels: selectorstest.cpp puts them together from parts and looks them
// up here, so a changed name has to change there too. A row without options leaves them at 0,
// which for a textured source means plain modulation. The tests in walkerstest.cpp loop over the
// table, so a new row is compared with the model at once.
constexpr namedfill allfills[] = {
    {"flat", filltriangle_flat, {flat}},
    {"gouraud", filltriangle_gouraud, {gouraud}},
    {"gouraud_exact", filltriangle_gouraud_exact, {gouraudexact}},
    {"gouraud_alpha", filltriangle_gouraud_alpha, {gouraud, constant}},
    {"wrap", filltriangle_wrap, {wrap}},
    {"wrap_fog", filltriangle_wrap_fog, {wrap, fog}},
    {"wrap_key", filltriangle_wrap_key, {wrap, key}},
    {"wrap_key_fog", filltriangle_wrap_key_fog, {wrap, key | fog}},
    {"wrap_key_add", filltriangle_wrap_key_add, {wrap, key | add}},
    {"wrap_key_sub", filltriangle_wrap_key_sub, {wrap, key | sub}},
    {"wrap_const", filltriangle_wrap_const, {wrap, constant}},
    {"wrap_const_fog", filltriangle_wrap_const_fog, {wrap, constant | fog}},
    {"wrap_const_add", filltriangle_wrap_const_add, {wrap, constant | add}},
    {"wrap_const_sub", filltriangle_wrap_const_sub, {wrap, constant | sub}},
    {"wrap_texalpha", filltriangle_wrap_texalpha, {wrap, texalpha}},
    {"wrap_texalpha_fog", filltriangle_wrap_texalpha_fog, {wrap, texalpha | fog}},
    {"clamp", filltriangle_clamp, {clamp}},
    {"clamp_fog", filltriangle_clamp_fog, {clamp, fog}},
    {"clamp_const", filltriangle_clamp_const, {clamp, constant}},
    {"clamp_const_fog", filltriangle_clamp_const_fog, {clamp, constant | fog}},
    {"clamp_light", filltriangle_clamp_light, {clamp, light}},
    {"clamp_light_fog", filltriangle_clamp_light_fog, {clamp, light | fog}},
    {"clamp_lightconst", filltriangle_clamp_lightconst, {clamp, light | constant}},
    {"clamp_lightconst_fog", filltriangle_clamp_lightconst_fog, {clamp, light | constant | fog}},
    {"clamp_add", filltriangle_clamp_add, {clamp, add}},
    {"clamp_sub", filltriangle_clamp_sub, {clamp, sub}},
    {"axis", filltriangle_axis, {axis}},
    {"axis_fog", filltriangle_axis_fog, {axis, fog}},
    {"axis_add", filltriangle_axis_add, {axis, add}},
    {"axis_sub", filltriangle_axis_sub, {axis, sub}},
    {"scaled", filltriangle_scaled, {scaled}},
    {"scaled_fog", filltriangle_scaled_fog, {scaled, fog}},
    {"scaled_const", filltriangle_scaled_const, {scaled, constant}},
    {"scaled_const_fog", filltriangle_scaled_const_fog, {scaled, constant | fog}},
    {"scaled_light", filltriangle_scaled_light, {scaled, light}},
    {"scaled_light_fog", filltriangle_scaled_light_fog, {scaled, light | fog}},
    {"scaled_lightconst", filltriangle_scaled_lightconst, {scaled, light | constant}},
    {"scaled_lightconst_fog", filltriangle_scaled_lightconst_fog, {scaled, light | constant | fog}},
    {"blend3clamped", filltriangle_blend3clamped, {blend3clamped}},
    {"blend3clamped_fog", filltriangle_blend3clamped_fog, {blend3clamped, fog}},
    {"blend3clamped_light", filltriangle_blend3clamped_light, {blend3clamped, light}},
    {"blend3clamped_light_fog", filltriangle_blend3clamped_light_fog, {blend3clamped, light | fog}},
    {"blend3scaled", filltriangle_blend3scaled, {blend3scaled}},
    {"blend3scaled_fog", filltriangle_blend3scaled_fog, {blend3scaled, fog}},
    {"blend3scaled_light", filltriangle_blend3scaled_light, {blend3scaled, light}},
    {"blend3scaled_light_fog", filltriangle_blend3scaled_light_fog, {blend3scaled, light | fog}},
};

// Three pages and a light map, each ending with the last byte that a fill may read, so that ASan sees any other.
struct materials {
    // The last row ends with its last texel instead of filling the pitch. With 128 texels in rows
    // of 256 that makes 127 * 256 + 128 = 32640, one more than the model's highest index, 127 +
    // 256 * 127.
    static constexpr i32 pagelength = (texturesize - 1) * texturepitch + texturesize;

    explicit materials(randomsource& random) {
        for (std::vector<u32>& page : pages) {
            page.resize(pagelength);
            // About one texel in five is 0, so that fills with a key meet holes.
            std::ranges::generate(page, [&] { return random.onein(5) ? 0 : random.bits(); });
        }
        for (size_t shift = 0; shift < lightmaps.size(); shift++) {
            // The highest cell number either way. For 128 texels that is 127 at shift 0, 15 at
            // shift 3 and 0 at shift 7.
            const i32 lastcell = (texturesize - 1) >> shift;
            // Cells start at byte 1, so the highest index is 1 + lastcell + lastcell *
            // lightmappitch, and the length one more. At shift 7 two bytes are left.
            lightmaps[shift].resize(2 + lastcell + lastcell * lightmappitch);
            std::ranges::generate(lightmaps[shift], [&] { return static_cast<u8>(random.bits()); });
        }
    }

    // Random in all but the positions.
    trianglestate dress(source from, randomsource& random) const {
        const auto anywords = [&] {
            return axes<u16>{static_cast<u16>(random.bits()), static_cast<u16>(random.bits())};
        };
        // With 20000 the corners' coordinates fit a signed word. With 150000 they run far past it,
        // so that wrapping and limiting are exercised too.
        const float reach = random.onein(2) ? 20000 : 150000;
        trianglestate state;
        for (u32* colour : {&state.colour0, &state.colour1, &state.colour2}) *colour = random.bits();
        // Positive at all three corners. Hostile values are left to the tests that want them.
        for (float* w : {&state.persp0, &state.persp1, &state.persp2}) *w = 1 / random.real(200, 900);
        for (int lane = 0; lane < 4; lane++) {
            state.texu[lane] = random.real(-reach / 4, reach);
            state.texv[lane] = random.real(-reach / 4, reach);
        }
        // These point into the vectors of this object, which has to outlive the state.
        state.texels0 = pages[0].data();
        state.texels1 = pages[1].data();
        state.texels2 = pages[2].data();
        for (auto* words : {&state.texscale0, &state.texscale1, &state.texscale2, &state.texoffset0, &state.texoffset1,
                            &state.texoffset2}) {
            *words = anywords();
        }
        clamptopage(state);
        // Follows clamptopage so that these limits stand. One axis, picked at random, gets nearly
        // the whole signed word and so wraps, while the other stays limited to the page.
        if (from == axis) {
            const bool wrapu = random.onein(2);
            (wrapu ? state.texclampmin.u : state.texclampmin.v) = -0x7fff;
            (wrapu ? state.texclampmax.u : state.texclampmax.v) = 0x7fff;
        }
        setfogcolour(state, random.bits());
        settransparency(state, static_cast<u8>(random.bits()));
        // A colour without a texture is weighed with 16 bits where a texel has 8, so its weight is
        // the same one without the low byte. It has to be taken after settransparency.
        state.alphaweight = state.srcweight >> 8;
        // One state in eight may have a shift of up to 255, far more than the bits of a texel's
        // column or row.
        state.lightshift = static_cast<u8>(random.between(0, random.onein(8) ? 255 : 7));
        // From shift 7 on, all texels fall in cell 0, so the last map serves the larger shifts as
        // well.
        state.lightmap = lightmaps[std::min<int>(state.lightshift, 7)].data();
        return state;
    }

    // dress() hands these out as texels0, texels1 and texels2, the textures of corners 0, 1 and 2
    // in a blend.
    std::array<std::vector<u32>, 3> pages;
    std::array<std::vector<u8>, 8> lightmaps;  // by shift
};

}  // namespace limner::model
