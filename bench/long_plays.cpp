// Builds the long plays report, as mark-up text and as report XML, on a
// generated season of 25,000 plays, and renders the text report's first page
// on a canvas that draws nothing. Prints each figure beside the season's load
// time of the same run; the goal is under 20 ms for each report and the page.
#include "bench/support/FigureReporter.h"
#include "common/GalList.h"
#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/markup/ReportCanvas.h"
#include "reports/markup/ReportMarkup.h"
#include "reports/markup/ReportRenderer.h"
#include "reports/text/LongPlaysText.h"
#include "reports/xml/LongPlaysXml.h"
#include "tests/support/SeededRandom.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int games = 150;
constexpr int teams = 20;
constexpr int playsPerGame = 167; // 25,050 plays

std::string team(int t)
{
    return strFormat("LG%02d", t);
}

// A gain with a long tail: most plays short, a few of 20 yards and more.
int gainOf(SeededRandom& rng)
{
    const int roll = rng.below(100);
    if (roll < 80)
        return rng.below(15) - 3;
    if (roll < 97)
        return 15 + rng.below(25);
    return 40 + rng.below(60);
}

std::string playFile(int game, SeededRandom& rng)
{
    const int visitor = game % teams;
    const int home =
        (visitor + 1 + game / teams) % teams == visitor ? (visitor + 1) % teams : (visitor + 1 + game / teams) % teams;
    std::string out = "<?xml version=\"1.0\"?>\r\n<dunmarsh>\r\n";
    out += strFormat("<venue gameid=\"G%03d\" date=\"10/%d/2014\" visid=\"%s\" homeid=\"%s\" visname=\"Club %d\" "
                     "homename=\"Club %d\"></venue>\r\n",
                     game, 1 + game % 28, team(visitor).c_str(), team(home).c_str(), visitor, home);
    static const char* const kinds[] = {"rush", "rush", "rush", "pass",  "pass", "pass", "pret",
                                        "kret", "iret", "fret", "fgret", "fga",  "punt"};
    for (int p = 0; p < playsPerGame; ++p) {
        const int side = rng.below(2) == 0 ? visitor : home;
        const char* kind = kinds[rng.below(13)];
        out +=
            strFormat("<play qtr=\"%d\" down=\"%d\" togo=\"%d\" ballon=\"%d\"><%s team=\"%s\" name=\"Player %d-%d\" "
                      "qbname=\"Passer %d\" gain=\"%d\" score=\"%s\"></%s></play>\r\n",
                      1 + p * 4 / playsPerGame, 1 + rng.below(4), 1 + rng.below(10), 1 + rng.below(99), kind,
                      team(side).c_str(), side, rng.below(40), side, gainOf(rng), rng.below(20) == 0 ? "Y" : "N", kind);
    }
    return out + "</dunmarsh>\r\n";
}

// The renderer's target that only counts.
class NullCanvas : public ReportCanvas {
public:
    int dpiX() const override { return 300; }
    int dpiY() const override { return 300; }
    void setFont(const ReportFont&) override {}
    void drawText(int, int, std::string_view text, ReportColour) override { drawn += text.size(); }
    std::unique_ptr<ReportImage> loadBitmap(const std::string&) override { return nullptr; }
    void drawImage(const ReportImage&, int, int, int, int) override {}
    void newPage() override {}
    size_t drawn = 0;
};

// The season's data directory, made and loaded once, removed at exit.
struct Season {
    Season()
    {
        fs::create_directories(dbaDirectoryOf(dataDir));
        fs::create_directories(pathJoin(dataDir, "reports"));
        SeededRandom rng(42);
        for (int game = 0; game < games; ++game)
            writeFileAtomically(pathJoin(dbaDirectoryOf(dataDir), strFormat("G%03d.xpl", game)), playFile(game, rng));
        programIniPath = pathJoin(dataDir, "zelfb.ini");
        dirIniPath = pathJoin(dataDir, "fbgames.ini");
        writeFileAtomically(dirIniPath, "[Options]\nHeading=Generated League 2014\n");

        host = std::make_unique<PlainLoadDirHost>(dataDir);
        loader.setHost(host.get());
        loader.LoadDatabase();
        for (const PlayRecord& play : loader.playList)
            loadOrder.push_back(play);
        settings.selectedTeamId = team(3);
        path = pathJoin(pathJoin(dataDir, "reports"), "long.sum");
    }

    // Puts the plays back in load order, as a fresh load leaves them.
    void unsort()
    {
        int i = 0;
        for (PlayRecord& play : loader.playList)
            play = loadOrder[static_cast<size_t>(i++)];
    }

    TempDir dir{"longplays-bench"}; // also the current directory, where "xlong" goes
    std::string dataDir = dir.path();
    std::string path;
    std::unique_ptr<PlainLoadDirHost> host;
    TformLoadDir loader;
    std::vector<PlayRecord> loadOrder;
    ReportSettings settings;
};

Season& season()
{
    static Season s;
    return s;
}

void BM_LoadSeason(benchmark::State& state)
{
    Season& s = season();
    TformLoadDir loader;
    loader.setHost(s.host.get());
    for (auto _ : state) {
        loader.LoadDatabase();
        benchmark::DoNotOptimize(loader.playList.count());
    }
    state.counters["plays"] = loader.playList.count();
}
BENCHMARK(BM_LoadSeason)->Unit(benchmark::kMillisecond);

// Each run starts from the load order, so the sort by gain is measured too.
template <class Generate> void runReport(benchmark::State& state, Generate generate)
{
    Season& s = season();
    for (auto _ : state) {
        state.PauseTiming();
        s.unsort();
        state.ResumeTiming();
        generate(s.loader, s.path, 20, s.settings);
    }
    state.counters["bytes"] = static_cast<double>(readWholeFile(s.path).value_or("").size());
}

void BM_LongPlaysText(benchmark::State& state)
{
    runReport(state, longPlaysReport);
}
BENCHMARK(BM_LongPlaysText)->Unit(benchmark::kMillisecond);

void BM_LongPlaysXml(benchmark::State& state)
{
    runReport(state, longPlaysReportXml);
}
BENCHMARK(BM_LongPlaysXml)->Unit(benchmark::kMillisecond);

// The first page of the text report, read from its file, at 300 dots per inch.
void BM_RenderFirstPage(benchmark::State& state)
{
    Season& s = season();
    longPlaysReport(s.loader, s.path, 20, s.settings);
    GalList<std::string> lines;
    readReportLines(s.path, lines);
    ReportView view;
    view.lines = &lines;
    view.fontName = "Liberation Mono";
    NullCanvas canvas;
    for (auto _ : state) {
        PaintReport(canvas, view, PaintMode::Printer, 1);
        benchmark::DoNotOptimize(canvas.drawn);
    }
    state.counters["lines"] = lines.count();
}
BENCHMARK(BM_RenderFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int plays = season().loader.playList.count();
    auto figure = [&](const char* name) {
        const auto ms = reporter.ms(name);
        return !ms ? std::string("not run") : strFormat("%.2f ms%s", *ms, *ms < 20.0 ? "" : " (over 20 ms)");
    };
    std::printf("\nSeason of %d plays: load %s | long plays text %s | report XML %s | first page rendered %s "
                "(goal: each report and the page under 20 ms)\n",
                plays, figure("BM_LoadSeason").c_str(), figure("BM_LongPlaysText").c_str(),
                figure("BM_LongPlaysXml").c_str(), figure("BM_RenderFirstPage").c_str());
    benchmark::Shutdown();
    return 0;
}
