/*
 * Fills single faces for the painting loop. Each way in finds the face's material, gathers its
 * three corners, changes their colours for point lights where wanted, and passes them to a clear
 * or a fogged fill, directly or as the triangles left by the near plane. All fills share the
 * renderer's one triangle state: the colours, or the vertex fog, must be put into it before `fill`
 * adds the corners, texture and transparency and starts the raster routine.
 */
#include "scene/renderer/facefill.h"

#include "raster/selectors.h"
#include "scene/model/lighting.h"
#include "scene/renderer/billboard.h"
#include "scene/renderer/nearclip.h"
#include "scene/renderer/screentriangle.h"

namespace limner {
namespace {

// The kind of texture that point lights leave alone, but for in fog.
constexpr u8 unlitkind = 6;

// What a face is filled with.
struct material {
    // Borrowed, not owned.
    const textureslot* texture;  // null for none
    u8 transparency;

    bool ishidden() const { return texture && texture->info.hidden; }
};

// May call into Java. Nothing else does between this and the fill, so the texture is still there for it.
material materialof(const modeldraw& draw, u32 face) {
    const model& mesh = draw.mesh;
    // Only faces below `texturedfacecount` have an entry in `facetextures`, so the count must be
    // tested before the index is used.
    const textureslot* texture =
        face < mesh.texturedfacecount ? draw.meshcontext.texture(mesh.facetextures[face]) : nullptr;
    return {texture, mesh.transparency(face)};
}

// The corners point into the renderer's projected points, so they hold until the next model is
// projected. The texture coordinates are stored in reverse, corner a taking the third and c the
// first, while the colours are in the order of the corners.
facecorners cornersof(const modeldraw& draw, u32 face, const material& filling) {
    const auto [a, b, c] = draw.mesh.corners(face);
    const projectedpoint* points = draw.renderer.points.data();
    const cornercolours& colours = draw.mesh.litcolours[face];
    const auto [u, v] = filling.texture ? draw.mesh.texcoords[face] : texturecoords{};
    return {{{&points[a], colours[0], u[2], v[2]},
             {&points[b], colours[1], u[1], v[1]},
             {&points[c], colours[2], u[0], v[0]}}};
}

void addpointlights(const modeldraw& draw, u32 face, facecorners& corners) {
    const model& mesh = draw.mesh;
    const u8 type = mesh.type(face);
    // Faces of other types keep the colours they have.
    if (type != smoothface && type != flatface) return;
    const std::array<u16, 3> vertices = mesh.corners(face);
    for (u32 k = 0; k < 3; ++k) {
        // A flat face has one normal for all corners, but the light is still worked out at each
        // corner's own position, so its colours can differ.
        const float4 normal = type == flatface ? mesh.facenormals[face] : mesh.smoothnormal(vertices[k]);
        corners[k].colour =
            pointlitcolour(draw.lights, xyz(normal), corners[k].colour, xyz(mesh.positions[vertices[k]]));
    }
}

void addworldheights(const modeldraw& draw, u32 face, facecorners& corners) {
    const std::array<u16, 3> vertices = draw.mesh.corners(face);
    // Fog by height is the only reader of these, so they are filled in only when `fogon` is set.
    for (u32 k = 0; k < 3; ++k) corners[k].worldheight = draw.placement.place(xyz(draw.mesh.positions[vertices[k]])).y;
}

// The texel-alpha fill takes the face's transparency from the alpha of its colours.
void filltextured(trianglestate& state, const textureinfo& texture, u8 transparency, bool fog) {
    // A texture that is not solid and whose kind allows alpha goes to the lower branches. There,
    // without texel alpha, a transparency of 0 leads to the colour-key fill, while 100 leads to
    // the texel-alpha fill. In the upper ones the texture's alpha plays no part and one
    // transparency holds for the whole face.
    if (texture.solid || !kindallowsalpha(texture)) {
        if (transparency == 0) {
            drawtriangle_textured(state, texture.mode, texture.wrapu, texture.wrapv, fog);
        } else {
            settransparency(state, transparency);
            drawtriangle_constalpha(state, texture.mode, fog);
        }
    } else if (texture.texelalpha || transparency != 0) {
        drawtriangle_texelalpha(state, fog);
    } else {
        drawtriangle_colourkey(state, texture.mode, fog);
    }
}

// The colours are in `state` already.
void fill(trianglestate& state, const facecorners& corners, const material& filling, bool fog) {
    const auto& [a, b, c] = corners;
    setcorners(state, *a.point, *b.point, *c.point);
    if (const textureslot* texture = filling.texture) {
        // The lanes run c, b, a, which undoes the reversal made in `cornersof`; the fourth only
        // repeats a. The texture's offset is added to each.
        state.texu = float4{c.u, b.u, a.u, a.u} + texture->offsetu;
        state.texv = float4{c.v, b.v, a.v, a.v} + texture->offsetv;
        state.texels0 = texture->texels;
        filltextured(state, texture->info, filling.transparency, fog);
    } else if (filling.transparency == 0) {
        countandfill(filltriangle_gouraud, state);
    } else {
        settransparency(state, filling.transparency);
        drawtriangle_gouraudalpha(state);
    }
}

cornercolours coloursof(const facecorners& corners) {
    return {corners[0].colour, corners[1].colour, corners[2].colour};
}

void fillclear(const modeldraw& draw, const facecorners& corners, const material& filling) {
    setcolours(draw.renderer.state, coloursof(corners));
    fill(draw.renderer.state, corners, filling, false);
}

i32 visibilityof(const rendercontext& context, const facecorner& corner) {
    // Without `fogon` only the depth counts. With it the height does: a world height of 100 and a
    // `fogstart` of -40 take 60 off full visibility, before the clamp.
    if (!context.fogon) return distancevisibility(context, corner.point->z);
    return clampvisibility(
        wrapsub(fullvisibility, truncate(corner.worldheight + static_cast<float>(context.fogstart))));
}

void fillfogged(const modeldraw& draw, const facecorners& corners, const material& filling) {
    trianglestate& state = draw.renderer.state;
    const u32 fogcolour = draw.context.fogcolour;
    std::array<i32, 3> visibilities;
    for (u32 k = 0; k < 3; ++k) visibilities[k] = visibilityof(draw.context, corners[k]);

    if (!filling.texture) {
        // Even a corner in full view takes a sixteenth of the fog's colour.
        const auto fogged = [&](u32 k) {
            // The fog's weight is 255 at the least visibility and falls by one for each step above
            // it.
            return lerpcolour(corners[k].colour, fogcolour, 255 - (visibilities[k] - leastvisibility));
        };
        setcolours(state, {fogged(0), fogged(1), fogged(2)});
        // The fog is already mixed into the colours, so the fill itself runs without it.
        fill(state, corners, filling, false);
    } else if (allare(visibilities, fullvisibility)) {
        // With all corners in full view the texture needs no fog, and the clear fill gives the
        // face.
        fillclear(draw, corners, filling);
    } else if (!allare(visibilities, leastvisibility)) {
        // Reached when the corners are neither all clear nor all at the least visibility. In the
        // latter case no branch is taken, and the textured face is not painted at all.
        setfogcolour(state, fogcolour);
        setvertexfog(state, coloursof(corners), visibilities);
        fill(state, corners, filling, true);
    }
}

// What is left in front of the near plane, as a fan from its first corner.
void drawclippedface(const modeldraw& draw, const facecorners& corners, const material& filling) {
    const cutface cut(corners, draw.view);
    // The material is looked up once for the whole face and shared by the triangles. When nothing
    // is left in front, the loop does not run.
    for (i32 i = 0; i < cut.triangles(); ++i) (draw.fog ? fillfogged : fillclear)(draw, cut.triangle(i), filling);
}

// A face that is not cut, outside the fog, and its billboard. Most faces come this way: with its steps inlined, their
// corners go straight from the model into the triangle's state.
[[gnu::flatten]] void drawwholeface(const modeldraw& draw, u32 face, bool pointlit) {
    const u32 attached = draw.attachmenton(face);
    // An attachment marked as a billboard replaces its face; any other is drawn over it, which is
    // why it comes last. A hidden texture ends the function early, so the attachment is left out
    // too.
    if (attached == noattachment || !draw.mesh.attachments[attached].billboard) {
        const material filling = materialof(draw, face);
        if (filling.ishidden()) return;
        facecorners corners = cornersof(draw, face, filling);
        if (pointlit && !(filling.texture && filling.texture->info.kind == unlitkind))
            addpointlights(draw, face, corners);
        fillclear(draw, corners, filling);
    }
    if (attached != noattachment) drawbillboard(draw, attached);
}

}  // namespace

void drawface(const modeldraw& draw, u32 face, bool nearclipflag) {
    if (!nearclipflag) {
        // Billboards are drawn on this path only, not for a face that has to be cut.
        drawwholeface(draw, face, false);
    } else if (const material filling = materialof(draw, face); !filling.ishidden()) {
        drawclippedface(draw, cornersof(draw, face, filling), filling);
    }
}

void drawlitface(const modeldraw& draw, u32 face, bool nearclipflag) {
    if (!nearclipflag) drawwholeface(draw, face, true);
}

void drawfogface(const modeldraw& draw, u32 face, bool nearclipflag) {
    const material filling = materialof(draw, face);
    if (filling.ishidden()) return;
    facecorners corners = cornersof(draw, face, filling);
    // Lights and heights go into the corners before any cut, because the triangles of a cut face
    // are made from these corners and fogged by what they carry.
    if (!draw.lights.empty()) addpointlights(draw, face, corners);
    if (draw.context.fogon) addworldheights(draw, face, corners);
    (nearclipflag ? drawclippedface : fillfogged)(draw, corners, filling);
}

}  // namespace limner
