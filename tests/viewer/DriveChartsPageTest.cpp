/*
 * Tests the drive-chart page builders without any widgets, on a DrivesAndPlaysGame filled field by
 * field. driveChartsPage turns a game view into two named lists and four labels, and
 * driveChartLines formats one team's drives, one line per slot. driveOfLine finds which drive a
 * line names from its last bracketed number, checked against the drive count. driveItemPicture
 * turns such a line into the pixel bar, texts and ruler of one graphic item for a given character
 * cell width. The fixture's addDrive fills slots 1 to 4 in order, raising driveCount each time,
 * and the bracketed slot numbers and bar positions below follow from those slots and spots.
 */
#include "viewer/pages/DriveChartsPage.h"
#include "viewer/pages/DriveChartBars.h"

#include "tests/viewer/DrivesAndPlaysGame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

std::vector<std::string> texts(const PageList& list)
{
    std::vector<std::string> out;
    for (const PageLine& line : list.lines) {
        // Along with collecting the texts, this checks that no line on these pages carries a mark.
        EXPECT_EQ(line.mark, '\0');
        out.push_back(line.text);
    }
    return out;
}

// Four drives of the first half: the visitor's touchdown from its own 25,
// the home team's drive pushed back from its 30 to its 25, a second visitor
// drive in the first quarter, and a visitor drive of no gain in the home half.
struct DriveChartsTest : ::testing::Test {
    DriveChartsTest()
    {
        // Slot 1 is the visitor's drive from the 25 to the 70 in quarter 1. The comma expressions
        // set several fields in one statement.
        DriveEntry& td = game.addDrive(0, 1, 25, 70);
        td.startMin = 12, td.startSec = 5, td.startHow = "KO:", td.endMin = 8, td.endSec = 30, td.endHow = "TD:";
        td.plays = 7, td.yards = 45, td.topSeconds = 215;
        // Slot 2 is the home team's drive from its 30 back to its 25. Its startSec is left at the
        // DriveEntry default.
        DriveEntry& back = game.addDrive(1, 1, 30, 25);
        back.startMin = 5, back.startHow = "PUNT:", back.endMin = 3, back.endSec = 10, back.endHow = "DOWNS:";
        back.plays = 4, back.yards = -5, back.topSeconds = 110;
        DriveEntry& punt = game.addDrive(0, 1, 20, 45);
        punt.startMin = 8, punt.startSec = 25, punt.startHow = "KO:", punt.endMin = 6, punt.endSec = 1;
        punt.endHow = "PUNT:", punt.plays = 5, punt.yards = 25, punt.topSeconds = 144;
        // Slot 4 is a visitor drive in quarter 2 that starts and ends at the 60. Its yards are
        // left at the default, which the lines show as 0.
        DriveEntry& none = game.addDrive(0, 2, 60, 60);
        none.startMin = 14, none.startSec = 10, none.startHow = "INT:", none.endMin = 13, none.endSec = 2;
        none.endHow = "FUMB:", none.plays = 2, none.topSeconds = 68;
    }
    DrivesAndPlaysGame game;
};

TEST_F(DriveChartsTest, EachTeamsDrivesInSlotOrderWithTheirSlotNumbers)
{
    const PageView page = driveChartsPage(game.view());
    ASSERT_EQ(page.lists.size(), 2u);
    EXPECT_EQ(page.lists[0].name, "lbDrivesVdrives");
    // The quarter shows on the first drive of each quarter; a spot in the
    // team's own half shows no letter.
    EXPECT_EQ(texts(page.lists[0]),
              (std::vector<std::string>{
                  "1st   25 12:05 on KO          to     H30 08:30 on TD          7 -  45   3:35           [1]",
                  "      20 08:25 on KO          to      45 06:01 on PUNT        5 -  25   2:24           [3]",
                  "2nd  H40 14:10 on INT         to     H40 13:02 on FUMB        2 -   0   1:08           [4]"}));
    EXPECT_EQ(page.lists[1].name, "lbDrivesHdrives");
    EXPECT_EQ(texts(page.lists[1]),
              (std::vector<std::string>{
                  "1st   30 05:00 on PUNT        to      25 03:10 on DOWNS       4 -  -5   1:50           [2]"}));
}

TEST_F(DriveChartsTest, LabelsAndHeadingsFollowEachTeamsMode)
{
    const std::string columns = " Qtr Spot Time  Possession     to    Spot Time  Drive ended Plays-Yards   TOP";
    // In text mode the heading label holds these columns; a team in graphic mode shows " Drive
    // chart" instead.
    EXPECT_EQ(driveChartHeading(), columns);
    game.viewer.driveChartMode[1] = DriveChartMode::Graphic;
    const PageView page = driveChartsPage(game.view());
    ASSERT_EQ(page.labels.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {{"lblDrivesVteam", " Visitors "},
                                                                       {"lblDrivesVdrives", columns},
                                                                       {"lblDrivesHteam", " Homers "},
                                                                       {"lblDrivesHdrives", " Drive chart"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(page.labels[i].name, expected[i].first);
        EXPECT_EQ(page.labels[i].text, expected[i].second);
    }
    // The same lines in both modes.
    const PageList graphicLines = page.lists[1];
    game.viewer.driveChartMode[1] = DriveChartMode::Text;
    // The list lines are the same in both modes; only the headings depend on the mode.
    EXPECT_EQ(texts(graphicLines), texts(driveChartsPage(game.view()).lists[1]));
}

TEST_F(DriveChartsTest, AQuarterWithoutANameShowsBlanks)
{
    // Quarter 9 has no name, so the quarter column is blank. The drive takes slot 5, which is why
    // the line ends "[5]".
    game.addDrive(1, 9, 20, 30).endHow = "PUNT:";
    const std::vector<std::string> lines = texts(driveChartLines(game.view(), 1));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 8), "      20");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "[5]");
}

TEST_F(DriveChartsTest, ADriveCountPastTheListReadsOnlyTheList)
{
    // A count of 1000 is more than the slots the model holds. Lines stop at the last slot, 60, and
    // slots 5 to 60 hold default drives with team 0, so they appear on the visitor's list.
    game.model->driveCount = 1000;
    const std::vector<std::string> lines = texts(driveChartLines(game.view(), 0));
    // Slots 5 to 60 hold empty drives of the visitor.
    ASSERT_EQ(lines.size(), 3u + 56u);
    EXPECT_EQ(lines.back().substr(lines.back().size() - 4), "[60]");
    EXPECT_EQ(drivesHeld(*game.model), GameModel::driveCapacity);
    // A negative drive count gives an empty list, not a read before the first slot.
    game.model->driveCount = -3;
    EXPECT_TRUE(driveChartLines(game.view(), 0).lines.empty());
}

// Which drive a list line names.
struct LineCase {
    const char* name;
    const char* line;
    // Zero stands for no drive, because the test compares against value_or(0).
    int expected; // 0: none
};

// Gives gtest the case name to print for a failing parameter, in place of a dump of the struct.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only the last bracketed number counts. The fixture holds four drives, so [5] is out of range,
// and [0], [x], unclosed brackets, no brackets and an oversized number all yield no drive.
const LineCase lineCases[] = {
    {"TheSlotInBrackets", "1st   25 12:05 on KO ...           [3]", 3},
    {"TheLastBracketsCount", "      20 08:25 on [2] ...           [4]", 4},
    {"PastTheDriveCount", "2nd  H40 ...           [5]", 0},
    {"SlotZero", "... [0]", 0},
    {"NotANumber", "... [x]", 0},
    {"UnclosedBrackets", "... [3", 0},
    {"NoBrackets", "1st   25 12:05 on KO", 0},
    {"AHugeNumber", "... [99999999999999]", 0},
};

struct DriveOfLine : DriveChartsTest, ::testing::WithParamInterface<LineCase> {};

TEST_P(DriveOfLine, FindsTheDriveByItsLastBracketsWithinTheDriveCount)
{
    const std::optional<int> drive = driveOfLine(GetParam().line, *game.model);
    EXPECT_EQ(drive.value_or(0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriveOfLine, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each ruler column is one yard. The goal lines sit at columns 12 and 112, and midfield at column
// 62, where the numbers row shows the "5" of 50 and the ruler shows its "0".
TEST(DriveRulerTest, OneCharacterAYardWithTheGoalLinesAtColumns12And112)
{
    const std::string numbers = driveYardNumbers, ruler = driveRuler;
    ASSERT_EQ(numbers.size(), 118u);
    ASSERT_EQ(ruler.size(), 118u);
    EXPECT_EQ(ruler[12], 'G');
    EXPECT_EQ(ruler[112], 'G');
    EXPECT_EQ(ruler[62], '0'); // midfield
    EXPECT_EQ(numbers[62], '5');
    EXPECT_EQ(ruler[17], '|');
    EXPECT_EQ(numbers[22], '1');
    EXPECT_EQ(numbers[102], '1');
}

// The bar and texts of one drive's item, for a cell width.
struct BarCase {
    const char* name;
    int slot;
    int index;
    int cellWidth;
    // The bar is given as left, right, top and bottom pixels and a colour, in that order, matching
    // the initializers in barCases.
    DriveBar bar;
    std::vector<DriveText> texts;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

// Short names for the end and plays texts' colour and the quarter text's colour, used in the cases
// below.
constexpr TColor white = driveTextColor, cyan = driveQuarterColor;

// A spot's pixel is 2 + (yard+12)×cell + cell/2. The plays text ends 2 pixels left of the lower
// spot's pixel, and the end text starts 4 pixels right of the higher spot's pixel. With a 5-pixel
// cell, the 20 is at 164 and the 45 at 289; the 9-character plays text is 45 wide, so it starts at
// 117, and PUNT starts at 293.
const BarCase barCases[] = {
    // Own 20 to own 45: 125 pixels long, 164 from the item's left edge.
    {"ForwardAtFivePixels",
     3,
     1,
     5,
     {164, 289, 0, 10, driveGainColor},
     {{"5-25 2:24", 164 - 45 - 2, 0, white}, {"PUNT", 293, 0, white}, {"   ", 2, 0, cyan}}},
    {"ForwardAtSevenPixels",
     3,
     1,
     7,
     {229, 404, 0, 10, driveGainColor},
     {{"5-25 2:24", 229 - 63 - 2, 0, white}, {"PUNT", 408, 0, white}, {"   ", 2, 0, cyan}}},
    // The first item's bar lies under the ruler.
    {"FirstItem",
     1,
     0,
     5,
     {189, 414, 20, 30, driveGainColor},
     {{"7-45 3:35", 189 - 45 - 2, 20, white}, {"TD", 418, 20, white}, {"1st", 2, 20, cyan}}},
    // Pushed back from the own 30 to the own 25: dark red from 25 to 30.
    {"Backwards",
     2,
     1,
     5,
     {189, 214, 0, 10, driveLossColor},
     {{"4--5 1:50", 189 - 45 - 2, 0, white}, {"DOWNS", 218, 0, white}, {"1st", 2, 0, cyan}}},
    // No gain or loss: a mark 2 pixels wide.
    {"NoGainIsATwoPixelMark",
     4,
     1,
     6,
     {2 + 72 * 6 + 3 - 1, 2 + 72 * 6 + 3 + 1, 0, 10, driveGainColor},
     {{"2-0 1:08", 437 - 48 - 2, 0, white}, {"FUMB", 441, 0, white}, {"2nd", 2, 0, cyan}}},
};

struct DriveBars : DriveChartsTest, ::testing::WithParamInterface<BarCase> {};

TEST_P(DriveBars, LineUpWithTheRulerForTheCellWidth)
{
    const BarCase& c = GetParam();
    std::string line;
    // The line is found by its "[slot]" suffix among its own team's lines, just as the window
    // would pass one list line to the painter.
    for (const std::string& text : texts(driveChartLines(game.view(), game.model->driveEntries[c.slot].team)))
        if (text.ends_with("[" + std::to_string(c.slot) + "]"))
            line = text;
    ASSERT_FALSE(line.empty());
    const DriveItemPicture picture = driveItemPicture(*game.model, line, c.index, c.cellWidth);
    EXPECT_EQ(picture.cellWidth, c.cellWidth);
    ASSERT_TRUE(picture.bar);
    EXPECT_EQ(*picture.bar, c.bar);
    EXPECT_EQ(picture.texts, c.texts);
    // The ruler, made of the numbers row and the ruler row, belongs to the item at index 0 only.
    EXPECT_EQ(picture.ruler.size(), c.index == 0 ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriveBars, ::testing::ValuesIn(barCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriveChartsTest, TheRulerBelongsToTheFirstItem)
{
    // A line with no brackets names no drive, so the item has no bar and no texts, but index 0
    // still gets the ruler: numbers at y=0 and the ruler at y=8, both at x=2.
    const DriveItemPicture first = driveItemPicture(*game.model, "no drive here", 0, 5);
    EXPECT_EQ(first.ruler,
              (std::vector<DriveText>{{driveYardNumbers, 2, 0, driveRulerColor}, {driveRuler, 2, 8, driveRulerColor}}));
    EXPECT_FALSE(first.bar);
    EXPECT_TRUE(first.texts.empty());
    EXPECT_EQ(driveGraphicItemHeight(0), 35);
    EXPECT_EQ(driveGraphicItemHeight(1), 16);
}

TEST_F(DriveChartsTest, ADriveStillGoingOnHasNoEndTextAndTheFirstTextStaysOnTheItem)
{
    DriveEntry& going = game.addDrive(1, 3, 0, 40);
    going.endHow = ":"; // as the reader keeps an end not yet known
    going.plays = 200, going.yards = 100, going.topSeconds = 6000;
    // Only the bracketed slot in the line matters here; the rest of the line is not read for the
    // bar.
    const DriveItemPicture picture = driveItemPicture(*game.model, "3rd ... [5]", 1, 5);
    ASSERT_TRUE(picture.bar);
    // The drive starts at yard 0, so left is 2+12×5+2=64. The end text ":" marks an end not yet
    // known, and the item draws no end text for it.
    EXPECT_EQ(picture.bar->left, 64);
    // The plays text would begin left of the item: it starts 2 pixels in.
    EXPECT_EQ(picture.texts, (std::vector<DriveText>{{"200-100 100:00", 2, 0, white}, {"3rd", 2, 0, cyan}}));
}

TEST_F(DriveChartsTest, WildSpotsStayWithinThePixels)
{
    // These spots would overflow the pixel arithmetic. The bar shows them held to −1000 and 1000
    // yards: with a 5-pixel cell, left is 4+(−988)×5 and the bar is 2000 yards wide.
    game.addDrive(0, 1, -2000000000, 2000000000);
    const DriveItemPicture picture = driveItemPicture(*game.model, "[5]", 1, 5);
    ASSERT_TRUE(picture.bar);
    EXPECT_EQ(picture.bar->left, 4 + (-1000 + 12) * 5);
    EXPECT_EQ(picture.bar->right, picture.bar->left + 2000 * 5);
}

} // namespace
