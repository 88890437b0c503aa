// Builds the penalty summary, the down breakdown and the tackles report as
// mark-up text on a generated season of 25,000 plays with their tackles and
// penalties. Prints each figure beside the season's load time of the same
// run; the goal is under 20 ms for each report.
#include "bench/support/FigureReporter.h"
#include "bench/support/GeneratedSeason.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/text/DownBreakdownText.h"
#include "reports/text/PenaltySummaryText.h"
#include "reports/text/TacklesText.h"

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
    state.counters["tackles"] = loader.tackleList.count();
    state.counters["penalties"] = loader.penaltyList.count();
}
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

template <class Entry> void runReport(benchmark::State& state, Entry entry, const char* file)
{
    GeneratedSeason& s = generatedSeason();
    const std::string path = s.reportPath(file);
    for (auto _ : state)
        entry(s.loader, path, s.settings);
    state.counters["bytes"] = static_cast<double>(readWholeFile(path).value_or("").size());
}

void BM_PenaltySummary(benchmark::State& state)
{
    runReport(state, penaltySummaryReport, "penalty.sum");
}
BENCHMARK(BM_PenaltySummary)->Unit(benchmark::kMillisecond);

void BM_DownBreakdown(benchmark::State& state)
{
    runReport(state, downBreakdownReport, "down.sum");
}
BENCHMARK(BM_DownBreakdown)->Unit(benchmark::kMillisecond);

void BM_Tackles(benchmark::State& state)
{
    runReport(state, tacklesReport, "tackles.tem");
}
BENCHMARK(BM_Tackles)->Unit(benchmark::kMillisecond);

// Every team's tackles: the most tacklers a run tallies.
void BM_TacklesOfEveryTeam(benchmark::State& state)
{
    GeneratedSeason& s = generatedSeason();
    ReportSettings everyTeam = s.settings;
    everyTeam.selectedTeamId.clear();
    const std::string path = s.reportPath("tackles.tem");
    for (auto _ : state)
        tacklesReport(s.loader, path, everyTeam);
    state.counters["bytes"] = static_cast<double>(readWholeFile(path).value_or("").size());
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
    auto figure = [&](const char* name, bool goal = true) {
        const auto ms = reporter.ms(name);
        return !ms ? std::string("not run") : strFormat("%.2f ms%s", *ms, !goal || *ms < 20.0 ? "" : " (over 20 ms)");
    };
    std::printf("\nSeason of %d plays, %d tackles, %d penalties: load %s | penalty summary %s | down breakdown %s | "
                "tackles %s, of every team %s (goal: each report under 20 ms)\n",
                loader.playList.count(), loader.tackleList.count(), loader.penaltyList.count(),
                figure("BM_LoadSeason", false).c_str(), figure("BM_PenaltySummary").c_str(),
                figure("BM_DownBreakdown").c_str(), figure("BM_Tackles").c_str(),
                figure("BM_TacklesOfEveryTeam").c_str());
    benchmark::Shutdown();
    return 0;
}
