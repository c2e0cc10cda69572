/*
 * Collects benchmark timings while the runs come in, then turns them into tables and a
 * pass-or-fail answer. ReportRuns fills `results`, keyed by benchmark name, and the printing and
 * checking methods only read it, so they belong after the runs. They look entries up by the names
 * in the suite, so a benchmark must be registered under exactly what `benchmarkname` builds.
 */
#include "support/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace limner {

namespace {

// Two timings this close count as equal.
constexpr double noise = 0.05;

// Edges and rounding differ between renderers.
constexpr double coveragetolerance = 0.05;

const char* verdict(bool avx2missed, bool sse2missed) {
    if (avx2missed) return sse2missed ? "both miss" : "AVX2 misses";
    return sse2missed ? "SSE2 misses" : "met";
}

}  // namespace

void report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Repetitions also yield aggregates such as the mean, which are not timings of their own.
        if (run.run_type != Run::RT_Iteration) continue;
        const result measured{run.GetAdjustedCPUTime() / run.counters.at("units"), run.counters.at("changed")};
        // The first run creates the entry and later ones only lower its time, so `changedpixels`
        // stays that of the first. `at` throws if a benchmark sets no such counter.
        result& best = results.try_emplace(run.run_name.function_name, measured).first->second;
        best.nanoseconds = std::min(best.nanoseconds, measured.nanoseconds);
    }
}

double report::cost(const std::string& work, const std::string& who) const {
    const auto found = results.find(benchmarkname(work, who));
    return found == results.end() ? std::nan("") : found->second.nanoseconds;
}

void report::printcomparisons(const suite& all) const {
    std::puts(
        "\n| work | peer | peer, ns/pixel | AVX2, ns/pixel | AVX2 speed | SSE2 speed | AVX2 goal | "
        "|\n|---|---|--:|--:|--:|--:|--:|---|");
    for (const comparison& row : all.comparisons) {
        const double peer = cost(row.name, row.peer), avx2 = cost(row.name, "AVX2"), sse2 = cost(row.name, "SSE2");
        // The sum is not a number if either term is, so one test covers both sides.
        if (std::isnan(peer + sse2)) continue;
        std::printf("| %-42s | %-8s | %6.3f | %6.3f | %5.2fx | %5.2fx | %.1fx | %s |\n", row.name.c_str(),
                    row.peer.c_str(), peer, avx2, peer / avx2, peer / sse2, row.goal,
                    verdict(peer / avx2 < row.goal, peer / sse2 < 1 - noise));
    }
}

void report::printvariants(const suite& all) const {
    std::puts(
        "\n| work | AVX2, ns/pixel | nearest row | AVX2 cost | SSE2 cost | limit | |\n|---|--:|---|--:|--:|--:|---|");
    for (const variant& row : all.variants) {
        if (std::isnan(cost(row.name, "SSE2"))) continue;
        const double avx2 = cost(row.name, "AVX2") / cost(row.nearest, "AVX2");
        const double sse2 = cost(row.name, "SSE2") / cost(row.nearest, "SSE2");
        // The row's own SSE2 time is known here, so a ratio that is not a number means the nearest
        // row has not run, and the verdict stays blank.
        std::printf("| %-50s | %6.3f | %-42s | %5.2fx | %5.2fx | %.0fx | %s |\n", row.name.c_str(),
                    cost(row.name, "AVX2"), row.nearest.c_str(), avx2, sse2, row.limit,
                    std::isnan(sse2) ? "" : verdict(avx2 > row.limit, sse2 > row.limit));
    }
}

void report::printscaling(const suite& all) const {
    std::puts("\n| work | AVX2, ns each | AVX2 against the first | SSE2 against the first |\n|---|--:|--:|--:|");
    for (const scalingstep& row : all.scaling) {
        // The search always succeeds, as the row itself matches; a series' first step is compared
        // with itself and shows 1.00x.
        const std::string name = row.name(),
                          first = std::ranges::find(all.scaling, row.series, &scalingstep::series)->name();
        if (std::isnan(cost(name, "SSE2"))) continue;
        std::printf("| %-50s | %7.3f | %5.2fx | %5.2fx |\n", name.c_str(), cost(name, "AVX2"),
                    cost(name, "AVX2") / cost(first, "AVX2"), cost(name, "SSE2") / cost(first, "SSE2"));
    }
}

void report::print(const suite& all) const {
    printcomparisons(all);
    printvariants(all);
    printscaling(all);
}

bool report::issound(const suite& all) const {
    // A filter that matches nothing must not pass as success.
    bool sound = !results.empty();
    for (const auto& [name, measured] : results) {
        if (measured.changedpixels > 0) continue;
        std::fprintf(stderr, "%s drew nothing\n", name.c_str());
        sound = false;
    }
    for (const comparison& row : all.comparisons) {
        const auto ours = results.find(benchmarkname(row.name, "SSE2")),
                   theirs = results.find(benchmarkname(row.name, row.peer));
        if (ours == results.end() || theirs == results.end()) continue;
        const double share = ours->second.changedpixels / theirs->second.changedpixels;
        // 104 pixels against 100 pass, 94 are reported. A share that is not a number, from 0 / 0,
        // fails this test and is reported too.
        if (std::abs(share - 1) <= coveragetolerance) continue;
        std::fprintf(stderr, "%s changed %.2f times as many pixels as its peer\n", row.name.c_str(), share);
        sound = false;
    }
    return sound;
}

}  // namespace limner
