// Models that are drawn as one.
#pragma once

#include <span>

#include "scene/model/model.h"

namespace limner {

// One model with the faces of all `parts`, so that they can be drawn in one depth sort. Each part keeps its own
// lighting, which is built if it has none; the result can't be edited or lit again. No part is null.
model mergemodels(rendercontext& context, memorymanager& pool, std::span<model* const> parts);

}  // namespace limner
