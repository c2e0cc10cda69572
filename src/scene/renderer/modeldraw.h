// One draw of a model, as `drawmodel` hands it to the later stages.
//
// Looking a texture up may call into Java, which may move the pool and change the context. So those stages reach the
// model's arrays through their handles each time, and what the projected points depend on is copied here.
#pragma once

#include "scene/model/model.h"
#include "scene/renderer/scenerenderer.h"

namespace limner {

// As a divisor: each point is divided by its own depth.
constexpr i32 inperspective = -1;

// The factor of a mean of three.
constexpr float third = 0.33333334f;

constexpr u32 noattachment = 0xffffffff;

struct modeldraw {
    scenerenderer& renderer;
    const rendercontext& context;  // the renderer's: it sees the model
    const model& mesh;
    rendercontext& meshcontext;  // the model's own: it has the textures

    matrix placement;  // from the model's space into the world
    matrix tocamera;   // and into the camera's
    projection view;
    i32 divisor;
    float zmin, zmax;  // the depths of the model's bounds
    bool fog;
    std::span<const pointlight> lights;  // in the model's space; none unless the model asks for them
    u32 spritecount;                     // in the renderer's `sprites`

    // The index of the attachment that sits on a face.
    u32 attachmenton(u32 face) const {
        return mesh.attachmentcount() == 0 ? noattachment : renderer.attachmentofface[face];
    }
};

}  // namespace limner
