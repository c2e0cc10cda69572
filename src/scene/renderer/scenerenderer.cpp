#include "scene/renderer/scenerenderer.h"

#include <algorithm>

namespace limner {
namespace {

// Faces and points have 16-bit indices, so a greater capacity needs no more storage.
u32 capacity(i32 requested) {
    requireargument(requested >= 0, "A renderer's capacity can't be negative");
    return std::min<u32>(requested, maxindexed);
}

}  // namespace

scenerenderer::scenerenderer(rendercontext& context, i32 facecapacity, i32 pointcapacity)
    : context(context),
      numf(capacity(facecapacity)),
      nump(capacity(pointcapacity)),
      points(nump),
      attachmentofface(numf),
      sort(numf + maxsprites) {}

std::span<projectedpoint> scenerenderer::requirepoints(u32 count) {
    if (count > nump) fail<RuntimeException>("nump invalid");
    return std::span(points).first(count);
}

}  // namespace limner
