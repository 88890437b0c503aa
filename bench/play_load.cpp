// Loads a generated season of 150 play files (about 25,000 plays) into the
// analysis database, and runs bare TXmlEventParser passes over the same files
// in the same run; prints the ratio of the two and the database's memory
// beside the files' total size.
#include "bench/support/FigureReporter.h"
#include "common/XmlEventParser.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "tests/support/SeededRandom.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The season's shape: games, teams, plays per game and the roster size that player names are drawn
// from; the game count also sets how many files Season writes.
constexpr int seasonGames = 150;
constexpr int seasonTeams = 30;
constexpr int playsPerGame = 150;
constexpr int playersPerTeam = 45;

std::string teamId(int team)
{
    // Two-digit team code, e.g. team 5 gives TM05; the play files and the conference file use the
    // same codes, so teams in both match.
    return strFormat("TM%02d", team);
}

std::string player(SeededRandom& dice, int team)
{
    static const char* const first[] = {"Aaron", "Ben", "Carl", "Dion", "Eli", "Frank", "Gus", "Hal", "Ike"};
    // One roster number picks both the first name and the suffix, so a team has at most 45 names:
    // n = 12 for team 3 gives Dion Player12-3.
    const int n = dice.below(playersPerTeam);
    return strFormat("%s %s%02d-%d", first[n % 9], "Player", n, team);
}

const char* yn(SeededRandom& dice, int percent)
{
    // Y or N by chance(percent) on the shared dice, so every call advances the sequence.
    return dice.chance(percent) ? "Y" : "N";
}

// One game's play file: a venue, then plays with their players, tackles and penalties.
std::string playFile(int game, SeededRandom& dice, int& plays)
{
    // The visitor cycles through the teams by game number and the home team comes from a 7-step
    // walk: game 0 pits TM00 against TM03, game 10 pits TM10 against TM13.
    const int visitor = game % seasonTeams;
    const int home =
        (game * 7 + 3) % seasonTeams == visitor ? (visitor + 1) % seasonTeams : (game * 7 + 3) % seasonTeams;
    // CRLF line ends and an ISO-8859-1 declaration throughout the file.
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<dunmarsh>\r\n";
    out += strFormat("<venue gameid=\"G%04d\" date=\"%d/%d/2014\" visid=\"%s\" homeid=\"%s\" visname=\"Visitors %d\" "
                     "homename=\"Home Team %d\"></venue>\r\n",
                     game, 9 + game / 60, 1 + game % 28, teamId(visitor).c_str(), teamId(home).c_str(), visitor, home);
    static const char* const passResults[] = {"COMP", "COMP", "COMP", "INC", "INC", "BRUP", "DROP", "INT", "SACK"};
    static const char* const contexts[] = {"1", "2L", "2M", "2S", "3L", "3M", "3S", "4"};
    for (int p = 0; p < playsPerGame; ++p) {
        // Possession switches every 8 plays.
        const int offense = (p / 8) % 2 == 0 ? visitor : home;
        const int defense = offense == visitor ? home : visitor;
        const std::string off = teamId(offense), def = teamId(defense);
        const char* dc = contexts[dice.below(8)];
        // The quarter runs 1 to 4 over the game: p = 37 gives 1 + 148/150 = 1, p = 38 gives 2, p =
        // 149 gives 4; the down is the context's first character.
        out += strFormat("<play qtr=\"%d\" down=\"%c\" togo=\"%d\" ballon=\"%d\" dcontext=\"%s\">\r\n",
                         1 + p * 4 / playsPerGame, dc[0], 1 + dice.below(15), 1 + dice.below(99), dc);
        // Play kinds by share of the values below 100: rush 45, pass 40, punt 6, kick return 5,
        // field goal 3, interception return 1; tackleContext follows the kind into the tackle
        // lines.
        const int kind = dice.below(100);
        const char* tackleContext = "RUSH";
        if (kind < 45) {
            out += strFormat("  <rush team=\"%s\" name=\"%s\" gain=\"%d\" first=\"%s\" score=\"%s\"></rush>\r\n",
                             off.c_str(), player(dice, offense).c_str(), dice.below(30) - 4, yn(dice, 25), yn(dice, 4));
        } else if (kind < 85) {
            out += strFormat("  <pass team=\"%s\" name=\"%s\" qbname=\"QB%d\" gain=\"%d\" first=\"%s\" score=\"%s\" "
                             "result=\"%s\"></pass>\r\n",
                             off.c_str(), player(dice, offense).c_str(), offense, dice.below(45) - 5, yn(dice, 30),
                             yn(dice, 5), passResults[dice.below(9)]);
            tackleContext = "PASS";
        } else if (kind < 91) {
            out +=
                strFormat("  <punt team=\"%s\" name=\"Punter %d\" gain=\"%d\" first=\"N\" inside20=\"%s\"></punt>\r\n"
                          "  <pret team=\"%s\" name=\"%s\" gain=\"%d\" score=\"%s\"></pret>\r\n",
                          off.c_str(), offense, 30 + dice.below(25), yn(dice, 30), def.c_str(),
                          player(dice, defense).c_str(), dice.below(20), yn(dice, 2));
            // A punt writes a return line as well, so it counts as two plays.
            ++plays;
            tackleContext = "PUNT";
        } else if (kind < 96) {
            out += strFormat("  <kret team=\"%s\" name=\"%s\" gain=\"%d\" score=\"%s\"></kret>\r\n", def.c_str(),
                             player(dice, defense).c_str(), 10 + dice.below(40), yn(dice, 2));
            tackleContext = "KO";
        } else if (kind < 99) {
            out +=
                strFormat("  <fga team=\"%s\" name=\"Kicker %d\" gain=\"%d\" score=\"%s\" result=\"%s\"></fga>\r\n",
                          off.c_str(), offense, 20 + dice.below(35), yn(dice, 80), dice.below(5) ? "GOOD" : "MISSED");
            tackleContext = "FGA";
        } else {
            out += strFormat("  <iret team=\"%s\" name=\"%s\" gain=\"%d\" score=\"%s\"></iret>\r\n", def.c_str(),
                             player(dice, defense).c_str(), dice.below(40), yn(dice, 10));
            tackleContext = "INT";
        }
        ++plays;
        // About 3 plays in 100 add a continuation line for the offense.
        if (dice.chance(3))
            out += strFormat("  <cont team=\"%s\" name=\"%s\" gain=\"%d\" first=\"N\" score=\"N\"></cont>\r\n",
                             off.c_str(), player(dice, offense).c_str(), dice.below(10));
        // One or two tacklers from the defense; both are marked as assists when there are two.
        const int tacklers = 1 + dice.below(2);
        for (int t = 0; t < tacklers; ++t)
            out += strFormat("  <tackle team=\"%s\" name=\"%s\" context=\"%s\" sack=\"%s\" tfl=\"%s\" ff=\"%s\" "
                             "assist=\"%s\"></tackle>\r\n",
                             def.c_str(), player(dice, defense).c_str(), tackleContext, yn(dice, 3), yn(dice, 8),
                             yn(dice, 2), tacklers > 1 ? "Y" : "N");
        // About 8 plays in 100 draw a defensive penalty coded OH or DPI, the two codes Season
        // gives the host.
        if (dice.chance(8))
            out += strFormat("  <penalty team=\"%s\" code=\"%s\" pentype=\"%s\" result=\"A\" special=\"N\" "
                             "yards=\"%d\" first=\"%s\"></penalty>\r\n",
                             def.c_str(), dice.below(2) ? "OH" : "DPI", dice.below(2) ? "Holding" : "Pass interference",
                             5 + 5 * dice.below(3), yn(dice, 40));
        out += "</play>\r\n";
    }
    out += "</dunmarsh>\r\n";
    return out;
}

// The generated data directory, made once and removed at exit.
struct Season {
    Season()
    {
        fs::create_directories(dbaDirectoryOf(dataDir));
        // A fixed seed makes every run write the same season, so figures compare across runs.
        SeededRandom dice(20140906);
        // All files come from one dice sequence in this order, so changing the order or any dice
        // call in playFile changes every later file.
        for (int game = 0; game < seasonGames; ++game) {
            const std::string text = playFile(game, dice, plays);
            const std::string path = pathJoin(dbaDirectoryOf(dataDir), strFormat("G%04d.xpl", game));
            writeFileAtomically(path, text);
            files.push_back(path);
            bytes += text.size();
        }
        std::string conference;
        // Every even-numbered team, 15 of the 30, goes into the conference file.
        for (int team = 0; team < seasonTeams; team += 2)
            conference += strFormat("%-8s Team %d\r\n", teamId(team).c_str(), team);
        writeFileAtomically(pathJoin(dataDir, "$conf$.fdr"), conference);
        // The host reads from dataDir and knows the two penalty codes the generated plays use.
        host = std::make_unique<PlainLoadDirHost>(dataDir);
        host->penaltyTypes.add("OH     OFFENSIVE HOLDING");
        host->penaltyTypes.add("DPI    DEFENSIVE PASS INTERFERENCE");
    }

    // Declared before dataDir, which reads its path during initialization; the constructor body
    // runs after both.
    TempDir dir{"playload-bench", TempDir::Move::Stay};
    std::string dataDir = dir.path();
    std::vector<std::string> files;
    size_t bytes = 0;
    // Plays counted by playFile while generating, each punt as two.
    int plays = 0;
    std::unique_ptr<PlainLoadDirHost> host;
};

Season& season()
{
    // Built on first call; main calls season() before the benchmarks, so generating the files is
    // not timed.
    static Season s;
    return s;
}

void BM_LoadDatabase(benchmark::State& state)
{
    Season& s = season();
    // One loader, loaded again each iteration; the counters below come from its last load.
    auto loader = std::make_unique<TformLoadDir>();
    loader->setHost(s.host.get());
    for (auto _ : state) {
        loader->LoadDatabase();
        benchmark::DoNotOptimize(loader->playList.count());
    }
    state.counters["plays"] = loader->playList.count();
    state.counters["tackles"] = loader->tackleList.count();
    state.counters["names"] = loader->nameList.count();
    // Throughput is taken against the play files' total size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);

// The same files read and parsed with only a counting begin handler bound.
void BM_BareParserPasses(benchmark::State& state)
{
    Season& s = season();
    TXmlEventParser parser;
    int64_t events = 0;
    // Only begin elements are counted; the other handlers stay unbound.
    parser.OnBeginElement = [&](TXmlEventParser&, std::string_view) { ++events; };
    for (auto _ : state) {
        for (const std::string& path : s.files) {
            const std::optional<std::string> text = readWholeFile(path);
            // A file that cannot be read is parsed as empty text.
            parser.setInputText(text ? std::string_view(*text) : std::string_view());
        }
        benchmark::DoNotOptimize(events);
    }
    // events gathers over every iteration, so it is divided by the iteration count, taken as at
    // least 1.
    state.counters["elements"] = static_cast<double>(events / std::max<int64_t>(state.iterations(), 1));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}
BENCHMARK(BM_BareParserPasses)->Unit(benchmark::kMillisecond);

// Heap bytes held by one loaded database.
size_t databaseBytes(Season& s)
{
    // A fresh loader, so the difference covers one load only.
    auto loader = std::make_unique<TformLoadDir>();
    loader->setHost(s.host.get());
    // mallinfo2's uordblks is the heap space held by allocated chunks.
    const size_t before = mallinfo2().uordblks;
    loader->LoadDatabase();
    const size_t after = mallinfo2().uordblks;
    // A heap that shrank during the load reports 0 instead of wrapping the unsigned difference.
    return after > before ? after - before : 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Unknown flags end the run with 1 before any files are made.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Generates the season before timing starts.
    Season& s = season();
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto load = reporter.ratio("BM_LoadDatabase", "BM_BareParserPasses");
    std::printf("\nseason: %zu play files, %d plays, %.1f MB\n", s.files.size(), s.plays, s.bytes / 1048576.0);
    // Printed only when the reporter gives a ratio for the two benchmarks.
    if (load)
        std::printf("load / bare parser passes: %.2fx (goal: at most 2x)\n", *load);
    // Measured after the benchmarks, on a load of its own.
    const size_t memory = databaseBytes(s);
    // Memory as a percentage of the play files' size: 30 MB held for 6 MB of files prints 500%.
    std::printf("database memory: %.1f MB for %.1f MB of play files (%.0f%%)\n", memory / 1048576.0,
                s.bytes / 1048576.0, 100.0 * static_cast<double>(memory) / static_cast<double>(s.bytes));
    return 0;
}
