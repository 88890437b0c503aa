/*
 * Checks the viewer's window-free rules: which typed key gives which command and page, how a
 * player's name part is cut from a list line, how the current row follows that name after the
 * lines change, the zoom arithmetic for levels, lengths, fonts and control bounds, and how colour
 * settings are parsed, formatted, written and read. The table tests loop over local Case structs
 * under SCOPED_TRACE so that a failure names its row. The two colour file tests share a fixture
 * that points programIniPath at a temporary zelfb.ini.
 */
#include "common/Settings.h"
#include "tests/support/TestSupport.h"
#include "viewer/ViewerCommandTable.h"
#include "viewer/ViewerSettings.h"
#include "viewer/ZoomRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Failures show the four numbers.
void PrintTo(const ZoomBounds& b, std::ostream* out)
{
    *out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

namespace {

// Both cases of a letter give the same page, and '=' acts like '+'. Letters without a command,
// digits, blanks and punctuation give None.
TEST(HotKeys, EachKeyAndItsCommand)
{
    struct Case {
        const char* name;
        char key;
        HotKeyCommand command;
        ViewerPage page;
    };
    using enum HotKeyCommand;
    for (const Case& c : {
             Case{"bang toggles the panels", '!', TogglePanels, ViewerPage::Summary},
             Case{"plus zooms in", '+', ZoomIn, ViewerPage::Summary},
             Case{"equals zooms in like plus", '=', ZoomIn, ViewerPage::Summary},
             Case{"minus zooms out", '-', ZoomOut, ViewerPage::Summary},
             Case{"C scoring", 'C', ShowPage, ViewerPage::Scoring},
             Case{"c in lower case", 'c', ShowPage, ViewerPage::Scoring},
             Case{"D defense", 'D', ShowPage, ViewerPage::Defense},
             Case{"E special teams", 'e', ShowPage, ViewerPage::Special},
             Case{"G general info", 'g', ShowPage, ViewerPage::Summary},
             Case{"O offense", 'O', ShowPage, ViewerPage::Offense},
             Case{"P play-by-play", 'p', ShowPage, ViewerPage::Plays},
             Case{"S stats summary", 's', ShowPage, ViewerPage::Stats},
             Case{"T team", 't', ShowPage, ViewerPage::Team},
             Case{"v in lower case the drive charts", 'v', ShowPage, ViewerPage::Drives},
             Case{"V the drive charts", 'V', ShowPage, ViewerPage::Drives},
             Case{"another letter", 'x', None, ViewerPage::Summary},
             Case{"a digit", '1', None, ViewerPage::Summary},
             Case{"a blank", ' ', None, ViewerPage::Summary},
             Case{"underscore", '_', None, ViewerPage::Summary},
         }) {
        SCOPED_TRACE(c.name);
        const HotKey hotKey = hotKeyFor(c.key);
        EXPECT_EQ(hotKey.command, c.command);
        // The page is compared only for ShowPage rows, so the Summary written in the other rows is
        // never checked.
        if (c.command == ShowPage) {
            EXPECT_EQ(hotKey.page, c.page);
        }
    }
}

// The name part starts where the range says and is cut at the line's end, never padded. The roster
// part starts after the three characters "7  " and spans 20, so "7  Jo" gives "Jo", and "7 ",
// which ends before the start, gives an empty part. The passing part is the line's first 15
// characters.
TEST(PlayerLists, NamePartsByTheirRanges)
{
    const PlayerListRange& roster = *playerListRange("lbVroster");
    const PlayerListRange& passing = *playerListRange("lbOffenseHpassing");
    const PlayerListRange& defense = *playerListRange("lbDefenseVdefense");
    struct Case {
        const char* name;
        const PlayerListRange& range;
        const char* line;
        const char* part;
    };
    for (const Case& c : {
             Case{"roster line: the name padded to 20", roster, "7  John Smith           QB   DB  ",
                  "John Smith          "},
             Case{"offense line: the short name in 15", passing, "Reese Calloway  15-25-0  190  2   40",
                  "Reese Calloway "},
             Case{"defense line: after the uniform", defense, "55 Lars Brandt        4    1", "Lars Brandt    "},
             Case{"a line shorter than the range gives what it has", roster, "7  Jo", "Jo"},
             Case{"a line that ends at the range's start", roster, "7  J", "J"},
             Case{"a line shorter than the start", roster, "7 ", ""},
             Case{"an empty line", passing, "", ""},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namePartOf(c.line, c.range), c.part);
    }
}

// Every table entry must have a handler named after its list plus "DblClick", a side read from the
// team letter in its name, and a lookup by its name that returns that same entry.
TEST(PlayerLists, TwentyListsEachWithItsHandlerAndSide)
{
    std::set<std::string> lists;
    for (const PlayerListRange& range : playerListRanges) {
        SCOPED_TRACE(range.list);
        lists.insert(range.list);
        EXPECT_EQ(std::string(range.handler), std::string(range.list) + "DblClick");
        // The team letter follows the page's part of the name: lbV..., lbOffenseV...
        const std::string name = range.list;
        // Searching from index 2 skips the "lb" prefix, and the page words hold no capital V or H.
        // So "lbOffenseHpassing" finds 'H' at index 9 and expects side 1.
        const size_t letter = name.find_first_of("VH", 2);
        ASSERT_NE(letter, std::string::npos);
        EXPECT_EQ(range.side, name[letter] == 'V' ? 0 : 1);
        EXPECT_EQ(playerListRange(range.list), &range);
    }
    // The set drops repeats, so 20 also proves the names distinct. A list that is not a player
    // list, like lbPlays, has no entry.
    EXPECT_EQ(lists.size(), 20u);
    EXPECT_EQ(playerListRange("lbPlays"), nullptr);
}

// A Defense line: the uniform, the short name in 15, then figures.
std::string defenseLine(const std::string& uniform, const std::string& name, const std::string& figures = "4    1")
{
    // resize pads short text with blanks and cuts long text, so the name part always begins at
    // index 3 and spans 15 characters whatever the uniform: defenseLine("9", "Tor Haug") starts "9
    // Tor Haug".
    std::string line = uniform;
    line.resize(3, ' ');
    std::string named = name;
    named.resize(15, ' ');
    return line + named + " " + figures;
}

// keptRow is expected to move to the line whose name part matches the current line's, even when
// the figures or the uniform differ, and among several matches to take the nearest to the old row,
// the upper one on a tie. With no match, a blank name part or no range, the old row is kept but
// capped at the last line. A row of -1, or no lines at all, gives -1.
TEST(PlayerLists, TheCurrentLineStaysOnItsPlayersNamePart)
{
    const PlayerListRange* defense = playerListRange("lbDefenseVdefense");
    const std::string brandt = defenseLine("55", "Lars Brandt");
    const std::string okafor = defenseLine("12", "Femi Okafor");
    const std::string quist = defenseLine("40", "Ole Quist");
    const std::string added = defenseLine("9", "Tor Haug");
    const std::string totals = defenseLine("", "", "31   12");
    // The same name parts with other figures, and a longer name.
    const std::string quistLater = defenseLine("40", "Ole Quist", "9    2");
    const std::string okaforRenumbered = defenseLine("99", "Femi Okafor", "7");
    const std::string okaforsen = defenseLine("12", "Femi Okaforsen");
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        Lines lines;
        int row;
        std::string current;
        const PlayerListRange* range;
        int kept;
    };
    for (const Case& c : {
             Case{"the same lines", {brandt, okafor, quist}, 1, okafor, defense, 1},
             Case{"a player added above him", {added, brandt, okafor, quist}, 1, okafor, defense, 2},
             Case{"one removed above him", {okafor, quist}, 1, okafor, defense, 0},
             Case{"reordered by his changed figures", {quistLater, brandt, okafor}, 2, quist, defense, 0},
             Case{"another uniform, the same name part", {brandt, okaforRenumbered}, 0, okafor, defense, 1},
             Case{"a name that only begins alike", {okaforsen, brandt, quist}, 2, okafor, defense, 2},
             Case{"he is gone: the row", {brandt, quist}, 1, okafor, defense, 1},
             Case{"he is gone past the last line", {brandt}, 2, quist, defense, 0},
             Case{"lines of his: the nearest", {quist, brandt, okafor, brandt, quist, quist}, 3, quist, defense, 4},
             Case{"two as near: the upper", {quist, brandt, quist}, 1, quist, defense, 0},
             Case{"a blank name part keeps the row", {brandt, totals, okafor, quist}, 3, totals, defense, 3},
             Case{"a line short of the name part", {"55", brandt, okafor}, 2, "55", defense, 2},
             Case{"a list naming no players keeps the row", {added, brandt, okafor, quist}, 1, okafor, nullptr, 1},
             Case{"a list naming no players, fewer lines", {brandt}, 3, okafor, nullptr, 0},
             Case{"no current line", {brandt, okafor}, -1, "", defense, -1},
             Case{"no lines left", {}, 1, okafor, defense, -1},
         }) {
        SCOPED_TRACE(c.name);
        // For example, with quist, brandt, okafor, brandt, quist, quist and row 3, Quist's lines
        // at 0, 4 and 5 lie 3, 1 and 2 rows away, so the result is 4. "Femi Okaforsen " differs
        // from "Femi Okafor    " within the 15 characters, so that case keeps row 2.
        EXPECT_EQ(keptRow(c.lines, c.row, c.current, c.range), c.kept);
    }
}

// Level 1 is the start. A step that would go below 0 or above maxZoomLevel gives nullopt.
TEST(ZoomRules, LevelsStopAtZeroAndAtTheLast)
{
    struct Case {
        const char* name;
        int level;
        int step;
        std::optional<int> next;
    };
    for (const Case& c : {Case{"in from the start", 1, +1, 2}, Case{"out from the start", 1, -1, 0},
                          Case{"out at level 0", 0, -1, std::nullopt}, Case{"in from level 0", 0, +1, 1},
                          Case{"in to the last level", maxZoomLevel - 1, +1, maxZoomLevel},
                          Case{"in past the last level", maxZoomLevel, +1, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoomLevelAfter(c.level, c.step), c.next);
    }
    EXPECT_EQ(maxZoomLevel, 21);
}

// Each step in multiplies by 1.1 and truncates, each from the previous step's value: 384 gives
// 422, then 464. Level 0 shrinks 384 to 353 and 12 to 11, and its item height is one more than its
// length. Font sizes move one point per level (384 to 385, 386 or 383) and stay at least 1, even
// when the length falls to 0.
TEST(ZoomRules, LengthsFontsAndItemHeightsAtALevel)
{
    struct Case {
        const char* name;
        int start;
        int level;
        int length;
        int fontSize;
        int itemHeight;
    };
    for (const Case& c : {
             Case{"the start level keeps everything", 384, 1, 384, 384, 384},
             Case{"one step in: a tenth more, truncated", 384, 2, 422, 385, 422},
             Case{"two steps in: from the first step's value", 384, 3, 464, 386, 464},
             Case{"level 0: the out factor, truncated; an item a pixel taller", 384, 0, 353, 383, 354},
             Case{"a list's item height at level 0", 12, 0, 11, 11, 12},
             Case{"a font at level 0", 8, 0, 7, 7, 8},
             Case{"a font never below 1", 1, 0, 0, 1, 1},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoomedLength(c.start, c.level), c.length);
        EXPECT_EQ(zoomedFontSize(c.start, c.level), c.fontSize);
        EXPECT_EQ(zoomedItemHeight(c.start, c.level), c.itemHeight);
    }
}

TEST(ZoomRules, EachLevelComesFromTheStartSoNothingCreeps)
{
    // One step in and one out used to leave 384 at 388; worked out from the
    // start, the start level is the start level whatever came before.
    for (int start = 0; start <= 1200; ++start) {
        ASSERT_EQ(zoomedLength(start, 1), start);
        // The expected value repeats the multiplication in float with 1.1f before truncating, so
        // the test pins the float rounding.
        ASSERT_EQ(zoomedLength(start, 2), static_cast<int>(static_cast<float>(start) * 1.1f)) << start;
    }
    // Shrinking the level-2 value 422 by 0.92f gives 388.24, truncated to 388 rather than 384.
    // Deriving each level from the start avoids this drift.
    EXPECT_EQ(static_cast<int>(static_cast<float>(zoomedLength(384, 2)) * 0.92f), 388);
}

// Left, top and width scale like lengths: 10, 100 and 200 become 11, 110 and 220 at level 2, and
// 9, 92 and 184 at level 0. Height 20 becomes 22 or 18; labels and buttons add a pixel at level 0,
// giving 19, while panels and lists do not. A list with a heading takes its top from the heading's
// bottom, 90 + 30 = 120, at every level.
TEST(ZoomRules, BoundsByTheKindOfControl)
{
    const ZoomBounds start{10, 100, 200, 20};
    const ZoomBounds heading{11, 90, 220, 30};
    struct Case {
        const char* name;
        ZoomRule rule;
        int level;
        std::optional<ZoomBounds> heading;
        ZoomBounds bounds;
    };
    for (const Case& c : {
             Case{"a label in", ZoomRule::Label, 2, std::nullopt, {11, 110, 220, 22}},
             Case{"a label out: a pixel taller", ZoomRule::Label, 0, std::nullopt, {9, 92, 184, 19}},
             Case{"a button out: a pixel taller", ZoomRule::Button, 0, std::nullopt, {9, 92, 184, 19}},
             Case{"a panel out", ZoomRule::Panel, 0, std::nullopt, {9, 92, 184, 18}},
             Case{"a list under its heading", ZoomRule::ListBox, 2, heading, {11, 120, 220, 22}},
             Case{"a list under its heading, out", ZoomRule::ListBox, 0, heading, {9, 120, 184, 18}},
             Case{"a list without a heading", ZoomRule::ListBox, 2, std::nullopt, {11, 110, 220, 22}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoomedBounds(c.rule, start, c.level, c.heading), c.bounds);
    }
}

TEST(ZoomRules, DriveChartsFontSize)
{
    // Passing true turns 10 into 7; false leaves the size as given.
    EXPECT_EQ(driveChartsFontSize(true, 10), 7);
    EXPECT_EQ(driveChartsFontSize(false, 10), 10);
}

// Parsing skips leading blanks, takes an optional 0x or 0X, then reads hex digits up to the first
// other character, so "12zz" is 0x12. No digit at all, as in "red" or "0x", or a value past 32
// bits, gives nullopt. Writing gives 0x followed by eight lower-case, zero-padded digits.
TEST(ColorSettings, StoredValues)
{
    struct Case {
        const char* name;
        const char* value;
        std::optional<TColor> colour;
    };
    for (const Case& c : {
             Case{"as written", "0x00e1ffff", 0xE1FFFFu},
             Case{"without the prefix", "ffffff", 0xFFFFFFu},
             Case{"upper case prefix and digits", "0X0000FF", 0xFFu},
             Case{"leading blanks", "   0x800000", 0x800000u},
             Case{"digits then text", "12zz", 0x12u},
             Case{"empty", "", std::nullopt},
             Case{"blank", "    ", std::nullopt},
             Case{"no hexadecimal number", "red", std::nullopt},
             Case{"the prefix alone", "0x", std::nullopt},
             Case{"more than 32 bits", "123456789", std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colorSettingValue(c.value), c.colour);
    }
    EXPECT_EQ(colorSettingText(0xE1FFFF), "0x00e1ffff");
    EXPECT_EQ(colorSettingText(0), "0x00000000");
}

// The constructor body runs after dir exists, and the destructor body runs before dir goes. So the
// colour functions below read and write the temporary zelfb.ini only while dir lives.
struct ColorSettingsFile : ::testing::Test {
    ColorSettingsFile() { programIniPath = dir.file("zelfb.ini"); }
    ~ColorSettingsFile() override { programIniPath.clear(); }
    TempDir dir;
};

// A default ViewerPalette gives one [Colors] section with five keys in a fixed order, each value
// in colorSettingText's form.
TEST_F(ColorSettingsFile, AllFiveKeysWrittenInTheirOrder)
{
    writeViewerColors(ViewerPalette{});
    EXPECT_EQ(readFile(dir.file("zelfb.ini")), "[Colors]\nColorPageback=0x00e1ffff\nColorHback=0x00ebebeb\n"
                                               "ColorHtext=0x00000080\nColorVback=0x00ebebeb\nColorVtext=0x00800000\n");
}

// Keys are read by name, not by order. ColorHback is missing, ColorVback is blank and ColorVtext
// is unreadable, so those three keep the palette's defaults, the same values written in the test
// above, while the two readable values replace theirs.
TEST_F(ColorSettingsFile, KeysThatAreMissingBlankOrUnreadableLeaveTheirColours)
{
    dir.write("zelfb.ini", "[Colors]\nColorPageback=ffffff\nColorVback=\nColorVtext=navy\nColorHtext=0x00ff0000\n");
    ViewerPalette palette;
    readViewerColors(palette);
    EXPECT_EQ(palette.pageColor, 0xFFFFFFu);
    EXPECT_EQ(palette.visBackColor, 0xEBEBEBu);
    EXPECT_EQ(palette.visTextColor, 0x800000u);
    EXPECT_EQ(palette.homeBackColor, 0xEBEBEBu);
    EXPECT_EQ(palette.homeTextColor, 0xFF0000u);
}

} // namespace
