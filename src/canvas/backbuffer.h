// A canvas's pixels: rows from the top down with no gaps, black at first. The contexts that draw into them lose their
// target when they go.
#pragma once

#include "util/rect.h"

namespace limner {

class backbuffer {
public:
    backbuffer(i32 width, i32 height);
    ~backbuffer();
    backbuffer(const backbuffer&) = delete;
    backbuffer& operator=(const backbuffer&) = delete;

    rowview<u32> rows() const { return {pixels, bounds.width(), bounds.width(), bounds.height()}; }

    const rect bounds;

private:
    u32* const pixels;
};

}  // namespace limner
