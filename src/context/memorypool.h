// The memory manager that Java owns: it asks its context's client for room, and keeps render targets in step.
#pragma once

#include "context/rendercontext.h"
#include "util/memorymanager/memorymanager.h"

namespace limner {

class memorypool final : public memorymanager {
public:
    memorypool(rendercontext& context, u32 size) : memorymanager(size), context(context) {}
    ~memorypool() override;

private:
    void lowmemory() override;
    void blocksmoved() override;

    reference<rendercontext> context;
};

}  // namespace limner
