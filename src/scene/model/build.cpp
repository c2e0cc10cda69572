/*
 * Builds a model out of a checked description by choosing and reordering its faces, then copying
 * each array in that new order. `orderfaces` runs before whatever refers to faces: its list of
 * kept faces drives the copying, and the reverse list translates the face numbers that attachments
 * hold. Textured faces come first, so the texture arrays cover only that leading part. Points keep
 * their order, so corners and reference indices are copied as they stand. Labels are turned inside
 * out, from a label for each element to a list of elements for each label.
 */
#include "scene/model/build.h"

#include <algorithm>
#include <vector>

#include "geometry/tables.h"
#include "scene/model/texturemapping.h"
#include "util/colour.h"

namespace limner {
namespace {

// The fills that wrap count 65536 to a texture's width; for those that clamp, 1 lands on the last texel.
constexpr float wrappedscale = 65536, clampedscale = 127 * 128;

// Which of the described faces the model has, and where.
struct faceorder {
    // No real place can equal this marker, because the check allows at most 16768 faces.
    static constexpr u16 dropped = 0xffff;

    explicit faceorder(u32 describedcount) : placeof(describedcount, dropped) {}

    // Keeping a face twice changes nothing, so its first place stands. If face 2 of four is the
    // only textured one, `kept` becomes 2, 0, 1, 3 and `placeof[0]` is 1.
    void keep(u16 face) {
        if (placeof[face] != dropped) return;
        placeof[face] = kept.size();
        kept.push_back(face);
    }

    std::vector<u16> kept;             // by the model's face: the described one
    std::vector<u16> placeof;          // the other way round
    std::vector<float> texturescales;  // by textured face
};

// The clamped scale needs an opaque face, a texture that is solid or of a kind without alpha, and
// at least one direction that does not wrap. A coordinate of 0.5 becomes 8128 there and 32768
// otherwise.
float texturescale(const textureinfo& texture, u8 transparency) {
    const bool plainfill = transparency == 0 && (texture.solid || !kindallowsalpha(texture));
    return plainfill && !(texture.wrapu && texture.wrapv) ? clampedscale : wrappedscale;
}

// The textured faces, then the others, then those that stay only because an attachment sits on them.
faceorder orderfaces(rendercontext& context, const modeldescription& source) {
    const facedescription& faces = source.faces;
    faceorder order(faces.count);
    std::vector<u16> untextured;
    for (i32 face = 0; face < faces.count; ++face) {
        // A hidden face is passed over here, but the attachment loop below may still bring it
        // back.
        if (given(faces.types) && faces.types[face] == hiddenface) continue;
        const textureinfo* texture = given(faces.textures) ? context.textureproperties(faces.textures[face]) : nullptr;
        // In low detail, a face whose texture has alpha in its texels is drawn as if it had no
        // texture. A face whose texture is itself hidden goes into neither list.
        if (!texture || (texture->texelalpha && source.flags & MF_LOWDETAIL)) {
            untextured.push_back(face);
        } else if (!texture->hidden) {
            order.keep(face);
            // Pushed in step with `keep`, so entry i belongs to model face i and the length is the
            // number of textured faces. `buildtextures` relies on both.
            order.texturescales.push_back(texturescale(*texture, faces.transparency(face)));
        }
    }
    for (const u16 face : untextured) order.keep(face);
    for (u32 index = 0; index < source.attachments.count(); ++index) {
        // This comes last so that a face kept only as a host never lands among the textured ones.
        // It also means that each attachment's face has a place by the time `buildattachments`
        // looks it up.
        order.keep(source.attachments.record(index)[attachmentdescription::face]);
    }
    return order;
}

// A new array whose element i is `make(i)`, which does not allocate.
template <class function, class element = std::invoke_result_t<function, u32>>
memoryhandle<element> tabulate(memorymanager& pool, u32 count, function make) {
    memoryhandle<element> array = allochandle<element>(pool, count);
    for (u32 index = 0; index < count; ++index) array[index] = make(index);
    return array;
}

// The values of some of the described faces, if they were given.
template <class element>
memoryhandle<element> gather(memorymanager& pool, std::span<const element> values, std::span<const u16> faces) {
    // An empty handle marks an array that the client left out, and later code tests for it.
    if (!given(values)) return {};
    // Values 7, 8, 9 with faces 2, 0 give 9, 7.
    return tabulate(pool, faces.size(), [&](u32 index) { return values[faces[index]]; });
}

void buildpoints(model& mesh, const pointdescription& points) {
    mesh.pointcount = points.count;
    mesh.vertexcount = points.vertexcount;
    // All points are stored, not just the vertices that lead them, since reference indices may
    // name the later ones.
    mesh.positions = tabulate(*mesh.pool, points.count, [&](u32 point) { return tofloat4(points.at(point), 1); });
    mesh.vertexbits = copyarray(*mesh.pool, points.bits);
}

void buildattachments(model& mesh, const modeldescription& source, const faceorder& order) {
    using enum attachmentdescription::field;
    const attachmentdescription& described = source.attachments;
    if (described.count() == 0) return;

    mesh.attachments = tabulate(*mesh.pool, described.count(), [&](u32 index) {
        const std::span<const i32> record = described.record(index);
        attachment made{};
        // From the client's numbering to the model's.
        made.face = order.placeof[record[face]];
        made.width = record[width];
        made.height = record[height];
        made.texture = record[texture];
        made.blend = record[blend];
        made.preblend = record[preblend];
        made.billboard = record[billboard] != 0;
        return made;
    });
    mesh.companions = tabulate(*mesh.pool, described.count(), [&](u32 index) {
        // This stays in the client's numbering, because the colours and transparencies are read
        // from the description.
        const i32 host = described.record(index)[face];
        return companion{
            .colour = withalpha(hsltable[source.faces.colours[host]], invisible - source.faces.transparency(host))};
    });
}

void buildfaces(model& mesh, const facedescription& faces, std::span<const u16> kept) {
    memorymanager& pool = *mesh.pool;
    mesh.facecount = kept.size();
    mesh.facea = gather(pool, faces.a, kept);
    mesh.faceb = gather(pool, faces.b, kept);
    mesh.facec = gather(pool, faces.c, kept);
    mesh.fhsl = gather(pool, faces.colours, kept);
    mesh.facepriority = gather(pool, faces.priorities, kept);
    mesh.facetype = gather(pool, faces.types, kept);
    mesh.facetransparency = gather(pool, faces.transparencies, kept);
    mesh.facebits = gather(pool, faces.bits, kept);
}

void buildtextures(model& mesh, const modeldescription& source, const faceorder& order) {
    // One scale was stored for each textured face, and those faces lead the list.
    const std::span<const u16> textured = std::span(order.kept).first(order.texturescales.size());
    if (textured.empty()) return;

    const texturemapper mapper(source);
    mesh.texturedfacecount = textured.size();
    mesh.facetextures = gather(*mesh.pool, source.faces.textures, textured);
    mesh.texcoords = tabulate(*mesh.pool, textured.size(), [&](u32 face) {
        // The mapper takes the described face, while the scale is found by the model's face.
        const auto [a, b, c] = mapper.coordinates(textured[face]);
        const float scale = order.texturescales[face];
        // The lanes hold corners c, b, a and a again; readers must keep to that order.
        return texturecoords{float4{c.u, b.u, a.u, a.u} * scale, float4{c.v, b.v, a.v, a.v} * scale};
    });
}

// Group 0 exists even when every label is negative.
labelgroups buildgroups(memorymanager& pool, std::span<const i32> labels) {
    // A null result, unlike a list of empty groups, says that there are no labels at all.
    if (labels.empty()) return nullptr;
    // A label is an index into the groups, so unused labels below the greatest get empty ones.
    // Labels 2, -1, 0, 2 give the groups {2}, {} and {0, 3} reversed in order of label: group 0 is
    // {2}, group 1 is {} and group 2 is {0, 3}.
    std::vector<std::vector<u16>> members(std::max(std::ranges::max(labels), 0) + 1);
    for (u32 index = 0; index < labels.size(); ++index) {
        if (labels[index] >= 0) members[labels[index]].push_back(index);
    }
    auto groups = std::make_shared<handlearray<u16>>();
    for (const std::vector<u16>& group : members) groups->push_back(copyarray<u16>(pool, group));
    return groups;
}

// Labels are first put in the model's face order, so that the groups hold the model's face
// numbers. With faces 2, 0 kept and labels 5, 6, 7, group 7 holds face 0 and group 5 holds face 1.
labelgroups buildfacegroups(memorymanager& pool, std::span<const i32> labels, std::span<const u16> kept) {
    if (labels.empty()) return nullptr;
    std::vector<i32> keptlabels;
    for (const u16 face : kept) keptlabels.push_back(labels[face]);
    return buildgroups(pool, keptlabels);
}

}  // namespace

std::unique_ptr<model> buildmodel(rendercontext& context, memorymanager& pool, const modeldescription& source) {
    // This must come first: the steps below index the client's arrays without checks of their own.
    checkdescription(source);
    auto built = std::make_unique<model>(context);
    model& mesh = *built;
    // The helpers allocate from the model's pool, so it is set before any of them runs.
    mesh.pool = pool;
    mesh.functionmask = source.functionmask;
    mesh.flags = source.flags;
    mesh.priority = source.priority;
    mesh.brightness = source.brightness;
    mesh.contrast = source.contrast;

    buildpoints(mesh, source.points);
    const faceorder order = orderfaces(context, source);
    buildattachments(mesh, source, order);
    mesh.attachmentgroups = buildgroups(pool, source.attachmentlabels());
    buildfaces(mesh, source.faces, order.kept);
    buildtextures(mesh, source, order);
    mesh.facegroups = buildfacegroups(pool, source.facelabels(), order.kept);
    mesh.vertexgroups = buildgroups(pool, source.vertexlabels());

    mesh.refindices = copyarray(pool, source.references.indices);
    mesh.reftrianglecount = source.references.trianglecount;
    mesh.refpointcount = source.references.pointcount;
    return built;
}

}  // namespace limner
