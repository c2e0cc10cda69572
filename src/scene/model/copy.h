// The function mask lets models share memory: a client keeps a master with a wide mask, and makes working copies of
// it under narrower ones. A copy shares each array that nothing left in its mask can change.
#pragma once

#include "scene/model/model.h"

namespace limner {

struct copyoptions {
    bool reserve = false;  // a new buffer of face types has room for larger models
    bool prepare = false;  // the source first builds the normals and lit colours that the copy will share
};

// The copy borrows its own arrays from the spare, so that doing this again allocates nothing. Any of the three models
// may be the same. After a failure the copy has the shape that it had.
void copywithmask(model& source, model& copy, model& spare, u32 mask, copyoptions options);

void narrowfunctionmask(model& mesh, u32 mask);

// Drops what an animation has made stale.
void releasederived(model& mesh);

}  // namespace limner
