// The scene renderer owns all the working storage of 3D drawing, so that a draw allocates nothing. What one draw leaves
// there means nothing to the next.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "context/rendercontext.h"
#include "raster/trianglestate.h"
#include "scene/model/model.h"
#include "scene/renderer/depthsort.h"

namespace limner {

constexpr u32 maxsprites = 8191;

// The point sprites of one call. A draw is told how many there are.
struct spritetable {
    std::array<i32, 3 * maxsprites> coordinates;  // x, y, z in the world, in 20.12 fixed point
    std::array<u32, maxsprites> colours;
    std::array<i32, maxsprites> sizes;
    std::array<u16, maxsprites> textureids;
    std::array<u8, maxsprites> priorities;  // only for a model whose faces have them
    std::array<spriterecord, maxsprites> spriterecords;
};

struct scenerenderer : nativeobject {
    scenerenderer(rendercontext& context, i32 facecapacity, i32 pointcapacity);

    // Room to project into; raises RuntimeException "nump invalid" when there is not that much.
    std::span<projectedpoint> requirepoints(u32 count);

    const reference<rendercontext> context;
    const u32 numf, nump;  // the most faces and points of anything drawn

    std::vector<projectedpoint> points;
    std::vector<u32> attachmentofface;
    std::vector<model*> listedmodels;  // grows to the longest list that has been drawn
    depthsort sort;
    spritetable sprites{};
    std::array<pointlight, maxpointlights> lightpositions;  // in the space of the model being drawn
    trianglestate state;
};

}  // namespace limner
