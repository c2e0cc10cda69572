/*
 * Picks one walker by a triangle's flags and runs it on the state. All but the gouraud selector
 * look it up in constant tables, narrowed by light or mode and then by fog. The bounds written to
 * the state outlast the call, so each path whose fills read them sets them first.
 */
#include "raster/selectors.h"

#include "context/rendercontext.h"
#include "raster/walkers.h"

namespace limner {
namespace {

// All walkers have one type, so the compiler accepts two that are swapped in a table: clear comes
// first, then fogged.
struct withfog {
    walker clear, fogged;

    void draw(const trianglestate& state, bool fog) const { (fog ? fogged : clear)(state); }
};

struct bymode {
    withfog modulate;
    walker add, subtract;

    void draw(const trianglestate& state, i32 mode, bool fog) const {
        switch (mode) {
        case 0:
        case 1:
        case 2: return modulate.draw(state, fog);
        case 3: return add(state);
        case 4: return subtract(state);
        default: return;
        }
    }
};

struct bylight {
    withfog plain, lit;

    void draw(trianglestate& state, bool lightmap, bool fog) const {
        trianglecount++;
        // The scaled fills find texels without these bounds, but their light stage clamps the
        // coordinates to pick a cell, so they need them too.
        clamptopage(state);
        (lightmap ? lit : plain).draw(state, fog);
    }
};

// Bounds that let every coordinate through to the mask of the per-axis fills.
constexpr i16 unbounded = 0x7fff;

}  // namespace

void drawtriangle_clamped(trianglestate& state, bool lightmap, bool translucent, bool fog) {
    static constexpr bylight opaque{{filltriangle_clamp, filltriangle_clamp_fog},
                                    {filltriangle_clamp_light, filltriangle_clamp_light_fog}};
    // The blend comes before the light, so the lightmap also darkens the share kept of the old
    // pixel.
    static constexpr bylight blended{{filltriangle_clamp_const, filltriangle_clamp_const_fog},
                                     {filltriangle_clamp_lightconst, filltriangle_clamp_lightconst_fog}};
    (translucent ? blended : opaque).draw(state, lightmap, fog);
}

void drawtriangle_scaled(trianglestate& state, bool lightmap, bool translucent, bool fog) {
    static constexpr bylight opaque{{filltriangle_scaled, filltriangle_scaled_fog},
                                    {filltriangle_scaled_light, filltriangle_scaled_light_fog}};
    static constexpr bylight blended{{filltriangle_scaled_const, filltriangle_scaled_const_fog},
                                     {filltriangle_scaled_lightconst, filltriangle_scaled_lightconst_fog}};
    (translucent ? blended : opaque).draw(state, lightmap, fog);
}

void drawtriangle_blend3clamped(trianglestate& state, bool lightmap, bool fog) {
    static constexpr bylight fills{{filltriangle_blend3clamped, filltriangle_blend3clamped_fog},
                                   {filltriangle_blend3clamped_light, filltriangle_blend3clamped_light_fog}};
    fills.draw(state, lightmap, fog);
}

void drawtriangle_blend3scaled(trianglestate& state, bool lightmap, bool fog) {
    static constexpr bylight fills{{filltriangle_blend3scaled, filltriangle_blend3scaled_fog},
                                   {filltriangle_blend3scaled_light, filltriangle_blend3scaled_light_fog}};
    fills.draw(state, lightmap, fog);
}

void drawtriangle_textured(trianglestate& state, i32 mode, bool wrapu, bool wrapv, bool fog) {
    static constexpr withfog wrapped{filltriangle_wrap, filltriangle_wrap_fog};
    static constexpr bymode clamped{
        {filltriangle_clamp, filltriangle_clamp_fog}, filltriangle_clamp_add, filltriangle_clamp_sub};
    // The same stages as in `clamped`; only the bounds in the state make an axis wrap.
    static constexpr bymode peraxis{
        {filltriangle_axis, filltriangle_axis_fog}, filltriangle_axis_add, filltriangle_axis_sub};
    trianglecount++;
    // Leaves the old bounds in place, as the wrapped fills read none. These take coordinates with
    // 9 bits below the texel, the fills further down 7.
    if (wrapu && wrapv) return wrapped.draw(state, fog);

    clamptopage(state);
    if (wrapu) {
        // With wide bounds the mask does the wrapping: u = 0x4080 passes unclamped, gives column
        // 129 after the shift by 7, and the mask makes that 1.
        state.texclampmin.u = -unbounded;
        state.texclampmax.u = unbounded;
    } else if (wrapv) {
        state.texclampmin.v = -unbounded;
        state.texclampmax.v = unbounded;
    }
    (wrapu || wrapv ? peraxis : clamped).draw(state, mode, fog);
}

// The state can be const: wrapped fills need no bounds.
void drawtriangle_colourkey(const trianglestate& state, i32 mode, bool fog) {
    static constexpr bymode fills{
        {filltriangle_wrap_key, filltriangle_wrap_key_fog}, filltriangle_wrap_key_add, filltriangle_wrap_key_sub};
    trianglecount++;
    fills.draw(state, mode, fog);
}

void drawtriangle_texelalpha(const trianglestate& state, bool fog) {
    static constexpr withfog fills{filltriangle_wrap_texalpha, filltriangle_wrap_texalpha_fog};
    trianglecount++;
    fills.draw(state, fog);
}

void drawtriangle_constalpha(const trianglestate& state, i32 mode, bool fog) {
    static constexpr bymode fills{{filltriangle_wrap_const, filltriangle_wrap_const_fog},
                                  filltriangle_wrap_const_add,
                                  filltriangle_wrap_const_sub};
    trianglecount++;
    fills.draw(state, mode, fog);
}

void drawtriangle_gouraudalpha(trianglestate& state) {
    trianglecount++;
    // Gouraud colours already carry 8 fraction bits, so their weight is in 256ths. With 55 kept,
    // `srcweight` is 51200 and this is 200; a colour of 255 then adds 0xff00 * 200 >> 16 = 199.
    state.alphaweight = state.srcweight >> 8;
    filltriangle_gouraud_alpha(state);
}

}  // namespace limner
