/*
 * Tests the scoring page's three builders. The first is scoringPlayText, which writes one play's
 * description from its type, how, yards and the uniforms of scorer, passer and try player. The
 * second is scoreByQuarterText, which writes the line-score block. The third is scoringPage, which
 * lays each play into the summary list with quarter, clock, drive, time of possession and score.
 * The fixture gives a HandBuiltGame three visitor players and one home player. The other tests
 * read their results through labelOf and listOf.
 */
#include "viewer/pages/ScoringPage.h"

#include "gamedata/PlayerLookup.h"
#include "tests/viewer/HandBuiltGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// Builds a game whose visitors (side 0) wear 22, 12 and 3 and whose home side (side 1) wears 5,
// with every free slot still carrying an earlier game's name; a lookup that wrongly lands on a
// free slot would put "Stale Name" into texts that expect none.
struct ScoringPageTest : ::testing::Test {
    ScoringPageTest()
    {
        // The descriptions expect "BRK", so the page drops the id's trailing blanks.
        game.model->teams[0].id = "BRK     "; // as a reset leaves an id: blank-padded
        // The expected texts show the last argument, the full name, after the team id.
        game.player(0, "22", "S. Keel", "Sam Keel");
        game.player(0, "12", "N. Ruiz", "Nate Ruiz");
        game.player(0, "3", "O. Brandt", "Ola Brandt");
        game.player(1, "5", "T. Hale", "Tom Hale");
        // What an earlier game left in the free slots: the reset keeps names.
        for (auto& side : game.model->players)
            for (StatLine& slot : side)
                if (slot.uniform == "  ")
                    slot.name = "Stale Name          ";
    }

    // Pre-increments the count and uses it as the index, so the first play goes to slot 1 and the
    // count always equals the number of plays added. The scorer defaults per side, and the
    // returned reference lets a test set the remaining fields.
    ScoringPlay& addPlay(int team, int qtr, const char* type, const char* how)
    {
        ScoringPlay& play = game.model->scoringPlays[static_cast<size_t>(++game.model->scoringPlayCount)];
        play.team = team;
        play.qtr = static_cast<uint8_t>(qtr);
        play.type = type;
        play.how = how;
        // Uniforms match with or without a trailing blank: "5 " here and "5" in the home test both
        // name Tom Hale, as "3 " and "3" both name Ola Brandt.
        play.scorer = team == 0 ? "22" : "5 ";
        return play;
    }

    HandBuiltGame game;
};

// Builds a free-standing play for scoringPlayText, leaving team and quarter at ScoringPlay's
// defaults; the texts expect the BRK side, so the default team reads as the visitors.
ScoringPlay play(const char* type, const char* how, int yards, const char* scorer = "22", const char* passer = "",
                 const char* patBy = "", uint8_t patFlags = 0)
{
    ScoringPlay p;
    p.type = type;
    p.how = how;
    p.yards = yards;
    p.scorer = scorer;
    p.passer = passer;
    p.patBy = patBy;
    p.patFlags = patFlags;
    return p;
}

TEST_F(ScoringPageTest, TheKindOfScoreByTypeAndHow)
{
    struct Case {
        const char* name;
        ScoringPlay play;
        const char* text;
    };
    // For a touchdown the kind word comes from the how, and a how it does not know leaves the text
    // ending in "yard ". A punt touchdown whose passer is "BK" reads as blocked. Rouges drop the
    // yards and bracket the how only for KO:, FGA: and PUNT:. An unknown type is echoed with its
    // how after the yards, keeping the separating blank even when the how is empty.
    const Case cases[] = {
        {"touchdown run", play("TD:", "RUSH:", 5), "BRK - Sam Keel 5 yard run"},
        {"touchdown pass names the passer", play("TD:", "PASS:", 31, "22", "12"),
         "BRK - Sam Keel 31 yard pass from Nate Ruiz"},
        {"kickoff return", play("TD:", "KO:", 95), "BRK - Sam Keel 95 yard kickoff return"},
        {"net recovery", play("TD:", "NETRCV:", 0), "BRK - Sam Keel 0 yard net recovery"},
        {"blocked punt return", play("TD:", "PUNT:", 18, "22", "BK"), "BRK - Sam Keel 18 yard blocked punt return"},
        {"punt return", play("TD:", "PUNT:", 64), "BRK - Sam Keel 64 yard punt return"},
        {"interception return", play("TD:", "INT:", 41), "BRK - Sam Keel 41 yard interception return"},
        {"fumble recovery", play("TD:", "FUMB:", 3), "BRK - Sam Keel 3 yard fumble recovery"},
        {"missed field goal return", play("TD:", "FGA:", 102), "BRK - Sam Keel 102 yard missed FG return"},
        {"touchdown of another how: no kind word", play("TD:", "LAT:", 12), "BRK - Sam Keel 12 yard "},
        {"touchdown without a how", play("TD:", "", 12), "BRK - Sam Keel 12 yard "},
        {"field goal", play("FG:", "", 35, "3"), "BRK - Ola Brandt 35 yard field goal"},
        {"four-point field goal", play("4PT:", "", 52, "3"), "BRK - Ola Brandt 52 yard 4-point field goal"},
        {"rouge on a kickoff", play("1PT:", "KO:", 60, "3"), "BRK - Ola Brandt rouge (kickoff)"},
        {"rouge on a field-goal attempt", play("1PT:", "FGA:", 44, "3"), "BRK - Ola Brandt rouge (FG attempt)"},
        {"rouge on a punt", play("1PT:", "PUNT:", 50, "3"), "BRK - Ola Brandt rouge (punt)"},
        {"rouge of another how", play("1PT:", "MISC:", 50, "3"), "BRK - Ola Brandt rouge"},
        {"safety", play("SAF:", "", 0), "BRK - Sam Keel safety"},
        {"try returned", play("PAT:", "INT:", 98), "BRK - Sam Keel PAT return"},
        {"a how of 1PT under another type", play("XP:", "1PT:", 0), "BRK - Sam Keel 0 yard rouge"},
        {"another type and how", play("DEF:", "RUSH:", 2), "BRK - Sam Keel 2 yard DEF: RUSH:"},
        {"another type without a how", play("DEF:", "", 2), "BRK - Sam Keel 2 yard DEF: "},
    };
    for (const Case& c : cases) {
        // Tags a failure with the case's name, since every case goes through the one EXPECT below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scoringPlayText(c.play, *game.model), c.text);
    }
}

// The try's method is the small value OR'd into patFlags (0 kick, 1 rush, 2 pass, 3 drop-kick),
// and its result is PAT_GOOD, PAT_DEFENCE or PAT_FAILED; with no result flag the try reads as
// failed. PAT_DEFENCE gives a word per method (blocked, fumbled, intercepted) except for the
// drop-kick, which reads failed.
TEST_F(ScoringPageTest, TheTryAndHowItEnded)
{
    struct Case {
        const char* name;
        const char* patBy;
        uint8_t patFlags;
        const char* ending;
    };
    // A patBy of two blanks means no try, so no bracket is written even with PAT_GOOD set.
    const Case cases[] = {
        {"kick good", "3", 0 | PAT_GOOD, " (Ola Brandt kick)"},
        {"rush good", "22", 1 | PAT_GOOD, " (Sam Keel rush)"},
        {"pass good", "12", 2 | PAT_GOOD, " (Nate Ruiz pass)"},
        {"drop-kick good", "3", 3 | PAT_GOOD, " (Ola Brandt drop-kick)"},
        {"kick blocked", "3", 0 | PAT_DEFENCE, " (Ola Brandt kick blocked)"},
        {"rush fumbled", "22", 1 | PAT_DEFENCE, " (Sam Keel rush fumbled)"},
        {"pass intercepted", "12", 2 | PAT_DEFENCE, " (Nate Ruiz pass intercepted)"},
        {"drop-kick stopped by the defence", "3", 3 | PAT_DEFENCE, " (Ola Brandt drop-kick failed)"},
        {"kick failed", "3", 0 | PAT_FAILED, " (Ola Brandt kick failed)"},
        {"pass failed", "12", 2 | PAT_FAILED, " (Nate Ruiz pass failed)"},
        {"rush without a result", "22", 1, " (Sam Keel rush failed)"},
        {"no try", "  ", PAT_GOOD, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case wraps the same 1-yard run touchdown, so only the bracketed ending differs.
        EXPECT_EQ(scoringPlayText(play("TD:", "RUSH:", 1, "22", "", c.patBy, c.patFlags), *game.model),
                  std::string("BRK - Sam Keel 1 yard run") + c.ending);
    }
    // The pass play of the try's own table row: the passer, then the try.
    EXPECT_EQ(scoringPlayText(play("TD:", "PASS:", 9, "22", "12", "12", 2 | PAT_DEFENCE), *game.model),
              "BRK - Sam Keel 9 yard pass from Nate Ruiz (Nate Ruiz pass intercepted)");
}

// Side 1 prints the home id and looks its uniforms up among the home players; uniform 5 exists
// only there.
TEST_F(ScoringPageTest, TheHomeTeamsPlayNamesItsOwnPlayers)
{
    ScoringPlay p = play("TD:", "RUSH:", 7, "5", "", "5", 1 | PAT_GOOD);
    p.team = 1;
    EXPECT_EQ(scoringPlayText(p, *game.model), "LVU - Tom Hale 7 yard run (Tom Hale rush)");
}

// An unknown or empty uniform gives an empty name, so both surrounding blanks remain, as in "BRK -
// 5 yard run"; the fixture's stale names in free slots must not show.
TEST_F(ScoringPageTest, AUniformNoPlayerWearsShowsNoName)
{
    struct Case {
        const char* name;
        ScoringPlay play;
        const char* text;
    };
    const Case cases[] = {
        {"unknown scorer", play("TD:", "RUSH:", 5, "88"), "BRK -  5 yard run"},
        {"scorer the reader could not name", play("TD:", "RUSH:", 5, ""), "BRK -  5 yard run"},
        {"unknown passer", play("TD:", "PASS:", 5, "22", "77"), "BRK - Sam Keel 5 yard pass from "},
        {"unknown try player", play("TD:", "RUSH:", 5, "22", "", "66", PAT_GOOD), "BRK - Sam Keel 5 yard run ( kick)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scoringPlayText(c.play, *game.model), c.text);
    }
    // The lookup claimed no slot for the uniforms it did not know.
    for (const char* uniform : {"88", "77", "66"})
        EXPECT_EQ(lookupPlayer(0, uniform, *game.model), nullptr) << uniform;
}

// Takes away every blank-uniform slot so an unknown uniform has no free slot to fall into, and
// makes slot 199 a team entry; "5 " must still match nothing on side 0.
TEST_F(ScoringPageTest, WithEverySlotTakenAnUnknownUniformShowsNoName)
{
    auto& side = game.model->players[0];
    int number = 0;
    for (StatLine& slot : side) {
        if (slot.uniform == "  ") {
            // Gives each taken slot a unique two-character uniform: number 0 gives "A0", 9 gives
            // "A9", 23 gives "C3".
            slot.uniform = {static_cast<char>('A' + number / 10), static_cast<char>('0' + number % 10)};
            ++number;
        }
    }
    side[199].uniform = "TM";
    storePadded(side[199].shortName, "Team", 15);
    storePadded(side[199].name, "Brackwater Team", 20);
    // "5" is a home uniform only.
    EXPECT_EQ(scoringPlayText(play("TD:", "RUSH:", 5, "5 "), *game.model), "BRK -  5 yard run");
}

// lineScore keeps the file's final score at index 0 and periods 1 to 5 after it. The Total column
// ignores index 0 and sums all five periods whatever periodsPlayed is: 12+7+15+0+3 = 37 against
// the file's 34.
TEST_F(ScoringPageTest, ScoreByQuarterForThePeriodsPlayed)
{
    GameModel& m = *game.model;
    // The total is the sum of the five periods, whatever final score the file gave.
    m.lineScore[0] = {34, 12, 7, 15, 0, 3};
    m.lineScore[1] = {24, 0, 14, 3, 7, 0};
    struct Case {
        const char* name;
        int periods;
        const char* text;
    };
    // Names are dot-filled to 20 characters and each period takes three columns, capped at the
    // five the line score keeps. Rows are joined by carriage returns with none after the last.
    const Case cases[] = {
        {"two periods", 2,
         "Score-by-quarter      1  2 - Total\r"
         "Brackwater Tech..... 12  7 -  37\r"
         "Linden Vale.........  0 14 -  24"},
        {"four periods", 4,
         "Score-by-quarter      1  2  3  4 - Total\r"
         "Brackwater Tech..... 12  7 15  0 -  37\r"
         "Linden Vale.........  0 14  3  7 -  24"},
        {"five periods", 5,
         "Score-by-quarter      1  2  3  4  5 - Total\r"
         "Brackwater Tech..... 12  7 15  0  3 -  37\r"
         "Linden Vale.........  0 14  3  7  0 -  24"},
        // The line score keeps five periods.
        {"more periods than the line score keeps", 7,
         "Score-by-quarter      1  2  3  4  5 - Total\r"
         "Brackwater Tech..... 12  7 15  0  3 -  37\r"
         "Linden Vale.........  0 14  3  7  0 -  24"},
        {"no periods", 0,
         "Score-by-quarter     - Total\r"
         "Brackwater Tech..... -  37\r"
         "Linden Vale......... -  24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.periodsPlayed = c.periods;
        EXPECT_EQ(scoreByQuarterText(m), c.text);
    }
    // A name longer than 20 characters is cut at 20 and gets no dots.
    m.periodsPlayed = 2;
    m.teams[1].name = "Northern Saskatchewan";
    EXPECT_EQ(scoreByQuarterText(m), "Score-by-quarter      1  2 - Total\r"
                                     "Brackwater Tech..... 12  7 -  37\r"
                                     "Northern Saskatchewa  0 14 -  24");
}

// With no plays, the headings and an all-zero line score are still written and the list starts at
// its top.
TEST_F(ScoringPageTest, NoScoresLeavesTheListEmptyAndTheHeadingsWritten)
{
    game.model->periodsPlayed = 4;
    const PageView page = scoringPage(game.view());
    // "Scoring play" is 12 characters; with the 41 blanks it spans the 53-character description
    // column the rows pad to.
    EXPECT_EQ(labelOf(page, "lblScoringSummary").text,
              " Qtr Time  Scoring play" + std::string(41, ' ') + " Drive   TOP  Score");
    EXPECT_EQ(labelOf(page, "lblScoringLine").text, "Score-by-quarter      1  2  3  4 - Total\r"
                                                    "Brackwater Tech.....  0  0  0  0 -   0\r"
                                                    "Linden Vale.........  0  0  0  0 -   0");
    EXPECT_EQ(listOf(page, "lbScoringSummary").lines, std::vector<PageLine>{});
    EXPECT_EQ(listOf(page, "lbScoringSummary").topIndex, 0);
}

// Rows follow the plays' order and each is tagged V or H by its side. The quarter name appears
// only on a quarter's first play, and four blanks stand in after it. Clock and possession fields
// left unset print as 00.
TEST_F(ScoringPageTest, EachPlayOnItsTeamsLinesTheQuarterShownOncePerQuarter)
{
    ScoringPlay& first = addPlay(0, 1, "TD:", "RUSH:");
    first.yards = 5;
    first.patBy = "3 ";
    first.patFlags = PAT_GOOD;
    first.clockMin = 7;
    first.clockSec = 5;
    first.plays = 8;
    first.drive = 75;
    first.topMin = 3;
    first.topSec = 18;
    first.vScore = 7;
    ScoringPlay& second = addPlay(1, 2, "FG:", "");
    second.scorer = "5 ";
    second.yards = 41;
    second.clockMin = 12;
    second.plays = 11;
    second.drive = 52;
    second.topMin = 5;
    second.topSec = 1;
    second.vScore = 7;
    second.hScore = 3;
    ScoringPlay& third = addPlay(0, 2, "SAF:", "");
    third.clockMin = 3;
    third.clockSec = 30;
    third.vScore = 9;
    third.hScore = 3;
    ScoringPlay& fourth = addPlay(0, 2, "FG:", "");
    fourth.scorer = "3 ";
    fourth.yards = 22;
    fourth.plays = 4;
    fourth.drive = 9;
    fourth.vScore = 12;
    fourth.hScore = 3;

    const PageView page = scoringPage(game.view());
    // Pads a description to the 53-character column that precedes the drive, possession and score
    // fields.
    const auto pad = [](const std::string& text) { return text + std::string(53 - text.size(), ' '); };
    // The drive shows plays right-aligned before the dash and yards after it, possession as mm:ss,
    // then the score as visitor-home.
    EXPECT_EQ(listOf(page, "lbScoringSummary").lines,
              (std::vector<PageLine>{
                  {'V', "1st 07:05 " + pad("BRK - Sam Keel 5 yard run (Ola Brandt kick)") + "  8-75  03:18  7-0 "},
                  {'H', "2nd 12:00 " + pad("LVU - Tom Hale 41 yard field goal") + " 11-52  05:01  7-3 "},
                  {'V', "    03:30 " + pad("BRK - Sam Keel safety") + "  0-0   00:00  9-3 "},
                  {'V', "    00:00 " + pad("BRK - Ola Brandt 22 yard field goal") + "  4-9   00:00 12-3 "},
              }));
    EXPECT_EQ(listOf(page, "lbScoringSummary").topIndex, 0);
}

// Quarters 9 and 0 have no name, so each row, even the first of its quarter, shows four blanks
// before the clock.
TEST_F(ScoringPageTest, AQuarterWithNoNameShowsBlanks)
{
    addPlay(0, 9, "SAF:", "");
    addPlay(0, 9, "SAF:", "").clockMin = 1;
    addPlay(0, 0, "SAF:", "").clockMin = 2;
    const std::vector<PageLine> lines = listOf(scoringPage(game.view()), "lbScoringSummary").lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text.substr(0, 10), "    00:00 ");
    EXPECT_EQ(lines[1].text.substr(0, 10), "    01:00 ");
    EXPECT_EQ(lines[2].text.substr(0, 10), "    02:00 ");
}

// The first line takes whole words up to the 53-character column: "... pass from" is 49 characters
// and the next word would pass 53, so 4 blanks pad it. The rest goes on unpadded lines indented 21
// blanks, with the same side letter and no drive or score fields.
TEST_F(ScoringPageTest, ALongDescriptionGoesOnUnderTheDescriptionColumn)
{
    GameModel& m = *game.model;
    m.teams[0].id = "BRACKWTR";
    game.player(0, "80", "M. Oberstein", "Maximilian Oberstein");
    game.player(0, "11", "B. Kingsley", "Bartholomew Kingsley");
    game.player(0, "2", "C. Columbus", "Christopher Columbus");
    ScoringPlay& p = addPlay(0, 3, "TD:", "PASS:");
    p.scorer = "80";
    p.passer = "11";
    p.patBy = "2 ";
    p.patFlags = 2 | PAT_DEFENCE;
    p.yards = 45;
    p.clockMin = 9;
    p.clockSec = 59;
    p.plays = 3;
    p.drive = 80;
    p.topMin = 1;
    p.topSec = 2;
    p.vScore = 6;
    // "BRACKWTR - Maximilian Oberstein 45 yard pass from Bartholomew Kingsley
    // (Christopher Columbus pass intercepted)": 110 characters.
    EXPECT_EQ(listOf(scoringPage(game.view()), "lbScoringSummary").lines,
              (std::vector<PageLine>{
                  {'V', "3rd 09:59 BRACKWTR - Maximilian Oberstein 45 yard pass from" + std::string(4, ' ') +
                            "  3-80  01:02  6-0 "},
                  {'V', std::string(21, ' ') + "Bartholomew Kingsley (Christopher Columbus pass"},
                  {'V', std::string(21, ' ') + "intercepted)"},
              }));
}

// The list shows 17 rows, so topIndex is the row count less 17 once there are more, keeping the
// latest scores in view: 18 rows give 1, 20 give 3.
TEST_F(ScoringPageTest, TheLatestScoresInView)
{
    struct Case {
        const char* name;
        int plays;
        int topIndex;
    };
    for (const Case& c : {Case{"17 lines", 17, 0}, Case{"18 lines", 18, 1}, Case{"20 lines", 20, 3}}) {
        SCOPED_TRACE(c.name);
        // Resets the count so addPlay refills from slot 1 for each case.
        game.model->scoringPlayCount = 0;
        for (int i = 0; i < c.plays; ++i)
            addPlay(i % 2, 1 + i / 5, "SAF:", "");
        const PageView page = scoringPage(game.view());
        const PageList& list = listOf(page, "lbScoringSummary");
        EXPECT_EQ(list.lines.size(), static_cast<size_t>(c.plays));
        EXPECT_EQ(list.topIndex, c.topIndex);
    }
}

// With the count set past the array, the page still reads no more than scoringPlayCapacity plays.
TEST_F(ScoringPageTest, APlayCountBeyondTheCapacityReadsOnlyTheSlotsThere)
{
    for (int i = 0; i < GameModel::scoringPlayCapacity; ++i)
        addPlay(0, 1, "SAF:", "");
    game.model->scoringPlayCount = 1000;
    EXPECT_EQ(listOf(scoringPage(game.view()), "lbScoringSummary").lines.size(),
              static_cast<size_t>(GameModel::scoringPlayCapacity));
}

} // namespace
