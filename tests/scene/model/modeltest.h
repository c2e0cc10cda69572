// What the tests of models share.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "scene/model/build.h"
#include "support/raised.h"
#include "support/stage.h"

namespace limner {

using testing::ElementsAre;
using point = std::array<i32, 3>;

constexpr u32 everyfunction = 0x5f7bf;

// A description that owns its arrays. An optional one that is left empty is not given.
struct draft {
    std::vector<point> points{{0, 0, 0}, {0, 10, 0}, {10, 0, 0}};
    i32 extrapoints = 0;
    std::vector<i32> vertexlabels{};
    std::vector<u16> vertexbits{};
    std::vector<std::array<u16, 3>> faces{{0, 1, 2}};
    std::vector<u8> types{}, priorities{}, transparencies{}, facemappings{};
    std::vector<u16> colours{}, textures{}, facebits{};  // by default, a face's colour is its number
    std::vector<i32> facelabels{}, attachments{};
    u8 priority = nopriority;
    u32 mask = everyfunction, flags = 0;
    i32 brightness = 128, contrast = 768;

    // The points and corners as the client passes them.
    std::array<std::vector<i32>, 3> axes{};
    std::array<std::vector<u16>, 3> corners{};

    modeldescription describe() {
        for (int i = 0; i < 3; ++i) {
            axes[i].clear();
            corners[i].clear();
            for (const point& p : points) axes[i].push_back(p[i]);
            for (const auto& face : faces) corners[i].push_back(face[i]);
        }
        while (colours.size() < faces.size()) colours.push_back(colours.size());
        const i32 pointcount = points.size(), facecount = faces.size();
        return {{pointcount, pointcount - extrapoints, axes[0], axes[1], axes[2], vertexlabels, vertexbits},
                {facecount, corners[0], corners[1], corners[2], types, priorities, transparencies, facemappings,
                 colours, textures, facelabels, facebits},
                {},
                {},
                {attachments},
                priority,
                mask,
                flags,
                brightness,
                contrast};
    }
};

struct modeltest : testing::Test, stage {
    modeltest() : stage(1, 1, true) {}

    model build(draft source) { return *buildmodel(context, pool, source.describe()); }

    // The cache knows of it from now on.
    void texture(u16 id, const textureinfo& info = {}) {
        context.textures->definetexture(id, info);
        context.textureproperties(id);
    }
};

inline std::vector<std::array<u16, 3>> samefaces(u32 count) { return {count, {0, 1, 2}}; }

template <class element>
std::vector<element> all(const memoryhandle<element>& array) {
    return {array.elements().begin(), array.elements().end()};
}

inline std::array<float, 4> lanes(float4 v) { return {v[0], v[1], v[2], v[3]}; }

// The points, to the nearest whole unit.
inline std::vector<point> shape(const model& mesh) {
    std::vector<point> rounded;
    for (const float4 p : mesh.points()) rounded.push_back({roundeven(p[0]), roundeven(p[1]), roundeven(p[2])});
    return rounded;
}

inline auto isnear(const std::vector<float>& expected) {
    return testing::Pointwise(testing::FloatNear(1e-4f), expected);
}

}  // namespace limner
