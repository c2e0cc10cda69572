// The texture cache softens each texture as it takes it in.
#pragma once

#include "context/texture.h"

namespace limner {

// Fills the slot's page from 128 rows of 128 texels. Each takes the mean colour of the texels round it that are not 0,
// and keeps its own alpha. The holes of a texture that is not solid stay 0.
void buildslotimage(const textureslot& slot, const u32* source);

}  // namespace limner
