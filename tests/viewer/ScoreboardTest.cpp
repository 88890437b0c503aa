/*
 * Checks the scoreboard and window caption texts built from a game model and the live situation.
 * Each table case starts from the same two-team model, sets up a state in its arrange function,
 * and compares only the texts it names. Those texts are picked through member pointers, so a
 * failure names the field. A separate test checks the ball-on text for a spot string both directly
 * and through the scoreboard.
 */
#include "viewer/Scoreboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A model with two teams, four quarters and a 100-yard field.
std::unique_ptr<GameModel> twoTeams(const char* visId = "VIS", const char* homeId = "HOME")
{
    auto model = std::make_unique<GameModel>();
    // Reset first, so every other part of the model starts from its reset state before the teams
    // and rules are set.
    model->gameReset(RESET_ALL);
    model->teams[0].id = visId;
    model->teams[0].name = "Visitors";
    model->teams[1].id = homeId;
    model->teams[1].name = "Homers";
    model->gameRules.qtrs = 4;
    model->gameRules.field = 100;
    model->periodsPlayed = 2;
    return model;
}

DriveEntry sixPlayDrive()
{
    DriveEntry d;
    d.team = 0;
    d.plays = 6;
    d.yards = 41;
    d.startSpot = 35;
    d.startMin = 7;
    d.startSec = 5;
    // 182 seconds shows as used 3:02 once the drive has ended; 7 and 5 show as 7:05 while it goes
    // on.
    d.topSeconds = 182;
    return d;
}

// A text of the caption and scoreboard, by name for the failure messages.
struct Field {
    const char* name;
    // A pointer to the ScoreboardTexts member, applied with .* in the test.
    std::string ScoreboardTexts::*text;
};
const Field down{"down", &ScoreboardTexts::down};
const Field toGo{"toGo", &ScoreboardTexts::toGo};
const Field ballOn{"ballOn", &ScoreboardTexts::ballOn};
const Field vHasBall{"vHasBall", &ScoreboardTexts::vHasBall};
const Field hHasBall{"hHasBall", &ScoreboardTexts::hHasBall};
const Field drive{"drive", &ScoreboardTexts::drive};
const Field vTol{"vTol", &ScoreboardTexts::vTol};
const Field hTol{"hTol", &ScoreboardTexts::hTol};
const Field caption{"caption", &ScoreboardTexts::caption};
const Field visId{"visId", &ScoreboardTexts::visId};
const Field homeId{"homeId", &ScoreboardTexts::homeId};
const Field vScore{"vScore", &ScoreboardTexts::vScore};
const Field hScore{"hScore", &ScoreboardTexts::hScore};
const Field qtr{"qtr", &ScoreboardTexts::qtr};
const Field lastPlay{"lastPlay", &ScoreboardTexts::lastPlay};

// One game state (the two-team model of twoTeams, changed by arrange) and the
// texts it shows.
struct BoardCase {
    const char* name;
    // A plain function pointer; the table's lambdas capture nothing, so they convert to it.
    void (*arrange)(GameModel& model, LiveSituation& live);
    std::vector<std::pair<Field, const char*>> expected;
};

// Shown as its name in the test list.
void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << c.name;
}

// A drive at slot 1 that is the last one read, ended as given.
void lastDrive(GameModel& model, const char* endHow)
{
    // The last drive is read from the slot at driveCount, so a count of 1 points at slot 1.
    model.driveCount = 1;
    model.driveEntries[1] = sixPlayDrive();
    model.driveEntries[1].endHow = endHow;
}

const BoardCase boardCases[] = {
    {"DownZeroLeavesDownToGoAndBallOnEmpty",
     [](GameModel&, LiveSituation& live) {
         // A down of 0 empties all three texts even though a distance and a spot are set.
         live.down = 0;
         live.togo = 7;
         live.spotText = "V40";
     },
     {{down, ""}, {toGo, ""}, {ballOn, ""}}},
    {"GoalToGoOnTheHomeTwelve",
     [](GameModel&, LiveSituation& live) {
         live.down = 3;
         // A distance of 0 shows as G, and the spot H12 becomes the home id and 12.
         live.togo = 0;
         live.spotText = "H12";
     },
     {{down, "3"}, {toGo, "G"}, {ballOn, "HOME 12"}}},
    {"ToGoShownInDecimal",
     [](GameModel&, LiveSituation& live) {
         live.down = 2;
         live.togo = 14;
         live.spotText = "V20";
     },
     {{down, "2"}, {toGo, "14"}}},
    {"VisitorInPossession",
     [](GameModel&, LiveSituation& live) { live.possTeam = 0; },
     {{vHasBall, "3"}, {hHasBall, " "}}},
    {"HomeTeamInPossession",
     [](GameModel&, LiveSituation& live) { live.possTeam = 1; },
     {{vHasBall, " "}, {hHasBall, "4"}}},
    {"AnyOtherPossessionIsTheHomeTeam", [](GameModel&, LiveSituation& live) { live.possTeam = 7; }, {{hHasBall, "4"}}},
    {"NoDriveLeavesTheDriveLabelEmpty", [](GameModel& model, LiveSituation&) { model.driveCount = 0; }, {{drive, ""}}},
    {"DriveGoingOnWithAnEmptyEnd",
     [](GameModel& model, LiveSituation&) { lastDrive(model, ""); },
     {{drive, "6 plays, 41 yards, from VIS V35 at 7:05"}}},
    {"DriveGoingOnWithTheReadersBareColon",
     [](GameModel& model, LiveSituation&) { lastDrive(model, ":"); },
     {{drive, "6 plays, 41 yards, from VIS V35 at 7:05"}}},
    {"DriveGoingOnWithBlanks",
     [](GameModel& model, LiveSituation&) { lastDrive(model, "   "); },
     {{drive, "6 plays, 41 yards, from VIS V35 at 7:05"}}},
    {"DriveEndedByAPunt",
     [](GameModel& model, LiveSituation&) { lastDrive(model, "PUNT:"); },
     {{drive, "6 plays, 41 yards, used 3:02"}}},
    {"DriveEndedHowWithALeadingBlank",
     [](GameModel& model, LiveSituation&) { lastDrive(model, " TD:"); },
     {{drive, "6 plays, 41 yards, used 3:02"}}},
    {"LastDriveIsTheOneAtDriveCount",
     [](GameModel& model, LiveSituation&) {
         // With two drives, the text comes from slot 2, showing its negative yards and its 59
         // seconds as 0:59.
         model.driveCount = 2;
         model.driveEntries[1] = sixPlayDrive();
         model.driveEntries[2] = sixPlayDrive();
         model.driveEntries[2].plays = 3;
         model.driveEntries[2].yards = -4;
         model.driveEntries[2].endHow = "PUNT:";
         model.driveEntries[2].topSeconds = 59;
     },
     {{drive, "3 plays, -4 yards, used 0:59"}}},
    {"DriveStartPastMidfieldNamesTheOtherSide",
     [](GameModel& model, LiveSituation&) {
         model.driveCount = 1;
         DriveEntry d = sixPlayDrive();
         d.team = 1;
         d.startSpot = 70; // the home team's own 70 is the visitor's 30
         d.startMin = 12;
         d.startSec = 0;
         model.driveEntries[1] = d;
     },
     {{drive, "6 plays, 41 yards, from VIS V30 at 12:00"}}},
    {"DriveCountBeyondTheArraysReadsTheLastSlot",
     [](GameModel& model, LiveSituation&) {
         // A count past the capacity is read from the last slot, index driveCapacity.
         model.driveCount = GameModel::driveCapacity + 25;
         model.driveEntries[GameModel::driveCapacity] = sixPlayDrive();
         model.driveEntries[GameModel::driveCapacity].endHow = "FUMB:";
     },
     {{drive, "6 plays, 41 yards, used 3:02"}}},
    {"TimeoutsLeftNeverBelowZero",
     [](GameModel& model, LiveSituation& live) {
         model.periodsPlayed = 4;
         // Four periods of a four-quarter game is regulation; the home team's -1 shows as 0.
         live.timeoutsLeft = {2, -1};
     },
     {{vTol, "TOL:2"}, {hTol, "TOL:0"}}},
    {"NoTimeoutsInOvertime",
     [](GameModel& model, LiveSituation& live) {
         model.periodsPlayed = 5; // overtime in a four-quarter game
         live.timeoutsLeft = {2, -1};
     },
     {{vTol, ""}, {hTol, ""}}},
    {"CaptionScoresQuarterAndLastPlay",
     [](GameModel& model, LiveSituation& live) {
         model.gameHeader.date = "10/18/2014";
         model.gameHeader.location = "Linden Vale, Ohio";
         model.gameHeader.stadium = "Kessler Field";
         // Index 0 is not counted: the visitors' 24 is 7+3+0+14+0 and the home team's 23 is
         // 0+10+7+0+6, over the five periods played.
         model.lineScore[0] = {99, 7, 3, 0, 14, 0}; // the stored final is not what shows
         model.lineScore[1] = {0, 0, 10, 7, 0, 6};
         model.periodsPlayed = 5;
         live.lastPlayText = "Ruiz rush for 4 yards.";
     },
     {{caption, "Visitors vs Homers, 10/18/2014 at Linden Vale, Ohio (Kessler Field)"},
      {visId, "VIS"},
      {homeId, "HOME"},
      {vScore, "24"},
      {hScore, "23"},
      {qtr, "5"},
      {lastPlay, "Ruiz rush for 4 yards."}}},
};

class ScoreboardTable : public ::testing::TestWithParam<BoardCase> {};

TEST_P(ScoreboardTable, Shows)
{
    auto model = twoTeams();
    LiveSituation live;
    GetParam().arrange(*model, live);
    const ScoreboardTexts texts = scoreboardTexts(*model, live);
    // Only the fields the case lists are compared; the others may hold anything.
    for (const auto& [field, expected] : GetParam().expected)
        EXPECT_EQ(texts.*field.text, expected) << field.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreboardTable, ::testing::ValuesIn(boardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreboardTest, BallOnTexts)
{
    auto model = twoTeams();
    struct Case {
        const char* name;
        const char* spot;
        const char* expected;
    };
    // Only an upper-case V means the visitors, and anything else means the home team. The rest of
    // the spot follows the id after a blank, whatever its length.
    for (const Case& c :
         {Case{"visitor side", "V35", "VIS 35"}, Case{"home side", "H05", "HOME 05"},
          Case{"lower-case v is not the visitor", "v35", "HOME 35"},
          Case{"empty spot: the id and a blank", "", "HOME "}, Case{"one character: the id and a blank", "V", "VIS "},
          Case{"long yard part kept whole", "V123456", "VIS 123456"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ballOnText(*model, c.spot), c.expected);
        LiveSituation live;
        live.down = 1;
        live.togo = 10;
        live.spotText = c.spot;
        // The scoreboard's ball-on text must match ballOnText for the same spot.
        EXPECT_EQ(scoreboardTexts(*model, live).ballOn, c.expected);
    }
}

} // namespace
