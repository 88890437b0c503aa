/*
 * Checks the general-information page built from a game model. The fixture fills the header and
 * notes of a HandBuiltGame, and each test may change that model before calling generalInfoPage on
 * a view of it. The tests then look up the named labels and lists of the resulting PageView. They
 * cover the text and stacking of the four summary labels, the dropping of a zero attendance and of
 * blank notes, the fixed-column layout of one roster line, and the order and filtering of both
 * rosters.
 */
#include "viewer/pages/GeneralInfoPage.h"

#include "tests/viewer/HandBuiltGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// Every test starts from a fresh model with the same header. A test that needs other values
// overwrites fields after construction and before it calls generalInfoPage.
struct GeneralInfoPageTest : ::testing::Test {
    GeneralInfoPageTest()
    {
        GameHeader& h = game.model->gameHeader;
        h.teamRecords = {"5-2", "6-1"};
        // Only the first two numbers of each triple reach the label: {3, 1, 0} shows as "3-1" and
        // {4, 0, 1} as "4-0" after each team's overall record.
        h.confRecord = {{{3, 1, 0}, {4, 0, 1}}};
        h.date = "10/18/2014";
        h.location = "Linden Vale, Ohio";
        h.stadium = "Kessler Field";
        h.startTime = "1:05 PM";
        h.endTime = "4:21 PM";
        h.duration = "3:16";
        h.attendance = 24315;
        h.temperature = "61";
        h.wind = "NW 12";
        h.weather = "Overcast";
        // Eight officials, matched in order to the eight titles from Referee to Scorer in the
        // expected officials label.
        h.officials = {"Harlan Quist",    "Del Ferrante",    "Omar Whitcombe", "Ty Brannock",
                       "Luis Arrendondo", "Mack Pellegrini", "Joel Tennant",   "Wren Oduya"};
        // The second and third notes are blank (spaces only, then empty), so the expected notes
        // label shows that blanks are dropped and the other notes keep their order.
        game.model->notes = {"Homecoming game.", "   ", "", "Rain from the second quarter on."};
    }

    HandBuiltGame game;
};

TEST_F(GeneralInfoPageTest, LabelsStackedUnderOneAnotherSizedToTheirText)
{
    struct Row {
        const char* name;
        const char* text;
        const char* below;
    };
    // Each row gives a label name, its full text with \r between lines, and the label it is placed
    // below; an empty below puts the first label at the top.
    const Row rows[] = {
        {"lblSummaryTeams",
         "Brackwater Tech (BRK) -- Record: 5-2, 3-1\r"
         "Linden Vale (LVU) -- Record: 6-1, 4-0",
         ""},
        {"lblSummaryGeneral",
         "Date: 10/18/2014  Site: Linden Vale, Ohio  Stadium: Kessler Field\r"
         "Start time: 1:05 PM  End time: 4:21 PM  Length of game: 3:16  Attend: 24315\r"
         "Temp: 61  Wind: NW 12  Weather: Overcast",
         "lblSummaryTeams"},
        {"lblSummaryOfficials",
         "Referee:Harlan Quist; Umpire:Del Ferrante; Linesman:Omar Whitcombe;\r"
         "Line judge:Ty Brannock; Back judge:Luis Arrendondo; Field judge:Mack Pellegrini;\r"
         "Side judge:Joel Tennant; Scorer:Wren Oduya",
         "lblSummaryGeneral"},
        // The two blank notes are left out.
        {"lblSummaryNotes", "Notes:\rHomecoming game.\rRain from the second quarter on.", "lblSummaryOfficials"},
    };
    const PageView page = generalInfoPage(game.view());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PageLabel& label = labelOf(page, row.name);
        EXPECT_EQ(label.text, row.text);
        EXPECT_EQ(label.below, row.below);
        EXPECT_TRUE(label.fitText);
        // All four labels share the fit-to-text flag and the same gap of 5 to the label above.
        EXPECT_EQ(label.gap, 5);
    }
}

TEST_F(GeneralInfoPageTest, NoAttendanceTextForAnAttendanceOfZero)
{
    // With zero attendance the "Attend:" field and the two blanks before it disappear; the rest of
    // the second line stays as it was.
    game.model->gameHeader.attendance = 0;
    EXPECT_EQ(labelOf(generalInfoPage(game.view()), "lblSummaryGeneral").text,
              "Date: 10/18/2014  Site: Linden Vale, Ohio  Stadium: Kessler Field\r"
              "Start time: 1:05 PM  End time: 4:21 PM  Length of game: 3:16\r"
              "Temp: 61  Wind: NW 12  Weather: Overcast");
}

TEST_F(GeneralInfoPageTest, NotesAllBlankLeaveTheHeadingAlone)
{
    // Empty and space-only notes all count as blank, so the label holds only the heading, with no
    // trailing \r.
    game.model->notes = {"", " ", "  ", ""};
    EXPECT_EQ(labelOf(generalInfoPage(game.view()), "lblSummaryNotes").text, "Notes:");
}

TEST(RosterLineTest, UniformNameAndPositionsInTheirColumns)
{
    // Every expected line is 33 characters: uniform 2, blank, name 20, blank, offensive position
    // 4, blank, defensive position 4. A short name is right-aligned, so "Al Cox" (6 characters)
    // gets 14 blanks in front; the 23-character name keeps its first 20, "Christopher Columbus".
    struct Case {
        const char* name;
        const char* uniform;
        const char* playerName;
        const char* offPos;
        const char* defPos;
        const char* line;
    };
    //                                                            columns 1-2, 4-23, 25-28, 30-33
    const Case cases[] = {
        {"name as the reader pads it", "A1", "Bo Dean             ", "WR", "KR", "A1 Bo Dean              WR   KR  "},
        {"shorter name right-aligned", "7 ", "Al Cox", "QB", "", "7                Al Cox QB       "},
        {"longer name cut at 20", "22", "Christopher Columbus Jr", "RB", "LB", "22 Christopher Columbus RB   LB  "},
        {"no positions", "9 ", "Ed Lamb             ", "", "", "9  Ed Lamb                       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatLine player;
        player.uniform = c.uniform;
        player.name = c.playerName;
        player.offPos = c.offPos;
        player.defPos = c.defPos;
        EXPECT_EQ(rosterLine(player), c.line);
    }
}

TEST_F(GeneralInfoPageTest, RostersInUniformOrderWithoutSlotsThatHaveNoShortName)
{
    // Players are added out of display order so that the expected list can show a sort; the roster
    // prints the full name, not the short one.
    game.player(0, "22", "C. Columbus", "Chris Columbus").offPos = "RB";
    // The team slot takes part like any player and is expected last in the list.
    game.player(0, "TM", "Team", "Team");
    StatLine& cox = game.player(0, "7", "A. Cox", "Al Cox");
    cox.offPos = "QB";
    // A slot with a uniform but no short name.
    game.player(0, "15", "", "Left From Before");
    StatLine& dean = game.player(0, "A1", "B. Dean", "Bo Dean");
    dean.offPos = "WR";
    dean.defPos = "KR";
    // The home side's only player, on team index 1.
    game.player(1, "10", "R. Boatman", "Ray Boatman").defPos = "DB";

    const PageView page = generalInfoPage(game.view());
    // Both roster headings carry a leading and a trailing blank around the team name.
    EXPECT_EQ(labelOf(page, "lblSummaryVroster").text, " Brackwater Tech players with stats ");
    EXPECT_EQ(labelOf(page, "lblSummaryHroster").text, " Linden Vale players with stats ");
    EXPECT_EQ(linesOf(page, "lbVroster"), (std::vector<std::string>{
                                              "A1 Bo Dean              WR   KR  ",
                                              "7  Al Cox               QB       ",
                                              "22 Chris Columbus       RB       ",
                                              "TM Team                          ",
                                          }));
    EXPECT_EQ(linesOf(page, "lbHroster"), (std::vector<std::string>{"10 Ray Boatman               DB  "}));
    // The arrays stay in the order the players were filled in.
    EXPECT_EQ(game.model->players[0][0].uniform, "22");
    // Slot 3 still holds the unnamed 15, so that slot was only left out of the list and not
    // cleared from the model.
    EXPECT_EQ(game.model->players[0][3].uniform, "15");
}

TEST_F(GeneralInfoPageTest, AnEmptyRosterIsAnEmptyList)
{
    // The fixture adds no players, so both lists must exist yet hold no lines; linesOf fails the
    // test if a list is missing altogether.
    const PageView page = generalInfoPage(game.view());
    EXPECT_EQ(linesOf(page, "lbVroster"), std::vector<std::string>{});
    EXPECT_EQ(linesOf(page, "lbHroster"), std::vector<std::string>{});
}

} // namespace
