// Times the viewer's work per game shown: the load of a game file, a full
// RefreshDisplay from the loaded model (offscreen: the scoreboard, all nine
// pages and the text box score written and read back), the parts of it
// that read the most (the play-by-play of a quarter, the text box score
// written, the player sheet), and one tick of the one-second timer when
// nothing changed. The goals: a refresh of the large game within one frame
// (16 ms), a quiet tick under a millisecond.
#include "bench/support/FigureReporter.h"
#include "gamedata/CareerReader.h"
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/Files.h"
#include "tests/support/BigGame.h"
#include "tests/support/TempDir.h"
#include "viewer/pages/BoxScoreText.h"
#include "viewer/pages/PlayByPlayPage.h"
#include "viewer/pages/PlayerSheetPage.h"
#include "viewer/ui/ViewerWindow.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using velmora::TformViewer;

namespace fs = std::filesystem;

// A long game: full rosters with every kind of statistics, the model's
// limit of scores, field-goal attempts and drives, and thousands of plays.
BigGameShape largeGame()
{
    BigGameShape shape;
    shape.playersPerTeam = 150;
    shape.playsPerPeriod = 800;
    return shape;
}

// The run's folder, its two games, one model, one loader and one viewer
// (declared last, so it goes first).
struct Bench {
    Bench()
    {
        samplePath = std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml";
        largeText = bigGameXml(largeGame());
        largePath = dir.write("large.xml", largeText);
        host.programDir = dir.path();
        host.workFile = "1.xml";
        viewer = std::make_unique<TformViewer>();
        viewer->setHost(host);
        viewer->setLoader(*loader);
        viewer->resize(800, 600);
    }
    // Loads a game the way the viewer does, so the model holds it.
    void load(const std::string& path)
    {
        viewer->gamePath = path;
        viewer->live.gameFileStamp = 0;
        if (!loader->LoadGameFile(path))
            std::abort();
    }

    TempDir dir{"viewer-bench"}; // the program directory and the current directory at once
    std::string samplePath;
    std::string largePath;
    std::string largeText;
    ViewerHost host;
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformViewer> viewer;
};

Bench* bench = nullptr;

void loadBenchmark(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        bench->loader->context.programDir = bench->dir.path();
        bench->loader->context.workFile = "1.xml";
        benchmark::DoNotOptimize(bench->loader->LoadGameFile(path));
    }
}

void refreshBenchmark(benchmark::State& state, const std::string& path)
{
    bench->load(path);
    for (auto _ : state) {
        bench->viewer->RefreshDisplay();
        benchmark::ClobberMemory();
    }
    // The figure counts only if the pages were filled.
    const TformViewer& viewer = *bench->viewer;
    for (const QListWidget* list : {viewer.lbVroster, viewer.lbScoringSummary, viewer.lbTeamOffense,
                                    viewer.lbOffenseVpassing, viewer.lbDefenseHdefense, viewer.lbSpecialVkret})
        if (list->count() == 0)
            state.SkipWithError(("the refresh left " + list->objectName().toStdString() + " empty").c_str());
}

void BM_LoadSample(benchmark::State& state)
{
    loadBenchmark(state, bench->samplePath);
}
void BM_RefreshSample(benchmark::State& state)
{
    refreshBenchmark(state, bench->samplePath);
}
void BM_LoadLarge(benchmark::State& state)
{
    loadBenchmark(state, bench->largePath);
}
void BM_RefreshLarge(benchmark::State& state)
{
    refreshBenchmark(state, bench->largePath);
}

// The play-by-play page of the large game's busiest quarter.
void BM_PlayByPlayLarge(benchmark::State& state)
{
    bench->load(bench->largePath);
    velmora::pages::ViewerState viewer;
    viewer.playsQuarter = 4;
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::pages::playByPlayPage(velmora::pages::gameViewOf(*bench->loader, viewer)));
}

// The text box score of the large game built and written whole.
void BM_BoxScoreWriteLarge(benchmark::State& state)
{
    bench->load(bench->largePath);
    const std::string path = bench->dir.file("box.txt");
    for (auto _ : state)
        if (!velmora::pages::saveBoxScoreText(velmora::pages::gameViewOf(*bench->loader, {}), path))
            state.SkipWithError("the box score was not written");
}

// The player sheet of a large game's player, as every refresh refills it
// while it is shown.
void BM_PlayerSheetLarge(benchmark::State& state)
{
    bench->load(bench->largePath);
    const TformLoadSeason seasons;
    const TformLoadCareer careers;
    const std::string uniform = bench->model->players[0][0].uniform;
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::pages::playerSheetPage(velmora::pages::gameViewOf(*bench->loader, {}),
                                                                 {seasons, careers}, 0, uniform));
}

// A tick of a local game that did not change, with the viewer shown: the
// stamp test of the game file and the counters, no reload.
void BM_QuietTick(benchmark::State& state)
{
    bench->load(bench->largePath);
    bench->viewer->ReloadGame();
    bench->viewer->live.gameFileStamp = fileDosStamp(bench->largePath).value_or(0);
    bench->viewer->viewerLive = true;
    bench->viewer->live.aliveTicks = -1000000000; // no heartbeat file (none is set anyway)
    const int before = bench->viewer->reloadCount;
    for (auto _ : state)
        bench->viewer->timerMonitorTimer();
    if (bench->viewer->reloadCount != before)
        state.SkipWithError("a quiet tick reloaded the game");
}

BENCHMARK(BM_LoadSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayByPlayLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxScoreWriteLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerSheetLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuietTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Bench run;
    bench = &run;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench = nullptr;

    auto ms = [&](const char* name) { return reporter.ms(name).value_or(0); };
    std::printf("\nsample game %.0f KB: load %.3f ms, full refresh %.3f ms\n",
                static_cast<double>(fs::file_size(run.samplePath)) / 1024.0, ms("BM_LoadSample"),
                ms("BM_RefreshSample"));
    std::printf("large game  %.0f KB: load %.3f ms, full refresh %.3f ms (goal: under 16 ms, one frame)\n",
                static_cast<double>(run.largeText.size()) / 1024.0, ms("BM_LoadLarge"), ms("BM_RefreshLarge"));
    std::printf("  of the refresh: a quarter's plays %.3f ms, the box score written %.3f ms; a player sheet %.3f ms\n",
                ms("BM_PlayByPlayLarge"), ms("BM_BoxScoreWriteLarge"), ms("BM_PlayerSheetLarge"));
    std::printf("quiet tick: %.4f ms (goal: under 1 ms)\n", ms("BM_QuietTick"));
    return 0;
}
