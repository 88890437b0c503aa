/*
 * Loads one overtime game file through the game reader and checks what reaches the model, the
 * scoreboard texts, the per-quarter play lists and the season lines. The fixture builds a fresh
 * model and reader for each test and loads the file in its constructor, so every test sees the
 * same newly loaded game and starts by asserting that the load succeeded. The player helper finds
 * a side's line by its two-character uniform. The season test feeds such a line to a season file
 * loaded on top of the game.
 */
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "viewer/Scoreboard.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

// A game file in the shape scoring programs write: seven overtimes, so eleven
// periods in each line score, and the players who did not play with gp="0".
namespace {

// Built from the source tree's root, given by the QV_SOURCE_DIR macro at compile time, so the data
// files are found wherever the test runs from.
const std::string dataDir = std::string(QV_SOURCE_DIR) + "/tests/data/";

class OvertimeGame : public ::testing::Test {
protected:
    // The reader is built from the model made just before it in the initializer list. Its context
    // is filled in before LoadGameFile runs, so the load sees the temporary program folder and the
    // work file name. A constructor cannot use ASSERT, so the result is kept in loaded for each
    // test to check.
    OvertimeGame() : model(std::make_unique<GameModel>()), reader(std::make_unique<TformLoadGame>(*model))
    {
        reader->context.programDir = dir.path();
        reader->context.workFile = "zelfb1.xml";
        loaded = reader->LoadGameFile(dataDir + "overtime-game.xml");
    }

    // The side's line of a uniform; a blank line when there is none.
    const StatLine& player(int team, std::string_view uniform)
    {
        // Returned when nothing matches. ADD_FAILURE records the miss without stopping, so the
        // calling loop goes on with a blank line.
        static const StatLine none;
        // The whole uniform field is compared, so callers pass the padded form such as "7 " rather
        // than "7".
        for (const StatLine& slot : model->players[team])
            if (slot.uniform == uniform)
                return slot;
        ADD_FAILURE() << "no player " << uniform;
        return none;
    }

    TempDir dir;
    std::unique_ptr<GameModel> model;
    // Declared after model, so the reader is destroyed before the model it was given.
    std::unique_ptr<TformLoadGame> reader;
    bool loaded = false;
};

TEST_F(OvertimeGame, TheScoreboardShowsTheFinalScore)
{
    ASSERT_TRUE(loaded);
    // Every overtime period is in the fifth.
    EXPECT_EQ(model->lineScore[0], (std::array<int32_t, 6>{72, 7, 10, 0, 14, 41}));
    EXPECT_EQ(model->lineScore[1], (std::array<int32_t, 6>{74, 0, 14, 7, 10, 43}));
    // Element 0 of each line score holds the game total: 7 + 10 + 0 + 14 + 41 = 72 for the visitor
    // and 0 + 14 + 7 + 10 + 43 = 74 for home. lineScoreTotal gives that same total.
    EXPECT_EQ(lineScoreTotal(*model, 0), 72);
    EXPECT_EQ(lineScoreTotal(*model, 1), 74);

    const ScoreboardTexts t = scoreboardTexts(*model, liveSituationOf(*reader));
    EXPECT_EQ(t.caption, "Harrow Bay vs Corrin State, 11/23/2019 at Corrin, OH (Vellum Field)");
    EXPECT_EQ(t.visId, "HBU");
    EXPECT_EQ(t.homeId, "CSU");
    EXPECT_EQ(t.vScore, "72");
    EXPECT_EQ(t.hScore, "74");
    EXPECT_EQ(t.qtr, "5");
    EXPECT_EQ(t.lastPlay, "Lisle, Jordan pass complete to Whitcomb, Eli for 8 yards to the HBU0, TOUCHDOWN.");
    EXPECT_EQ(t.down, "");
    EXPECT_EQ(t.vTol, ""); // overtime: no timeouts shown
    EXPECT_EQ(t.hTol, "");
    EXPECT_EQ(t.drive, "2 plays, 25 yards, used 0:00");
}

TEST_F(OvertimeGame, TheOvertimePlaysAreFiledUnderTheFifthQuarter)
{
    ASSERT_TRUE(loaded);
    EXPECT_EQ(reader->playLists[1].count(), 6);
    ASSERT_EQ(reader->playLists[5].count(), 12);
    EXPECT_EQ(reader->playText(*reader->playLists[5].item(11)), "Corrin State 74 - Harrow Bay 72");
    // The entry at index scoringPlayCount is expected in period 11, which is four quarters plus
    // the seven overtimes, while the play lists stop at the fifth.
    EXPECT_EQ(model->scoringPlays[static_cast<size_t>(model->scoringPlayCount)].qtr, 11);
    EXPECT_EQ(model->scoringPlays[static_cast<size_t>(model->scoringPlayCount)].scorer, "88");
}

TEST_F(OvertimeGame, PlayersWhoDidNotPlayCountNoGame)
{
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        int team;
        const char* uniform;
        uint8_t gp, gs;
    };
    const Case cases[] = {
        {"visitor starter", 0, "7 ", 1, 1},
        {"visitor who played", 0, "84", 1, 0},
        {"visitor who did not play, no gs", 0, "17", 0, 0},
        {"visitor who did not play, gs zero", 0, "58", 0, 0},
        {"home starter", 1, "12", 1, 1},
        {"home who played", 1, "96", 1, 0},
        {"home who did not play, no gs", 1, "15", 0, 0},
        {"home who did not play, gs zero", 1, "27", 0, 0},
        {"home lineman who did not play", 1, "61", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each expectation looks the player up again, so a missing uniform fails here under the
        // case name from SCOPED_TRACE.
        EXPECT_EQ(player(c.team, c.uniform).gp, c.gp);
        EXPECT_EQ(player(c.team, c.uniform).gs, c.gs);
    }
}

TEST_F(OvertimeGame, TheSeasonLinesAddOnlyTheGamesPlayed)
{
    ASSERT_TRUE(loaded);
    auto season = std::make_unique<TformLoadSeason>();
    // Side 1 is the home team, whose season file is read on top of the game already loaded by the
    // fixture.
    ASSERT_TRUE(season->LoadSeasonFile(1, dataDir + "overtime-season-home.xml"));
    struct Case {
        const char* name;
        const char* uniform;
        uint8_t gp, gs;
        int32_t rushAtt;
    };
    const Case cases[] = {
        {"starter: a game played and started", "12", 12, 12, 100},
        {"starter of the season", "5 ", 12, 11, 225},
        {"did not play, no gs: the season as it was", "15", 3, 0, 6},
        {"did not play, gs zero: the season as it was", "27", 10, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatLine out;
        // The game's line for the uniform is the key. The case names show that a player with gp of
        // 0 leaves the season line as it was in the file.
        ASSERT_TRUE(season->FindSeasonLine(1, player(1, c.uniform), out));
        EXPECT_EQ(out.gp, c.gp);
        EXPECT_EQ(out.gs, c.gs);
        EXPECT_EQ(out.rushAtt, c.rushAtt);
    }
}

} // namespace
