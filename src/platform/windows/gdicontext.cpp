#include "platform/windows/gdicontext.h"

namespace limner {

gdicontext::gdicontext(HWND window) : window(window), dc(GetDC(window)) {}

gdicontext::~gdicontext() {
    if (dc) ReleaseDC(window, dc);
}

bool gdicontext::present(rowview<const u32> image, rect area) {
    // A negative height makes the bitmap top-down: its first row is the top one.
    BITMAPINFO bitmap{};
    BITMAPINFOHEADER& header = bitmap.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = image.width;
    header.biHeight = -image.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // With all the rows given, GDI counts the source's y from the bottom row, top-down bitmap or not.
    const int sourcey = image.height - area.bottom;
    return SetDIBitsToDevice(dc, area.left, area.top, area.width(), area.height(), area.left, sourcey, 0, image.height,
                             image.first, &bitmap, DIB_RGB_COLORS) != 0;
}

}  // namespace limner
