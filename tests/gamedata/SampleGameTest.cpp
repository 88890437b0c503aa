/*
 * Loads the bundled sample game file, when it is present, through the game reader. It checks
 * values from the header and rules, line scores and team totals, player lines, scoring, field goal
 * and drive summaries, and the play lists with the final situation. The reader gets a temporary
 * program folder and an arena-rules callback before the load.
 */
#include "gamedata/GameReader.h"

#include "gamedata/PlayerLookup.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// The sample game Velmora's Sample menu opens loads completely, and a few
// values from each part of the file arrive where the pages read them.
TEST(SampleGame, LoadsCompletely)
{
    const std::string path = std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml";
    // A source tree without the sample skips the test instead of failing it.
    if (!isRegularFile(path))
        GTEST_SKIP() << "no samples/fbgame.xml yet";
    TempDir dir;
    auto model = std::make_unique<GameModel>();
    auto reader = std::make_unique<TformLoadGame>(*model);
    // Starts true so that a false after the load shows the reader called setArenaRules with false.
    bool arena = true;
    reader->context.setArenaRules = [&](bool value) { arena = value; };
    reader->context.programDir = dir.path();
    reader->context.workFile = "zelfb1.xml";
    ASSERT_TRUE(reader->LoadGameFile(path));
    const GameModel& m = *model;

    EXPECT_EQ(reader->gameId, "LVU20141018");
    EXPECT_EQ(m.teamName(0), "Brackwater Tech");
    EXPECT_EQ(m.teamId(1), "LVU");
    EXPECT_EQ(m.gameHeader.stadium, "Kessler & Pryce Field");
    EXPECT_EQ(m.gameHeader.attendance, 24315);
    EXPECT_EQ(m.gameHeader.officials[0], "Harlan Quist");
    EXPECT_EQ(reader->noteCount, 4);
    EXPECT_FALSE(arena);
    EXPECT_EQ(m.gameRules.toh, 3);

    EXPECT_EQ(m.lineScore[0][3], 15);
    EXPECT_EQ(m.lineScore[1][0], 40);
    EXPECT_EQ(m.periodsPlayed, 4);
    EXPECT_EQ(m.teamTotals[0].rushAtt, 46);
    EXPECT_EQ(m.teamTotals[0].rushLoss, -8);
    // 33 minutes 34 seconds, or 2014 seconds.
    EXPECT_EQ(m.teamSummary[0].possessionSeconds, 33 * 60 + 34);
    EXPECT_EQ(m.redZone[0].points, 24);

    const StatLine& qb = m.players[0][0];
    EXPECT_EQ(qb.uniform, "3 ");
    EXPECT_EQ(qb.shortName, "Drew Hollister ");
    EXPECT_EQ(qb.name, "Hollister, Drew     ");
    EXPECT_EQ(qb.gs, 1);

    EXPECT_EQ(m.scoringPlayCount, 14);
    EXPECT_EQ(m.scoringPlays[1].scorer, "25");
    EXPECT_EQ(m.scoringPlays[1].patBy, "38");
    EXPECT_EQ(m.scoringPlays[1].patFlags, PAT_GOOD);
    EXPECT_EQ(m.fgAttemptCount, 5);
    EXPECT_EQ(m.fgAttempts[1].kicker, "38");
    EXPECT_EQ(m.fgAttempts[2].result, 'M');
    EXPECT_EQ(m.driveCount, 21);
    EXPECT_EQ(m.driveEntries[1].startHow, "KO:");
    EXPECT_EQ(m.driveEntries[1].endSpot, 100);
    EXPECT_EQ(m.driveEntries[2].topSeconds, 47);

    // Counts only lines of kind 'p' across every quarter list, leaving out comments and generated
    // texts.
    int plays = 0;
    for (const auto& list : reader->playLists)
        for (const PlayLine& line : list)
            plays += line.kind == 'p';
    EXPECT_EQ(plays, 183);
    EXPECT_GT(reader->playLists[4].count(), 0);
    EXPECT_EQ(reader->lastPlayText, "End of game, clock 00:00.");
    EXPECT_EQ(reader->possTeam, 0);
    EXPECT_EQ(reader->spotText, "H14");
    // The visitor has the ball at the home 14, so ballOn is 100 - 14 = 86.
    EXPECT_EQ(m.situation.ballOn, 86);
    EXPECT_EQ(reader->timeoutsLeft[0], 1);
    EXPECT_EQ(reader->summaryCount, 8);
}
