/*
 * Checks GameModel without reading any file: what a full reset writes, how default rules carry
 * into the game rules, and the helpers that derive figures from stored ones. Those helpers cover
 * ball position, drive time, line-score and team totals, plays and yards, season merging, quarter
 * names and fixed-width fields. Every model test starts from resetModel, since the expected values
 * are the ones gameReset(RESET_ALL) writes.
 */
#include "gamedata/GameModel.h"

#include "tests/gamedata/PlayerSums.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a model and applies a full reset so each test begins from the same defaults.
std::unique_ptr<GameModel> resetModel()
{
    auto model = std::make_unique<GameModel>();
    model->gameReset(RESET_ALL);
    return model;
}

} // namespace

TEST(GameModel, ResetGivesTheDefaultGame)
{
    auto m = resetModel();
    // Identifiers are padded to 8 characters and names to 20, so the comparisons include the
    // trailing blanks.
    EXPECT_EQ(m->teamId(0), "VIS     ");
    EXPECT_EQ(m->teamId(1), "HOME    ");
    EXPECT_EQ(m->teamName(0), "Visitor             ");
    EXPECT_EQ(m->teamName(1), "Home                ");
    EXPECT_EQ(m->teamLetter(0), 'V');
    EXPECT_EQ(m->teamLetter(1), 'H');
    EXPECT_EQ(m->gameHeader.postseason, "N");
    EXPECT_EQ(m->situation.qtr, 1);
    EXPECT_EQ(m->situation.possession, 0);
    EXPECT_EQ(m->situation.ballOn, 35);
    EXPECT_EQ(m->situation.down, 1);
    EXPECT_EQ(m->situation.togo, 10);
    EXPECT_EQ(m->periodsPlayed, 4);
    EXPECT_EQ(m->gameRules.field, 100);
    EXPECT_EQ(m->gameRules.sackrush, 'Y');
    EXPECT_EQ(m->gameRules.toh, 0);
    EXPECT_EQ(m->teamTotals[0].shortName, "Totals...");
    EXPECT_EQ(m->driveEntries[1].startMin, 15);
    // The last slot of the second roster, players[1][199], is checked to show the reset reaches
    // the end of the array.
    EXPECT_EQ(m->players[1][199].uniform, "  ");
    EXPECT_EQ(m->players[1][199].shortName, std::string(15, ' '));
}

TEST(GameModel, ResetClearsAPlayersWholeIdentity)
{
    auto m = resetModel();
    StatLine& p = m->players[0][3];
    p.uniform = "12";
    p.shortName = "J. Smith       ";
    p.name = "John Smith          ";
    p.playerClass = "SR";
    p.code = "123";
    p.startPos = "QB";
    p.offPos = "QB";
    p.defPos = "S";
    p.gp = 1;
    p.gs = 1;
    p.rushYds = 40;
    // p is a reference into the model's roster, so after this reset it reads the cleared values in
    // place.
    m->gameReset(RESET_ALL);
    EXPECT_EQ(p.uniform, "  ");
    EXPECT_EQ(p.shortName, std::string(15, ' '));
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.playerClass, "");
    EXPECT_EQ(p.code, "");
    EXPECT_EQ(p.startPos, "");
    EXPECT_EQ(p.offPos, "");
    EXPECT_EQ(p.defPos, "");
    EXPECT_EQ(p.gp, 0);
    EXPECT_EQ(p.gs, 0);
    EXPECT_EQ(p.rushYds, 0);
}

TEST(GameModel, DefaultsCarryIntoTheNextReset)
{
    auto m = resetModel();
    // Changed defaults reach the game only on the next reset; qtrs 3 becomes both gameRules.qtrs
    // and periodsPlayed.
    m->defaultRules.qtrs = 3;
    m->defaultRules.sackrush = 'N';
    m->gameReset(RESET_ALL);
    EXPECT_EQ(m->periodsPlayed, 3);
    EXPECT_EQ(m->gameRules.qtrs, 3);
    // The reset copies the character 'N', which must read as no.
    EXPECT_EQ(m->gameRules.sackrush, 'N');
    EXPECT_FALSE(ruleIsYes(m->gameRules.sackrush));
}

TEST(GameModel, RuleFlags)
{
    EXPECT_TRUE(ruleIsYes('Y'));
    EXPECT_TRUE(ruleIsYes(1));
    EXPECT_FALSE(ruleIsYes(0));
    EXPECT_FALSE(ruleIsYes('N'));
}

TEST(GameModel, SetSituationCountsFromThePossessingTeamsGoal)
{
    auto m = resetModel();
    // The yard line counts from the possessing team's own goal: home holding the ball at V40 is
    // 100 - 40 = 60, the visitor at V40 is 40, and home at H20 is 20.
    m->setSituation(1, 2, 7, "V40");
    EXPECT_EQ(m->situation.ballOn, 60);
    EXPECT_EQ(m->situation.possession, 1);
    EXPECT_EQ(m->situation.down, 2);
    EXPECT_EQ(m->situation.togo, 7);
    m->setSituation(0, 2, 7, "V40");
    EXPECT_EQ(m->situation.ballOn, 40);
    m->setSituation(1, 1, 10, "H20");
    EXPECT_EQ(m->situation.ballOn, 20);
    // Too short for a yard: 0, never a read past the end.
    m->setSituation(0, 1, 10, "");
    EXPECT_EQ(m->situation.ballOn, 0);
    m->setSituation(1, 1, 10, "H");
    EXPECT_EQ(m->situation.ballOn, 0);
}

TEST(GameModel, DriveSeconds)
{
    auto m = resetModel();
    DriveEntry d;
    d.startQtr = 1;
    d.startMin = 10;
    d.endQtr = 2;
    d.endMin = 14;
    // Ten minutes left in the first quarter up to fourteen left in the second is 600 + 60 = 660
    // seconds; reversed, the span would be negative and comes back as 0.
    EXPECT_EQ(m->driveSeconds(d), 660);
    std::swap(d.startQtr, d.endQtr);
    std::swap(d.startMin, d.endMin);
    EXPECT_EQ(m->driveSeconds(d), 0);
}

TEST(GameModel, SafeRatio)
{
    // A zero denominator gives 0 instead of a division by zero.
    EXPECT_EQ(safeRatio(1, 0), 0.0f);
    EXPECT_EQ(safeRatio(3, 2), 1.5f);
}

TEST(GameModel, LineScoreTotalsSumThePeriods)
{
    auto m = resetModel();
    // Element 0 holds the stored final and elements 1 to 5 the periods; only the periods are
    // summed, 7 + 3 + 0 + 14 + 0 = 24 and 6 for home, so the 99 is ignored.
    m->lineScore[0] = {0, 7, 3, 0, 14, 0};
    m->lineScore[1] = {99, 0, 0, 0, 0, 6};
    EXPECT_EQ(m->lineScoreTotals(), (std::array<int32_t, 2>{24, 6}));
    // The stored final scores stay as they were.
    EXPECT_EQ(m->lineScore[0][0], 0);
    EXPECT_EQ(m->lineScore[1][0], 99);
}

TEST(GameModel, TeamTotalsAddFiguresAndKeepTheLongest)
{
    auto m = resetModel();
    // Yards add (30 + 12 = 42), a long keeps the larger value (25 over 9), and scoring touchdowns
    // add (1 + 2 = 3); the 999 already in the totals is replaced, not added to.
    m->players[0][0].rushYds = 30;
    m->players[0][0].rushLong = 25;
    m->players[0][0].scoreTd = 1;
    m->players[0][5].rushYds = 12;
    m->players[0][5].rushLong = 9;
    m->players[0][5].scoreTd = 2;
    // 200 + 100 passes the byte's 255 limit, so this sum saturates.
    m->players[0][6].rushTd = 200;
    m->players[0][7].rushTd = 100;
    m->teamTotals[0].rushYds = 999;
    teamTotalsFromPlayers(*m);
    EXPECT_EQ(m->teamTotals[0].rushYds, 42);
    EXPECT_EQ(m->teamTotals[0].rushLong, 25);
    EXPECT_EQ(m->teamTotals[0].scoreTd, 3);
    EXPECT_EQ(m->teamTotals[0].rushTd, 255); // a byte total stops at 255
    EXPECT_EQ(m->teamTotals[0].shortName, "Totals...");
    EXPECT_EQ(m->teamTotals[1].rushYds, 0);
}

TEST(GameModel, TeamPlaysAddSacksWhenTheyAreNotRushes)
{
    auto m = resetModel();
    m->teamTotals[0].rushAtt = 30;
    m->teamTotals[0].passAtt = 20;
    m->teamTotals[0].passSacks = 3;
    m->teamTotals[0].rushYds = 100;
    m->teamTotals[0].passYds = 150;
    // With sackrush 'Y', plays are rushes plus passes, 30 + 20 = 50; with 'N' the 3 sacks are
    // added for 53. teamPlays follows defaultRules, which is why this change takes effect without
    // a reset.
    EXPECT_EQ(m->teamPlays(0), 50);
    m->defaultRules.sackrush = 'N';
    EXPECT_EQ(m->teamPlays(0), 53);
    // Yards are rushing plus passing, 100 + 150.
    EXPECT_EQ(m->teamYards(0), 250);
}

TEST(GameModel, SeasonMergeLeavesScoringAndWrapsBytes)
{
    StatLine season, game;
    season.rcvNo = 3;
    season.rcvYds = 40;
    season.rcvLong = 25;
    season.scoreTd = 4;
    season.rcvTd = 250;
    game.rcvNo = 2;
    game.rcvYds = 30;
    game.rcvLong = 28;
    game.scoreTd = 1;
    game.rcvTd = 10;
    // With ByteSum::Wrap and false, counts and yards add and a long keeps the maximum, but scoreTd
    // stays at the season's 4, and the byte rcvTd wraps instead of saturating as team totals do.
    addStatFigures(season, game, ByteSum::Wrap, false);
    EXPECT_EQ(season.rcvNo, 5);
    EXPECT_EQ(season.rcvYds, 70);
    EXPECT_EQ(season.rcvLong, 28);
    EXPECT_EQ(season.scoreTd, 4);
    EXPECT_EQ(season.rcvTd, 4); // 260 keeps its low eight bits
}

TEST(GameModel, QuarterNamesStayInside)
{
    // Names exist for quarters 1 to 6 and anything outside gives three blanks, while clampQuarter
    // pins an index into 0 to 5.
    EXPECT_STREQ(quarterName(1), "1st");
    EXPECT_STREQ(quarterName(6), "OT2");
    EXPECT_STREQ(quarterName(7), "   ");
    EXPECT_STREQ(quarterName(-1), "   ");
    EXPECT_EQ(GameModel::clampQuarter(9), 5);
    EXPECT_EQ(GameModel::clampQuarter(-2), 0);
}

TEST(GameModel, StoredFieldsAreCutToTheirWidth)
{
    std::string field;
    // storeField truncates to the width, here 21 characters with the trailing blank kept;
    // storePadded also pads, so "7" becomes "7 " and "123" is cut to the two-character "12".
    storeField(field, "Springfield Memorial Stadium", GameHeader::stadiumWidth);
    EXPECT_EQ(field, "Springfield Memorial ");
    storePadded(field, "7", StatLine::uniformWidth);
    EXPECT_EQ(field, "7 ");
    storePadded(field, "123", StatLine::uniformWidth);
    EXPECT_EQ(field, "12");
}
