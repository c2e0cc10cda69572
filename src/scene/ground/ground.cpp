#include "scene/ground/ground.h"

namespace limner {

groundgrid::groundgrid(rendercontext& context, memorypool& pool, const grounddescription& description)
    : heightfield(pool, description.size, description.tilesize, description.heights),
      context(context),
      pool(pool),
      flags(description.flags) {}

}  // namespace limner
