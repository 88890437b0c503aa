/*
 * Tests the team statistics page, which sets visitor and home figures side by side in an offense
 * list and an "other" list. The figures come from team totals and summaries for the game, from one
 * quarter's qtrLines and qtrSummary for a quarter, and from quarters summed by sumHalfStats for a
 * half. The fixture's page() sets the viewer's period and arena flag before each build, and
 * summaryCount decides whether periods are offered at all. Separate tests cover the row formatter
 * teamStatRow, the period names, and the count helpers. The last test reads a game through
 * TformLoadGame and checks overtime.
 */
#include "viewer/pages/TeamStatsPage.h"

#include "gamedata/DisplayText.h"
#include "gamedata/GameReader.h"
#include "tests/viewer/HandBuiltGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// The game's totals of both teams and their first two quarters.
struct TeamStatsPageTest : ::testing::Test {
    TeamStatsPageTest()
    {
        GameModel& m = *game.model;
        m.periodsPlayed = 4;
        // summaryCount stands for the quarter summaries present; with 4 the period buttons show
        // and the viewer's period is honoured.
        game.summaryCount = 4;

        TeamSummary& vt = m.teamSummary[0];
        vt.firstDowns = 26;
        vt.firstDownsRush = 13;
        vt.firstDownsPass = 13;
        vt.penalties = 5;
        vt.penaltyYds = 30;
        vt.thirdConv = 9;
        vt.thirdAtt = 16;
        vt.fourthConv = 1;
        vt.fourthAtt = 2;
        vt.fumbles = 1;
        vt.fumblesLost = 1;
        // The page shows these 2014 seconds as "33:34".
        vt.possessionSeconds = 33 * 60 + 34;
        TeamSummary& ht = m.teamSummary[1];
        ht.firstDowns = 18;
        ht.firstDownsRush = 6;
        ht.firstDownsPass = 10;
        ht.firstDownsPenalty = 2;
        ht.penalties = 7;
        ht.penaltyYds = 55;
        ht.thirdConv = 4;
        ht.thirdAtt = 13;
        ht.fourthAtt = 1;
        ht.fumbles = 2;
        ht.possessionSeconds = 26 * 60 + 26;

        StatLine& v = m.teamTotals[0];
        v.rushAtt = 46;
        v.rushYds = 273;
        // Rush losses are kept negative; the page shows them as 8 and adds them back for the gross
        // gain: 273 + 8 = 281.
        v.rushLoss = -8;
        v.passComp = 19;
        v.passAtt = 30;
        v.passInt = 1;
        // Total offense is rushing plus passing: 273 + 186 = 459. Averages round to one place, so
        // 186 / 19 = 9.79 shows 9.8.
        v.passYds = 186;
        // Sacks taken appear on the other side's SACKS BY row: these give the home side 1-6.
        v.passSacks = 1;
        v.passSackYds = 6;
        // In arena mode these punt-return figures show under the MFG RETURNS label.
        v.prNo = 2;
        v.prYds = 14;
        v.krNo = 3;
        v.krYds = 61;
        v.irNo = 1;
        v.irYds = 22;
        v.frNo = 1;
        // A fumble return with its yards left zero shows 1-0.
        v.puntNo = 2;
        // Punt average 96 / 2 = 48.0; the net takes off the other side's punt-return yards: (96 -
        // 5) / 2 = 45.5.
        v.puntYds = 96;
        v.puntTb = 1;
        v.puntInside20 = 2;
        v.puntPlus50 = 1;
        v.puntFc = 1;
        v.koNo = 6;
        // Kickoff average 371 / 6 = 61.8; the net takes off the home kick-return yards: (371 - 98)
        // / 6 = 45.5.
        v.koYds = 371;
        v.koTb = 1;
        v.fgMade = 1;
        v.fgAtt = 2;
        v.patKickMade = 3;
        v.patKickAtt = 4;
        StatLine& h = m.teamTotals[1];
        // The home side throws no passes, so its pass averages read 0.0 rather than dividing by
        // zero.
        h.rushAtt = 29;
        h.rushYds = 98;
        // Gross gain 98 + 21 = 119; 98 / 29 = 3.38 shows as 3.4.
        h.rushLoss = -21;
        h.passInt = 1;
        h.passSacks = 2;
        h.passSackYds = 14;
        h.prNo = 1;
        h.prYds = 5;
        h.krNo = 5;
        h.krYds = 98;
        h.irNo = 1;
        h.puntNo = 5;
        // Average 201 / 5 = 40.2 and net (201 - 14) / 5 = 37.4.
        h.puntYds = 201;
        h.puntInside20 = 1;
        h.puntFc = 2;
        h.koNo = 3;
        h.koYds = 180;
        h.patKickMade = 1;
        h.patKickAtt = 1;

        // Red zone shows scores-attempts ("4-5"), and every period shows the game's figure.
        m.redZone[0].att = 5;
        m.redZone[0].scores = 4;
        m.redZone[1].att = 3;
        m.redZone[1].scores = 1;

        // The first half, and nothing at all in the second.
        m.qtrLines[1][0].rushAtt = 10;
        // qtrLines and qtrSummary are indexed [quarter][side], with quarter 1 at index 1.
        m.qtrLines[1][0].rushYds = 45;
        m.qtrLines[1][0].rushLong = 30;
        m.qtrLines[1][0].passAtt = 4;
        m.qtrLines[1][0].passComp = 3;
        m.qtrLines[1][0].passYds = 33;
        m.qtrLines[2][0].rushAtt = 12;
        m.qtrLines[2][0].rushYds = 30;
        m.qtrLines[2][0].rushLong = 45;
        m.qtrLines[2][0].passAtt = 6;
        m.qtrLines[2][0].passComp = 2;
        m.qtrLines[2][0].passYds = 17;
        m.qtrLines[2][1].rushAtt = 7;
        m.qtrLines[2][1].rushYds = 21;
        m.qtrSummary[1][0].firstDowns = 3;
        m.qtrSummary[2][0].firstDowns = 4;
        // The first half sums these to 9:40 + 8:01 = 17:41.
        m.qtrSummary[1][0].possessionSeconds = 9 * 60 + 40;
        m.qtrSummary[2][0].possessionSeconds = 8 * 60 + 1;
    }

    // Period 0 is the game, 1 to 4 the quarters, 5 overtime, and -1 and -2 the halves.
    PageView page(int period, bool arena = false)
    {
        game.viewer.teamPeriod = period;
        game.viewer.arenaMode = arena;
        return teamStatsPage(game.view());
    }

    HandBuiltGame game;
};

TEST(TeamStatRowTest, LabelDottedToTwentyThenTheValuesInEight)
{
    struct Case {
        const char* name;
        const char* label;
        const char* visitor;
        const char* home;
        const char* row;
    };
    // A label is cut or dot-filled to 20 characters. Each value then takes a blank and is
    // right-aligned in 8, and a wider value is kept whole, pushing the home column right as in the
    // last case.
    const Case cases[] = {
        {"short label", "FIRST DOWNS", "26", "18", "FIRST DOWNS.........       26       18"},
        {"label of twenty: no dots", "FUMBLE RETURNS-YARDS", "1-0", "0-0", "FUMBLE RETURNS-YARDS      1-0      0-0"},
        {"another of twenty", " Avg. per completion", "9.8", "0.0", " Avg. per completion      9.8      0.0"},
        {"longer label cut", "A LABEL LONGER THAN TWENTY", "1", "2", "A LABEL LONGER THAN         1        2"},
        {"value wider than its column", "PASSING YARDS", "123456789", "0", "PASSING YARDS....... 123456789        0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // teamStatRow takes the label, then the visitor's value, then the home value.
        EXPECT_EQ(teamStatRow(c.label, c.visitor, c.home), c.row);
    }
}

TEST_F(TeamStatsPageTest, GameTotalsOfBothTeams)
{
    const PageView p = page(0);
    EXPECT_EQ(labelOf(p, "lblTeamQuarter").text, "GAME TOTALS");
    // The headings name each side by its id, visitor first.
    EXPECT_EQ(labelOf(p, "lblTeamOffense").text, " Offense statistics        BRK      LVU ");
    EXPECT_EQ(labelOf(p, "lblTeamOther").text, " Other statistics          BRK      LVU ");
    // One row a line, as the list shows them.
    // clang-format off
    EXPECT_EQ(linesOf(p, "lbTeamOffense"), (std::vector<std::string>{
                                               "FIRST DOWNS.........       26       18",
                                               " Rushing............       13        6",
                                               " Passing............       13       10",
                                               " Penalty............        0        2",
                                               "RUSHING ATT-YARDS...   46-273    29-98",
                                               " Avg. per rush......      5.9      3.4",
                                               " Yds Gained Rushing.      281      119",
                                               " Yds Lost Rushing...        8       21",
                                               "PASSING YARDS.......      186        0",
                                               " Comp-Att-Int.......  19-30-1    0-0-1",
                                               " Avg. per pass......      6.2      0.0",
                                               " Avg. per completion      9.8      0.0",
                                               "TOTAL OFFENSE YARDS.      459       98",
                                               " Avg. gain per play.      6.0      3.4",
                                               "FUMBLES NO-LOST.....      1-1      2-0",
                                               "3rd-Down Conversions     9-16     4-13",
                                               "4th-Down Conversions      1-2      0-1",
                                               "Possession Time.....    33:34    26:26",
                                               "Red-Zone............      4-5      1-3",
                                           }));
    // Interception and fumble-return rows use the side's own returns and penalties its summary.
    // SACKS BY uses the other side's sacks taken: the home 2-14 fills the visitors' column.
    EXPECT_EQ(linesOf(p, "lbTeamOther"), (std::vector<std::string>{
                                             "PUNT RETURNS-YARDS..     2-14      1-5",
                                             "KICK RETURNS-YARDS..     3-61     5-98",
                                             "INTERCEPTIONS-YARDS.     1-22      1-0",
                                             "FUMBLE RETURNS-YARDS      1-0      0-0",
                                             "PENALTIES-YARDS.....     5-30     7-55",
                                             "PUNTS-YARDS.........     2-96    5-201",
                                             " Avg. per punt......     48.0     40.2",
                                             " Net per punt.......     45.5     37.4",
                                             " Touchbacks.........        1        0",
                                             " Inside 20..........        2        1",
                                             " 50+ yards..........        1        0",
                                             " Fair catches.......        1        2",
                                             "KICKOFFS-YARDS......    6-371    3-180",
                                             " Avg. per kickoff...     61.8     60.0",
                                             " Net per kickoff....     45.5     39.7",
                                             " Touchbacks.........        1        0",
                                             "FIELD GOALS.........      1-2      0-0",
                                             "PAT KICKS...........      3-4      1-1",
                                             "SACKS BY-YARDS......     2-14      1-6",
                                         }));
    // clang-format on
}

TEST_F(TeamStatsPageTest, NetPuntingLessTheTouchbacksWhenTheRuleSaysSo)
{
    // netpunttb makes both nets also take tbspot yards off per touchback. The home side has no
    // touchbacks, so its nets do not change.
    game.model->gameRules.netpunttb = 1;
    game.model->gameRules.tbspot = 20;
    const std::vector<std::string> other = linesOf(page(0), "lbTeamOther");
    // Rows 7 and 14 are counted within the 19 the size check confirms.
    ASSERT_EQ(other.size(), 19u);
    // (96 - 5 - 1 * 20) / 2 and (371 - 98 - 1 * 20) / 6.
    EXPECT_EQ(other[7], " Net per punt.......     35.5     37.4");
    EXPECT_EQ(other[14], " Net per kickoff....     42.2     39.7");
}

TEST_F(TeamStatsPageTest, SacksAreAddedToThePlaysWhenTheyDoNotCountAsRushes)
{
    // Only the play count changes; total offense stays 459 and 98.
    game.model->defaultRules.sackrush = 'N';
    // 459 / (76 + 1) and 98 / (29 + 2).
    EXPECT_EQ(linesOf(page(0), "lbTeamOffense")[13], " Avg. gain per play.      6.0      3.2");
}

TEST_F(TeamStatsPageTest, ArenaRowsHaveNoPuntingAndMissedFieldGoalReturns)
{
    // Arena mode drops the punting rows and shows the punt-return figures as MFG returns, leaving
    // 12 rows.
    const std::vector<std::string> other = linesOf(page(0, true), "lbTeamOther");
    // One row a line, as the list shows them.
    // clang-format off
    EXPECT_EQ(other, (std::vector<std::string>{
                         "MFG RETURNS-YARDS...     2-14      1-5",
                         "KICK RETURNS-YARDS..     3-61     5-98",
                         "INTERCEPTIONS-YARDS.     1-22      1-0",
                         "FUMBLE RETURNS-YARDS      1-0      0-0",
                         "PENALTIES-YARDS.....     5-30     7-55",
                         "KICKOFFS-YARDS......    6-371    3-180",
                         " Avg. per kickoff...     61.8     60.0",
                         " Net per kickoff....     45.5     39.7",
                         " Touchbacks.........        1        0",
                         "FIELD GOALS.........      1-2      0-0",
                         "PAT KICKS...........      3-4      1-1",
                         "SACKS BY-YARDS......     2-14      1-6",
                     }));
    // clang-format on
}

// A quarter shows its own figures, a half the sums of its quarters (the
// averages worked out from the sums); the red zone is always the game's.
TEST_F(TeamStatsPageTest, AQuarterAndAHalf)
{
    struct Row {
        size_t index;
        const char* text;
    };
    struct Case {
        const char* name;
        int period;
        const char* label;
        std::vector<Row> rows;
    };
    // Quarter 2 gives 30 / 12 = 2.5 per rush and 17 / 6 = 2.83 per pass. The half sums quarters 1
    // and 2: 75 / 22 = 3.41 per rush, and (75 + 50) / (22 + 10) = 3.9 per play.
    const Case cases[] = {
        {"2nd quarter",
         2,
         "2nd quarter",
         {{0, "FIRST DOWNS.........        4        0"},
          {4, "RUSHING ATT-YARDS...    12-30     7-21"},
          {5, " Avg. per rush......      2.5      3.0"},
          {10, " Avg. per pass......      2.8      0.0"},
          {17, "Possession Time.....    08:01    00:00"},
          {18, "Red-Zone............      4-5      1-3"}}},
        {"1st half",
         -1,
         "1st Half",
         {{0, "FIRST DOWNS.........        7        0"},
          {4, "RUSHING ATT-YARDS...    22-75     7-21"},
          {5, " Avg. per rush......      3.4      3.0"},
          {9, " Comp-Att-Int.......   5-10-0    0-0-0"},
          {13, " Avg. gain per play.      3.9      3.0"},
          {17, "Possession Time.....    17:41    00:00"},
          {18, "Red-Zone............      4-5      1-3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageView p = page(c.period);
        EXPECT_EQ(labelOf(p, "lblTeamQuarter").text, c.label);
        const std::vector<std::string> offense = linesOf(p, "lbTeamOffense");
        // ASSERT ends this case before the rows are indexed in a shorter list.
        ASSERT_EQ(offense.size(), 19u);
        for (const Row& row : c.rows)
            EXPECT_EQ(offense[row.index], row.text);
    }
}

TEST_F(TeamStatsPageTest, APeriodWithoutPlaysAveragesZero)
{
    // The fixture fills nothing for quarters 3 and 5 or the second half, so every average and net
    // row must read 0.0 for both sides.
    for (int period : {-2, 3, 5}) {
        SCOPED_TRACE(period);
        const PageView p = page(period);
        for (const char* list : {"lbTeamOffense", "lbTeamOther"}) {
            for (const std::string& row : linesOf(p, list)) {
                if (row.find(" Avg.") == 0 || row.find(" Net") == 0) {
                    // The values start at column 20, after the dotted label.
                    EXPECT_EQ(row.substr(20), "      0.0      0.0") << row;
                }
            }
        }
    }
    EXPECT_EQ(labelOf(page(-2), "lblTeamQuarter").text, "2nd Half");
}

TEST_F(TeamStatsPageTest, PeriodButtonsForThePeriodsPlayed)
{
    const char* buttons[] = {"btnTeamTotals", "btnTeam1st", "btnTeam2nd", "btn1stHalf",
                             "btnTeam3rd",    "btnTeam4th", "btn2ndHalf", "btnTeamOt"};
    struct Case {
        const char* name;
        int periods;
        int summaries;
        std::vector<bool> visible; // in the order of buttons
    };
    // A quarter button needs that many periods played, and each half button appears with its
    // half's last quarter (2, then 4). Overtime needs 5. Without quarter summaries every button is
    // hidden, the totals one included.
    const Case cases[] = {
        {"one period", 1, 1, {true, true, false, false, false, false, false, false}},
        {"two periods", 2, 2, {true, true, true, true, false, false, false, false}},
        {"three periods", 3, 3, {true, true, true, true, true, false, false, false}},
        {"four periods", 4, 4, {true, true, true, true, true, true, true, false}},
        {"overtime", 5, 5, {true, true, true, true, true, true, true, true}},
        {"no quarter summaries", 4, 0, {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.model->periodsPlayed = c.periods;
        game.summaryCount = c.summaries;
        const PageView p = page(0);
        for (size_t i = 0; i < std::size(buttons); ++i)
            EXPECT_EQ(visibilityOf(p, buttons[i]), std::optional<bool>(c.visible[i])) << buttons[i];
    }
}

TEST_F(TeamStatsPageTest, WithoutQuarterSummariesTheGameTotalsWhateverThePeriod)
{
    game.summaryCount = 0;
    const PageView p = page(2);
    // Without summaries the page falls back to the game totals and returns a period of 0 for the
    // viewer to keep. With summaries it returns no value.
    EXPECT_EQ(p.teamPeriod, std::optional<int>(0));
    EXPECT_EQ(labelOf(p, "lblTeamQuarter").text, "GAME TOTALS");
    EXPECT_EQ(linesOf(p, "lbTeamOffense")[0], "FIRST DOWNS.........       26       18");
    // With them, the value leaves the period as the viewer has it.
    game.summaryCount = 4;
    EXPECT_EQ(page(2).teamPeriod, std::nullopt);
}

TEST_F(TeamStatsPageTest, APeriodOutsideTheArraysShowsTheGameTotals)
{
    // Periods past the arrays or below -2 fall back to the game totals.
    for (int period : {7, -3, 1000}) {
        SCOPED_TRACE(period);
        const PageView p = page(period);
        EXPECT_EQ(labelOf(p, "lblTeamQuarter").text, "GAME TOTALS");
        EXPECT_EQ(linesOf(p, "lbTeamOffense")[0], "FIRST DOWNS.........       26       18");
    }
}

TEST(TeamPeriodTextTest, EachPeriodsName)
{
    struct Case {
        int period;
        const char* text;
    };
    // Each of 0 to 5, -1 and -2 has a name; anything else, such as 6 or -3, reads GAME TOTALS.
    for (const Case& c : {Case{0, "GAME TOTALS"}, Case{1, "1st quarter"}, Case{2, "2nd quarter"},
                          Case{3, "3rd quarter"}, Case{4, "4th quarter"}, Case{5, "Overtime"}, Case{-1, "1st Half"},
                          Case{-2, "2nd Half"}, Case{6, "GAME TOTALS"}, Case{-3, "GAME TOTALS"}}) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(std::string(teamPeriodText(c.period)), c.text);
    }
}

TEST(TeamStatsCountsTest, PlaysYardsAndReturnsOfEitherLine)
{
    TeamLines lines;
    lines[0].rushAtt = 40;
    lines[0].passAtt = 30;
    lines[0].passSacks = 3;
    lines[0].rushYds = 150;
    lines[0].passYds = 220;
    lines[1].rushAtt = 1;
    lines[1].rushYds = -4;
    lines[1].krNo = 2;
    lines[1].krYds = 40;
    lines[1].prNo = 3;
    lines[1].prYds = 21;
    lines[1].frNo = 1;
    lines[1].frYds = 7;
    lines[1].irNo = 4;
    lines[1].irYds = 66;

    // The flag says sacks count as rushes: true gives 40 + 30 = 70, and false adds the 3 sacks for
    // 73.
    EXPECT_EQ(playsFromScrimmage(0, lines, true), 70);
    EXPECT_EQ(playsFromScrimmage(0, lines, false), 73);
    EXPECT_EQ(playsFromScrimmage(1, lines, false), 1);
    EXPECT_EQ(totalOffenseYards(0, lines), 370);
    // Negative rushing passes straight through: side 1 has -4 and no passing.
    EXPECT_EQ(totalOffenseYards(1, lines), -4);

    struct Case {
        const char* name;
        int kinds;
        int count;
        int yards;
    };
    // The RETURN_ flags pick which return kinds to add, and 15 takes all four: 2 + 3 + 1 + 4 = 10
    // returns for 40 + 21 + 7 + 66 = 134 yards. Side 0 has no returns, so it gives 0 for every
    // mask.
    const Case cases[] = {
        {"kick", RETURN_KICK, 2, 40},
        {"punt", RETURN_PUNT, 3, 21},
        {"fumble", RETURN_FUMBLE, 1, 7},
        {"interception", RETURN_INTERCEPTION, 4, 66},
        {"kick and interception", RETURN_KICK | RETURN_INTERCEPTION, 6, 106},
        {"every kind", 15, 10, 134},
        {"none", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(returnCount(1, lines, c.kinds), c.count);
        EXPECT_EQ(returnYards(1, lines, c.kinds), c.yards);
        EXPECT_EQ(returnCount(0, lines, c.kinds), 0);
    }
}

TEST(SumHalfStatsTest, CountsAreSummedTheRestStaysZero)
{
    auto model = std::make_unique<GameModel>();
    GameModel& m = *model;
    // What the file filed under quarter 0: neither summed nor touched.
    m.qtrLines[0][1].rushAtt = 99;
    m.qtrSummary[0][1].penalties = 99;
    for (int q : {3, 4}) {
        StatLine& line = m.qtrLines[static_cast<size_t>(q)][1];
        line.rushAtt = 10;
        line.rushLoss = -3;
        line.rushLong = static_cast<uint8_t>(q * 10);
        line.passSacks = 1;
        line.tflAst = 2;
        line.koOb = 1;
        line.patKickMade = 1;
        line.patRetfMade = 1;
        line.irTd = 1;
        line.fumbles = 1;
        line.fumblesLost = 1;
        line.scoreTd = 1;
        line.rouges = 1;
        TeamSummary& summary = m.qtrSummary[static_cast<size_t>(q)][1];
        summary.penalties = 2;
        summary.fumbles = 1;
        summary.possessionSeconds = 400;
    }
    m.qtrLines[1][1].rushAtt = 50; // the first half's, not summed

    // Keeps a copy to show that sumHalfStats leaves the model untouched.
    const GameModel before = m;
    // Starting at 3 sums quarters 3 and 4 only, so quarter 1's 50 and quarter 0's 99 stay out.
    const PeriodStats second = sumHalfStats(m, 3);
    EXPECT_TRUE(m == before);
    const StatLine& half = second.lines[1];
    EXPECT_EQ(half.rushAtt, 20);
    EXPECT_EQ(half.rushLoss, -6);
    EXPECT_EQ(half.passSacks, 2);
    EXPECT_EQ(half.tflAst, 4);
    EXPECT_EQ(half.koOb, 2);
    EXPECT_EQ(half.patKickMade, 2);
    EXPECT_EQ(half.patRetfMade, 2);
    EXPECT_EQ(half.irTd, 2);
    // Longest rush, the StatLine fumble counts, touchdowns and rouges are not summed and stay
    // zero, while the summary's fumbles are summed.
    EXPECT_EQ(half.rushLong, 0);
    EXPECT_EQ(half.fumbles, 0);
    EXPECT_EQ(half.fumblesLost, 0);
    EXPECT_EQ(half.scoreTd, 0);
    EXPECT_EQ(half.rouges, 0);
    const TeamSummary& summary = second.summary[1];
    EXPECT_EQ(summary.penalties, 4);
    EXPECT_EQ(summary.fumbles, 2);
    EXPECT_EQ(summary.possessionSeconds, 800);
    EXPECT_EQ(second.lines[0].rushAtt, 0);
    EXPECT_EQ(m.qtrLines[0][1].rushAtt, 99);
    EXPECT_EQ(m.qtrSummary[0][1].penalties, 99);

    // A byte-wide count stops at 255; a first period that would reach past
    // the arrays sums the last two quarters there.
    m.qtrLines[4][1].tflAst = 250;
    m.qtrLines[5][1].tflAst = 250;
    // Quarters 4 and 5 give 250 + 250, held at 255, both when the half starts at 4 and when it
    // starts at 9.
    EXPECT_EQ(sumHalfStats(m, 4).lines[1].tflAst, 255);
    EXPECT_EQ(sumHalfStats(m, 9).lines[1].tflAst, 255);
}

// A game read from a file that writes each overtime as a qtr of its own.
TEST(TeamStatsPageOvertimeTest, TheOvertimeShowsEveryOvertimeQuarterAddedUp)
{
    const auto model = std::make_unique<GameModel>();
    const auto reader = std::make_unique<TformLoadGame>(*model);
    // The visitors' line score has seven periods, so qtr numbers 5, 6 and 7 are all overtime.
    ASSERT_TRUE(reader->ParseGameText(R"(<fbgame>
<team vh="V" id="BRK"><linescore line="7,0,0,7,3,0,6"/></team>
<team vh="H" id="LVU"><linescore line="0,7,7,0,3,0,0"/></team>
<plays><qtr number="4"><qtrsummary vh="V"><rush att="9" yds="40"/></qtrsummary></qtr>
<qtr number="5"><qtrsummary vh="V"><firstdowns no="1"/><rush att="3" yds="10"/><misc top="3:05"/></qtrsummary>
<qtrsummary vh="H"><rush att="2" yds="4"/><penalties no="1" yds="5"/></qtrsummary></qtr>
<qtr number="6"><qtrsummary vh="V"><firstdowns no="2"/><rush att="4" yds="15"/><misc top="2:00"/></qtrsummary>
<qtrsummary vh="H"><rush att="5" yds="11"/><penalties no="2" yds="20"/></qtrsummary></qtr>
<qtr number="7"><qtrsummary vh="V"><rush att="1" yds="3"/><misc top="1:10"/></qtrsummary></qtr></plays>
</fbgame>)"));
    ViewerState viewer;
    viewer.teamPeriod = 5;
    // Period 5 sums qtrs 5 to 7. First downs are 1 + 2 = 3, rushes 3 + 4 + 1 = 8 for 10 + 15 + 3 =
    // 28 yards, and possession is 3:05 + 2:00 + 1:10 = 6:15. Home penalties are 1 + 2 = 3 for 25
    // yards.
    const PageView p = teamStatsPage(gameViewOf(*reader, viewer));
    EXPECT_EQ(labelOf(p, "lblTeamQuarter").text, "Overtime");
    EXPECT_EQ(visibilityOf(p, "btnTeamOt"), std::optional<bool>(true));
    const std::vector<std::string> offense = linesOf(p, "lbTeamOffense");
    ASSERT_EQ(offense.size(), 19u);
    EXPECT_EQ(offense[0], "FIRST DOWNS.........        3        0");
    EXPECT_EQ(offense[4], "RUSHING ATT-YARDS...     8-28     7-15");
    EXPECT_EQ(offense[17], "Possession Time.....    06:15    00:00");
    EXPECT_EQ(linesOf(p, "lbTeamOther")[4], "PENALTIES-YARDS.....      0-0     3-25");
    // Quarter 4 still shows only its own figures, and the home side filed none for it.
    viewer.teamPeriod = 4;
    EXPECT_EQ(linesOf(teamStatsPage(gameViewOf(*reader, viewer)), "lbTeamOffense")[4],
              "RUSHING ATT-YARDS...     9-40      0-0");
}

} // namespace
