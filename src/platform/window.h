// What a canvas knows of the place where its pixels are shown.
#pragma once

#include <memory>

#include "util/rect.h"

namespace limner {

// The means to draw on a window. They need no lock of AWT's, and go stale when the window is destroyed.
class devicecontext {
public:
    virtual ~devicecontext() = default;

    // Shows an area of the image at the same place in the window, and says whether that worked. The area lies inside
    // the image and is not empty. The image has no gaps between its rows, and keeps its size from call to call.
    virtual bool present(rowview<const u32> image, rect area) = 0;
};

// A part of the client's user interface. The window behind it may come and go.
class component {
public:
    virtual ~component() = default;

    // Raises RuntimeException, naming the step that failed, when the window can't be reached.
    virtual std::unique_ptr<devicecontext> getdc() = 0;
};

}  // namespace limner
