// The backbuffer, and its way to the screen. The device context is taken at the first flip and kept until one fails,
// so that a steady frame never waits for AWT.
#pragma once

#include <memory>

#include "bridge/nativeobject.h"
#include "canvas/backbuffer.h"
#include "platform/window.h"

namespace limner {

class canvas : public nativeobject {
public:
    canvas(std::unique_ptr<component> place, i32 width, i32 height);

    // Replaces the backbuffer, even by one of the same size. A failure leaves the canvas as it was.
    void resize(std::unique_ptr<component> newplace, i32 width, i32 height);

    void flip();

    // Whatever of the rectangle lies outside the backbuffer is left out.
    void flipregion(i32 x, i32 y, i32 w, i32 h);

    rowview<u32> rows() const { return buffer->rows(); }

private:
    bool presentorretry(rect area);
    bool present(rect area);

    std::unique_ptr<component> place;
    std::unique_ptr<backbuffer> buffer;
    std::unique_ptr<devicecontext> dc;
};

}  // namespace limner
