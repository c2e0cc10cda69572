/*
 * Builds and tears down a context, and guards access to its target and camera, either of which may
 * be absent.
 */
#include "context/rendercontext.h"

#include "context/rendertarget.h"
#include "geometry/tables.h"

namespace limner {

u32 trianglecount = 0;
u32 modeldrawcount = 0;

// `client` is declared before `textures` and so is built first. The cache must be given the
// member, since the parameter of the same name has already been moved from.
rendercontext::rendercontext(std::unique_ptr<callbacks> client, bool withtextures)
    : client(std::move(client)), textures(withtextures ? std::make_unique<texturecache>(*this->client) : nullptr) {
    buildsintables();
    buildhsltable();
}

// Also empties the global `rendertarget` if it still describes this context.
rendercontext::~rendercontext() { droptarget(*this); }

rowview<u32> rendercontext::targetrows() const {
    requirestate(pixels, "The context has no target");
    return {pixels, width, width, height};
}

const matrix& rendercontext::requirecamera() const {
    const matrix* found = camera.find();
    requirestate(found, "The context has no camera");
    return *found;
}

}  // namespace limner
