/*
 * Supplies the main() shared by the season report programs. It registers the season's load, runs
 * every selected benchmark through a FigureReporter, and then prints one summary line built from
 * that program's seasonSummary. Each figure gets its time, marked against the goal, and the load
 * time is printed unmarked.
 */
#include "bench/support/SeasonBenchMain.h"

#include "bench/support/FigureReporter.h"
#include "bench/support/GeneratedSeason.h"
#include "platform/Format.h"
#include "playdb/PlayFileLoader.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// The figure the reports are printed beside.
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Calling generatedSeason() here builds the season even when a filter ran no benchmark, so the
    // counts are always printed.
    const TformLoadDir& loader = generatedSeason().loader;
    std::string line = strFormat("\nSeason of %d plays, %d tackles, %d penalties: load %s", loader.playList.count(),
                                 loader.tackleList.count(), loader.penaltyList.count(),
                                 reportFigure(reporter, "BM_LoadSeason", false).c_str());
    for (const SeasonFigure& figure : seasonSummary.figures)
        line += " | " + figure.label + " " + reportFigure(reporter, figure.benchmark);
    line += " (goal: " + seasonSummary.goal + ")\n";
    std::fputs(line.c_str(), stdout);
    benchmark::Shutdown();
    return 0;
}
