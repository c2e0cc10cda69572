// Keeps the best time of each benchmark, since noise only ever adds, and prints the suite's tables in Markdown.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "support/suite.h"

namespace limner {

// A benchmark's name is that of its work and that of who does it: "AVX2", "SSE2" or a peer.
inline std::string benchmarkname(const std::string& work, const std::string& who) { return work + " / " + who; }

class report final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    // Work that was filtered out has no row.
    void print(const suite& all) const;

    // Whether every benchmark drew something, and the two sides of each comparison about as much. Says why not.
    bool issound(const suite& all) const;

private:
    struct result {
        double nanoseconds;  // for one unit
        double changedpixels;
    };

    // Not a number if it has not run.
    double cost(const std::string& work, const std::string& who) const;

    void printcomparisons(const suite& all) const;
    void printvariants(const suite& all) const;
    void printscaling(const suite& all) const;

    std::map<std::string, result> results;
};

}  // namespace limner
