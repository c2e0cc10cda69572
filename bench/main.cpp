// Times the library beside its peers, one thread each, and prints the ratios. It takes Google Benchmark's flags.
// It fails if a benchmark does not do its work, and never because of a time.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "support/report.h"
#include "support/suite.h"
#include "util/simd/instructionset.h"

using namespace limner;

namespace {

constexpr u32 background = 0xff203040;

void measure(benchmark::State& state, const preparation& prepare, targetsize size, instructionset set) {
    activeinstructionset = set;
    stage screen(size.width, size.height);
    std::ranges::fill(screen.pixels, background);
    const workload work = prepare(screen);

    // The first draw warms the caches, has a peer compile its shaders, and shows what the work does.
    work.draw();
    work.readback();
    state.counters["changed"] =
        static_cast<double>(std::ssize(screen.pixels) - std::ranges::count(screen.pixels, background));
    state.counters["units"] = static_cast<double>(work.units);

    while (state.KeepRunning()) work.draw();
}

void registerone(const std::string& work, const std::string& who, const preparation& prepare, targetsize size,
                 instructionset set) {
    benchmark::RegisterBenchmark(benchmarkname(work, who).c_str(), measure, prepare, size, set);
}

void registerours(const std::string& work, const preparation& prepare, targetsize size = {}) {
    registerone(work, "SSE2", prepare, size, instructionset::sse2);
    if (bestinstructionset() == instructionset::avx2) registerone(work, "AVX2", prepare, size, instructionset::avx2);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    suite all;
    addprimitives(all);
    addsprites(all);
    addglyphs(all);
    addmeshes(all);
    for (const comparison& row : all.comparisons) {
        registerours(row.name, row.ours);
        registerone(row.name, row.peer, row.theirs, {}, bestinstructionset());
    }
    for (const variant& row : all.variants) registerours(row.name, row.ours);
    for (const scalingstep& row : all.scaling) registerours(row.name(), row.ours, row.target);

    report measured;
    benchmark::RunSpecifiedBenchmarks(&measured);
    measured.print(all);
    return measured.issound(all) ? 0 : 1;
}
