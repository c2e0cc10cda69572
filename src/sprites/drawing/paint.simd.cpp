#include "sprites/drawing/paint.h"

#include <optional>
#include <type_traits>

#include "sprites/drawing/formats.h"
#include "sprites/drawing/kernels.h"
#include "sprites/drawing/modes.h"
#include "sprites/drawing/walks.h"
#include "sprites/rowloop.h"

namespace limner::LIMNER_ISA {

namespace {

void paintrun(u32* first, i32 count, const auto& walk, const auto& format, const auto& kernel) {
    paintrow(first, count, [&](pixels target, i32 i) {
        if (count >= lanecount) return kernel(walk.fetch(format, i), target);

        // A short run reads no texel beyond its own.
        return kernel(walk.fetchfirst(format, count), target);
    });
}

// The format and kernel are taken by value: the compiler must know that writing pixels changes neither. The job and
// placement are not: they were just built a field at a time, and a copy of them whole would wait for those stores to
// reach the cache, which costs a small draw more than reading them again on each row.
[[gnu::flatten, gnu::noinline]] void paintrows(const paintjob& job, const auto& where, const auto format,
                                               const auto kernel) {
    // A sprite that is its own target sees each pixel as soon as it is written, however wide the vectors are.
    const bool intoitself = job.target.pixels == job.texels.colours;
    const i32 stretch = intoitself ? independentpixels(where) : INT32_MAX;

    const rect rows = job.mask ? job.mask->rowsof(where.area) : where.area;
    for (i32 y = rows.top; y < rows.bottom; ++y) {
        const rect run = cover(where, job.mask ? job.mask->runof(rows, y) : rect{rows.left, y, rows.right, y + 1});
        for (i32 x = run.left; x < run.right;) {
            const i32 count = std::min(stretch, run.right - x);
            paintrun(job.target.at(x, y), count, walkalong(where, job.texels, x, y), format, kernel);
            x += count;
        }
    }
}

// Turns the answer of a table of modes into the loop for it.
template <class placement, class texelformat>
struct painter {
    const paintjob& job;
    const placement& where;
    texelformat format;

    void all(auto blended, std::optional<tint> tinted = {}) const { run<key::drawn>(blended, tinted); }
    void skippingkey(auto blended, std::optional<tint> tinted = {}) const { run<key::skipped>(blended, tinted); }

    template <key keying, class blending>
    void run(blending blended, std::optional<tint> tinted) const {
        if (tinted) return paintrows(job, where, format, kernel<keying, tint, blending>{*tinted, blended});
        paintrows(job, where, format, kernel<keying, untinted, blending>{{}, blended});
    }
};

}  // namespace

template <class placement>
void paint(const paintjob& job, const placement& where) {
    constexpr bool scaled = std::is_same_v<placement, scaledplacement>;
    constexpr bool transformed = std::is_same_v<placement, affinestate>;
    const painter<placement, truecolour> direct = {job, where, {job.texels.colours}};
    const painter<placement, paletted> indexed = {job, where, {job.texels.colours, job.texels.indices}};

    switch (job.pixelarithmetic) {
    case arithmetic::simd_8: return simdkeyed(job.mode, indexed);
    case arithmetic::simd_24: return simdkeyed(job.mode, direct);
    case arithmetic::simd_32: return simd32(job.mode, direct);
    case arithmetic::portable_8: return portable8(job.mode, transformed, indexed);
    case arithmetic::portable_24: return portable24(job.mode, direct);
    case arithmetic::portable_32:
        return transformed ? portable32transformed(job.mode, direct) : portable32(job.mode, scaled, direct);
    }
}

template void paint(const paintjob&, const blockplacement&);
template void paint(const paintjob&, const scaledplacement&);
template void paint(const paintjob&, const affinestate&);

}  // namespace limner::LIMNER_ISA
