#pragma once

#include "platform/Files.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayRecords.h"
#include "reports/generators/ReportSettings.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

class FigureReporter;

// A generated season of about 25,000 plays in 150 games of 20 teams, written
// as play files into a temporary data directory, loaded once and removed at
// exit. Rushes and passes carry their down-and-distance class and first
// downs, passes their result; plays carry their tackles and penalties; the
// first sixteen teams ("LG00" to "LG15") make the conference. The directory
// is also the current directory, where reports put their temporary files.
// Team 3 ("LG03") is selected.
struct GeneratedSeason {
    GeneratedSeason();

    // Puts the plays back in load order, as a fresh load leaves them.
    void unsort();
    // The path of a report file in the data directory's reports folder.
    std::string reportPath(const std::string& fileName) const;

    TempDir dir{"season-bench"};
    std::string dataDir = dir.path();
    std::unique_ptr<PlainLoadDirHost> host;
    TformLoadDir loader;
    std::vector<PlayRecord> loadOrder;
    ReportSettings settings;
};

// The generated season, made on first use.
GeneratedSeason& generatedSeason();
// The id of generated team t: "LG03" for 3.
std::string generatedTeam(int t);

// The load of the season's play files into a loader of its own: the figure
// the report benchmarks print theirs beside, registered by their shared main().
void BM_LoadSeason(benchmark::State& state);
// A benchmark's time in milliseconds, marked when it misses the 20 ms goal
// (unless it has none); "not run" when it did not run.
std::string reportFigure(const FigureReporter& reporter, const std::string& name, bool goal = true);

// Runs a report entry (loader, path, settings) on the season, writing the
// named file of the reports folder; with everyTeam no team is selected, so
// the report tallies every team's plays.
template <class Generate>
void runSeasonReport(benchmark::State& state, const char* file, Generate generate, bool everyTeam = false);

template <class Generate>
void runSeasonReport(benchmark::State& state, const char* file, Generate generate, bool everyTeam)
{
    GeneratedSeason& s = generatedSeason();
    ReportSettings settings = s.settings;
    if (everyTeam)
        settings.selectedTeamId.clear();
    const std::string path = s.reportPath(file);
    for (auto _ : state)
        generate(s.loader, path, settings);
    state.counters["bytes"] = static_cast<double>(readWholeFile(path).value_or("").size());
}
