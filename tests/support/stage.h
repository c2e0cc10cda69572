// What a test draws on: a context, a pool and a target, without a JVM.
#pragma once

#include <functional>
#include <vector>

#include "context/memorypool.h"
#include "context/rendertarget.h"

namespace limner {

// A client whose answers the test gives.
struct scriptedclient : callbacks {
    bool callback_EA(u16 id) override { return onproperties && onproperties(id); }
    bool callback_MA(u16 id) override { return onpixels && onpixels(id); }
    void callback_ZA() override {
        if (onlowmemory) onlowmemory();
    }

    std::function<bool(u16)> onproperties, onpixels;
    std::function<void()> onlowmemory;
};

// The pool starts empty, so that it moves often. Pixels outside a clip serve as guards; ASan guards the target's ends.
struct stage {
    stage(i32 width, i32 height, bool withtextures = false)
        : pixels(width * height), context(std::make_unique<scriptedclient>(), withtextures) {
        settarget_canvas(context, pixels.data(), width, height);
    }

    u32& at(i32 x, i32 y) { return pixels[y * context.width + x]; }

    std::vector<u32> pixels;
    rendercontext context;
    scriptedclient& client = static_cast<scriptedclient&>(*context.client);
    memorypool pool{context, 0};
};

}  // namespace limner
