// What the tests of the primitives and the fonts share: a noisy target, and a copy of it that a plain model draws on.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "sprites/spanmask.h"
#include "support/random.h"
#include "support/stage.h"

namespace limner {

struct modelmask {
    std::vector<i32> starts, lengths;
    i32 x, y;

    bool allows(i64 px, i64 py) const {
        if (py < y || py - y >= std::ssize(starts)) return false;
        return px >= i64{x} + starts[py - y] && px < i64{x} + starts[py - y] + lengths[py - y];
    }
};

struct modelledstage : stage {
    using stage::stage;

    // Fresh noise on both sides, and a fresh clip, which is sometimes empty.
    void shuffle() {
        for (u32& pixel : pixels) pixel = random.bits();
        expected = pixels;
        setclip(context, random.between(-4, 12), random.between(-4, 8), context.width - random.between(-4, 12),
                random.onein(30) ? 0 : context.height - random.between(-4, 8));
    }

    // A little beyond the target too.
    i32 anyx() { return random.between(-15, context.width + 5); }
    i32 anyy() { return random.between(-15, context.height + 5); }

    modelmask anymask() {
        modelmask mask{{}, {}, random.between(-10, 10), random.between(-10, 15)};
        for (i32 rows = random.between(0, context.height); rows > 0; --rows) {
            mask.starts.push_back(random.between(-10, 30));
            mask.lengths.push_back(random.between(-5, 45));
        }
        return mask;
    }

    // Replaces an expected pixel with `formula(pixel)`, if it lies in the clip.
    void expect(i64 x, i64 y, auto formula) {
        if (x < context.clipleft || x >= context.clipright || y < context.cliptop || y >= context.clipbottom) return;
        u32& pixel = expected[y * context.width + x];
        pixel = formula(pixel);
    }

    testing::AssertionResult matches() const {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] == expected[i]) continue;
            return testing::AssertionFailure()
                   << (testing::Message() << "pixel (" << i % context.width << ", " << i / context.width << ") is "
                                          << std::hex << pixels[i] << ", not " << expected[i]);
        }
        return testing::AssertionSuccess();
    }

    randomsource random{4};
    std::vector<u32> expected;
};

}  // namespace limner
