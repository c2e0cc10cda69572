#include "scene/model/copy.h"

#include <algorithm>

#include "scene/model/lighting.h"
#include "scene/model/normals.h"

namespace limner {
namespace {

// What changes each of the arrays that several functions do.
constexpr u32 FM_CHANGES_POSITIONS = FM_X | FM_Y | FM_Z | FM_MIRROR | FM_ANIMATE_VERTICES;
constexpr u32 FM_CHANGES_NORMALS = FM_TURN_NORMALS | FM_MIRROR | FM_ANIMATE_NORMALS;
constexpr u32 FM_CHANGES_FHSL = FM_ANIMATE_COLOURS | FM_RECOLOUR;
constexpr u32 FM_CHANGES_COMPANIONS = FM_ANIMATE_COLOURS | FM_ANIMATE_TRANSPARENCY | FM_ANIMATE_ATTACHMENTS;

constexpr u32 reservedfaces = 100;

void requiresubset(const model& mesh, u32 mask) {
    requireargument((mesh.functionmask & mask) == mask, "Can't re-enable previously disabled functions");
}

// Moves the arrays of a copy, one at a time, from its source's blocks into a spare's buffers.
struct lender {
    modeldata& copy;
    editablearrays& buffers;

    // Where the source has no such array, the copy's is all zeros.
    template <class element>
    void lend(memoryhandle<element> editablearrays::*kind, u32 count, u32 reserved = 0) const {
        memoryhandle<element>& array = copy.*kind;
        memoryhandle<element>& buffer = buffers.*kind;

        // The source may itself be a copy that has this buffer on loan. One whose pool was released holds nothing.
        if (handlecount(buffer) < std::max(count, 1u) || buffer.sharesblockwith(array)) {
            buffer = allochandle<element>(*copy.pool, count + reserved);
        }
        requirelive(buffer);

        if (array) {
            std::copy_n(handledata(array), count, handledata(buffer));
        } else {
            std::fill_n(handledata(buffer), count, element{});
        }
        array = buffer;
    }

    template <class element>
    void lendifpresent(memoryhandle<element> editablearrays::*kind, u32 count, u32 reserved = 0) const {
        if (copy.*kind) lend(kind, count, reserved);
    }
};

}  // namespace

void copywithmask(model& source, model& copy, model& spare, u32 mask, copyoptions options) {
    requiresubset(source, mask);
    const memoryhandle<u16> fhsl = source.fhsl;  // the copy keeps it, even if lighting makes the source let go
    const bool sharessourcelight = !(mask & FM_OWN_LIGHT);
    if (options.prepare && sharessourcelight && !source.litcolours) computelitcolours(source);
    if ((options.prepare || mask & FM_CHANGES_NORMALS) && !source.vertexnormals) computenormals(source);

    modeldata made = source;
    made.functionmask = mask;
    made.fhsl = fhsl;
    releasehandle(made.sharednormals);
    if (!sharessourcelight) releasehandle(made.litcolours);

    const lender from{made, spare.buffers};
    if (mask & FM_CHANGES_POSITIONS) from.lendifpresent(&model::positions, made.pointcount);
    if (mask & FM_CHANGES_FHSL) from.lendifpresent(&model::fhsl, made.facecount);
    if (mask & FM_ANIMATE_COLOURS) from.lendifpresent(&model::litcolours, made.facecount);
    if (mask & FM_ANIMATE_TRANSPARENCY) from.lend(&model::facetransparency, made.facecount);
    if (mask & FM_CHANGES_NORMALS) {
        from.lendifpresent(&model::vertexnormals, made.vertexcount);
        from.lendifpresent(&model::facenormals, made.facecount);
    }
    if (mask & FM_RETEXTURE) from.lendifpresent(&model::facetextures, made.texturedfacecount);
    if (mask & FM_MIRROR) from.lendifpresent(&model::texcoords, made.texturedfacecount);
    if (mask & FM_SHARELIGHT) from.lendifpresent(&model::facetype, made.facecount, options.reserve ? reservedfaces : 0);
    if (mask & FM_CHANGES_COMPANIONS) from.lendifpresent(&model::companions, made.attachmentcount());

    // All at once, so that a failed allocation can't leave the counts of one model with the arrays of another.
    static_cast<modeldata&>(copy) = made;
}

void narrowfunctionmask(model& mesh, u32 mask) {
    requiresubset(mesh, mask);
    if (mesh.functionmask & ~mask & FM_SHARELIGHT) {
        if (mesh.facetype) std::ranges::replace(mesh.facetype.elements().first(mesh.facecount), hiddenface, smoothface);
        computelitcolours(mesh);
    }
    mesh.functionmask = mask;
}

void releasederived(model& mesh) {
    if (mesh.litcolourschanged) releaselitcolours(mesh);
    mesh.litcolourschanged = false;
    mesh.boundsvalid = false;
}

}  // namespace limner
