/*
 * Writes a season of generated play files and a conference file into the benchmark's data
 * directory, loads them once, and keeps the loaded plays with their load order for the report
 * benchmarks. Each game's file is built from one seeded stream for the plays and a second per-game
 * stream for tackles and penalties, so the same seeds always give the same season. The season is
 * built on the first call to generatedSeason(). BM_LoadSeason reuses its host, and reportFigure
 * turns a reporter's times into the printed figures.
 */
#include "bench/support/GeneratedSeason.h"

#include "bench/support/FigureReporter.h"
#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "tests/support/SeededRandom.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr int games = 150;
constexpr int teams = 20;
constexpr int playsPerGame = 167; // 25,050 plays

// A gain with a long tail: most plays short, a few of 20 yards and more.
int gainOf(SeededRandom& rng)
{
    // Of 100 rolls, 80 give -3 to 11 yards, 17 give 15 to 39, and 3 give 40 to 99.
    const int roll = rng.below(100);
    if (roll < 80)
        return rng.below(15) - 3;
    if (roll < 97)
        return 15 + rng.below(25);
    return 40 + rng.below(60);
}

// Mostly completions; a few passes that count for nobody (sacks).
const char* passResultOf(SeededRandom& rng)
{
    // Out of 100 rolls: 60 completions, 25 incompletions, 4 break-ups, 4 drops, 3 interceptions
    // and 4 sacks.
    const int roll = rng.below(100);
    if (roll < 60)
        return "COMP";
    if (roll < 85)
        return "INC";
    if (roll < 89)
        return "BRUP";
    if (roll < 93)
        return "DROP";
    if (roll < 96)
        return "INT";
    return "SACK";
}

// The down, and on second and third down the distance class: long from 7
// yards to go, short up to 3.
std::string downContextOf(int down, int toGo)
{
    if (down != 2 && down != 3)
        return strFormat("%d", down);
    // Third and 5 gives "3M", second and 9 gives "2L", and first down gives just "1".
    return strFormat("%d%c", down, toGo >= 7 ? 'L' : (toGo >= 4 ? 'M' : 'S'));
}

// The tackles and the penalty of one play. They draw on numbers of their
// own, so the plays are the same with them as without.
std::string defenceElements(std::string_view kind, int side, int other, SeededRandom& rng)
{
    struct Context {
        std::string_view kind;
        const char* context;
    };
    static constexpr Context contexts[] = {{"rush", "RUSH"}, {"pass", "PASS"}, {"pret", "PUNT"}, {"kret", "KO"},
                                           {"iret", "INT"},  {"fret", "FUMB"}, {"fgret", "FGA"}};
    std::string out;
    for (const Context& c : contexts) {
        // Only the matching kind gets tackles, so "fga" and "punt" plays, which have no entry,
        // carry none.
        if (c.kind != kind)
            continue;
        const char* context = kind == "pass" && rng.chance(6) ? "SACK" : c.context;
        // Two tacklers write two elements, each marked as an assist.
        const int tacklers = 1 + rng.below(2); // alone, or two sharing it
        for (int t = 0; t < tacklers; ++t)
            out += strFormat("<tackle team=\"%s\" name=\"Defender %d-%d\" context=\"%s\" ff=\"%s\" "
                             "assist=\"%s\"></tackle>\r\n",
                             generatedTeam(other).c_str(), other, rng.below(45), context, rng.chance(3) ? "Y" : "N",
                             tacklers > 1 ? "Y" : "N");
    }
    if (rng.chance(8)) {
        struct Foul {
            const char* code;
            const char* type;
            int yards;
        };
        static constexpr Foul fouls[] = {{"OH", "Holding", 10},
                                         {"FST", "False start", 5},
                                         {"OFF", "Offside", 5},
                                         {"DPI", "Pass interference", 15},
                                         {"PF", "Personal foul", 15},
                                         {"DOG", "Delay of game", 5},
                                         {"ILF", "Illegal formation", 5},
                                         {"FM", "Face mask", 15},
                                         {"ENC", "Encroachment", 5},
                                         {"ING", "Intentional grounding", 10},
                                         {"UNS", "Unsportsmanlike conduct", 15},
                                         {"CLIP", "Clipping", 15}};
        // The draw below 12 matches the twelve fouls in the table.
        const Foul& foul = fouls[rng.below(12)];
        out += strFormat("<penalty team=\"%s\" code=\"%s\" pentype=\"%s\" result=\"A\" yards=\"%d\">"
                         "</penalty>\r\n",
                         generatedTeam(rng.below(2) == 0 ? side : other).c_str(), foul.code, foul.type, foul.yards);
    }
    return out;
}

std::string playFile(int game, SeededRandom& rng)
{
    const int visitor = game % teams;
    // The home team is offset from the visitor by one plus the game's round. If the offset wraps
    // back onto the visitor, the next team is taken instead. For example, game 25 has visitor 5,
    // round 1, and home 7.
    const int home =
        (visitor + 1 + game / teams) % teams == visitor ? (visitor + 1) % teams : (visitor + 1 + game / teams) % teams;
    std::string out = "<?xml version=\"1.0\"?>\r\n<dunmarsh>\r\n";
    out += strFormat("<venue gameid=\"G%03d\" date=\"10/%d/2014\" visid=\"%s\" homeid=\"%s\" visname=\"Club %d\" "
                     "homename=\"Club %d\"></venue>\r\n",
                     game, 1 + game % 28, generatedTeam(visitor).c_str(), generatedTeam(home).c_str(), visitor, home);
    static const char* const kinds[] = {"rush", "rush", "rush", "pass",  "pass", "pass", "pret",
                                        "kret", "iret", "fret", "fgret", "fga",  "punt"};
    // This is a stream of its own, seeded by game number, so tackle and penalty draws never shift
    // the main stream that decides the plays.
    SeededRandom defence(7919 + static_cast<uint64_t>(game));
    for (int p = 0; p < playsPerGame; ++p) {
        // Drawn one by one, so that the season is the same whatever order a
        // compiler evaluates arguments in.
        const int side = rng.below(2) == 0 ? visitor : home;
        const char* kind = kinds[rng.below(13)];
        const int down = 1 + rng.below(4);
        const int toGo = 1 + rng.below(10);
        const int ballOn = 1 + rng.below(99);
        const int player = rng.below(40);
        const int gain = gainOf(rng);
        const bool score = rng.below(20) == 0;
        const bool pass = std::string_view(kind) == "pass";
        const std::string result = pass ? strFormat(" result=\"%s\"", passResultOf(rng)) : std::string();
        out += strFormat("<play qtr=\"%d\" down=\"%d\" togo=\"%d\" ballon=\"%d\" dcontext=\"%s\"><%s team=\"%s\" "
                         "name=\"Player %d-%d\" qbname=\"Passer %d\" gain=\"%d\" first=\"%s\" score=\"%s\"%s></%s>"
                         "</play>\r\n",
                         1 + p * 4 / playsPerGame, down, toGo, ballOn, downContextOf(down, toGo).c_str(), kind,
                         generatedTeam(side).c_str(), side, player, side, gain, gain >= toGo ? "Y" : "N",
                         score ? "Y" : "N", result.c_str(), kind);
        out += defenceElements(kind, side, side == visitor ? home : visitor, defence);
    }
    return out + "</dunmarsh>\r\n";
}

} // namespace

std::string generatedTeam(int t)
{
    return strFormat("LG%02d", t);
}

GeneratedSeason::GeneratedSeason()
{
    // The reports folder must exist before any report benchmark writes into it.
    fs::create_directories(dbaDirectoryOf(dataDir));
    fs::create_directories(pathJoin(dataDir, "reports"));
    SeededRandom rng(42);
    for (int game = 0; game < games; ++game)
        writeFileAtomically(pathJoin(dbaDirectoryOf(dataDir), strFormat("G%03d.xpl", game)), playFile(game, rng));
    programIniPath = pathJoin(dataDir, "zelfb.ini");
    dirIniPath = pathJoin(dataDir, "fbgames.ini");
    // Sixteen of the twenty teams make the conference of the penalty summary.
    std::string conference;
    for (int t = 0; t < 16; ++t)
        conference += strFormat("%-8s Club %d\n", generatedTeam(t).c_str(), t);
    writeFileAtomically(pathJoin(dataDir, "$conf$.fdr"), conference);

    // The host is kept so that BM_LoadSeason can load the same files into a loader of its own.
    host = std::make_unique<PlainLoadDirHost>(dataDir);
    loader.setHost(host.get());
    loader.LoadDatabase();
    // This snapshot is what unsort() restores after a report has sorted the list.
    for (const PlayRecord& play : loader.playList)
        loadOrder.push_back(play);
    settings.selectedTeamId = generatedTeam(3);
    settings.heading = "Generated League 2014";
}

void GeneratedSeason::unsort()
{
    // This assumes playList still holds exactly as many plays as loadOrder, as it does after the
    // one load.
    int i = 0;
    for (PlayRecord& play : loader.playList)
        play = loadOrder[static_cast<size_t>(i++)];
}

std::string GeneratedSeason::reportPath(const std::string& fileName) const
{
    return pathJoin(pathJoin(dataDir, "reports"), fileName);
}

GeneratedSeason& generatedSeason()
{
    // A function-local static, so the files are written and loaded once, on first use.
    static GeneratedSeason season;
    return season;
}

void BM_LoadSeason(benchmark::State& state)
{
    GeneratedSeason& s = generatedSeason();
    TformLoadDir loader;
    loader.setHost(s.host.get());
    // Every iteration reloads the whole directory. The counters afterwards come from the last
    // load.
    for (auto _ : state) {
        loader.LoadDatabase();
        benchmark::DoNotOptimize(loader.playList.count());
    }
    state.counters["plays"] = loader.playList.count();
    state.counters["tackles"] = loader.tackleList.count();
    state.counters["penalties"] = loader.penaltyList.count();
}

std::string reportFigure(const FigureReporter& reporter, const std::string& name, bool goal)
{
    const auto ms = reporter.ms(name);
    // With the goal, 23.4 ms prints as "23.40 ms (over 20 ms)". Without it, no time is ever
    // marked.
    return !ms ? std::string("not run") : strFormat("%.2f ms%s", *ms, !goal || *ms < 20.0 ? "" : " (over 20 ms)");
}
