/*
 * Checks the client's counts, array lengths and indices before the build reads through them, and
 * raises at the first that is wrong. The order matters: a count is checked before it serves as a
 * length, a length before the array is read, and the points before the faces that refer to them.
 * The label accessors choose by function mask and check lengths themselves, and the build calls
 * the same ones, so both see the same labels.
 */
#include "scene/model/description.h"

#include <algorithm>

#include "scene/model/model.h"

namespace limner {
namespace {

// An array that was not given has size 0, so it passes only when the count is 0. A negative count
// would turn into a huge size, so callers rule that out first.
bool allhold(std::size_t count, const auto&... arrays) { return ((arrays.size() >= count) && ...); }

// An array may be left out, but one that is given must be long enough, even if it is empty.
bool allgivenhold(std::size_t count, const auto&... arrays) {
    return ((!given(arrays) || arrays.size() >= count) && ...);
}

// A negative index counts as a very large one.
template <class index>
bool allbelow(u32 limit, std::span<const index> indices) {
    return std::ranges::all_of(indices, [&](u32 value) { return value < limit; });
}

std::span<const i32> usedlabels(bool used, std::span<const i32> labels, u32 count) {
    // Labels that the mask has no use for are dropped before the length check, so a short array of
    // them raises nothing.
    if (!used || labels.empty()) return {};
    requireargument(labels.size() >= count, "An array of labels is too short");
    return labels.first(count);
}

void checkpoints(const pointdescription& points) {
    // Together the two comparisons also prove that the point count is not negative.
    requireargument(points.vertexcount >= 0 && points.vertexcount <= points.count,
                    "The vertex count is not within 0 and the point count");
    requireargument(allhold(points.count, points.x, points.y, points.z) && allgivenhold(points.count, points.bits),
                    "An array by point is null or too short");
}

void checkfaces(const facedescription& faces, u32 vertexcount) {
    // The limit keeps face numbers within 16 bits and clear of the build's marker for a dropped
    // face.
    requireargument(faces.count >= 0 && faces.count <= maxdescribedfaces, "The face count is not within 0..16768");
    requireargument(allhold(faces.count, faces.a, faces.b, faces.c, faces.colours) &&
                        allgivenhold(faces.count, faces.types, faces.priorities, faces.transparencies, faces.mappings,
                                     faces.textures, faces.bits),
                    "An array by face is null or too short");
    for (const auto corners : {faces.a, faces.b, faces.c}) {
        // Corners must lie among the vertices; the points after them won't do. Taking the first
        // `count` entries relies on the length check above.
        requireargument(allbelow(vertexcount, corners.first(faces.count)), "A face's corner is not a vertex");
    }
    requireargument(!given(faces.priorities) || allbelow(prioritycount, faces.priorities.first(faces.count)),
                    "A face's priority is not within 0..11");
}

// Whether the arrays that only some types read reach as far as this mapping needs.
bool isdescribed(const mappingdescription& all, u32 index) {
    const u32 count = index + 1;
    // Planar mappings use only their three points. With a cube followed by a planar mapping, one
    // entry in each of these arrays is enough.
    if (all.types[index] == mappingtype::planar) return true;
    return allhold(count, all.scales[0], all.scales[1], all.scales[2], all.turns, all.orientations, all.offsets[0]) &&
           (all.types[index] != mappingtype::cube || allhold(count, all.offsets[1], all.offsets[2]));
}

void checkmappings(const modeldescription& source) {
    const mappingdescription& all = source.mappings;
    requireargument(all.count >= 0, "The mapping count is negative");
    // Without a mapping for each face nothing refers to the mappings, so their arrays may be
    // missing.
    if (!given(source.faces.mappings)) return;

    for (const u8 index : source.faces.mappings.first(source.faces.count)) {
        // 255 means no mapping even when there are more than 255 of them.
        requireargument(index == nomapping || index < all.count, "A face's mapping does not exist");
    }
    requireargument(allhold(all.count, all.types, all.p, all.m, all.n), "An array by mapping is null or too short");
    for (i32 index = 0; index < all.count; ++index) {
        // The type comes straight from the client, so it is checked before `isdescribed` chooses
        // by it.
        requireargument(all.types[index] <= mappingtype::spherical, "A mapping's type is not within 0..3");
        requireargument(isdescribed(all, index), "An array by mapping is null or too short");
        if (all.types[index] != mappingtype::planar) continue;
        // The conversion to u16 reads the stored value as unsigned: -25536 is point 40000.
        for (const u16 point : {all.p[index], all.m[index], all.n[index]}) {
            requireargument(point < source.points.count, "A planar mapping's point does not exist");
        }
    }
}

void checkreferences(const referencedescription& references, u32 pointcount) {
    requireargument(references.trianglecount >= 0 && references.pointcount >= 0, "A reference count is negative");
    // Counted in 64 bits, because a billion triangles already need three billion indices, more
    // than an i32 holds.
    const u64 count = 3 * static_cast<u64>(references.trianglecount) + references.pointcount;
    requireargument(references.indices.size() >= count, "The array of reference points is null or too short");
    requireargument(allbelow(pointcount, references.indices.first(count)), "A reference point does not exist");
}

void checklabels(std::span<const i32> labels) {
    // The groups store their members as u16, so 65535 must be the last index.
    requireargument(labels.size() <= maxindexed, "More than 65536 points or attachments have labels");
    // Negative labels pass, and the build leaves their elements out of every group.
    requireargument(std::ranges::all_of(labels, [](i32 label) { return label <= maxlabel; }), "A label is above 255");
}

}  // namespace

std::span<const i32> modeldescription::vertexlabels() const {
    return usedlabels(functionmask & FM_ANIMATE_VERTICES, points.labels, points.count);
}

std::span<const i32> modeldescription::facelabels() const {
    // Colour and transparency steps share the face labels, so either function is enough to need
    // them.
    return usedlabels(functionmask & (FM_ANIMATE_COLOURS | FM_ANIMATE_TRANSPARENCY), faces.labels, faces.count);
}

std::span<const i32> modeldescription::attachmentlabels() const {
    // Two attachments take 16 ints: 14 for their records, then the two labels.
    return usedlabels(functionmask & FM_ANIMATE_ATTACHMENTS, attachments.labels(), attachments.count());
}

void checkdescription(const modeldescription& source) {
    checkpoints(source.points);
    checkfaces(source.faces, source.points.vertexcount);
    checkmappings(source);
    checkreferences(source.references, source.points.count);
    for (u32 index = 0; index < source.attachments.count(); ++index) {
        const i32 face = source.attachments.record(index)[attachmentdescription::face];
        // The build uses this number as an index into its table of places and into the face
        // arrays.
        requireargument(face >= 0 && face < source.faces.count, "An attachment's face does not exist");
    }
    // Calling the accessors here brings out any length error before the build starts allocating.
    checklabels(source.vertexlabels());
    checklabels(source.facelabels());
    checklabels(source.attachmentlabels());
}

}  // namespace limner
