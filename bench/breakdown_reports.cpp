// Builds the play breakdown, the team money plays report (as mark-up text
// and as report XML) and the conference money plays report on a generated
// season of 25,000 plays. Prints each figure beside the season's load time
// of the same run; the goal is under 20 ms for each report.
#include "bench/support/GeneratedSeason.h"
#include "bench/support/SeasonBenchMain.h"
#include "reports/text/MoneyPlaysText.h"
#include "reports/text/PlayBreakdownText.h"
#include "reports/xml/MoneyPlaysXml.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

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

const SeasonSummary seasonSummary{
    {{"play breakdown", "BM_PlayBreakdown"},
     {"of every team", "BM_PlayBreakdownAllTeams"},
     {"team money plays text", "BM_MoneyTeamText"},
     {"report XML", "BM_MoneyTeamXml"},
     {"conference money plays", "BM_MoneyConference"}},
    "each report under 20 ms",
};
