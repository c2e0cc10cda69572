// From the client's description of a model to the model.
#pragma once

#include <memory>

#include "scene/model/description.h"
#include "scene/model/model.h"

namespace limner {

// Checks the description, puts the textured faces first, and drops those that can never be drawn.
// Normals, lit colours and bounds follow on first use.
std::unique_ptr<model> buildmodel(rendercontext& context, memorymanager& pool, const modeldescription& source);

}  // namespace limner
