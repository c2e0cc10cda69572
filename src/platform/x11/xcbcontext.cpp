#include "platform/x11/xcbcontext.h"

#include <algorithm>
#include <span>

#include "platform/x11/xcbreply.h"

namespace limner {

namespace {

// The protocol's coordinates have 16 bits and a sign.
constexpr rect addressable{0, 0, 32767, 32767};

// An image goes out in bands of rows, and the server draws one while the next is made ready. With its header, a band
// fits the 65535 words that a request may have without any extension.
constexpr i32 bandpixels = 65000;

// Whether the server's images of this depth are rows of 0xAARRGGBB.
bool matchesours(const xcb_setup_t* setup, u8 depth) {
    const std::span formats(xcb_setup_pixmap_formats(setup), xcb_setup_pixmap_formats_length(setup));
    const auto matches = [&](const xcb_format_t& format) {
        return format.depth == depth && format.bits_per_pixel == 32 && format.scanline_pad == 32;
    };
    return (depth == 24 || depth == 32) && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST &&
           std::ranges::any_of(formats, matches);
}

u8 usabledepth(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry = xcbreply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry && matchesours(xcb_get_setup(connection), geometry->depth) ? geometry->depth : 0;
}

template <class pixel>
rowview<pixel> partof(rowview<pixel> image, rect area) {
    return image.part(area.left, area.top, area.width(), area.height());
}

}  // namespace

// On a connection that failed, or has died since, every call of XCB does nothing.
xcbcontext::xcbcontext(xcb_window_t window)
    : connection(xcb_connect(nullptr, nullptr), xcb_disconnect),
      window(window),
      depth(usabledepth(connection.get(), window)),
      gc(xcb_generate_id(connection.get())) {
    xcb_create_gc(connection.get(), gc, window, 0, nullptr);
}

bool xcbcontext::present(rowview<const u32> image, rect area) {
    if (!depth) return false;
    const rect whole = addressable.cut(0, 0, image.width, image.height);
    if (!shared) shared.emplace(connection.get(), whole.width(), whole.height());

    area = whole.cut(area.left, area.top, area.width(), area.height());
    for (i32 top = area.top; top < area.bottom;) {
        const rect band = area.cut(area.left, top, area.width(), bandpixels / area.width());
        shared->rows.first ? putshared(image, band) : putplain(image, band);
        top = band.bottom;
    }
    return awaitserver();
}

void xcbcontext::putshared(rowview<const u32> image, rect band) {
    const rowview<u32> copy = shared->rows;
    copyrows(partof(image, band), partof(copy, band));
    xcb_shm_put_image(connection.get(), window, gc, copy.width, copy.height, band.left, band.top, band.width(),
                      band.height(), band.left, band.top, depth, XCB_IMAGE_FORMAT_Z_PIXMAP, false, shared->segment, 0);
    xcb_flush(connection.get());
}

void xcbcontext::putplain(rowview<const u32> image, rect band) {
    const u32* pixels = image.row(band.top);
    if (band.width() != image.scan) {
        packed.resize(bandpixels);
        copyrows(partof(image, band), rowview<u32>{packed.data(), band.width(), band.width(), band.height()});
        pixels = packed.data();
    }
    xcb_put_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, band.width(), band.height(), band.left,
                  band.top, 0, depth, sizeof(u32) * band.width() * band.height(), reinterpret_cast<const u8*>(pixels));
}

// The server answers in order: once any reply is here, so are the errors of all requests before it.
bool xcbcontext::awaitserver() {
    constexpr u8 error = 0;
    xcb_connection_t* server = connection.get();
    bool good = xcbreply(xcb_get_input_focus_reply(server, xcb_get_input_focus(server), nullptr)) != nullptr;
    while (const auto event = xcbreply(xcb_poll_for_queued_event(server))) good &= event->response_type != error;
    return good;
}

}  // namespace limner
