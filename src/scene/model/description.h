// A model as the client describes it; java/p.java says what each array means. An array that was not given has no data.
#pragma once

#include <array>
#include <span>

#include "geometry/vec3.h"

namespace limner {

constexpr i32 maxdescribedfaces = 16768;
constexpr i32 maxlabel = 255;

// The face gets the default texture coordinates.
constexpr u8 nomapping = 0xff;

enum class mappingtype : u8 { planar, cylindrical, cube, spherical };

// Whether the client passed the array, even an empty one.
template <class element>
bool given(std::span<element> array) {
    return array.data() != nullptr;
}

struct pointdescription {
    i32 count = 0, vertexcount = 0;
    std::span<const i32> x{}, y{}, z{}, labels{};
    std::span<const u16> bits{};

    vec3 at(u32 point) const { return tovec3(x[point], y[point], z[point]); }
};

struct facedescription {
    i32 count = 0;
    std::span<const u16> a{}, b{}, c{};
    std::span<const u8> types{}, priorities{}, transparencies{}, mappings{};
    std::span<const u16> colours{}, textures{};
    std::span<const i32> labels{};
    std::span<const u16> bits{};

    u8 transparency(u32 face) const { return given(transparencies) ? transparencies[face] : 0; }
    u8 mapping(u32 face) const { return given(mappings) ? mappings[face] : nomapping; }
};

struct mappingdescription {
    i32 count = 0;
    std::span<const mappingtype> types{};
    std::span<const i16> p{}, m{}, n{};  // a planar mapping's points, which are unsigned; the others' axis
    std::array<std::span<const i32>, 3> scales{};
    std::span<const u8> turns{}, orientations{};
    std::array<std::span<const i32>, 3> offsets{};
};

struct referencedescription {
    std::span<const i32> indices{};
    i32 trianglecount = 0, pointcount = 0;
};

// A record for each attachment from the start of the array, and a label for each up to its end.
struct attachmentdescription {
    enum field : u8 { face, width, height, texture, preblend, blend, billboard, fieldcount };

    std::span<const i32> values{};

    u32 count() const { return values.size() / (fieldcount + 1); }
    std::span<const i32> record(u32 index) const { return values.subspan(index * fieldcount, fieldcount); }
    std::span<const i32> labels() const { return values.last(count()); }
};

struct modeldescription {
    pointdescription points{};
    facedescription faces{};
    mappingdescription mappings{};
    referencedescription references{};
    attachmentdescription attachments{};
    u8 priority = 0;
    u32 functionmask = 0, flags = 0;
    i32 brightness = 0, contrast = 0;

    std::array<vec3, 3> triangle(u32 face) const {
        return {points.at(faces.a[face]), points.at(faces.b[face]), points.at(faces.c[face])};
    }

    // The labels that the function mask has a use for; empty when it has none.
    std::span<const i32> vertexlabels() const;
    std::span<const i32> facelabels() const;
    std::span<const i32> attachmentlabels() const;
};

// Raises IllegalArgumentException unless every count, length and index is one that the build can trust.
void checkdescription(const modeldescription& source);

}  // namespace limner
