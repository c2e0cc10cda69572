/*
 * Joins models by copying their points, faces and attachments into new arrays and renumbering the
 * indices. `mergemodels` totals the parts and checks sizes and priorities before it allocates
 * anything. It then walks the parts again in the same order, lights those that still need it, and
 * appends each at the offsets in a running `tally` of the parts before it. Vertices stay ahead of
 * extra points and textured faces ahead of plain ones, as `modeldata` demands.
 */
#include "scene/model/merge.h"

#include <algorithm>
#include <utility>

#include "scene/model/lighting.h"

namespace limner {
namespace {

// What the faces of a part without any priority get among faces that have one: they are woven in by depth.
constexpr u8 wovenpriority = 10;

// How much of each kind some parts hold.
struct tally {
    // These are wider than the model's own counts, so that `mergemodels` can check the true sums
    // before narrowing them.
    u64 vertices = 0, extrapoints = 0, texturedfaces = 0, plainfaces = 0, attachments = 0;

    void add(const model& part) {
        vertices += part.vertexcount;
        extrapoints += part.pointcount - part.vertexcount;
        texturedfaces += part.texturedfacecount;
        plainfaces += part.facecount - part.texturedfacecount;
        attachments += part.attachmentcount();
    }
};

// One part with an optional array is enough for the result to need it; `append` then fills in
// defaults for the others.
bool anyhas(std::span<model* const> parts, auto member) {
    return std::ranges::any_of(parts, [&](const model* part) { return static_cast<bool>(part->*member); });
}

// Parts without a priority count as agreeing only until the first part that has one.
bool needsfacepriorities(std::span<model* const> parts) {
    u8 common = nopriority;
    for (const model* part : parts) {
        // Priorities none, 5, 5 end with 5 in `common` and need no array; with 5, none the second
        // part differs, and they do.
        if (common == nopriority) common = part->priority;
        if (part->facepriority || part->priority != common) return true;
    }
    return false;
}

// The priority of each face of a part that has none of its own.
u8 wholepriority(const model& part) { return part.priority == nopriority ? wovenpriority : part.priority; }

u8 priorityof(const model& part, u32 face) { return part.facepriority ? part.facepriority[face] : wholepriority(part); }

void requirepriorities(std::span<model* const> parts) {
    for (const model* part : parts) {
        requireargument(part->facepriority || wholepriority(*part) < prioritycount,
                        "A model's priority is not within 0..11");
    }
}

// `append` must fill every element of what is allocated here. An optional array that no part has
// stays null, which readers take as the default.
void allocatearrays(model& merged, std::span<model* const> parts, bool facepriorities, u64 attachmentcount) {
    const auto allocate = [&]<class element>(memoryhandle<element>& array, u64 count) {
        array = allochandle<element>(*merged.pool, count);
    };
    allocate(merged.positions, merged.pointcount);
    allocate(merged.facea, merged.facecount);
    allocate(merged.faceb, merged.facecount);
    allocate(merged.facec, merged.facecount);
    allocate(merged.litcolours, merged.facecount);
    if (facepriorities) allocate(merged.facepriority, merged.facecount);
    if (anyhas(parts, &model::facetransparency)) allocate(merged.facetransparency, merged.facecount);
    if (merged.texturedfacecount > 0) {
        allocate(merged.facetextures, merged.texturedfacecount);
        allocate(merged.texcoords, merged.texturedfacecount);
    }
    if (anyhas(parts, &model::facetype)) allocate(merged.facetype, merged.facecount);
    if (attachmentcount > 0) {
        allocate(merged.attachments, attachmentcount);
        allocate(merged.companions, attachmentcount);
    }
}

// Of each kind, the part's come behind those of the parts `before` it.
void append(model& merged, const model& part, const tally& before) {
    // Say A has 2 textured and 3 plain faces, and B has 1 and 4. B's face 0 becomes 2, behind A's
    // textured ones, and its face 1 becomes 3 + 3 = 6.
    const auto newface = [&](u32 face) -> u16 {
        return face < part.texturedfacecount
                   ? before.texturedfaces + face
                   : merged.texturedfacecount + before.plainfaces + (face - part.texturedfacecount);
    };

    std::ranges::copy(part.vertices(), merged.points().begin() + before.vertices);
    // Extra points go behind the vertices of all parts, not just of their own. Corners index
    // vertices alone, so shifting them by `before.vertices` is enough.
    std::ranges::copy(part.points().subspan(part.vertexcount),
                      merged.points().begin() + merged.vertexcount + before.extrapoints);

    for (u32 face = 0; face < part.facecount; ++face) {
        const u16 to = newface(face);
        merged.facea[to] = before.vertices + part.facea[face];
        merged.faceb[to] = before.vertices + part.faceb[face];
        merged.facec[to] = before.vertices + part.facec[face];
        merged.litcolours[to] = part.litcolours[face];
        if (merged.facepriority) merged.facepriority[to] = priorityof(part, face);
        if (merged.facetransparency) merged.facetransparency[to] = part.transparency(face);
        if (merged.facetype) merged.facetype[to] = part.type(face);
        if (face < part.texturedfacecount) {
            merged.facetextures[to] = part.facetextures[face];
            merged.texcoords[to] = part.texcoords[face];
        }
    }

    for (u32 index = 0; index < part.attachmentcount(); ++index) {
        // `copy` refers to the merged element, so renumbering its face leaves the part's block
        // unchanged.
        attachment& copy = merged.attachments[before.attachments + index] = part.attachments[index];
        copy.face = newface(copy.face);
        merged.companions[before.attachments + index] = part.companions[index];
    }
}

}  // namespace

model mergemodels(rendercontext& context, memorymanager& pool, std::span<model* const> parts) {
    tally total;
    for (const model* part : parts) total.add(*part);
    // 65536 vertices still fit, as the highest index is 65535; faces must stay below that, because
    // `facecount` itself has 16 bits.
    requireargument(total.vertices <= maxindexed, "The models have too many vertices to be merged");
    requireargument(total.texturedfaces + total.plainfaces < maxindexed, "The models have too many faces to be merged");
    requireargument(std::in_range<i32>(total.vertices + total.extrapoints),
                    "The models have too many points to be merged");
    const bool facepriorities = needsfacepriorities(parts);
    if (facepriorities) requirepriorities(parts);

    // Its `functionmask` stays 0, so `requirefunctions` refuses every edit that asks for a bit.
    model merged(context);
    merged.pool = pool;
    merged.vertexcount = total.vertices;
    merged.pointcount = total.vertices + total.extrapoints;
    merged.texturedfacecount = total.texturedfaces;
    merged.facecount = total.texturedfaces + total.plainfaces;
    allocatearrays(merged, parts, facepriorities, total.attachments);

    tally before;
    for (model* part : parts) {
        // This must precede `append`, which reads `litcolours` for each face and takes its
        // pointers only after any callback into Java. The part keeps the new colours.
        if (part->facecount > 0 && !part->litcolours) computelitcolours(*part);
        append(merged, *part, before);
        before.add(*part);
    }
    return merged;
}

}  // namespace limner
