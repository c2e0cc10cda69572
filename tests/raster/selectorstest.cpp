/*
 * Checks that the selectors turn flags and modes into the right walker. Each test builds a
 * walker's name from the same flags that it passes to the selector. expectfill() runs the selector
 * on a spoiled copy of the shared state, looks the name up in model::allfills and calls that
 * walker directly on the state itself. Both draw over the same background, so the pictures agree
 * only if the choice and the prepared state have the same effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "raster/fills.h"
#include "raster/selectors.h"
#include "support/stage.h"

namespace limner {
namespace {

class selectors : public testing::Test {
protected:
    // Covers about half of the 32 by 16 stage, so untouched pixels are compared too.
    selectors() { setpositions(given, {{{0, 0}, {0, 32}, {16, 0}}}); }

    // The selector counts one triangle and draws what the named walker does, or nothing if there is no such walker.
    void expectfill(const std::string& name, auto select) {
        trianglestate state = given;
        // Only the copy is spoiled. A walker that reads these fields draws the expected picture
        // only if the selector has set them.
        state.texclampmin = state.texclampmax = {77, 77};
        state.alphaweight = 0;
        trianglecount = 0;
        const std::vector<u32> selected = drawn([&] { select(state); });
        EXPECT_EQ(trianglecount, 1u) << name;

        const auto* member = std::ranges::find(model::allfills, name, &model::namedfill::name);
        const bool known = member != std::end(model::allfills);
        // Catches a misspelt name, which would otherwise be treated as a fill that draws nothing.
        EXPECT_EQ(known, !name.ends_with("_nothing")) << name;
        EXPECT_TRUE(selected == drawn([&] {
                        if (known) member->fill(given);
                    }))
            << name;
    }

    std::vector<u32> drawn(auto draw) {
        std::ranges::fill(on.pixels, 0x80604020);
        draw();
        return on.pixels;
    }

    // The order of these members counts: materials draws from random, and given points into
    // materials.
    randomsource random{5};
    const model::materials materials{random};
    trianglestate given = materials.dress(model::clamp, random);
    stage on{32, 16};
};

TEST_F(selectors, pick_the_ground_fill_by_its_flags) {
    const std::string stages[2][2] = {{"", "_const"}, {"_light", "_lightconst"}};
    for (int flags = 0; flags < 8; flags++) {
        const bool lit = flags & 4, translucent = flags & 2, fog = flags & 1;
        const std::string one = stages[lit][translucent] + (fog ? "_fog" : "");
        // Blends have no translucent variant, so their name leaves that flag out and each is tried
        // twice.
        const std::string three = stages[lit][0] + (fog ? "_fog" : "");
        expectfill("clamp" + one, [&](auto& state) { drawtriangle_clamped(state, lit, translucent, fog); });
        expectfill("scaled" + one, [&](auto& state) { drawtriangle_scaled(state, lit, translucent, fog); });
        expectfill("blend3clamped" + three, [&](auto& state) { drawtriangle_blend3clamped(state, lit, fog); });
        expectfill("blend3scaled" + three, [&](auto& state) { drawtriangle_blend3scaled(state, lit, fog); });
    }
}

TEST_F(selectors, pick_the_face_fill_by_its_texture) {
    expectfill("gouraud_alpha", drawtriangle_gouraudalpha);
    for (const bool fog : {false, true}) {
        const std::string fogged = fog ? "_fog" : "";
        expectfill("wrap_texalpha" + fogged, [&](auto& state) { drawtriangle_texelalpha(state, fog); });

        // Indexed by mode + 1: modes -1 and 5 draw nothing, 0 to 2 follow the fog flag, and 3 and
        // 4 add or subtract without fog.
        const std::string suffixes[] = {"_nothing", fogged, fogged, fogged, "_add", "_sub", "_nothing"};
        for (i32 mode = -1; mode <= 5; mode++) {
            const std::string& suffix = suffixes[mode + 1];
            const auto textured = [&](bool wrapu, bool wrapv) {
                // Captures copies, because the lambda is called after wrapu and wrapv have gone.
                return [=](auto& state) { drawtriangle_textured(state, mode, wrapu, wrapv, fog); };
            };
            expectfill("wrap_key" + suffix, [&](auto& state) { drawtriangle_colourkey(state, mode, fog); });
            expectfill("wrap_const" + suffix, [&](auto& state) { drawtriangle_constalpha(state, mode, fog); });
            expectfill("wrap" + fogged, textured(true, true));
            // The direct call needs the limits that the selector must derive from its wrap flags.
            // A limit of 0x3f80 is texel 127, as 0x3f80 >> 7 shows.
            given.texclampmin = {-0x7fff, 0};
            given.texclampmax = {0x7fff, 0x3f80};
            expectfill("axis" + suffix, textured(true, false));
            given.texclampmin = {0, -0x7fff};
            given.texclampmax = {0x3f80, 0x7fff};
            expectfill("axis" + suffix, textured(false, true));
            given.texclampmin = {0, 0};
            given.texclampmax = {0x3f80, 0x3f80};
            expectfill("clamp" + suffix, textured(false, false));
        }
    }
}

}  // namespace
}  // namespace limner
