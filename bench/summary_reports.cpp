// Builds the penalty summary, the down breakdown and the tackles report as
// mark-up text on a generated season of 25,000 plays with their tackles and
// penalties. Prints each figure beside the season's load time of the same
// run; the goal is under 20 ms for each report.
#include "bench/support/FigureReporter.h"
#include "bench/support/GeneratedSeason.h"
#include "playdb/PlayFileLoader.h"
#include "reports/text/DownBreakdownText.h"
#include "reports/text/PenaltySummaryText.h"
#include "reports/text/TacklesText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The figure the reports are printed beside.
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

void BM_PenaltySummary(benchmark::State& state)
{
    runSeasonReport(state, "penalty.sum", penaltySummaryReport);
}
BENCHMARK(BM_PenaltySummary)->Unit(benchmark::kMillisecond);

void BM_DownBreakdown(benchmark::State& state)
{
    runSeasonReport(state, "down.sum", downBreakdownReport);
}
BENCHMARK(BM_DownBreakdown)->Unit(benchmark::kMillisecond);

void BM_Tackles(benchmark::State& state)
{
    runSeasonReport(state, "tackles.tem", tacklesReport);
}
BENCHMARK(BM_Tackles)->Unit(benchmark::kMillisecond);

// Every team's tackles: the most tacklers a run tallies.
void BM_TacklesOfEveryTeam(benchmark::State& state)
{
    runSeasonReport(state, "tackles.tem", tacklesReport, true);
}
BENCHMARK(BM_TacklesOfEveryTeam)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const TformLoadDir& loader = generatedSeason().loader;
    // The goal is the reports'; the load only stands beside them.
    auto figure = [&](const char* name, bool goal = true) { return reportFigure(reporter, name, goal); };
    std::printf("\nSeason of %d plays, %d tackles, %d penalties: load %s | penalty summary %s | down breakdown %s | "
                "tackles %s, of every team %s (goal: each report under 20 ms)\n",
                loader.playList.count(), loader.tackleList.count(), loader.penaltyList.count(),
                figure("BM_LoadSeason", false).c_str(), figure("BM_PenaltySummary").c_str(),
                figure("BM_DownBreakdown").c_str(), figure("BM_Tackles").c_str(),
                figure("BM_TacklesOfEveryTeam").c_str());
    benchmark::Shutdown();
    return 0;
}
