// Presents on a window through the device context of GDI that GetDC gives, held until the canvas lets go of it.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace limner {

class gdicontext final : public devicecontext {
public:
    explicit gdicontext(HWND window);
    ~gdicontext() override;
    gdicontext(const gdicontext&) = delete;
    gdicontext& operator=(const gdicontext&) = delete;

    bool present(rowview<const u32> image, rect area) override;

private:
    const HWND window;
    const HDC dc;  // null when the window is gone: each flip then fails
};

}  // namespace limner
