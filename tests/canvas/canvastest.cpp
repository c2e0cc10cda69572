/*
 * Drives a canvas against a fake window and checks the exact order of its calls. Each fake device
 * context writes to one shared log when it is made, presented to and destroyed, and the window
 * refuses as many flips as the test asks. The log and any exception raised are joined into one
 * string per step. The steps build on each other, since the canvas carries its context from one to
 * the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "canvas/canvas.h"
#include "support/raised.h"

namespace limner {
namespace {

// What a window was asked to do, and how many flips it is yet to refuse.
struct script {
    std::string log;
    int failures = 0;
};

struct scripteddc : devicecontext {
    explicit scripteddc(script& window) : window(window) { window.log += "get "; }
    ~scripteddc() override { window.log += "release "; }

    bool present(rowview<const u32>, rect area) override {
        window.log += std::to_string(area.width()) + "x" + std::to_string(area.height()) + " ";
        // Counts down on each call: with 1 failure set, the first flip returns false and the
        // second true.
        return window.failures-- <= 0;
    }

    script& window;
};

struct scriptedcomponent : component {
    explicit scriptedcomponent(script& window) : window(window) {}
    std::unique_ptr<devicecontext> getdc() override { return std::make_unique<scripteddc>(window); }

    script& window;
};

TEST(canvas, keeps_its_device_context_until_a_flip_fails) {
    // Declared before the canvas so that it outlives it: the last context still writes "release "
    // here as the canvas is destroyed.
    script window;
    canvas subject(std::make_unique<scriptedcomponent>(window), 8, 6);
    const auto whole = [&] { subject.flip(); };
    // The far corner is cut to the canvas, which leaves 8 - 5 by 6 - 4, the 3x2 in the log.
    const auto part = [&] { subject.flipregion(5, 4, INT_MAX, INT_MAX); };
    const auto after = [&](int failures, auto action) {
        window = {"", failures};
        const std::string outcome = raised(action);
        return window.log + outcome;
    };

    EXPECT_EQ(after(0, whole), "get 8x6 nothing");
    EXPECT_EQ(after(0, part), "3x2 nothing");
    EXPECT_EQ(after(1, whole), "8x6 release get 8x6 nothing");
    // Just one retry is made, and the second context is kept even though its flip failed: the next
    // step starts without a "get".
    EXPECT_EQ(after(2, whole), "8x6 release get 8x6 IllegalStateException: backbuffer flip failed");
    EXPECT_EQ(after(2, part), "3x2 release get 3x2 IllegalStateException: backbuffer partial flip failed");
    EXPECT_EQ(after(0, [&] { subject.resize(std::make_unique<scriptedcomponent>(window), 2, 1); }), "release nothing");
    EXPECT_EQ(after(0, whole), "get 2x1 nothing");
}

}  // namespace
}  // namespace limner
