// Presents on an X11 window through a connection of its own: AWT's could be used only under AWT's lock, and its errors
// would go to AWT. Every flip waits for the server, so that a failure is seen by the flip that caused it.
#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/window.h"
#include "platform/x11/sharedpixels.h"

namespace limner {

class xcbcontext final : public devicecontext {
public:
    // The window is on the default display, as all of AWT's are.
    explicit xcbcontext(xcb_window_t window);

    bool present(rowview<const u32> image, rect area) override;

private:
    void putshared(rowview<const u32> image, rect band);
    void putplain(rowview<const u32> image, rect band);
    bool awaitserver();

    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection;
    const xcb_window_t window;
    const u8 depth;  // 0 when the window is gone, or takes pixels of another format than ours
    const xcb_gcontext_t gc;

    std::optional<sharedpixels> shared;  // tried at the first flip
    std::vector<u32> packed;             // a band's rows without the gaps between them
};

}  // namespace limner
