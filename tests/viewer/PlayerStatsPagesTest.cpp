/*
 * Checks the offense, defense and special-teams pages built from a hand-filled game, row by row,
 * as fixed-width text. Each test fills StatLine records through game.player(team, uniform, name)
 * and sums them into the team totals with teamTotalsFromPlayers. It then builds a page from
 * game.view() and compares heading labels and list lines. The special-teams fixture also adds
 * field-goal attempts, which later tests clear by zeroing fgAttemptCount. Team 0 is the visitor
 * (the V names) and team 1 the home side (the H names).
 */
#include "viewer/pages/DefensePage.h"
#include "viewer/pages/OffensePage.h"
#include "viewer/pages/PageFormat.h"
#include "viewer/pages/SpecialTeamsPage.h"

#include "gamedata/PlayerLookup.h"
#include "tests/gamedata/PlayerSums.h"
#include "tests/viewer/HandBuiltGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// Shared fixture: each test gets a fresh hand-built game, and m is a reference into that game's
// model so tests can set the stored figures directly.
struct PlayerStatsPagesTest : ::testing::Test {
    HandBuiltGame game;
    GameModel& m = *game.model;
};

TEST_F(PlayerStatsPagesTest, OffenseListsInTheirSortOrdersWithTheTeamsTotals)
{
    StatLine& ruiz = game.player(0, "12", "N. Ruiz");
    ruiz.passComp = 19;
    ruiz.passAtt = 30;
    ruiz.passInt = 1;
    ruiz.passYds = 186;
    ruiz.passTd = 1;
    ruiz.passLong = 31;
    ruiz.rushAtt = 5;
    ruiz.rushYds = 12;
    // Ruiz rushes for 12 on 5 attempts, 12 / 5 = 2.4. He is listed ahead of Keel's 3 yards on 20
    // attempts, so the rushing order expected below follows yards, not attempts.
    ruiz.rushLong = 9;
    // Sacked once, nothing else: listed with zeros, the sack nowhere on the row.
    game.player(0, "14", "B. Lowe").passSacks = 1;
    // A loss without an attempt: listed, his average 0.0.
    game.player(0, "30", "D. Moss").rushYds = -4;
    StatLine& vance = game.player(0, "81", "T. Vance");
    vance.rcvNo = 6;
    vance.rcvYds = 40;
    vance.rcvLong = 15;
    StatLine& keel = game.player(0, "22", "S. Keel");
    keel.rushAtt = 20;
    keel.rushYds = 3; // 0.15 in single precision shows 0.2
    keel.rushTd = 1;
    keel.rushLong = 8;
    // Keel's 80 receiving yards on 6 catches give 13.3 and put him above Vance's 40 (6.7),
    // although both have 6 catches.
    keel.rcvNo = 6;
    keel.rcvYds = 80;
    keel.rcvTd = 1;
    keel.rcvLong = 31;
    // Lineman is registered but appears in none of the expected lists, so a player with only zero
    // offensive figures gets no row.
    game.player(0, "50", "C. Lineman"); // no offensive figures
    // Must run after every player figure is set, because the totals rows come from this sum.
    // Rushing, for example: 5 + 20 + 0 = 25 attempts and 12 + 3 - 4 = 11 yards, so 11 / 25 = 0.44
    // shows as 0.4.
    teamTotalsFromPlayers(m);

    const PageView page = offensePage(game.view());
    EXPECT_EQ(labelOf(page, "lblOffenseVteam").text, " Brackwater Tech ");
    EXPECT_EQ(labelOf(page, "lblOffenseHteam").text, " Linden Vale ");
    struct Section {
        const char* heading;
        const char* headingText;
        const char* list;
        std::vector<std::string> lines;
    };
    // The home team has no players, so each home list holds only an all-zero totals row.
    const Section sections[] = {
        {"lblOffenseVpassing",
         " Passing          C-A-I   Yds TD Long ",
         "lbOffenseVpassing",
         {"N. Ruiz         19-30-1  186  1   31", "B. Lowe          0-0 -0    0  0    0",
          "Team totals     19-30-1  186  1   31"}},
        {"lblOffenseVrushing",
         " Rushing         Att Yds TD Long Avg. ",
         "lbOffenseVrushing",
         {"N. Ruiz           5  12  0    9  2.4", "S. Keel          20   3  1    8  0.2",
          "D. Moss           0  -4  0    0  0.0", "Team totals      25  11  1    9  0.4"}},
        {"lblOffenseVrcv",
         " Receiving       No. Yds TD Long Avg. ",
         "lbOffenseVrcv",
         {"S. Keel           6  80  1   31 13.3", "T. Vance          6  40  0   15  6.7",
          "Team totals      12 120  1   31 10.0"}},
        {"lblOffenseHpassing",
         " Passing          C-A-I   Yds TD Long ",
         "lbOffenseHpassing",
         {"Team totals      0-0 -0    0  0    0"}},
        {"lblOffenseHrushing",
         " Rushing         Att Yds TD Long Avg. ",
         "lbOffenseHrushing",
         {"Team totals       0   0  0    0  0.0"}},
        {"lblOffenseHrcv",
         " Receiving       No. Yds TD Long Avg. ",
         "lbOffenseHrcv",
         {"Team totals       0   0  0    0  0.0"}},
    };
    // SCOPED_TRACE names the list in any failure message, since every section runs through the
    // same two checks.
    for (const Section& s : sections) {
        SCOPED_TRACE(s.list);
        EXPECT_EQ(labelOf(page, s.heading).text, s.headingText);
        EXPECT_EQ(linesOf(page, s.list), s.lines);
    }
}

TEST_F(PlayerStatsPagesTest, DefenseOfEachTeamMostTacklesFirst)
{
    StatLine& price = game.player(0, "21", "C. Price");
    price.tackSolo = 3;
    price.tackAst = 1;
    price.defInt = 1;
    price.irYds = 22;
    price.brup = 1;
    game.player(0, "90", "J. Okafor").qbh = 1;
    StatLine& stone = game.player(0, "44", "R. Stone");
    stone.tackSolo = 7;
    stone.tackAst = 4;
    stone.tflSolo = 1;
    // TFL counts assisted tackles as halves: 1 solo + 3 assists / 2 = 2.5. The -9 yards show as 9,
    // and the 1 solo + 1 assisted sack likewise show as 1.5/11.
    stone.tflAst = 3; // 1 + 3 / 2 = 2.5
    stone.tflYds = -9;
    stone.defFf = 1;
    stone.defFr = 1;
    stone.frYds = 12;
    stone.brup = 2;
    stone.sackSolo = 1;
    stone.sackAst = 1;
    stone.sackYds = -11;
    stone.qbh = 2;
    // Ruiz has only a passing figure and is missing from the expected defense list, while Okafor,
    // with one QB hurry, is listed.
    game.player(0, "12", "N. Ruiz").passAtt = 30; // no defensive figures
    game.player(1, "52", "L. Brooks").tackSolo = 6;
    teamTotalsFromPlayers(m);
    // Times sacked, on the passing lines.
    m.teamTotals[0].passSacks = 1;
    m.teamTotals[0].passSackYds = 6;
    StatLine& ht = m.teamTotals[1];
    ht.passSacks = 3;
    // The home team's 3 sacks for 17 are what the visitor's totals show as 3.0/17, not the 1.5 its
    // defenders added up.
    ht.passSackYds = 17;

    const PageView page = defensePage(game.view());
    const std::string heading = " ## Player          Solo  Ast  Tot  TFL/Yds  FF FR-Yd  Int   PBU Blk Sack/Yds QBH";
    EXPECT_EQ(labelOf(page, "lblDefenseVteam").text, " Brackwater Tech ");
    EXPECT_EQ(labelOf(page, "lblDefenseHteam").text, " Linden Vale ");
    EXPECT_EQ(labelOf(page, "lblDefenseVdefense").text, heading);
    EXPECT_EQ(labelOf(page, "lblDefenseHdefense").text, heading);
    // The totals' sacks are the other team's times sacked, as stored.
    EXPECT_EQ(linesOf(page, "lbDefenseVdefense"),
              (std::vector<std::string>{
                  "44 R. Stone           7    4   11  2.5/9     1  1-12  0-0     2   0  1.5/11    2",
                  "21 C. Price           3    1    4  0.0/0     0  0-0   1-22    1   0  0.0/0     0",
                  "90 J. Okafor          0    0    0  0.0/0     0  0-0   0-0     0   0  0.0/0     1",
                  "   Team totals       10    5   15  2.5/9     1  1-12  1-22    3   0  3.0/17    3",
              }));
    // No home defender has a sack; the totals still show the visitor's.
    EXPECT_EQ(linesOf(page, "lbDefenseHdefense"),
              (std::vector<std::string>{
                  "52 L. Brooks          6    0    6  0.0/0     0  0-0   0-0     0   0  0.0/0     0",
                  "   Team totals        6    0    6  0.0/0     0  0-0   0-0     0   0  1.0/6     0",
              }));
}

// Special-teams fixture: one visiting punter, returner and interceptor with figures, plus two
// kickers with none. The kickers are registered so the field-goal lines can name them. Three
// attempts are added after the totals are summed.
struct SpecialTeamsPageTest : PlayerStatsPagesTest {
    SpecialTeamsPageTest()
    {
        StatLine& hart = game.player(0, "39", "P. Hart");
        hart.puntNo = 2;
        hart.puntYds = 96;
        hart.puntLong = 50;
        // Hart's 96 yards on 2 punts average 48.0.
        hart.puntInside20 = 2;
        hart.puntPlus50 = 1;
        hart.puntFc = 1;
        StatLine& ito = game.player(0, "5", "K. Ito");
        ito.prNo = 2;
        ito.prYds = 14;
        ito.prLong = 10;
        ito.krNo = 3;
        // Ito's 61 kick-return yards on 3 returns average 20.3, and his 14 on 2 punt returns
        // average 7.0.
        ito.krYds = 61;
        ito.krLong = 30;
        StatLine& price = game.player(0, "21", "C. Price");
        price.irNo = 1;
        price.irYds = 22;
        price.irLong = 22;
        price.irTd = 1;
        game.player(0, "3", "O. Brandt");
        game.player(1, "8", "M. Diaz");
        // Brandt and Diaz carry no figures, and the lists expected below give them no rows.
        teamTotalsFromPlayers(m);

        // The arguments are team, uniform, quarter, minutes, seconds, distance and result letter.
        // This one is expected as "1st 07:05 35 yds - Good", and the padded uniform "3 " as O.
        // Brandt.
        game.addFieldGoal(0, "3 ", 1, 7, 5, 35, 'G');
        game.addFieldGoal(1, "8 ", 2, 3, 10, 41, 'M');
        // The second visiting attempt, and it is expected on the second line, so each team's field
        // goals stay in the order they were added.
        game.addFieldGoal(0, "3 ", 4, 0, 4, 47, 'B');
    }
};

TEST_F(SpecialTeamsPageTest, EachListWithItsTeamsTotalsAndTheFieldGoalsInOrder)
{
    // Normal mode; the arena-mode test below shows the captions and visibility that change.
    const PageView page = specialTeamsPage(game.view());
    EXPECT_EQ(labelOf(page, "lblSpecialVteam").text, " Brackwater Tech ");
    EXPECT_EQ(labelOf(page, "lblSpecialHteam").text, " Linden Vale ");
    struct Section {
        const char* heading;
        const char* headingText;
        const char* list;
        std::vector<std::string> lines;
    };
    const Section sections[] = {
        {"lblSpecialVpunting",
         " Punting         No. Yds Avg. Lg I20 50+ ",
         "lbSpecialVpunting",
         {"P. Hart           2  96 48.0 50   2   1", "Team totals       2  96 48.0 50   2   1"}},
        {"lblSpecialVpret",
         " Punt returns    No. Yds  Avg. TD Long ",
         "lbSpecialVpret",
         {"K. Ito            2  14   7.0  0   10", "Team totals       2  14   7.0  0   10"}},
        {"lblSpecialVkret",
         " Kick returns    No. Yds  Avg. TD Long ",
         "lbSpecialVkret",
         {"K. Ito            3  61  20.3  0   30", "Team totals       3  61  20.3  0   30"}},
        {"lblSpecialViret",
         " Interceptions   No. Yds  Avg. TD Long ",
         "lbSpecialViret",
         {"C. Price          1  22  22.0  1   22", "Team totals       1  22  22.0  1   22"}},
        {"lblSpecialHpret",
         " Punt returns    No. Yds  Avg. TD Long ",
         "lbSpecialHpret",
         {"Team totals       0   0   0.0  0    0"}},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.list);
        EXPECT_EQ(labelOf(page, s.heading).text, s.headingText);
        EXPECT_EQ(linesOf(page, s.list), s.lines);
    }
    EXPECT_EQ(linesOf(page, "lbSpecialVfga"), (std::vector<std::string>{
                                                  "O. Brandt       1st 07:05 35 yds - Good",
                                                  "O. Brandt       4th 00:04 47 yds - Blocked",
                                              }));
    EXPECT_EQ(linesOf(page, "lbSpecialHfga"), (std::vector<std::string>{"M. Diaz         2nd 03:10 41 yds - Missed"}));
    // The field-goal headings keep their caption.
    EXPECT_FALSE(hasLabel(page, "lblSpecialVfga"));
    EXPECT_FALSE(hasLabel(page, "lblSpecialHfga"));
    // Outside arena mode the punting heading and list are expected visible on both sides,
    // including the home side, which has no punter.
    for (const char* name : {"lblSpecialVpunting", "lbSpecialVpunting", "lblSpecialHpunting", "lbSpecialHpunting"})
        EXPECT_EQ(visibilityOf(page, name), std::optional<bool>(true)) << name;
}

TEST_F(SpecialTeamsPageTest, ArenaModeHidesThePuntingAndNamesMissedFieldGoalReturns)
{
    // Arena mode is read from the viewer state when the page is built, so it is set before
    // specialTeamsPage is called.
    game.viewer.arenaMode = true;
    const PageView page = specialTeamsPage(game.view());
    for (const char* name : {"lblSpecialVpunting", "lbSpecialVpunting", "lblSpecialHpunting", "lbSpecialHpunting"})
        EXPECT_EQ(visibilityOf(page, name), std::optional<bool>(false)) << name;
    // Filled all the same.
    EXPECT_EQ(linesOf(page, "lbSpecialVpunting").size(), 2u);
    EXPECT_EQ(labelOf(page, "lblSpecialVpret").text, " MFG returns     No. Yds  Avg. TD Long ");
    EXPECT_EQ(labelOf(page, "lblSpecialHpret").text, " MFG returns     No. Yds  Avg. TD Long ");
}

TEST_F(SpecialTeamsPageTest, AnAttemptsUnknownKickerAndQuarterShowBlanks)
{
    // Zeroing the count drops the fixture's three attempts, so only the two added below are
    // listed.
    m.fgAttemptCount = 0;
    // Uniform 77 has no player, quarter 9 has no name and 'X' has no word. The line is expected to
    // open with 20 blanks (the 16-character name column plus the 4-character quarter) and to end
    // in U/I.
    game.addFieldGoal(0, "77", 9, 12, 0, 20, 'X');
    game.addFieldGoal(1, "8 ", 1, 0, 0, 0, 'G');
    const PageView page = specialTeamsPage(game.view());
    EXPECT_EQ(linesOf(page, "lbSpecialVfga"), (std::vector<std::string>{std::string(20, ' ') + "12:00 20 yds - U/I"}));
    // The uniform claimed no slot of its team.
    EXPECT_EQ(lookupPlayer(0, "77", m), nullptr);
    // A zero clock and distance still print, as 00:00 and a right-aligned 0.
    EXPECT_EQ(linesOf(page, "lbSpecialHfga"), (std::vector<std::string>{"M. Diaz         1st 00:00  0 yds - Good"}));
}

TEST_F(SpecialTeamsPageTest, ATeamWithoutAttemptsHasAnEmptyList)
{
    // With no attempts, both lists are empty instead of holding a totals row.
    m.fgAttemptCount = 0;
    const PageView page = specialTeamsPage(game.view());
    EXPECT_EQ(linesOf(page, "lbSpecialVfga"), std::vector<std::string>{});
    EXPECT_EQ(linesOf(page, "lbSpecialHfga"), std::vector<std::string>{});
}

TEST_F(SpecialTeamsPageTest, AnAttemptCountBeyondTheCapacityReadsOnlyTheSlotsThere)
{
    m.fgAttemptCount = 0;
    // Fills every slot with a real attempt before the count is raised past the capacity.
    for (int i = 0; i < GameModel::fgAttemptCapacity; ++i)
        game.addFieldGoal(0, "3 ", 1, 0, 0, 30, 'G');
    // The count claims 500 attempts, but only fgAttemptCapacity lines are expected, so reading
    // stops at the end of the slots.
    m.fgAttemptCount = 500;
    EXPECT_EQ(linesOf(specialTeamsPage(game.view()), "lbSpecialVfga").size(),
              static_cast<size_t>(GameModel::fgAttemptCapacity));
}

TEST(FieldGoalResultWordTest, EachResultLetter)
{
    struct Case {
        char letter;
        const char* word;
    };
    // 'M' and 'V' both read Missed, and an unknown 'X' or a zero byte reads U/I.
    for (const Case& c :
         {Case{'G', "Good"}, Case{'B', "Blocked"}, Case{'R', "Returned"}, Case{'M', "Missed"}, Case{'4', "Good (4pt)"},
          Case{'1', "Rouge"}, Case{'V', "Missed"}, Case{'X', "U/I"}, Case{'\0', "U/I"}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(std::string(fieldGoalResultWord(c.letter)), c.word);
    }
}

} // namespace
