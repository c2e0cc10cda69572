/*
 * Shows the backbuffer through a device context that is fetched when first needed, and fetched
 * afresh once when a present fails.
 */
#include "canvas/canvas.h"

#include <utility>

namespace limner {

canvas::canvas(std::unique_ptr<component> place, i32 width, i32 height) { resize(std::move(place), width, height); }

void canvas::resize(std::unique_ptr<component> newplace, i32 width, i32 height) {
    // Built before anything else changes, so an exception here leaves all three members alone. The
    // assignment destroys the old backbuffer, and contexts that drew into it lose their target.
    buffer = std::make_unique<backbuffer>(width, height);
    // The device context came from the old component, so it goes before that component does.
    dc.reset();
    place = std::move(newplace);
}

void canvas::flip() { requirestate(presentorretry(buffer->bounds), "backbuffer flip failed"); }

void canvas::flipregion(i32 x, i32 y, i32 w, i32 h) {
    requirestate(presentorretry(buffer->bounds.cut(x, y, w, h)), "backbuffer partial flip failed");
}

// The component may have a new window since the device context was taken.
bool canvas::presentorretry(rect area) {
    if (present(area)) return true;
    dc.reset();
    return present(area);
}

bool canvas::present(rect area) {
    if (!dc) dc = place->getdc();
    const rowview<u32> image = rows();
    // An empty area counts as success, so a region wholly outside the backbuffer causes neither a
    // retry nor an error.
    return area.empty() || dc->present({image.first, image.scan, image.width, image.height}, area);
}

}  // namespace limner
