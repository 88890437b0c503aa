// Loads a generated game file of about 1 MB the whole way (read, working copy,
// parse, fill the model) and runs a bare TXmlEventParser pass with no-op
// handlers over the same bytes in the same run; prints the ratio. A game of
// about 170 KB, the size of a real one, is timed the same way beside it.
#include "bench/support/FigureReporter.h"
#include "common/XmlEventParser.h"
#include "gamedata/GameReader.h"
#include "platform/Numbers.h"
#include "tests/support/BigGame.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A generated game in a folder of its own, removed at exit.
struct Game {
    explicit Game(const BigGameShape& shape) : text(bigGameXml(shape)) {}
    TempDir dir{"gameload-bench", TempDir::Move::Stay};
    std::string text;
    std::string path = dir.write("fbgame.xml", text);
};

// 5,200 plays, so the file reaches about 1 MB.
Game& game()
{
    static Game g{BigGameShape{}};
    return g;
}

// 320 plays and 140 players: about 170 KB, the size of a real game.
Game& realSizeGame()
{
    static Game g{BigGameShape{.playsPerPeriod = 64}};
    return g;
}

void BM_LoadGameFile(benchmark::State& state)
{
    Game& g = game();
    auto model = std::make_unique<GameModel>();
    auto reader = std::make_unique<TformLoadGame>(*model);
    reader->context.programDir = g.dir.path();
    reader->context.workFile = "zelfb1.xml";
    bool complete = false;
    for (auto _ : state) {
        complete = reader->LoadGameFile(g.path);
        benchmark::DoNotOptimize(model->players[0][0].rushYds);
    }
    if (!complete)
        state.SkipWithError("the generated game did not load completely");
    int lines = 0;
    for (const auto& list : reader->playLists)
        lines += list.count();
    state.counters["play lines"] = lines;
    state.counters["drives"] = model->driveCount;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g.text.size()));
}
BENCHMARK(BM_LoadGameFile)->Unit(benchmark::kMillisecond);

// The reader's own part of the road: reset, parse and fill the model from
// bytes already in memory.
void BM_ParseGameText(benchmark::State& state)
{
    Game& g = game();
    auto model = std::make_unique<GameModel>();
    auto reader = std::make_unique<TformLoadGame>(*model);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader->ParseGameText(g.text));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g.text.size()));
}
BENCHMARK(BM_ParseGameText)->Unit(benchmark::kMillisecond);

// The same bytes, already in memory, through a parser whose handlers do nothing.
void BM_BareParserPass(benchmark::State& state)
{
    Game& g = game();
    TXmlEventParser parser;
    parser.OnBeginElement = [](TXmlEventParser&, std::string_view) {};
    parser.OnEmptyElement = [](TXmlEventParser&, std::string_view) {};
    parser.OnEndElement = [](TXmlEventParser&, std::string_view) {};
    for (auto _ : state) {
        parser.setInputText(g.text);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g.text.size()));
}
BENCHMARK(BM_BareParserPass)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The three measurements taken in turn, round after round, so that each
// ratio compares runs made within a few milliseconds of each other: a
// shared, busy machine slows both sides of a round alike. The medians of
// the rounds' ratios are the figures the goal is about.
struct PairedRatios {
    double load = 0;  // whole road / bare parser pass
    double parse = 0; // parse and fill from memory / bare parser pass
    double bareMs = 0, loadMs = 0, parseMs = 0;
    int rounds = 0;
    bool complete = false;
};

PairedRatios measurePaired(Game& g, int rounds)
{
    using Clock = std::chrono::steady_clock;
    auto model = std::make_unique<GameModel>();
    auto reader = std::make_unique<TformLoadGame>(*model);
    reader->context.programDir = g.dir.path();
    reader->context.workFile = "zelfb1.xml";
    TXmlEventParser bare;
    bare.OnBeginElement = [](TXmlEventParser&, std::string_view) {};
    bare.OnEmptyElement = [](TXmlEventParser&, std::string_view) {};
    bare.OnEndElement = [](TXmlEventParser&, std::string_view) {};
    const auto timed = [](auto&& run) {
        const auto start = Clock::now();
        run();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    PairedRatios out;
    out.complete = true;
    std::vector<double> bareTimes, loadTimes, parseTimes, loadRatios, parseRatios;
    for (int round = -5; round < rounds; ++round) { // the first rounds warm up
        const double b = timed([&] {
            bare.setInputText(g.text);
            benchmark::ClobberMemory();
        });
        bool loaded = false;
        const double l = timed([&] { loaded = reader->LoadGameFile(g.path); });
        const double p = timed([&] {
            benchmark::DoNotOptimize(reader->ParseGameText(g.text));
            benchmark::ClobberMemory();
        });
        out.complete = out.complete && loaded;
        if (round < 0)
            continue;
        bareTimes.push_back(b);
        loadTimes.push_back(l);
        parseTimes.push_back(p);
        loadRatios.push_back(l / b);
        parseRatios.push_back(p / b);
    }
    out.rounds = rounds;
    out.load = median(loadRatios);
    out.parse = median(parseRatios);
    out.bareMs = median(bareTimes);
    out.loadMs = median(loadTimes);
    out.parseMs = median(parseTimes);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // --paired_rounds=N (201 by default; 0 leaves the paired measurement out)
    int pairedRounds = 201;
    constexpr std::string_view roundsFlag = "--paired_rounds=";
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(roundsFlag)) {
            pairedRounds = leadingInt(argv[i] + roundsFlag.size());
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Game& g = game();
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto load = reporter.ratio("BM_LoadGameFile", "BM_BareParserPass");
    const auto parse = reporter.ratio("BM_ParseGameText", "BM_BareParserPass");
    std::printf("\ngame file: %.2f MB\n", static_cast<double>(g.text.size()) / 1048576.0);
    if (load && parse)
        std::printf("benchmarks above: load %.2fx, parse and fill %.2fx the bare parser pass\n", *load, *parse);

    if (pairedRounds <= 0)
        return 0;
    const PairedRatios paired = measurePaired(g, pairedRounds);
    if (!paired.complete) {
        std::printf("the generated game did not load completely\n");
        return 1;
    }
    std::printf("paired rounds: %d; median times: bare parser pass %.3f ms, load game file %.3f ms, "
                "parse and fill %.3f ms\n",
                paired.rounds, paired.bareMs, paired.loadMs, paired.parseMs);
    std::printf("load game file / bare parser pass: %.2fx (goal: at most 2x)\n", paired.load);
    std::printf("parse and fill from memory / bare parser pass: %.2fx\n", paired.parse);

    Game& small = realSizeGame();
    const PairedRatios real = measurePaired(small, pairedRounds);
    if (!real.complete) {
        std::printf("the %.0f KB game did not load completely\n", static_cast<double>(small.text.size()) / 1000.0);
        return 1;
    }
    std::printf("%.0f KB game: bare parser pass %.3f ms, load game file %.3f ms (goal: under 0.3 ms), %.2fx\n",
                static_cast<double>(small.text.size()) / 1000.0, real.bareMs, real.loadMs, real.load);
    return 0;
}
