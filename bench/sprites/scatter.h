// The input of the 2D benchmarks: squares of random pixels, drawn at random places. Both sides get the same.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "sprites/blending.h"
#include "sprites/spanmask.h"
#include "support/suite.h"

namespace limner {

constexpr i32 smallsquare = 32, largesquare = 256;

// How a square is drawn: scaled, then turned clockwise about its centre, in the middle of its bounding box.
struct pose {
    double scale = 1, degrees = 0;

    double cos() const { return scale * std::cos(degrees * std::numbers::pi / 180); }
    double sin() const { return scale * std::sin(degrees * std::numbers::pi / 180); }
    i32 room(i32 side) const { return static_cast<i32>(std::ceil(side * (cos() + sin()))); }
    i64 pixels(i32 side) const { return std::llround(side * scale * side * scale); }
};

constexpr pose enlarged{.scale = 1.5}, turned{.degrees = 30};

// The work that is compared with pixman.
constexpr const char* alpharectangle = "alpha rectangle";
constexpr const char* alphasprite = "32-bit alpha sprite";
constexpr const char* keyedsprite = "24-bit keyed sprite";
constexpr const char* additivesprite = "additive sprite";
constexpr const char* scaledsprite = "alpha sprite scaled by 1.5";
constexpr const char* turnedsprite = "alpha sprite turned by 30 degrees";

inline const std::pair<std::string, blend> blends[] = {
    {"opaque", blend::opaque}, {"alpha", blend::alpha}, {"additive", blend::additive}};

// As "alpha rectangle, 32 x 32".
std::string sized(const std::string& work, i32 side);

// Calls `drawat(x, y)` for corners that leave room for a square of `room` pixels a side; each call covers `pixels`.
workload scatter(const stage& screen, i32 room, i64 pixels, std::function<void(i32, i32)> drawat);

// `side` squared random pixels. A quarter of the keyed ones are 0, and the rest opaque.
std::vector<u32> randompixels(i32 side);
std::vector<u32> keyedpixels(i32 side);

// A quarter of them are 0.
std::vector<u8> keyedbytes(i32 side);

// A mask that allows all of a square, so that a masked draw covers what a plain one does.
std::shared_ptr<spanmask> squaremask(stage& screen, i32 side);

}  // namespace limner
