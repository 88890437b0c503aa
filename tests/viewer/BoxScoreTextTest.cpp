/*
 * Tests the text box score: the whole page saved by saveBoxScoreText and built by
 * writeBoxScoreText, plus its parts, the situation, drive, score and team-statistics rows, each
 * made by its own function. The fixture fills a DrivesAndPlaysGame with a second-quarter game of
 * two drives and nine players. Tests that build lines from the model run teamTotalsFromPlayers
 * first, while saving is checked to leave the model untouched. Expected lines are fixed text, so
 * any change in spacing shows up as a failure.
 */
#include "viewer/pages/BoxScoreText.h"

#include "gamedata/DisplayText.h"
#include "platform/Files.h"
#include "tests/gamedata/PlayerSums.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/DrivesAndPlaysGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// Interceptions, touchdowns and the longest gain are stored as bytes; every number the fixture
// passes fits in one.
StatLine& passing(StatLine& p, int att, int comp, int interceptions, int yds, int td, int lng)
{
    p.passAtt = att, p.passComp = comp, p.passInt = static_cast<uint8_t>(interceptions), p.passYds = yds;
    p.passTd = static_cast<uint8_t>(td), p.passLong = static_cast<uint8_t>(lng);
    return p;
}

StatLine& rushing(StatLine& p, int att, int yds, int td)
{
    p.rushAtt = att, p.rushYds = yds, p.rushTd = static_cast<uint8_t>(td);
    return p;
}

StatLine& receiving(StatLine& p, int no, int yds, int td)
{
    p.rcvNo = no, p.rcvYds = yds, p.rcvTd = static_cast<uint8_t>(td);
    return p;
}

// A tiny game in the second quarter: the home team has the ball on the
// visitor's 12, third and 5, in a drive that started at 12:05.
struct BoxScoreTest : ::testing::Test {
    BoxScoreTest()
    {
        GameModel& m = *game.model;
        // The fields are quarter 2, home team (1) in possession, 88 yards from its own goal (the
        // visitor's 12), third down, 5 to go; the situation cases below pin this field order.
        m.situation = {2, 1, 88, 3, 5};
        // Period scores start at index 1: the visitors' 7 and 3 make 10, and the home team's 0 and
        // 14 make 14.
        m.lineScore[0][1] = 7, m.lineScore[0][2] = 3;
        m.lineScore[1][2] = 14;
        game.addDrive(0, 1, 25, 70).endHow = "TD:";
        DriveEntry& going = game.addDrive(1, 2, 20, 61);
        // An ending of ":" marks a drive still going, so the drive line shows 6-41 and its start,
        // 12:05.
        going.startMin = 12, going.startSec = 5, going.plays = 6, going.yards = 41, going.endHow = ":";

        StatLine& hollister = game.addPlayer(0, "12", "Hollister, Drew", "Hollister");
        passing(hollister, 20, 12, 1, 150, 1, 35);
        rushing(hollister, 3, -2, 0);
        StatLine& ruiz = game.addPlayer(0, "22", "Ruiz, Tomas", "Ruiz");
        rushing(ruiz, 15, 80, 1);
        receiving(ruiz, 2, 11, 0);
        ruiz.krNo = 3, ruiz.krYds = 61;
        StatLine& kettering = game.addPlayer(0, "81", "Kettering, Otis", "Kettering");
        receiving(kettering, 5, 70, 1);
        kettering.prNo = 1, kettering.prYds = 9;
        StatLine& punter = game.addPlayer(0, "4", "Ames, Carl", "Ames");
        punter.puntNo = 4, punter.puntYds = 170;

        StatLine& calloway = game.addPlayer(1, "7", "Calloway, Reese", "Calloway");
        passing(calloway, 25, 15, 0, 190, 2, 40);
        rushing(calloway, 4, 12, 0);
        StatLine& backup = game.addPlayer(1, "9", "Backup, Ben", "Backup");
        passing(backup, 2, 1, 0, 8, 0, 8);
        backup.puntNo = 3, backup.puntYds = 121;
        StatLine& oyelaran = game.addPlayer(1, "30", "Oyelaran, Tunde", "Oyelaran");
        rushing(oyelaran, 20, 95, 1);
        receiving(oyelaran, 1, -3, 0);
        oyelaran.krNo = 2, oyelaran.krYds = 40;
        StatLine& end = game.addPlayer(1, "88", "Vanderhoeven, Max", "Vanderhoeven, M");
        receiving(end, 6, 85, 1);
        end.prNo = 2, end.prYds = 15;
        StatLine& safety = game.addPlayer(1, "21", "Merriweather, Yusuf", "Merriweather");
        safety.irNo = 1, safety.irYds = 22, safety.frNo = 1, safety.frYds = 48;

        // The last field is possession in seconds: 31 * 60 + 20 prints as 31:20.
        m.teamSummary[0] = {14, 0, 0, 0, 5, 45, 11, 4, 2, 1, 2, 1, 0, 31 * 60 + 20};
        m.teamSummary[1] = {19, 0, 0, 0, 7, 60, 13, 6, 1, 0, 1, 0, 0, 28 * 60 + 40};
    }
    DrivesAndPlaysGame game;
};

const std::vector<std::string> tinyBoxScore = {
    "Down: 3    Qtr: 2                   | Team   Player          AttCmpInt Yds TD Lg",
    "ToGo: 5    6-41 Start 12:05         | VIS    Hollister       20-12- 1  150  1 35",
    "Ball: VIS12                         | HOME   Calloway        25-15- 0  190  2 40",
    "    VIS.....  7  3 - 10             | HOME   Backup           2- 1- 0    8  0  8",
    "<*> HOME....  0 14 - 14             | ",
    "                                  Visitors                  Homers",
    "            VIS      HOME  | ----RUSHING---- #-Yds TD  |----RUSHING---- #-Yds TD",
    "1st Downs    14       19   | Ruiz           15-80   1  |Oyelaran       20-95   1",
    "Rushes-Yds 18-78    24-107 | Hollister       3--2   0  |Calloway        4-12   0",
    "Pass Yds    150      198   |                           |",
    "Passing   12-20-1  16-27-0 | ---RECEIVING--- #-Yds TD  |---RECEIVING--- #-Yds TD",
    "Plays      38-228   51-305 | Kettering       5-70   1  |Vanderhoeven,   6-85   1",
    "Avg/play    6.0      6.0   | Ruiz            2-11   0  |Oyelaran        1--3   0",
    "Kick ret    3-61     2-40  |                           |",
    "Punt ret    1-9      2-15  |                           |",
    "Int ret     0-0      1-22  |                           |",
    "Fumb ret    0-0      1-48  |                           |",
    "Fumb-Lost   2-1      1-0   |                           |",
    "Penalties   5-45     7-60  |                           |",
    "Punts      4-42.5   3-40.3 |                           |",
    "Possession 31:20    28:40  |                           |",
    "3rd-Dn Eff  4/11     6/13  |                           |",
    "4th-Dn Eff  1/2      0/1   |                           |",
};

TEST_F(BoxScoreTest, TheWholeBoxScoreOfATinyGame)
{
    // The TempDir makes itself the current directory, so the relative file name is created inside
    // it and removed with it.
    TempDir dir;
    const GameModel before = *game.model;
    ASSERT_TRUE(saveBoxScoreText(game.view(), "7.xml.txt"));
    std::string expected;
    for (const std::string& line : tinyBoxScore)
        expected += line + "\n";
    EXPECT_EQ(readFile("7.xml.txt"), expected);
    // The totals it shows were worked out aside: the model is as it was,
    // its totals not rebuilt, its final scores not stored, its players in
    // the file's order.
    EXPECT_TRUE(*game.model == before);
    EXPECT_EQ(game.model->teamTotals[1].rushYds, 0);
    EXPECT_EQ(game.model->lineScore[0][0], 0);
    // The page lists Oyelaran first in rushing, but the model still has Calloway first, with his
    // short name padded to fifteen characters.
    EXPECT_EQ(game.model->players[1][0].shortName, "Calloway       ");
}

TEST_F(BoxScoreTest, BuiltInMemoryLineByLine)
{
    teamTotalsFromPlayers(*game.model);
    // false selects the normal rules; the arena test passes true.
    const std::vector<std::string> lines = writeBoxScoreText(*game.model, false);
    ASSERT_EQ(lines.size(), 23u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], tinyBoxScore[i]) << "line " << i + 1;
        // Every line must fit in 80 columns.
        EXPECT_LE(lines[i].size(), 80u) << "line " << i + 1;
    }
}

TEST_F(BoxScoreTest, ArenaRulesHaveNoPuntsAndCallPuntReturnsMissedFieldGoals)
{
    teamTotalsFromPlayers(*game.model);
    // With the arena flag the Punts row is dropped, so Possession moves up from index 20 to 19 and
    // the last left row is blank.
    const std::vector<std::string> lines = writeBoxScoreText(*game.model, true);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[14], "MFG ret     1-9      2-15  |                           |");
    EXPECT_EQ(lines[19], "Possession 31:20    28:40  |                           |");
    EXPECT_EQ(lines[22], "                           |                           |");
}

TEST_F(BoxScoreTest, AFileThatCannotBeReplacedStaysAsItWas)
{
    TempDir dir;
    // A name so long that no file can be made beside it to replace it.
    const std::string name(250, 'b');
    dir.write(name, "the earlier box score\n");
    // Saving fails, and both the unchanged content and the single entry in the directory show that
    // no other file was left behind.
    EXPECT_FALSE(saveBoxScoreText(game.view(), name));
    EXPECT_EQ(readFile(name), "the earlier box score\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // The model's totals stay as the file gave them.
    EXPECT_EQ(game.model->teamTotals[0].passYds, 0);
}

TEST_F(BoxScoreTest, NoPasserLeavesTheRightColumnEmpty)
{
    // With no passer on either side, the four passing rows have nothing to the right of the bar.
    for (auto& side : game.model->players)
        for (StatLine& p : side)
            p.passAtt = 0;
    teamTotalsFromPlayers(*game.model);
    const std::vector<std::string> lines = writeBoxScoreText(*game.model, false);
    for (size_t i = 1; i < 5; ++i) {
        ASSERT_GE(lines[i].size(), 38u);
        // The left part is padded to 36 characters before the bar.
        EXPECT_EQ(lines[i].substr(36), "| ") << "line " << i + 1;
    }
}

TEST_F(BoxScoreTest, AColumnStopsAfterSeventeenRows)
{
    // Sixteen more visitor receivers, with 5 to 20 yards each, give the left column more rows than
    // the page has.
    for (int i = 0; i < 16; ++i)
        receiving(game.addPlayer(0, std::to_string(50 + i), "Receiver", "Receiver " + std::to_string(i)), 1, 5 + i, 0);
    teamTotalsFromPlayers(*game.model);
    const std::vector<std::string> lines = writeBoxScoreText(*game.model, false);
    // The page stays at 23 lines; the extra rows are dropped rather than added.
    ASSERT_EQ(lines.size(), 23u);
    // Two rushers, the empty row, the heading, then receivers to row 17.
    EXPECT_EQ(lines[22].substr(27, 28), "| Receiver 6      1-11   0  ");
}

// The situation lines and the current drive.
struct SituationCase {
    // Used as the printed case name and as the generated test's name.
    const char* name;
    GameSituation situation;
    const char* endHow;
    int which;
    const char* expected;
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const SituationCase& c, std::ostream* os)
{
    *os << c.name;
}

// Fields: quarter, team in possession, yards from that team's goal, down, to go. With possession
// 0, 70 is the home 30. At 95 only 5 yards remain, fewer than 10, so ToGo shows G; at 85 the 15
// left exceed 10, so 10 shows.
const SituationCase situationCases[] = {
    {"DownAndQuarter", {4, 0, 30, 2, 8}, "", 0, "Down: 2    Qtr: 4"},
    {"GoalToGo", {2, 0, 95, 1, 10}, ":", 1, "ToGo: G  6-41 Start 12:05"},
    {"ToGoBeforeTheGoal", {2, 0, 85, 1, 10}, ":", 1, "ToGo: 10   6-41 Start 12:05"},
    {"ADriveThatEndedShowsTheTimeUsed", {2, 0, 30, 1, 10}, "PUNT:", 1, "ToGo: 10   6-41 Used 04:05"},
    {"ADriveNotReadYetShowsItsStart", {2, 0, 30, 1, 10}, "", 1, "ToGo: 10   6-41 Start 12:05"},
    {"BallInTheOwnHalf", {2, 0, 30, 1, 10}, "", 2, "Ball: VIS30"},
    {"BallOnTheOtherSide", {2, 0, 70, 1, 10}, "", 2, "Ball: HOME30"},
    {"BallAtMidfield", {2, 1, 50, 1, 10}, "", 2, "Ball: 50 yardline"},
};

struct SituationLines : BoxScoreTest, ::testing::WithParamInterface<SituationCase> {};

TEST_P(SituationLines, ReadTheSituationAndTheLastDrive)
{
    const SituationCase& c = GetParam();
    game.model->situation = c.situation;
    // This is the 12:05 drive; once it has ended it shows the time used, 12:05 - 8:00 = 04:05.
    DriveEntry& last = game.model->driveEntries[2];
    last.endHow = c.endHow;
    last.endQtr = 2, last.endMin = 8, last.endSec = 0;
    // which picks the line: 0 for down and quarter, 1 for to go and the drive, 2 for the ball.
    EXPECT_EQ(situationLine(*game.model, c.which), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SituationLines, ::testing::ValuesIn(situationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxScoreTest, NoDriveReadYet)
{
    game.model->driveCount = 0;
    EXPECT_EQ(driveLine(*game.model), "0-0 Start 00:00");
    game.model->driveCount = 5000; // never read past the list
    EXPECT_EQ(driveLine(*game.model), "0-0 Start 00:00");
}

// The score line for the situation's quarter.
struct ScoreCase {
    const char* name;
    int32_t quarter;
    int team;
    const char* expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.name;
}

// Period columns run up to the situation's quarter, and each period past the fifth is a blank
// three-character column. A huge quarter stops after three blanks, 10 spaces after the fifth
// period, where the column ends.
const ScoreCase scoreCases[] = {
    {"QuarterZeroShowsTheTotalOnly", 0, 0, "    VIS..... - 10"},
    {"InPossession", 1, 1, "<*> HOME....  0 - 14"},
    {"AllFivePeriods", 5, 0, "    VIS.....  7  3  0  0  0 - 10"},
    {"PeriodsPastTheFifthAreBlank", 7, 0, "    VIS.....  7  3  0  0  0       - 10"},
    {"AHugeQuarterStopsWhereTheColumnDoes", 2000000000, 0, "    VIS.....  7  3  0  0  0          - 10"},
};

struct ScoreLines : BoxScoreTest, ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreLines, ShowThePeriodsUpToTheSituationsQuarter)
{
    game.model->situation.qtr = GetParam().quarter;
    // team selects the side: 0 the visitors, 1 the home team, which has the ball and gets the <*>
    // mark.
    EXPECT_EQ(scoreLine(*game.model, GetParam().team), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreLines, ::testing::ValuesIn(scoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxScoreTest, LongIdsAndNamesAreCutAtTheirColumns)
{
    // The id BRACKWAT is cut to six characters beside the passer but kept whole in the score and
    // team rows. The visitor name is cut to 26 characters, so the home name follows it directly.
    game.model->teams[0].id = "BRACKWAT";
    game.model->teams[1].name = "Home Team Named Long";
    game.model->teams[0].name = "Visiting University Of The North";
    teamTotalsFromPlayers(*game.model);
    const std::vector<std::string> lines = writeBoxScoreText(*game.model, false);
    EXPECT_EQ(lines[1].substr(36), "| BRACKW Hollister       20-12- 1  150  1 35");
    EXPECT_EQ(lines[3].substr(0, 12), "    BRACKWAT");
    EXPECT_EQ(lines[5], "                                  Visiting University Of TheHome Team Named Long");
    EXPECT_EQ(lines[6].substr(0, 27), "          BRACKWAT   HOME  ");
}

TEST(BoxScoreRowsTest, ValuesAreCentredInEightAndTheLeftPartCutAt36)
{
    // A label takes ten characters and each value is centred in eight; a longer value is cut to
    // eight.
    EXPECT_EQ(formatStatRow("Passing", "12-20-1", "1-2-0"), "Passing   12-20-1   1-2-0   ");
    EXPECT_EQ(formatStatRow("", "BRACKWATER", "X"), "          BRACKWAT    X     ");
    std::string line(40, 'x');
    // appendRightColumn cuts or pads the left part to 36 characters and then adds the bar and the
    // right text.
    EXPECT_EQ(appendRightColumn(line, "right"), std::string(36, 'x') + "| right");
    std::string shortLine = "left";
    EXPECT_EQ(appendRightColumn(shortLine, ""), "left" + std::string(32, ' ') + "| ");
}

TEST_F(BoxScoreTest, NoPlaysGiveAZeroAverageAndNoPuntsAZeroPuntAverage)
{
    // Clearing every figure leaves zero plays and zero punts, and both averages print 0.0 instead
    // of dividing by zero.
    for (auto& side : game.model->players)
        for (StatLine& p : side)
            clearStatFigures(p);
    teamTotalsFromPlayers(*game.model);
    const std::vector<std::string> rows = buildTeamStatsLines(*game.model, false);
    // Seventeen rows, from the heading to fourth-down efficiency, matching indexes 6 to 22 of the
    // whole page.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[6], "Avg/play    0.0      0.0    ");
    EXPECT_EQ(rows[13], "Punts      0-0.0    0-0.0   ");
}

} // namespace
