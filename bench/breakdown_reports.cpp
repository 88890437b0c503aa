// Builds the play breakdown, the team money plays report (as mark-up text
// and as report XML) and the conference money plays report on a generated
// season of 25,000 plays. Prints each figure beside the season's load time
// of the same run; the goal is under 20 ms for each report.
#include "bench/support/FigureReporter.h"
#include "bench/support/GeneratedSeason.h"
#include "reports/text/MoneyPlaysText.h"
#include "reports/text/PlayBreakdownText.h"
#include "reports/xml/MoneyPlaysXml.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The figure the reports are printed beside.
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

void BM_PlayBreakdown(benchmark::State& state)
{
    runSeasonReport(state, "break.sum", playBreakdownReport);
}
BENCHMARK(BM_PlayBreakdown)->Unit(benchmark::kMillisecond);

void BM_MoneyTeamText(benchmark::State& state)
{
    runSeasonReport(state, "money.tem", moneyTeamReport);
}
BENCHMARK(BM_MoneyTeamText)->Unit(benchmark::kMillisecond);

void BM_MoneyTeamXml(benchmark::State& state)
{
    runSeasonReport(state, "money.tem", moneyTeamReportXml);
}
BENCHMARK(BM_MoneyTeamXml)->Unit(benchmark::kMillisecond);

// Every conference team's plays: the largest tally of the three.
void BM_MoneyConference(benchmark::State& state)
{
    runSeasonReport(state, "money.cnf", moneyConferenceReport);
}
BENCHMARK(BM_MoneyConference)->Unit(benchmark::kMillisecond);

// The largest tally: every play of the season.
void BM_PlayBreakdownAllTeams(benchmark::State& state)
{
    runSeasonReport(state, "break.sum", playBreakdownReport, true);
}
BENCHMARK(BM_PlayBreakdownAllTeams)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int plays = generatedSeason().loader.playList.count();
    auto figure = [&](const char* name) { return reportFigure(reporter, name); };
    std::printf("\nSeason of %d plays: load %s | play breakdown %s (every team %s) | team money plays text %s | "
                "report XML %s | conference money plays %s (goal: each report under 20 ms)\n",
                plays, figure("BM_LoadSeason").c_str(), figure("BM_PlayBreakdown").c_str(),
                figure("BM_PlayBreakdownAllTeams").c_str(), figure("BM_MoneyTeamText").c_str(),
                figure("BM_MoneyTeamXml").c_str(), figure("BM_MoneyConference").c_str());
    benchmark::Shutdown();
    return 0;
}
