/*
 * Checks the text play-breakdown report by rebuilding its expected lines with helpers that copy
 * its column layout, then comparing them with what the report writes. Each line is a 20-wide name
 * field followed by one fixed-width group per column. A passing or receiving group is 20
 * characters and a rushing group is 16. Captions are one character shorter than their group, so a
 * leading space keeps them aligned. The fixture writes the report to "break.sum" and reads it
 * back, and header gives the seven lines that open each page.
 */
#include "reports/text/PlayBreakdownText.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "playdb/PlayLookups.h"
#include "tests/reports/BreakdownFixture.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Rec (Cmp), Att, Pct, 1st, TD of one column.
using PassGroup = std::array<int, 5>;
// Att, Avg, 1st, TD of one column.
struct RushGroup {
    int attempts;
    double average;
    int firstDowns;
    int touchdowns;
};

// All-zero groups for columns in which a listed player has no plays; in a rushing row none4 prints
// as "   0  0.0   0  0".
const PassGroup none5{0, 0, 0, 0, 0};
const RushGroup none4{0, 0.0, 0, 0};

// Starts with 20 blanks to sit over the name column and puts one space before each caption; unlike
// heads and rows, it gets no trailing space.
std::string groupCaptions(std::initializer_list<const char*> captions)
{
    std::string line = strFormat("%-20s", "");
    for (const char* caption : captions)
        line += strFormat(" %s", caption);
    return line;
}

// Each group head is 20 characters wide, the same as a row's group, for example " Cmp-Att  Pct 1st
// TD"; first is "Cmp" for passing and "Rec" for receiving, and the trailing space matches the
// report's rows because the comparison is exact.
std::string passesHead(const char* name, int groups, const char* first)
{
    std::string line = strFormat("%-20s", name);
    for (int g = 0; g < groups; ++g)
        line += strFormat(" %3s-%3s %4s %3s %2s", first, "Att", "Pct", "1st", "TD");
    return line + " ";
}

// The attempt count is left-aligned after the dash and the percentage is followed by a literal
// sign, so {6, 10, 60, 3, 1} prints as "   6-10   60%   3  1".
std::string passesRow(const char* name, std::initializer_list<PassGroup> groups)
{
    std::string line = strFormat("%-20s", name);
    for (const PassGroup& g : groups)
        line += strFormat(" %3i-%-3i %3i%% %3i %2i", g[0], g[1], g[2], g[3], g[4]);
    return line + " ";
}

std::string rushingHead(int groups)
{
    std::string line = strFormat("%-20s", "RUSHING");
    for (int g = 0; g < groups; ++g)
        line += strFormat(" %3s %4s %3s %2s", "Att", "Avg", "1st", "TD");
    return line + " ";
}

// Averages print with one decimal in four characters, so the tests pass exact quotients such as
// 11.0 / 3, shown as " 3.7", and leave the rounding to the format.
std::string rushingRow(const char* name, std::initializer_list<RushGroup> groups)
{
    std::string line = strFormat("%-20s", name);
    for (const RushGroup& g : groups)
        line += strFormat(" %3i %4.1f %3i %2i", g.attempts, g.average, g.firstDowns, g.touchdowns);
    return line + " ";
}

// Five captions for the by-down blocks (total, then downs one to four) and six for the by-class
// blocks (short, middle and long on second, then on third down); the rushing captions are 15
// characters to fit the 16-wide rushing group.
const std::initializer_list<const char*> passesByDown{
    "|------Total------|", "|----1st down-----|", "|----2nd down-----|", "|----3rd down-----|", "|----4th down-----|"};
const std::initializer_list<const char*> passesByClass{"|----2nd-short----|", "|---2nd-middle----|",
                                                       "|----2nd-long-----|", "|----3rd-short----|",
                                                       "|---3rd-middle----|", "|----3rd-long-----|"};
const std::initializer_list<const char*> rushesByDown{"|----Total----|", "|--1st down---|", "|--2nd-down---|",
                                                      "|--3rd-down---|", "|--4th down---|"};
const std::initializer_list<const char*> rushesByClass{"|--2nd-short--|", "|-2nd-middle--|", "|--2nd-long---|",
                                                       "|--3rd-short--|", "|-3rd-middle--|", "|--3rd-long---|"};

class PlayBreakdownText : public BreakdownFixture {
protected:
    // Writes and then reads back the same file, so each test sees exactly what the report put on
    // disk.
    std::string runReport()
    {
        playBreakdownReport(loader, reportFile("break.sum"), settings);
        return readFile(reportFile("break.sum"));
    }

    // Size and line-spacing tags, the heading and title centred in 114 columns, body tags and a
    // blank line make seven lines. On the first page lines[3] is the title, lines[7] the first
    // captions, lines[8] the head and lines[9] the first row.
    static std::vector<std::string> header(const std::string& heading, const std::string& title)
    {
        return {"<size=11>", "<lpi=5>", centred(heading, 114), centred(title, 114), "<size=7>", "<lpi=9>", ""};
    }
};

TEST_F(PlayBreakdownText, TheFixtureSeason)
{
    loadBreakdownSeason();
    std::vector<std::string> lines = header("Northern League 2014", "Tigers - Play Breakdown");
    // Percentages are cut, not rounded: 6 of 11 gives 54 and 2 of 3 gives 66.
    const std::vector<std::string> passing = {
        groupCaptions(passesByDown),
        passesHead("PASSING", 5, "Cmp"),
        passesRow("Brown",
                  {{6, 10, 60, 3, 1}, {1, 2, 50, 1, 0}, {2, 4, 50, 1, 0}, {2, 3, 66, 1, 0}, {1, 1, 100, 0, 1}}),
        // Gray's one counted pass, incomplete, counts here only.
        passesRow("TOTALS",
                  {{6, 11, 54, 3, 1}, {1, 3, 33, 1, 0}, {2, 4, 50, 1, 0}, {2, 3, 66, 1, 0}, {1, 1, 100, 0, 1}}),
        "",
        groupCaptions(passesByClass),
        passesHead("PASSING", 6, "Cmp"),
        passesRow("Brown", {{1, 1, 100, 1, 0},
                            {1, 1, 100, 0, 0},
                            {0, 2, 0, 0, 0},
                            {1, 1, 100, 1, 0},
                            {0, 1, 0, 0, 0},
                            {1, 1, 100, 0, 0}}),
        passesRow("TOTALS", {{1, 1, 100, 1, 0},
                             {1, 1, 100, 0, 0},
                             {0, 2, 0, 0, 0},
                             {1, 1, 100, 1, 0},
                             {0, 1, 0, 0, 0},
                             {1, 1, 100, 0, 0}}),
        "",
        groupCaptions(passesByDown),
        passesHead("RECEIVING", 5, "Rec"),
        // The share of the selection's targets: 2 of 3 is 66, 1 of 3 is 33.
        passesRow("Jones", {{3, 4, 40, 1, 1}, {1, 2, 66, 1, 0}, none5, {1, 1, 33, 0, 0}, {1, 1, 100, 0, 1}}),
        passesRow("Kent", {{2, 2, 20, 2, 0}, none5, {1, 1, 33, 1, 0}, {1, 1, 33, 1, 0}, none5}),
        passesRow("Hill", {{1, 4, 40, 0, 0}, {0, 1, 33, 0, 0}, {1, 2, 66, 0, 0}, {0, 1, 33, 0, 0}, none5}),
        passesRow("TOTALS",
                  {{6, 10, 100, 3, 1}, {1, 3, 100, 1, 0}, {2, 3, 100, 1, 0}, {2, 3, 100, 1, 0}, {1, 1, 100, 0, 1}}),
        "",
        groupCaptions(passesByClass),
        passesHead("RECEIVING", 6, "Rec"),
        passesRow("Jones", {none5, none5, none5, none5, none5, {1, 1, 100, 0, 0}}),
        passesRow("Kent", {{1, 1, 100, 1, 0}, none5, none5, {1, 1, 100, 1, 0}, none5, none5}),
        passesRow("Hill", {none5, {1, 1, 100, 0, 0}, {0, 1, 100, 0, 0}, none5, {0, 1, 100, 0, 0}, none5}),
        passesRow("TOTALS", {{1, 1, 100, 1, 0},
                             {1, 1, 100, 0, 0},
                             {0, 1, 100, 0, 0},
                             {1, 1, 100, 1, 0},
                             {0, 1, 100, 0, 0},
                             {1, 1, 100, 0, 0}}),
        "<page>",
    };
    lines.insert(lines.end(), passing.begin(), passing.end());
    // After the "<page>" line, the second page repeats the same header before the rushing blocks.
    const std::vector<std::string> page2 = header("Northern League 2014", "Tigers - Play Breakdown");
    lines.insert(lines.end(), page2.begin(), page2.end());
    // Smith's 8 rushes at 4.125 make 33 yards, Ward's 3 at 8.0 make 24 and Brown's one makes 1, so
    // TOTALS is 58 yards on 12 rushes; rows run from the highest Total count down, as in the
    // receiving blocks.
    const std::vector<std::string> rushing = {
        groupCaptions(rushesByDown),
        rushingHead(5),
        rushingRow("Smith", {{8, 4.125, 3, 1}, {2, 9.5, 0, 1}, {3, 11.0 / 3, 1, 0}, {3, 1.0, 2, 0}, none4}),
        // Ward's rush on no down counts in the total only.
        rushingRow("Ward", {{3, 8.0, 1, 0}, {2, 9.5, 1, 0}, none4, none4, none4}),
        rushingRow("Brown", {{1, 1.0, 1, 0}, none4, none4, none4, {1, 1.0, 1, 0}}),
        rushingRow("TOTALS",
                   {{12, 58.0 / 12, 5, 1}, {4, 9.5, 1, 1}, {3, 11.0 / 3, 1, 0}, {3, 1.0, 2, 0}, {1, 1.0, 1, 0}}),
        "",
        groupCaptions(rushesByClass),
        rushingHead(6),
        rushingRow("Smith",
                   {{1, 2.0, 1, 0}, {1, 3.0, 0, 0}, {1, 6.0, 0, 0}, {1, 2.0, 1, 0}, {1, 4.0, 1, 0}, {1, -3.0, 0, 0}}),
        // Listed by their column 0 count, without a rush on second or third down.
        rushingRow("Ward", {none4, none4, none4, none4, none4, none4}),
        rushingRow("Brown", {none4, none4, none4, none4, none4, none4}),
        rushingRow("TOTALS",
                   {{1, 2.0, 1, 0}, {1, 3.0, 0, 0}, {1, 6.0, 0, 0}, {1, 2.0, 1, 0}, {1, 4.0, 1, 0}, {1, -3.0, 0, 0}}),
    };
    lines.insert(lines.end(), rushing.begin(), rushing.end());
    EXPECT_EQ(runReport(), joined(lines));
}

TEST_F(PlayBreakdownText, TheWindowNarrowsTheSelectionAndTitlesIt)
{
    loadBreakdownSeason();
    // With entireField false, the yardline limits given as text narrow the selection and are
    // echoed in the title.
    settings.entireField = false;
    settings.yardlineFromText = "80";
    settings.yardlineToText = "99";
    const std::vector<std::string> lines = linesOf(runReport());
    // Guards the lines[9] lookup below.
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[3], centred("Tigers - Play Breakdown [Yardlines 80 to 99]", 114));
    // Only Jones's touchdown catch (88) and Smith's touchdown run (85) are in it.
    EXPECT_EQ(lines[9], passesRow("Brown", {{1, 1, 100, 0, 1}, none5, none5, none5, {1, 1, 100, 0, 1}}));
    // The rushing block's position depends on how many passing rows come first, so it is found by
    // its head line; here Smith is the only rusher, followed directly by TOTALS.
    const auto rushes = std::find(lines.begin(), lines.end(), rushingHead(5));
    ASSERT_NE(rushes, lines.end());
    EXPECT_EQ(*(rushes + 1), rushingRow("Smith", {{1, 15.0, 0, 1}, {1, 15.0, 0, 1}, none4, none4, none4}));
    EXPECT_EQ(*(rushes + 2), rushingRow("TOTALS", {{1, 15.0, 0, 1}, {1, 15.0, 0, 1}, none4, none4, none4}));
}

TEST_F(PlayBreakdownText, AnEmptySelectionWritesBothPagesWithZeroTotals)
{
    // A team id that no team has gives no player rows, and the team part of the title is left
    // empty.
    settings.selectedTeamId = "NONE";
    loadBreakdownSeason();
    const std::string report = runReport();
    const std::vector<std::string> lines = linesOf(report);
    // Header, captions, heads and TOTALS of zeros, twice per statistic; two pages.
    EXPECT_EQ(lines.size(), 7u + 4 * 3 + 3 + 1 + 7 + 2 * 3 + 1);
    EXPECT_EQ(lines[3], centred(" - Play Breakdown", 114));
    EXPECT_EQ(lines[9], passesRow("TOTALS", {none5, none5, none5, none5, none5}));
    EXPECT_EQ(lines.back(), rushingRow("TOTALS", {none4, none4, none4, none4, none4, none4}));
}

TEST_F(PlayBreakdownText, NoTeamSelectedCountsEveryTeam)
{
    // An empty team id selects every team, so other teams' players join the lists.
    settings.selectedTeamId = "";
    loadBreakdownSeason();
    const std::vector<std::string> lines = linesOf(runReport());
    const auto rushes = std::find(lines.begin(), lines.end(), rushingHead(5));
    ASSERT_NE(rushes, lines.end());
    // Steady 33, Quick 31, Smith 8, Ward 3, Brown 1 and Bear of T3.
    EXPECT_EQ(rushes[1].substr(0, 24), strFormat("%-20s %3i", "Steady", 33));
    EXPECT_EQ(rushes[6].substr(0, 24), strFormat("%-20s %3i", "Bear", 1));
    EXPECT_EQ(rushes[7].substr(0, 24), strFormat("%-20s %3i", "TOTALS", 77));
}

TEST_F(PlayBreakdownText, UnknownTeamAndPlayerIndexesPrintEmptyNames)
{
    settings.selectedTeamId = "";
    loadBreakdownSeason();
    // The season's plays are replaced by a single first-down rush of 7 yards whose team index is
    // 40 and player index is 9999.
    loader.playList.free();
    PlayRecord play;
    play.type = PlayType::rush;
    play.context.team = 40;
    play.context.down = 1;
    play.player = 9999;
    play.gain = 7;
    loader.playList.add(play);
    const std::vector<std::string> lines = linesOf(runReport());
    const auto rushes = std::find(lines.begin(), lines.end(), rushingHead(5));
    ASSERT_NE(rushes, lines.end());
    // The row keeps its counts under a blank name: one attempt at 7.0 in the Total and 1st-down
    // columns.
    EXPECT_EQ(rushes[1], rushingRow("", {{1, 7.0, 0, 0}, {1, 7.0, 0, 0}, none4, none4, none4}));
}

TEST_F(PlayBreakdownText, AFileThatCannotBeWrittenIsPassedOverSilently)
{
    loadBreakdownSeason();
    // Nothing in the test creates the "missing" directory, so the report must leave no file behind
    // and post no message.
    const std::string path = temp.file("data/missing/break.sum");
    playBreakdownReport(loader, path, settings);
    EXPECT_FALSE(pathExists(path));
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
