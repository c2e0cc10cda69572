/*
 * Makes the random input of the 2D benchmarks and the loop that draws it. Each random source
 * starts from a fixed seed, so the library and its peer get the same places and the same pixels
 * when they ask for the same sizes.
 */
#include "sprites/scatter.h"

#include <utility>

#include "support/random.h"

namespace limner {

std::string sized(const std::string& work, i32 side) {
    return work + ", " + std::to_string(side) + " x " + std::to_string(side);
}

workload scatter(const stage& screen, i32 room, i64 pixels, std::function<void(i32, i32)> drawat) {
    // Enough to cover the target once, so that small squares don't all stay in the nearest cache.
    const i64 count = std::ssize(screen.pixels) / pixels + 1;
    randomsource random(1);
    std::vector<std::pair<i32, i32>> places(count);
    for (auto& [x, y] : places) {
        x = random.between(0, screen.context.width - room);
        y = random.between(0, screen.context.height - room);
    }
    // The places are chosen beforehand, so that no random numbers are made while the clock runs.
    const auto drawall = [places, drawat = std::move(drawat)] {
        for (const auto& [x, y] : places) drawat(x, y);
    };
    return {drawall, count * pixels};
}

std::vector<u32> randompixels(i32 side) {
    randomsource random(2);
    std::vector<u32> pixels(side * side);
    for (u32& pixel : pixels) pixel = random.bits();
    return pixels;
}

std::vector<u32> keyedpixels(i32 side) {
    std::vector<u32> pixels = randompixels(side);
    // The top two bits are both clear in one random pixel out of four: 0x3fffffff becomes 0, and
    // 0x40000000 becomes 0xff000000.
    for (u32& pixel : pixels) pixel = pixel >> 30 ? pixel | 0xff000000 : 0;
    return pixels;
}

std::vector<u8> keyedbytes(i32 side) {
    const std::vector<u32> pixels = keyedpixels(side);
    // Each pixel is cut to its lowest byte, so a keyed pixel stays 0.
    return {pixels.begin(), pixels.end()};
}

std::shared_ptr<spanmask> squaremask(stage& screen, i32 side) {
    return std::make_shared<spanmask>(screen.pool, std::vector(side, 0), std::vector(side, side));
}

}  // namespace limner
