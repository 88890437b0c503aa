// Times the viewer's work per game shown: the load of a game file, a full
// RefreshDisplay from the loaded model (offscreen), and one tick of the
// one-second timer when nothing changed. The goals: a refresh of the large
// game under a twentieth of the tick, a quiet tick under a millisecond.
#include "gamedata/GameReader.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "viewer/ui/ViewerWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using velmora::TformViewer;

namespace fs = std::filesystem;

// The same game every run.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    int roll(int n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state_;
};

std::string playerName(int team, int i)
{
    static const char* const first[] = {"Aaron", "Ben", "Carl", "Dion", "Eli", "Frank", "Gus", "Hal"};
    static const char* const last[] = {"Adams", "Baker", "Cole", "Dunn", "Evans", "Foster", "Grant", "Hayes"};
    return strFormat("%s %s%c%d", first[i % 8], last[(i / 8) % 8], 'a' + team, i);
}

// A long game: full rosters with every kind of statistics, the model's
// limit of scores, field-goal attempts and drives, and thousands of plays.
std::string largeGame()
{
    Dice d(20141018);
    std::string out = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                      "<fbgame source=\"bench\" version=\"1\" generated=\"10/18/2014\">\n"
                      "<venue gameid=\"B1\" visid=\"EAG\" homeid=\"OWL\" visname=\"Eagles\" homename=\"Owls\" "
                      "date=\"10/18/2014\" location=\"Springfield\" stadium=\"Memorial Stadium\" attend=\"12345\">\n"
                      "<rules qtrs=\"4\" minutes=\"15\" downs=\"4\" yds=\"10\" field=\"100\" toh=\"3\"/>\n"
                      "</venue>\n";
    for (int team = 0; team < 2; ++team) {
        out += strFormat("<team vh=\"%c\" id=\"%s\" name=\"%s\" record=\"5-2\">\n"
                         "<linescore prds=\"5\" line=\"7,10,0,14,3\" score=\"34\"/>\n<totals>\n"
                         "<rush att=\"40\" yds=\"200\"/><pass comp=\"20\" att=\"30\" yds=\"250\"/>\n</totals>\n",
                         team ? 'H' : 'V', team ? "OWL" : "EAG", team ? "Owls" : "Eagles");
        for (int i = 0; i < 150; ++i)
            out +=
                strFormat("<player uni=\"%d\" name=\"%s\" shortname=\"%s\" checkname=\"%s\" opos=\"WR\">\n"
                          "<rush att=\"%d\" yds=\"%d\" td=\"%d\" long=\"%d\"/>"
                          "<pass comp=\"%d\" att=\"%d\" yds=\"%d\"/><rcv no=\"%d\" yds=\"%d\"/>"
                          "<defense tackua=\"%d\" tacka=\"%d\"/><kr no=\"%d\" yds=\"%d\"/>"
                          "<punt no=\"%d\" yds=\"%d\"/>\n</player>\n",
                          i, playerName(team, i).c_str(), playerName(team, i).c_str(), playerName(team, i).c_str(),
                          d.roll(20), d.roll(120), d.roll(2), d.roll(40), d.roll(20), d.roll(30), d.roll(300),
                          d.roll(8), d.roll(120), d.roll(10), d.roll(8), d.roll(3), d.roll(60), d.roll(2), d.roll(90));
        out += "</team>\n";
    }
    out += "<scores>\n";
    for (int i = 0; i < 40; ++i)
        out += strFormat("<score vh=\"%c\" qtr=\"%d\" clock=\"%d:%02d\" type=\"TD\" how=\"PASS\" yds=\"%d\" "
                         "scorer=\"%d\" passer=\"%d\" vscore=\"%d\" hscore=\"%d\"/>\n",
                         i % 2 ? 'H' : 'V', 1 + i / 10, d.roll(15), d.roll(60), d.roll(60), d.roll(150), d.roll(150),
                         i * 3, i * 4);
    out += "</scores>\n<fgas>\n";
    for (int i = 0; i < 40; ++i)
        out += strFormat("<fga vh=\"%c\" qtr=\"%d\" clock=\"%d:%02d\" distance=\"%d\" kicker=\"1\" "
                         "result=\"GOOD\"/>\n",
                         i % 2 ? 'H' : 'V', 1 + i / 10, d.roll(15), d.roll(60), 20 + d.roll(35));
    out += "</fgas>\n<drives>\n";
    for (int i = 0; i < 60; ++i)
        out += strFormat("<drive vh=\"%c\" team=\"%s\" start=\"KO,%d,%d:%02d,%d\" end=\"PUNT,%d,%d:%02d,%d\" "
                         "plays=\"%d\" yards=\"%d\" top=\"%d:%02d\"/>\n",
                         i % 2 ? 'H' : 'V', i % 2 ? "OWL" : "EAG", 1 + i / 15, d.roll(15), d.roll(60), d.roll(50),
                         1 + i / 15, d.roll(15), d.roll(60), 50 + d.roll(50), d.roll(12), d.roll(80), d.roll(6),
                         d.roll(60));
    out += "</drives>\n<plays>\n";
    for (int q = 1; q <= 5; ++q) {
        out += strFormat("<qtr number=\"%d\" text=\"Q%d\">\n", q, q);
        for (int p = 0; p < 800; ++p) {
            const int team = (p / 8) % 2;
            if (p % 8 == 0)
                out += strFormat("<drivestart poss=\"%c,%c%d,%d:%02d\"/>\n", team ? 'H' : 'V', team ? 'H' : 'V',
                                 20 + d.roll(30), d.roll(15), d.roll(60));
            out += strFormat("<play vh=\"%c\" context=\"%c,%d,%d,%c%d\" playid=\"%d,%d\" type=\"R\" "
                             "text=\"%s rush for %d yards to the %s%d (%s).\"/>\n",
                             team ? 'H' : 'V', team ? 'H' : 'V', 1 + d.roll(4), 1 + d.roll(10), d.roll(2) ? 'H' : 'V',
                             1 + d.roll(49), q, p, playerName(team, d.roll(150)).c_str(), d.roll(20),
                             team ? "OWL" : "EAG", 1 + d.roll(49), playerName(1 - team, d.roll(150)).c_str());
            if (p % 8 == 7)
                out += strFormat("<drivesum plays=\"8\" yards=\"%d\" top=\"%d:%02d\"/>\n", d.roll(60), d.roll(5),
                                 d.roll(60));
        }
        out += strFormat("<downtogo context=\"H,2,7,V40\" qtr=\"%d\" clock=\"3:21\" vtoh=\"1\" htoh=\"2\"/>\n", q);
        out += "</qtr>\n";
    }
    out += "</plays>\n</fbgame>\n";
    return out;
}

// The run's folder (program directory and current directory at once), its
// two games, one model, one loader and one viewer.
struct Bench {
    Bench()
    {
        std::string pattern = (fs::temp_directory_path() / "viewer-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
        fs::current_path(dir);
        samplePath = std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml";
        largeText = largeGame();
        largePath = pathJoin(dir, "large.xml");
        writeFileAtomically(largePath, largeText);
        host.programDir = dir;
        host.workFile = "1.xml";
        viewer = std::make_unique<TformViewer>();
        viewer->setHost(host);
        viewer->setLoader(*loader);
        viewer->resize(800, 600);
    }
    ~Bench()
    {
        viewer.reset();
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(dir, ec);
    }

    // Loads a game the way the viewer does, so the model holds it.
    void load(const std::string& path)
    {
        viewer->gamePath = path;
        viewer->live.gameFileStamp = 0;
        if (!loader->LoadGameFile(path))
            std::abort();
    }

    std::string dir;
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
        bench->loader->context.programDir = bench->dir;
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
BENCHMARK(BM_QuietTick)->Unit(benchmark::kMicrosecond);

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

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
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench = nullptr;

    auto ms = [&](const char* name) { return reporter.seconds[name] * 1000.0; };
    std::printf("\nsample game %.0f KB: load %.3f ms, full refresh %.3f ms\n",
                static_cast<double>(fs::file_size(run.samplePath)) / 1024.0, ms("BM_LoadSample"),
                ms("BM_RefreshSample"));
    std::printf(
        "large game  %.0f KB: load %.3f ms, full refresh %.3f ms (goal: under 50 ms, a twentieth of the tick)\n",
        static_cast<double>(run.largeText.size()) / 1024.0, ms("BM_LoadLarge"), ms("BM_RefreshLarge"));
    std::printf("quiet tick: %.4f ms (goal: under 1 ms)\n", ms("BM_QuietTick"));
    return 0;
}
