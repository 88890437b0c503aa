#pragma once

#include <string>
#include <vector>

// The report benchmark programs share one main() (SeasonBenchMain.cpp): it
// runs the benchmarks, the season's load among them, and then prints one
// line: the season's size, its load time, each figure of the program beside
// its label, and the goal. Each program defines what it prints.

struct SeasonFigure {
    std::string label;     // "long plays text"
    std::string benchmark; // the benchmark function's name, "BM_LongPlaysText"
};

struct SeasonSummary {
    // Each marked when it misses the 20 ms goal; the load only stands beside them.
    std::vector<SeasonFigure> figures;
    std::string goal; // "each report under 20 ms"
};

// The program's own, defined beside its benchmarks.
extern const SeasonSummary seasonSummary;
