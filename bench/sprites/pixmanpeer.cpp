/*
 * Sets up pixman images and composites them at the places that `scatter` picks. Both entry points
 * premultiply their input and end in `composite`, which draws straight into the stage's pixels, so
 * no readback is needed and the stage must outlive the work.
 */
#include "sprites/pixmanpeer.h"

#include <algorithm>
#include <memory>

#include "sprites/scatter.h"
#include "util/colour.h"

namespace limner {

namespace {

using image = std::shared_ptr<pixman_image_t>;

image owned(pixman_image_t* made) { return {made, pixman_image_unref}; }

// For 0x80c06020 the alpha is 128, so red becomes 192 * 128 / 255 = 96 and the result is
// 0x80603010.
u32 premultiplied(u32 colour) {
    const u32 a = alphaof(colour);
    return argb(a, redof(colour) * a / 255, greenof(colour) * a / 255, blueof(colour) * a / 255);
}

workload composite(stage& screen, const image& source, pixman_op_t op, i32 room, i64 pixels) {
    const i32 width = screen.context.width;
    const image target =
        owned(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, screen.context.height, screen.pixels.data(), width * 4));
    return scatter(screen, room, pixels, [=](i32 x, i32 y) {
        pixman_image_composite32(op, source.get(), nullptr, target.get(), 0, 0, 0, 0, x, y, room, room);
    });
}

// From the bounding box to the square.
pixman_transform_t undo(pose posed, i32 side) {
    // Pixman asks where in the source a target pixel comes from, so this is the inverse of the
    // pose. cos() and sin() already contain the scale once; dividing by its square leaves one over
    // the scale. The offsets map centre to centre: for a side of 32 enlarged by 1.5 the box is 48,
    // c is 2/3, and the offset is 16 - 24 * 2/3 = 0.
    const double c = posed.cos() / (posed.scale * posed.scale), s = posed.sin() / (posed.scale * posed.scale);
    const double from = posed.room(side) / 2.0, to = side / 2.0;
    const pixman_f_transform real{{{c, s, to - (c + s) * from}, {-s, c, to - (c - s) * from}, {0, 0, 1}}};
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &real);
    return fixed;
}

}  // namespace

workload pixmanrectangles(stage& screen, i32 side, u32 colour) {
    const u32 c = premultiplied(colour);
    // Repeats the byte, so that 0x80 becomes 0x8080 and 0xff exactly 0xffff.
    const auto widened = [](u32 channel) { return static_cast<u16>(channel * 0x101); };
    const pixman_color_t solid{widened(redof(c)), widened(greenof(c)), widened(blueof(c)), widened(alphaof(c))};
    return composite(screen, owned(pixman_image_create_solid_fill(&solid)), PIXMAN_OP_OVER, side, side * side);
}

workload pixmansprites(stage& screen, i32 side, const std::vector<u32>& pixels, pixman_op_t op, pose posed) {
    // Given no bits, pixman allocates them itself. Rows of 32-bit pixels have no padding, so they
    // can be filled as one run.
    const image source = owned(pixman_image_create_bits(PIXMAN_a8r8g8b8, side, side, nullptr, 0));
    std::ranges::transform(pixels, pixman_image_get_data(source.get()), premultiplied);
    if (posed.room(side) != side) {
        const pixman_transform_t transform = undo(posed, side);
        pixman_image_set_transform(source.get(), &transform);
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    // A turned square leaves the corners of its box empty. Pixman reads transparent black outside
    // the source, which changes nothing in the target, so only the square's own pixels are
    // counted.
    return composite(screen, source, op, posed.room(side), posed.pixels(side));
}

}  // namespace limner
