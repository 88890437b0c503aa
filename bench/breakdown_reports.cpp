// Builds the play breakdown, the team money plays report (as mark-up text
// and as report XML) and the conference money plays report on a generated
// season of 25,000 plays. Prints each figure beside the season's load time
// of the same run; the goal is under 20 ms for each report.
#include "bench/support/FigureReporter.h"
#include "bench/support/GeneratedSeason.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/text/MoneyPlaysText.h"
#include "reports/text/PlayBreakdownText.h"
#include "reports/xml/MoneyPlaysXml.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

void BM_LoadSeason(benchmark::State& state)
{
    GeneratedSeason& s = generatedSeason();
    TformLoadDir loader;
    loader.setHost(s.host.get());
    for (auto _ : state) {
        loader.LoadDatabase();
        benchmark::DoNotOptimize(loader.playList.count());
    }
    state.counters["plays"] = loader.playList.count();
}
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

template <class Generate> void runReport(benchmark::State& state, const char* file, Generate generate)
{
    GeneratedSeason& s = generatedSeason();
    const std::string path = s.reportPath(file);
    for (auto _ : state)
        generate(s.loader, path, s.settings);
    state.counters["bytes"] = static_cast<double>(readWholeFile(path).value_or("").size());
}

void BM_PlayBreakdown(benchmark::State& state)
{
    runReport(state, "break.sum", playBreakdownReport);
}
BENCHMARK(BM_PlayBreakdown)->Unit(benchmark::kMillisecond);

void BM_MoneyTeamText(benchmark::State& state)
{
    runReport(state, "money.tem", moneyTeamReport);
}
BENCHMARK(BM_MoneyTeamText)->Unit(benchmark::kMillisecond);

void BM_MoneyTeamXml(benchmark::State& state)
{
    runReport(state, "money.tem", moneyTeamReportXml);
}
BENCHMARK(BM_MoneyTeamXml)->Unit(benchmark::kMillisecond);

// Every conference team's plays: the largest tally of the three.
void BM_MoneyConference(benchmark::State& state)
{
    runReport(state, "money.cnf", moneyConferenceReport);
}
BENCHMARK(BM_MoneyConference)->Unit(benchmark::kMillisecond);

// The team form with no team selected tallies every play of the season.
void BM_PlayBreakdownAllTeams(benchmark::State& state)
{
    GeneratedSeason& s = generatedSeason();
    ReportSettings settings = s.settings;
    settings.selectedTeamId.clear();
    const std::string path = s.reportPath("break.sum");
    for (auto _ : state)
        playBreakdownReport(s.loader, path, settings);
    state.counters["bytes"] = static_cast<double>(readWholeFile(path).value_or("").size());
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
    auto figure = [&](const char* name) {
        const auto ms = reporter.ms(name);
        return !ms ? std::string("not run") : strFormat("%.2f ms%s", *ms, *ms < 20.0 ? "" : " (over 20 ms)");
    };
    std::printf("\nSeason of %d plays: load %s | play breakdown %s (every team %s) | team money plays text %s | "
                "report XML %s | conference money plays %s (goal: each report under 20 ms)\n",
                plays, figure("BM_LoadSeason").c_str(), figure("BM_PlayBreakdown").c_str(),
                figure("BM_PlayBreakdownAllTeams").c_str(), figure("BM_MoneyTeamText").c_str(),
                figure("BM_MoneyTeamXml").c_str(), figure("BM_MoneyConference").c_str());
    benchmark::Shutdown();
    return 0;
}
