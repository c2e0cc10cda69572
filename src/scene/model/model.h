// A triangle mesh in pool memory, with what it takes to animate it, and what is derived from it on first use.
//
// Models share blocks: a working copy with its master, and with the spare that lends it buffers. Whatever is done to
// any of them, these hold for each:
//  - an array is absent, or at least as long as its count says; a lent one may be longer;
//  - the arrays that hold indices or priorities are never lent, and those values never change after the build;
//  - a model that has faces has `litcolours`, or the `fhsl` to build them from.
#pragma once

#include <array>
#include <memory>

#include "bridge/nativeobject.h"
#include "context/rendercontext.h"
#include "geometry/vec3.h"
#include "util/memorymanager/memorymanager.h"
#include "util/simd/float4.h"

namespace limner {

// Bits of `functionmask`: what may still be done to a model. A mask never gains one.
constexpr u32 FM_X = 0x1, FM_Y = 0x2, FM_Z = 0x4;  // changes along an axis
constexpr u32 FM_TURN_NORMALS = 0x8;
constexpr u32 FM_MIRROR = 0x10;
constexpr u32 FM_ANIMATE_VERTICES = 0x20;
constexpr u32 FM_ANIMATE_COLOURS = 0x80;
constexpr u32 FM_ANIMATE_TRANSPARENCY = 0x100;
constexpr u32 FM_ANIMATE_NORMALS = 0x200;
constexpr u32 FM_ANIMATE_ATTACHMENTS = 0x400;
constexpr u32 FM_BRIGHTNESS = 0x1000, FM_CONTRAST = 0x2000;  // they guard nothing, but make a copy light itself
constexpr u32 FM_RECOLOUR = 0x4000;
constexpr u32 FM_RETEXTURE = 0x8000;
constexpr u32 FM_SHARELIGHT = 0x10000;
constexpr u32 FM_GETSHADOW = 0x40000;

// Under any of these, a working copy does without its master's lit colours.
constexpr u32 FM_OWN_LIGHT =
    FM_TURN_NORMALS | FM_MIRROR | FM_ANIMATE_NORMALS | FM_BRIGHTNESS | FM_CONTRAST | FM_RECOLOUR | FM_SHARELIGHT;

// Bits of `flags`.
constexpr u32 MF_POINTLIT = 0x10;
constexpr u32 MF_LOWDETAIL = 0x40;  // faces are built without the textures that have texel alpha

// Values of `facetype`. A smooth face is lit at each corner, a flat one once.
constexpr u8 smoothface = 0, flatface = 1, hiddenface = 2;

// The `facetransparency` of a face that is not drawn; 0 is opaque.
constexpr u8 invisible = 255;

constexpr u8 prioritycount = 12;
constexpr u8 nopriority = 0xff;

// How many things a 16-bit index tells apart.
constexpr u32 maxindexed = 65536;

// ARGB at the first, second and third corner.
using cornercolours = std::array<u32, 3>;

// In the order that the fills take: the third corner, the second, the first and the first again.
struct texturecoords {
    float4 u, v;
};

// A billboard that sits on a face.
struct attachment {
    u16 face;
    u16 width, height;  // half of each, in the model's units
    u16 texture;
    u8 blend, preblend;  // checked only when they are drawn with
    bool billboard;      // it is drawn instead of its face, not over it
};

// The part of an attachment that animations change.
struct companion {
    u32 colour = 0;
    float scalex = 1, scaley = 1;
    float offsetx = 0, offsety = 0;  // in the camera's units
    i32 angle = 0;
};

// Group k holds the indices of the points, faces or attachments whose label is k. Null when there are no labels.
using labelgroups = std::shared_ptr<const handlearray<u16>>;

// Of the vertices. The radii are from the model's own y axis, and from its origin.
struct modelbounds {
    i16 radiusxz = 0, radius = 0;
    i16 miny = 0, maxy = 0, minx = 0, maxx = 0, minz = 0, maxz = 0;
};

// The arrays that editing changes, so that a working copy may need its own. A normal's fourth element is its weight:
// the number of normals summed in it, and 0 where there is none.
struct editablearrays {
    memoryhandle<float4> positions;          // by point
    memoryhandle<float4> vertexnormals;      // by vertex: the mean normal of its smooth faces
    memoryhandle<float4> facenormals;        // by face: only the flat ones have one; present with `vertexnormals`
    memoryhandle<cornercolours> litcolours;  // by face
    memoryhandle<u16> fhsl;                  // by face; let go once nothing can call for new lit colours
    memoryhandle<u8> facetype;               // by face; without it all are smooth
    memoryhandle<u8> facetransparency;       // by face; without it all are opaque
    memoryhandle<u16> facetextures;          // by textured face
    memoryhandle<texturecoords> texcoords;   // by textured face, scaled for the fill that it will get
    memoryhandle<companion> companions;      // by attachment
};

// All that a working copy takes over from its master. Copying this shares every block.
struct modeldata : editablearrays {
    reference<memorymanager> pool;  // where derived arrays go; an empty model has none
    u32 functionmask = 0;
    u32 flags = 0;

    // The vertices come first among the points, and are all that faces, normals and bounds use.
    u32 pointcount = 0, vertexcount = 0;

    // The textured faces come first.
    u16 facecount = 0, texturedfacecount = 0;
    memoryhandle<u16> facea, faceb, facec;

    memoryhandle<u8> facepriority;  // optional; each is below `prioritycount`
    u8 priority = nopriority;       // stands in for that array when the model is merged

    memoryhandle<u16> vertexbits, facebits;  // optional; by point and by face, for `animateselected`
    labelgroups vertexgroups, facegroups, attachmentgroups;
    memoryhandle<attachment> attachments;

    // Points that the client wants to hear of: three for each reference triangle, then the single ones.
    memoryhandle<i32> refindices;
    u32 reftrianglecount = 0, refpointcount = 0;

    memoryhandle<float4> sharednormals;  // by vertex, once `sharelight` has found a seam
    i32 brightness = 0;                  // scales each face's lightness; 128 changes nothing
    i32 contrast = 0;                    // divides the light's effect

    bool boundsvalid = false;
    modelbounds bounds;

    u32 attachmentcount() const { return handlecount(attachments); }

    std::array<u16, 3> corners(u32 face) const { return {facea[face], faceb[face], facec[face]}; }
    u8 type(u32 face) const { return facetype ? facetype[face] : smoothface; }
    u8 transparency(u32 face) const { return facetransparency ? facetransparency[face] : 0; }
    bool isvisible(u32 face) const { return type(face) != hiddenface && transparency(face) != invisible; }

    // What the corners of smooth faces are lit by. The model has normals.
    float4 smoothnormal(u32 vertex) const {
        return sharednormals && sharednormals[vertex][3] != 0 ? sharednormals[vertex] : vertexnormals[vertex];
    }

    std::span<float4> points() const { return {handledata(positions), pointcount}; }
    std::span<float4> vertices() const { return {handledata(positions), vertexcount}; }

    // Raises IllegalStateException, without a message, unless the mask has all of these bits.
    void requirefunctions(u32 bits) const {
        if ((functionmask & bits) != bits) fail<IllegalStateException>();
    }
};

// As it is made, a model is empty: it serves as the copy or the spare of `copywithmask`.
struct model : nativeobject, modeldata {
    explicit model(rendercontext& context) : context(context) {}

    const reference<rendercontext> context;

    vec3 animationorigin;
    bool originset = false;          // and not yet taken into a frame
    bool litcolourschanged = false;  // `fhsl` has been animated since `releasederived`

    // What it lends to working copies as their spare. These are apart from its own arrays, which lending never harms.
    editablearrays buffers;
};

// Buffers may have been lent from any pool; the other arrays are in that of `facea`.
inline void requirelive(const model& mesh) {
    requirelive(mesh.facea, mesh.positions, mesh.vertexnormals, mesh.facenormals, mesh.litcolours, mesh.fhsl,
                mesh.facetype, mesh.facetransparency, mesh.facetextures, mesh.texcoords, mesh.companions);
}

}  // namespace limner
