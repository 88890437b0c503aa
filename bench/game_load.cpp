// Loads a generated game file of about 1 MB the whole way (copy to the working
// copy, read, parse, fill the model) and runs a bare TXmlEventParser pass with
// no-op handlers over the same bytes in the same run; prints the ratio.
#include "common/XmlEventParser.h"
#include "gamedata/GameReader.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Format.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int playersPerTeam = 70;
constexpr int playsWanted = 5200; // a long game, so the file reaches about 1 MB

// A small deterministic generator, so every run reads the same game.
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

const char* const firstNames[] = {"Aaron", "Ben", "Carl", "Dion", "Eli", "Frank", "Gus", "Hal", "Ike", "Jack"};
const char* const lastNames[] = {"Adams",  "Baker", "Cole",  "Dunn",  "Evans",
                                 "Foster", "Grant", "Hayes", "Irwin", "Jones"};

std::string playerName(int team, int i)
{
    return strFormat("%s %s%c", firstNames[i % 10], lastNames[(i / 10) % 10], static_cast<char>('a' + team));
}

std::string statElements(Dice& d)
{
    return strFormat("<rush att=\"%d\" yds=\"%d\" gain=\"%d\" loss=\"%d\" td=\"%d\" long=\"%d\"></rush>\r\n"
                     "<pass comp=\"%d\" att=\"%d\" int=\"%d\" yds=\"%d\" td=\"%d\" long=\"%d\" sacks=\"%d\" "
                     "sackyds=\"%d\"></pass>\r\n"
                     "<rcv no=\"%d\" yds=\"%d\" td=\"%d\" long=\"%d\"></rcv>\r\n"
                     "<defense tackua=\"%d\" tacka=\"%d\" tot_tack=\"%d\" tflua=\"%d\" tfla=\"%d\" tflyds=\"%d\" "
                     "sacks=\"%d\" sackyds=\"%d\" brup=\"%d\" qbh=\"%d\" ff=\"%d\"></defense>\r\n"
                     "<kr no=\"%d\" yds=\"%d\" td=\"0\" long=\"%d\"></kr>\r\n"
                     "<scoring td=\"%d\" patkick=\"%d\"></scoring>\r\n",
                     d.roll(20), d.roll(120), d.roll(130), d.roll(10), d.roll(2), d.roll(40), d.roll(20), d.roll(30),
                     d.roll(2), d.roll(300), d.roll(3), d.roll(60), d.roll(4), d.roll(30), d.roll(8), d.roll(120),
                     d.roll(2), d.roll(50), d.roll(10), d.roll(8), d.roll(12), d.roll(3), d.roll(3), d.roll(15),
                     d.roll(2), d.roll(15), d.roll(3), d.roll(3), d.roll(2), d.roll(4), d.roll(60), d.roll(40),
                     d.roll(2), d.roll(3));
}

std::string generateGame()
{
    Dice d(20141018);
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                      "<fbgame source=\"Scorer\" version=\"4.8\" generated=\"10/18/2014\">\r\n"
                      "<venue gameid=\"20141018\" visid=\"EAG\" homeid=\"OWL\" visname=\"Eagles\" homename=\"Owls\" "
                      "date=\"10/18/2014\" location=\"Springfield\" stadium=\"Memorial Stadium\" start=\"1:00 PM\" "
                      "end=\"4:05 PM\" duration=\"3:05\" attend=\"12345\" leaguegame=\"Y\" temp=\"61\" "
                      "wind=\"SW 8\" weather=\"Cloudy\">\r\n"
                      "<officials ref=\"A Ref\" ump=\"B Ump\" line=\"C Line\" lj=\"D Lj\" bj=\"E Bj\" fj=\"F Fj\" "
                      "sj=\"G Sj\"></officials>\r\n"
                      "<notes><note text=\"Game played in heavy rain &amp; wind.\"></note></notes>\r\n"
                      "<rules qtrs=\"4\" minutes=\"15\" downs=\"4\" yds=\"10\" kospot=\"35\" tbspot=\"20\" "
                      "patspot=\"3\" safspot=\"20\" td=\"6\" fg=\"3\" pat=\"1\" patx=\"2\" saf=\"2\" defpat=\"2\" "
                      "toh=\"3\" sackrush=\"Y\" fgaplay=\"Y\" fumbncaa=\"Y\"></rules>\r\n"
                      "</venue>\r\n";
    for (int team = 0; team < 2; ++team) {
        out += strFormat("<team vh=\"%c\" code=\"%d\" id=\"%s\" name=\"%s\" record=\"5-2\" conf-record=\"3-1-0\">\r\n"
                         "<linescore prds=\"4\" line=\"7,10,0,14\" score=\"31\"></linescore>\r\n<totals>\r\n",
                         team ? 'H' : 'V', 100 + team, team ? "OWL" : "EAG", team ? "Owls" : "Eagles");
        out += "<firstdowns no=\"22\" rush=\"10\" pass=\"11\" penalty=\"1\"></firstdowns>\r\n"
               "<penalties no=\"6\" yds=\"45\"></penalties>\r\n"
               "<conversions thirdconv=\"5\" thirdatt=\"12\" fourthconv=\"1\" fourthatt=\"2\"></conversions>\r\n"
               "<fumbles no=\"2\" lost=\"1\"></fumbles>\r\n<misc yds=\"0\" top=\"31:12\"></misc>\r\n"
               "<redzone att=\"4\" scores=\"3\" points=\"17\" tdrush=\"1\" tdpass=\"1\" fgmade=\"1\"></redzone>\r\n";
        out += statElements(d) + "</totals>\r\n";
        for (int i = 0; i < playersPerTeam; ++i) {
            const std::string name = playerName(team, i);
            out += strFormat("<player name=\"%s\" shortname=\"%s\" checkname=\"%s\" uni=\"%d\" class=\"JR\" "
                             "gp=\"1\" code=\"%d\" opos=\"WR\">\r\n",
                             name.c_str(), name.c_str(), name.c_str(), i, i);
            out += statElements(d) + "</player>\r\n";
        }
        out += "</team>\r\n";
    }
    out += "<scores>\r\n";
    for (int i = 0; i < 40; ++i)
        out += strFormat("<score vh=\"%c\" qtr=\"%d\" clock=\"%d:%02d\" type=\"TD\" how=\"PASS\" yds=\"%d\" "
                         "scorer=\"%s\" passer=\"%s\" patby=\"%s\" pattype=\"KICK\" patres=\"GOOD\" plays=\"8\" "
                         "drive=\"75\" top=\"3:12\" vscore=\"%d\" hscore=\"%d\"></score>\r\n",
                         i % 2 ? 'H' : 'V', 1 + i / 10, d.roll(15), d.roll(60), d.roll(60),
                         playerName(i % 2, d.roll(playersPerTeam)).c_str(),
                         playerName(i % 2, d.roll(playersPerTeam)).c_str(),
                         playerName(i % 2, d.roll(playersPerTeam)).c_str(), i * 3, i * 4);
    out += "</scores>\r\n<fgas>\r\n";
    for (int i = 0; i < 40; ++i)
        out += strFormat("<fga vh=\"%c\" qtr=\"%d\" clock=\"%d:%02d\" distance=\"%d\" kicker=\"%s\" "
                         "result=\"GOOD\"></fga>\r\n",
                         i % 2 ? 'H' : 'V', 1 + i / 10, d.roll(15), d.roll(60), 20 + d.roll(35),
                         playerName(i % 2, 0).c_str());
    out += "</fgas>\r\n<drives>\r\n";
    for (int i = 0; i < 60; ++i)
        out += strFormat("<drive vh=\"%c\" team=\"%s\" start=\"KO,%d,%d:%02d,%d\" end=\"PUNT,%d,%d:%02d,%d\" "
                         "plays=\"%d\" yards=\"%d\" top=\"%d:%02d\"></drive>\r\n",
                         i % 2 ? 'H' : 'V', i % 2 ? "OWL" : "EAG", 1 + i / 15, d.roll(15), d.roll(60), d.roll(50),
                         1 + i / 15, d.roll(15), d.roll(60), 50 + d.roll(50), d.roll(12), d.roll(80), d.roll(6),
                         d.roll(60));
    out += "</drives>\r\n<plays>\r\n";
    const int perQuarter = playsWanted / 5;
    for (int q = 1; q <= 5; ++q) {
        out += strFormat("<qtr number=\"%d\" text=\"%s\">\r\n", q, quarterNames[q]);
        for (int p = 0; p < perQuarter; ++p) {
            const int team = (p / 8) % 2;
            if (p % 8 == 0)
                out += strFormat("<drivestart poss=\"%c,%c%d,%d:%02d\"></drivestart>\r\n", team ? 'H' : 'V',
                                 team ? 'H' : 'V', 20 + d.roll(30), d.roll(15), d.roll(60));
            const std::string name = playerName(team, d.roll(playersPerTeam));
            out += strFormat("<play vh=\"%c\" context=\"%c,%d,%d,%c%d\" playid=\"%d,%d\" type=\"%c\" first=\"%c\" "
                             "text=\"%s rush for %d yards to the %s%d, 1st down %s (%s;%s).\"></play>\r\n",
                             team ? 'H' : 'V', team ? 'H' : 'V', 1 + d.roll(4), 1 + d.roll(10), d.roll(2) ? 'H' : 'V',
                             1 + d.roll(49), q, p, d.roll(2) ? 'R' : 'P', d.roll(3) ? ' ' : 'R', name.c_str(),
                             d.roll(20), team ? "OWL" : "EAG", 1 + d.roll(49), team ? "OWL" : "EAG",
                             playerName(1 - team, d.roll(playersPerTeam)).c_str(),
                             playerName(1 - team, d.roll(playersPerTeam)).c_str());
            if (p % 8 == 7)
                out += strFormat("<drivesum plays=\"8\" yards=\"%d\" top=\"%d:%02d\"></drivesum>\r\n", d.roll(60) - 5,
                                 d.roll(5), d.roll(60));
            if (p % 50 == 0)
                out += "<comment text=\"Injury timeout on the field.\"></comment>\r\n";
            if (p % 100 == 99)
                out += strFormat("<score v=\"%d\" h=\"%d\"></score>\r\n", p / 10, p / 12);
        }
        out += strFormat("<downtogo context=\"H,2,7,V40\" qtr=\"%d\" clock=\"3:21\" vtoh=\"1\" htoh=\"2\">"
                         "</downtogo>\r\n",
                         q);
        for (int team = 0; team < 2; ++team)
            out += strFormat("<qtrsummary vh=\"%c\">\r\n", team ? 'H' : 'V') + statElements(d) +
                   "<firstdowns no=\"5\" rush=\"2\" pass=\"3\"></firstdowns>\r\n</qtrsummary>\r\n";
        out += "</qtr>\r\n";
    }
    out += "</plays>\r\n</fbgame>\r\n";
    return out;
}

// The generated game in a folder of its own, removed at exit.
struct Game {
    Game()
    {
        std::string pattern = (fs::temp_directory_path() / "gameload-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
        text = generateGame();
        path = pathJoin(dir, "fbgame.xml");
        writeFileAtomically(path, text);
    }
    ~Game()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
    std::string path;
    std::string text;
};

Game& game()
{
    static Game g;
    return g;
}

void BM_LoadGameFile(benchmark::State& state)
{
    Game& g = game();
    auto model = std::make_unique<GameModel>();
    auto reader = std::make_unique<TformLoadGame>(*model);
    reader->context.programDir = g.dir;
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

// Keeps each benchmark's time per iteration for the summary.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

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
    reader->context.programDir = g.dir;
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
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double load = reporter.times["BM_LoadGameFile"];
    const double bare = reporter.times["BM_BareParserPass"];
    const double parse = reporter.times["BM_ParseGameText"];
    std::printf("\ngame file: %.2f MB\n", static_cast<double>(g.text.size()) / 1048576.0);
    if (load > 0 && bare > 0 && parse > 0)
        std::printf("benchmarks above: load %.2fx, parse and fill %.2fx the bare parser pass\n", load / bare,
                    parse / bare);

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
    return 0;
}
