#include "viewer/Scoreboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A model with two teams, four quarters and a 100-yard field.
std::unique_ptr<GameModel> twoTeams(const char* visId = "VIS", const char* homeId = "HOME")
{
    auto model = std::make_unique<GameModel>();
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

TEST(ScoreboardTest, DownZeroLeavesDownToGoAndBallOnEmpty)
{
    auto model = twoTeams();
    LiveSituation live;
    live.down = 0;
    live.togo = 7;
    live.spotText = "V40";
    const ScoreboardTexts t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.down, "");
    EXPECT_EQ(t.toGo, "");
    EXPECT_EQ(t.ballOn, "");
}

TEST(ScoreboardTest, GoalToGoOnTheHomeTwelve)
{
    auto model = twoTeams();
    LiveSituation live;
    live.down = 3;
    live.togo = 0;
    live.spotText = "H12";
    const ScoreboardTexts t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.down, "3");
    EXPECT_EQ(t.toGo, "G");
    EXPECT_EQ(t.ballOn, "HOME 12");
}

TEST(ScoreboardTest, BallOnTexts)
{
    auto model = twoTeams();
    struct Case {
        const char* name;
        const char* spot;
        const char* expected;
    };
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
        EXPECT_EQ(scoreboardTexts(*model, live).ballOn, c.expected);
    }
}

TEST(ScoreboardTest, ToGoShownInDecimal)
{
    auto model = twoTeams();
    LiveSituation live;
    live.down = 2;
    live.togo = 14;
    live.spotText = "V20";
    const ScoreboardTexts t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.down, "2");
    EXPECT_EQ(t.toGo, "14");
}

TEST(ScoreboardTest, PossessionMarks)
{
    auto model = twoTeams();
    LiveSituation live;
    live.possTeam = 0;
    ScoreboardTexts t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.vHasBall, "3");
    EXPECT_EQ(t.hHasBall, " ");
    live.possTeam = 1;
    t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.vHasBall, " ");
    EXPECT_EQ(t.hHasBall, "4");
    live.possTeam = 7; // anything but 0 is the home team
    t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.hHasBall, "4");
}

TEST(ScoreboardTest, NoDriveLeavesTheDriveLabelEmpty)
{
    auto model = twoTeams();
    model->driveCount = 0;
    EXPECT_EQ(lastDriveText(*model), "");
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
    d.topSeconds = 182;
    return d;
}

TEST(ScoreboardTest, LastDriveTexts)
{
    struct Case {
        const char* name;
        const char* endHow;
        const char* expected;
    };
    for (const Case& c : {Case{"going on: empty end", "", "6 plays, 41 yards, from VIS V35 at 7:05"},
                          Case{"going on: the reader's bare colon", ":", "6 plays, 41 yards, from VIS V35 at 7:05"},
                          Case{"going on: blanks", "   ", "6 plays, 41 yards, from VIS V35 at 7:05"},
                          Case{"ended by a punt", "PUNT:", "6 plays, 41 yards, used 3:02"},
                          Case{"ended, how with a leading blank", " TD:", "6 plays, 41 yards, used 3:02"}}) {
        SCOPED_TRACE(c.name);
        auto model = twoTeams();
        model->driveCount = 1;
        model->driveEntries[1] = sixPlayDrive();
        model->driveEntries[1].endHow = c.endHow;
        EXPECT_EQ(lastDriveText(*model), c.expected);
    }
}

TEST(ScoreboardTest, LastDriveIsTheOneAtDriveCount)
{
    auto model = twoTeams();
    model->driveCount = 2;
    model->driveEntries[1] = sixPlayDrive();
    model->driveEntries[2] = sixPlayDrive();
    model->driveEntries[2].plays = 3;
    model->driveEntries[2].yards = -4;
    model->driveEntries[2].endHow = "PUNT:";
    model->driveEntries[2].topSeconds = 59;
    EXPECT_EQ(lastDriveText(*model), "3 plays, -4 yards, used 0:59");
}

TEST(ScoreboardTest, DriveStartPastMidfieldNamesTheOtherSide)
{
    auto model = twoTeams();
    model->driveCount = 1;
    DriveEntry d = sixPlayDrive();
    d.team = 1;
    d.startSpot = 70; // the home team's own 70 is the visitor's 30
    d.startMin = 12;
    d.startSec = 0;
    model->driveEntries[1] = d;
    EXPECT_EQ(lastDriveText(*model), "6 plays, 41 yards, from VIS V30 at 12:00");
}

TEST(ScoreboardTest, DriveCountBeyondTheArraysReadsTheLastSlot)
{
    auto model = twoTeams();
    model->driveCount = GameModel::driveCapacity + 25;
    model->driveEntries[GameModel::driveCapacity] = sixPlayDrive();
    model->driveEntries[GameModel::driveCapacity].endHow = "FUMB:";
    EXPECT_EQ(lastDriveText(*model), "6 plays, 41 yards, used 3:02");
}

TEST(ScoreboardTest, TimeoutsLeft)
{
    auto model = twoTeams();
    model->periodsPlayed = 4;
    LiveSituation live;
    live.timeoutsLeft = {2, -1};
    ScoreboardTexts t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.vTol, "TOL:2");
    EXPECT_EQ(t.hTol, "TOL:0");

    model->periodsPlayed = 5; // overtime in a four-quarter game
    t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.vTol, "");
    EXPECT_EQ(t.hTol, "");
}

TEST(ScoreboardTest, CaptionScoresQuarterAndLastPlay)
{
    auto model = twoTeams();
    model->gameHeader.date = "10/18/2014";
    model->gameHeader.location = "Linden Vale, Ohio";
    model->gameHeader.stadium = "Kessler Field";
    model->lineScore[0] = {99, 7, 3, 0, 14, 0}; // the stored final is not what shows
    model->lineScore[1] = {0, 0, 10, 7, 0, 6};
    model->periodsPlayed = 5;
    LiveSituation live;
    live.lastPlayText = "Ruiz rush for 4 yards.";
    const ScoreboardTexts t = scoreboardTexts(*model, live);
    EXPECT_EQ(t.caption, "Visitors vs Homers, 10/18/2014 at Linden Vale, Ohio (Kessler Field)");
    EXPECT_EQ(t.visId, "VIS");
    EXPECT_EQ(t.homeId, "HOME");
    EXPECT_EQ(t.vScore, "24");
    EXPECT_EQ(t.hScore, "23");
    EXPECT_EQ(t.qtr, "5");
    EXPECT_EQ(t.lastPlay, "Ruiz rush for 4 yards.");
}

} // namespace
