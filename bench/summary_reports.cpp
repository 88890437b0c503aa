// Builds the penalty summary, the down breakdown and the tackles report as
// mark-up text on a generated season of 25,000 plays with their tackles and
// penalties. Prints each figure beside the season's load time of the same
// run; the goal is under 20 ms for each report.
#include "bench/support/GeneratedSeason.h"
#include "bench/support/SeasonBenchMain.h"
#include "reports/text/DownBreakdownText.h"
#include "reports/text/PenaltySummaryText.h"
#include "reports/text/TacklesText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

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

const SeasonSummary seasonSummary{
    {{"penalty summary", "BM_PenaltySummary"},
     {"down breakdown", "BM_DownBreakdown"},
     {"tackles", "BM_Tackles"},
     {"of every team", "BM_TacklesOfEveryTeam"}},
    "each report under 20 ms",
};
