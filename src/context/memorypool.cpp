/*
 * Passes a pool's need for room to its context's client, and its block moves to the render
 * targets.
 */
#include "context/memorypool.h"

#include "context/rendertarget.h"

namespace limner {

memorypool::~memorypool() {
    // The arena goes first, so that the targets are then brought in line with a pool that has
    // nothing left.
    freearena();
    followtargetsprites();
}

void memorypool::lowmemory() {
    if (rendercontext* owner = context.find()) owner->client->callback_ZA();
}

void memorypool::blocksmoved() { followtargetsprites(); }

}  // namespace limner
