// What is measured, and against what. Everything of the library's is timed once with each instruction set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/stage.h"

namespace limner {

struct targetsize {
    i32 width = 1280, height = 720;
};

struct workload {
    std::function<void()> draw;
    i64 units;  // the pixels that one `draw` covers, or its faces

    // For a peer that draws elsewhere: copies its picture to the stage.
    std::function<void()> readback = [] {};
};

// Prepares a workload on a fresh stage. This is not timed.
using preparation = std::function<workload(stage&)>;

// The same work done by the library and by a peer.
struct comparison {
    std::string name;
    preparation ours;
    std::string peer;
    preparation theirs;
    double goal;  // how many times faster AVX2 should be; SSE2 should be no slower
};

// Work that no peer does. A pixel of it should cost at most `limit` times one of the comparison named `nearest`.
struct variant {
    std::string name;
    preparation ours;
    std::string nearest;
    double limit = 3;
};

// One size of a series. A unit should cost no more than it does at the series' first size.
struct scalingstep {
    std::string series, size;
    preparation ours;
    targetsize target = {};

    std::string name() const { return series + ", " + size; }
};

struct suite {
    std::vector<comparison> comparisons;
    std::vector<variant> variants;
    std::vector<scalingstep> scaling;

    // A series over targets up to 3840 x 2160, for work that covers whichever it is given.
    void addtargetsizes(const std::string& series, const preparation& ours) {
        for (const targetsize size : {targetsize{1280, 720}, {1920, 1080}, {3840, 2160}}) {
            scaling.push_back({series, std::to_string(size.width) + " x " + std::to_string(size.height), ours, size});
        }
    }
};

void addprimitives(suite& all);
void addsprites(suite& all);
void addglyphs(suite& all);
void addmeshes(suite& all);

}  // namespace limner
