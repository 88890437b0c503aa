/*
 * Tests the lookup helpers over a loaded database: game and team indexes by id, the texts and
 * records they lead to, the opponent in a game, name interning, play type labels, sorting by gain
 * and conference membership. Most lookups answer 0, an empty text or null rather than failing, so
 * a not-found id reads as the first record. The tests pin that down alongside the eight-character
 * cut that ids get when stored.
 */
#include "tests/playdb/PlayDbFixture.h"

#include <cstdint>
#include <limits>
#include <set>

namespace {

// loadSeason's three venues give five teams, and G1 appears twice, so lookups by G1 must give the
// first.
class LookupsTest : public PlayDbTest {
protected:
    // Three games: G1 T1 at T2, G2 T3 at T1, and a second file of G1 (T4 at T5).
    void loadSeason()
    {
        writePlayFile("a.xpl", "<venue gameid=\"G1\" visid=\"T1\" homeid=\"T2\" visname=\"Tigers\" homename=\"Hawks\">"
                               "<venue gameid=\"G2\" visid=\"T3\" homeid=\"T1\" visname=\"Rams\" homename=\"Tigers\">"
                               "<venue gameid=\"G1\" visid=\"T4\" homeid=\"T5\" visname=\"Owls\" homename=\"Bears\">");
        loader.LoadDatabase();
    }
};

// Not found gives 0, the same as G1; the lookup is case-sensitive, and a trailing space makes a
// different id.
TEST_F(LookupsTest, GameIndexFindsTheFirstGameWithTheId)
{
    loadSeason();
    EXPECT_EQ(gameIndex(loader, "G1"), 0);
    EXPECT_EQ(gameIndex(loader, "G2"), 1);
    EXPECT_EQ(gameIndex(loader, "G3"), 0);
    EXPECT_EQ(gameIndex(loader, "g2"), 0);
    EXPECT_EQ(gameIndex(loader, "G2 "), 0);
    EXPECT_EQ(gameIndex(loader, ""), 0);
}

// Ids are stored cut to eight characters, so SEASON2014-07 becomes SEASON20 and any query with the
// same first eight characters finds it. "ABCDEFG  HIJ" cuts to ABCDEFG and a space, stored and
// found as ABCDEFG.
TEST_F(LookupsTest, LongIdsAreCutAsTheirFieldsCutThem)
{
    writePlayFile("a.xpl", "<venue gameid=\"G1\" visid=\"T1\" homeid=\"T2\">"
                           "<venue gameid=\"SEASON2014-07\" visid=\"CONFERENCE-A\" homeid=\"ABCDEFG  HIJ\">");
    loader.LoadDatabase();
    EXPECT_EQ(gameIndex(loader, "SEASON2014-07"), 1);
    EXPECT_EQ(gameIndex(loader, "SEASON20"), 1);
    EXPECT_EQ(gameIndex(loader, "SEASON2014-99"), 1);
    EXPECT_EQ(teamIndex(loader, "CONFERENCE-A"), 2);
    EXPECT_EQ(teamIndex(loader, "CONFEREN"), 2);
    EXPECT_EQ(teamIndex(loader, "ABCDEFG  HIJ"), 3);
    EXPECT_EQ(teamIdAt(loader, 3), "ABCDEFG");
    const TeamRecord* opponent = opponentOf(loader, gameAt(loader, 1), "CONFERENCE-A");
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->id, "ABCDEFG");
}

// Indexes follow first appearance: T1 0, T2 1, T3 2, T4 3, T5 4, the repeat of T1 in G2 adding
// nothing. An index outside 0..4 gives empty texts and null records.
TEST_F(LookupsTest, TeamIndexAndItsTexts)
{
    loadSeason();
    EXPECT_EQ(teamIndex(loader, "T1"), 0);
    EXPECT_EQ(teamIndex(loader, "T3"), 2);
    EXPECT_EQ(teamIndex(loader, "T5"), 4);
    // Not found gives 0, which names the first team.
    EXPECT_EQ(teamIndex(loader, "T9"), 0);
    EXPECT_EQ(teamNameAt(loader, teamIndex(loader, "T9")), "Tigers");
    EXPECT_EQ(teamIdAt(loader, 2), "T3");
    EXPECT_EQ(teamNameAt(loader, 2), "Rams");
    EXPECT_EQ(teamIdAt(loader, 5), "");
    EXPECT_EQ(teamNameAt(loader, -1), "");
    ASSERT_NE(teamAt(loader, 4), nullptr);
    EXPECT_EQ(teamAt(loader, 4)->name, "Bears");
    EXPECT_EQ(teamAt(loader, 5), nullptr);
    EXPECT_EQ(teamAt(loader, -1), nullptr);
    EXPECT_EQ(gameAt(loader, 3), nullptr);
    EXPECT_EQ(gameAt(loader, -1), nullptr);
}

// On an empty database every lookup gives 0, empty or null; opponentOf gives null even for a game
// whose teams are not in teamList.
TEST_F(LookupsTest, EmptyDatabaseAnswersWithEmptyTexts)
{
    EXPECT_EQ(teamIndex(loader, "T1"), 0);
    EXPECT_EQ(teamNameAt(loader, 0), "");
    EXPECT_EQ(teamIdAt(loader, 0), "");
    EXPECT_EQ(nameAt(loader, 0), "");
    EXPECT_EQ(gameAt(loader, 0), nullptr);
    EXPECT_EQ(opponentOf(loader, nullptr, "T1"), nullptr);
    GameRecord game;
    game.visitorId = "T1";
    game.homeId = "T2";
    EXPECT_EQ(opponentOf(loader, &game, "T1"), nullptr);
}

// G2 is T3 at T1, so each team's opponent is the other.
TEST_F(LookupsTest, OpponentOfIsTheOtherTeamOfTheGame)
{
    loadSeason();
    const GameRecord* g2 = gameAt(loader, 1);
    ASSERT_NE(g2, nullptr);
    ASSERT_NE(opponentOf(loader, g2, "T3"), nullptr);
    EXPECT_EQ(opponentOf(loader, g2, "T3")->id, "T1");
    EXPECT_EQ(opponentOf(loader, g2, "T1")->id, "T3");
    // An id of neither team gives the visitor.
    EXPECT_EQ(opponentOf(loader, g2, "T5")->id, "T3");
    EXPECT_EQ(opponentOf(loader, g2, "")->id, "T3");
    EXPECT_EQ(opponentOf(loader, gameAt(loader, 7), "T3"), nullptr);
}

// After a load nameList holds only the empty name at 0. nameIndex appends unknown names
// case-sensitively and returns the existing position for a repeat. nameAt outside the list, even
// at the int32 minimum, is empty.
TEST_F(LookupsTest, NameIndexInternsOnce)
{
    loadSeason();
    ASSERT_EQ(loader.nameList.count(), 1);
    EXPECT_EQ(nameIndex(loader, ""), 0);
    EXPECT_EQ(nameIndex(loader, "Smith"), 1);
    EXPECT_EQ(nameIndex(loader, "Jones"), 2);
    EXPECT_EQ(nameIndex(loader, "Smith"), 1);
    EXPECT_EQ(nameIndex(loader, "smith"), 3);
    EXPECT_EQ(loader.nameList.count(), 4);
    EXPECT_EQ(nameAt(loader, 2), "Jones");
    EXPECT_EQ(nameAt(loader, 4), "");
    EXPECT_EQ(nameAt(loader, -1), "");
    EXPECT_EQ(nameAt(loader, std::numeric_limits<int32_t>::min()), "");
}

// 3000 names interned in order get positions 1 to 3000 and are each found again in reverse order
// without adding entries.
TEST_F(LookupsTest, ManyNamesAreEachFoundAgain)
{
    loadSeason();
    for (int i = 1; i <= 3000; ++i)
        ASSERT_EQ(nameIndex(loader, "Player " + std::to_string(i)), i);
    for (int i = 3000; i >= 1; --i)
        ASSERT_EQ(nameIndex(loader, "Player " + std::to_string(i)), i);
    EXPECT_EQ(loader.nameList.count(), 3001);
    EXPECT_EQ(nameAt(loader, 1234), "Player 1234");
}

// Only the listed type values have labels; penalty and any other value, including 0, 3, negatives
// and 1024, give "-". arenaRules on the host changes the punt return label and leaves kick return
// alone.
TEST_F(LookupsTest, PlayTypeLabels)
{
    const std::pair<int32_t, const char*> labels[] = {
        {PlayType::rush, "Rush"},
        {PlayType::pass, "Pass"},
        {PlayType::puntReturn, "PR"},
        {PlayType::kickReturn, "KR"},
        {PlayType::interceptionReturn, "INT"},
        {PlayType::fumbleReturn, "FR"},
        {PlayType::fieldGoal, "FG"},
        {PlayType::punt, "Punt"},
        {PlayType::penalty, "-"},
        {PlayType::fieldGoalReturn, "FGR"},
        {0, "-"},
        {3, "-"},
        {-1, "-"},
        {1024, "-"},
    };
    for (const auto& [type, label] : labels)
        EXPECT_STREQ(playTypeLabel(loader, type), label) << type;
    host.arenaRules = true;
    EXPECT_STREQ(playTypeLabel(loader, PlayType::puntReturn), "MFG");
    EXPECT_STREQ(playTypeLabel(loader, PlayType::kickReturn), "KR");
}

// Sorts playList by gain, highest first; the int32 extremes sit at both ends, so the order must
// hold across the full range. Each record keeps its index from load order, so after sorting the
// maximum is the pass loaded at 2 and the minimum the rush loaded at 1.
TEST_F(LookupsTest, SortPlaysByGainComparesGains)
{
    const int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    loadElements("<play><rush gain=\"5\"><rush gain=\"-2147483648\"><pass gain=\"2147483647\"><rush gain=\"12\">"
                 "<rush gain=\"-7\"><punt gain=\"0\"><rush gain=\"12\"><pass gain=\"-2147483647\">");
    sortPlaysByGain(loader);
    const std::vector<int32_t> expected = {max, 12, 12, 5, 0, -7, min + 1, min};
    ASSERT_EQ(loader.playList.count(), static_cast<int>(expected.size()));
    std::set<int32_t> indexes;
    for (int i = 0; i < loader.playList.count(); ++i) {
        EXPECT_EQ(play(i).gain, expected[static_cast<size_t>(i)]) << i;
        indexes.insert(play(i).index);
    }
    // Every record keeps its load position.
    EXPECT_EQ(indexes, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(play(0).index, 2);
    EXPECT_EQ(play(0).type, PlayType::pass);
    EXPECT_EQ(play(7).index, 1);
}

// The id, padded to eight characters, must equal a line's first eight: ABC matches ABC plus five
// spaces and LONGTEAMID is cut to LONGTEAM. A line shorter than eight (XY) or with a tab inside
// the eight (QRS) never matches.
TEST_F(LookupsTest, IsConferenceTeamComparesEightCharacters)
{
    writePlayFile("a.xpl", "<venue gameid=\"G1\" visid=\"T1\" homeid=\"T2\">");
    writeDataFile("$conf$.fdr", "ABC     Abbey College\nXY\nLONGTEAMrest of line\nQRS\t    Tab\n");
    loader.LoadDatabase();
    EXPECT_TRUE(isConferenceTeam(loader, "ABC"));
    EXPECT_FALSE(isConferenceTeam(loader, "AB"));
    EXPECT_FALSE(isConferenceTeam(loader, "abc"));
    EXPECT_FALSE(isConferenceTeam(loader, "XY"));
    EXPECT_TRUE(isConferenceTeam(loader, "LONGTEAM"));
    EXPECT_TRUE(isConferenceTeam(loader, "LONGTEAMID"));
    EXPECT_FALSE(isConferenceTeam(loader, "QRS"));
    EXPECT_FALSE(isConferenceTeam(loader, ""));
}

// ClearDatabase removes even the empty name, so the first name interned afterwards gets 0.
TEST_F(LookupsTest, ClearDatabaseEmptiesEveryList)
{
    writePlayFile("a.xpl", "<venue gameid=\"G1\" visid=\"T1\" homeid=\"T2\"><play><rush name=\"A\">"
                           "<penalty code=\"X\"><tackle name=\"B\">");
    writeDataFile("$conf$.fdr", "T1       Tigers\n");
    loader.LoadDatabase();
    loader.ClearDatabase();
    EXPECT_EQ(loader.gameList.count(), 0);
    EXPECT_EQ(loader.teamList.count(), 0);
    EXPECT_EQ(loader.conferenceList.count(), 0);
    EXPECT_EQ(loader.playList.count(), 0);
    EXPECT_EQ(loader.nameList.count(), 0);
    EXPECT_EQ(loader.penaltyList.count(), 0);
    EXPECT_EQ(loader.tackleList.count(), 0);
    EXPECT_EQ(nameAt(loader, 0), "");
    EXPECT_EQ(teamIndex(loader, "T1"), 0);
    EXPECT_FALSE(isConferenceTeam(loader, "T1"));
    // Interning after a clear starts from position 0 again.
    EXPECT_EQ(nameIndex(loader, "A"), 0);
}

// Records added to teamList directly are found by teamIndex without reloading; after free the list
// is empty and the lookup falls back to 0.
TEST_F(LookupsTest, RecordsAddedDirectlyAreFound)
{
    loadSeason();
    TeamRecord team;
    team.index = loader.teamList.count();
    team.id = "T9";
    team.name = "Added";
    loader.teamList.add(team);
    EXPECT_EQ(teamIndex(loader, "T9"), 5);
    loader.teamList.free();
    EXPECT_EQ(teamIndex(loader, "T9"), 0);
    team.index = 0;
    loader.teamList.add(team);
    EXPECT_EQ(teamIndex(loader, "T9"), 0);
    EXPECT_EQ(teamNameAt(loader, teamIndex(loader, "T9")), "Added");
}

// The global formLoadDir starts with empty lists, no current game and a zero context.
TEST_F(LookupsTest, GlobalLoaderStartsEmpty)
{
    EXPECT_EQ(formLoadDir.gameList.count(), 0);
    EXPECT_EQ(formLoadDir.currentGameId, "");
    EXPECT_EQ(formLoadDir.playContext.quarter, 0);
}

} // namespace
