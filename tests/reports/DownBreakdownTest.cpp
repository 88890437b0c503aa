/*
 * Tests the down breakdown report by building the expected report text and comparing it with the
 * whole written file. Row, rowLine, pageLines and reportLines rebuild that text: each labelled Row
 * gives one line of a down's table, and a row with no label gives zeros. Two fixture games are
 * loaded each time, and the selected team, yard-line window or empty selection changes which plays
 * count. The structured report from buildDownBreakdown is checked cell by cell. Parameterised
 * cases drive tallyDownPlay straight with edge values of down, to-go and gain, and a last test
 * shows its counters saturating.
 */
#include "reports/text/DownBreakdownText.h"

#include "reports/generators/DownBreakdown.h"
#include "tests/reports/CaseName.h"
#include "tests/reports/SummaryReportsFixture.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using reportcases::operator<<;

// One row as the report lays it out: "<down>-<to go>" (or All), the losses,
// the gain columns 0 to 12 (those not named are 0), conversions and attempts.
struct Row {
    // Losses stand apart from `columns`: keys 0 to 10 are yards gained, 11 is the 11+ column and
    // 12 the 20+ column.
    int loss = 0;
    std::map<int, int> columns;
    int conversions = 0;
    int attempts = 0;
};

// Lays a row out as the report does: the down, a dash and the to-go left-aligned in 8, then the
// loss in 4, the thirteen gain columns in 3 each, and conversions and attempts around a dash.
std::string rowLine(int down, const std::string& toGo, const Row& row)
{
    std::string line = strFormat("%i-%-8s ", down, toGo.c_str()) + strFormat("%4i ", row.loss);
    for (int column = 0; column <= 12; ++column) {
        const auto at = row.columns.find(column);
        line += strFormat("%3i ", at == row.columns.end() ? 0 : at->second);
    }
    return line + strFormat("%4i-%-4i", row.conversions, row.attempts);
}

// The column heads that open each down's table; "11+" and "20+" are gain columns 11 and 12.
constexpr char headsLine[] = "Down/Gain  Loss   0   1   2   3   4   5   6   7   8   9  10 11+ 20+  Cnv-Att ";
const std::string indent(8, ' ');

// One page: the header block, the title centred in 72 and indented, the
// four downs with the rows given by label ("2-10", "2-All"), the note.
std::vector<std::string> pageLines(const std::string& title, const std::string& name,
                                   const std::map<std::string, Row>& rows)
{
    // The title is centred in 72 columns after the 8-blank indent: "OVERALL" gets (72 - 7) / 2 =
    // 32 blanks.
    std::vector<std::string> lines = SummaryReportsFixture::header(title, 10, 6);
    lines.push_back(indent + std::string((72 - name.size()) / 2, ' ') + name);
    lines.push_back(indent);
    for (int down = 1; down <= 4; ++down) {
        lines.push_back(indent + headsLine);
        // To-go values 1 to 10 each have a row, and pass 11 labels the All row of the down.
        for (int toGo = 1; toGo <= 11; ++toGo) {
            const std::string label = toGo == 11 ? "All" : std::to_string(toGo);
            const auto at = rows.find(std::to_string(down) + "-" + label);
            lines.push_back(indent + rowLine(down, label, at == rows.end() ? Row{} : at->second));
        }
        lines.push_back(indent);
    }
    lines.push_back(indent);
    lines.push_back("<size=7>");
    lines.push_back("<lpi=6>");
    lines.push_back(std::string(30, ' ') +
                    "Note: Conversions include plays resulting in either a first down or a touchdown");
    return lines;
}

// Three pages, OVERALL, RUSHING and PASSING, with a "<page>" line before each of the last two.
std::vector<std::string> reportLines(const std::string& title, const std::map<std::string, Row>& overall,
                                     const std::map<std::string, Row>& rushing,
                                     const std::map<std::string, Row>& passing)
{
    std::vector<std::string> lines = pageLines(title, "OVERALL", overall);
    for (const auto& [name, rows] : {std::pair{"RUSHING", &rushing}, std::pair{"PASSING", &passing}}) {
        lines.push_back("<page>");
        for (std::string& line : pageLines(title, name, *rows))
            lines.push_back(std::move(line));
    }
    return lines;
}

class DownBreakdown : public SummaryReportsFixture {
protected:
    // Writes the report to the fixture's summary folder and reads it back, so tests compare the
    // file itself.
    std::string runReport()
    {
        downBreakdownReport(loader, summaryPath("down.sum"), settings);
        return readFile(summaryPath("down.sum"));
    }
};

TEST_F(DownBreakdown, TheFormatOfTheHeadsAndARow)
{
    // Checks the helper against a literal first, since every whole-report comparison below rests
    // on it.
    EXPECT_EQ(rowLine(2, "10", Row{0, {{4, 1}}, 0, 1}),
              "2-10          0   0   0   0   0   1   0   0   0   0   0   0   0   0    0-1   ");
    setHeading();
    loadTwoGames();
    const std::vector<std::string> lines = linesOf(runReport());
    ASSERT_GT(lines.size(), 30u);
    // Index 9 follows from the header block, the title and a blank line before the first heads
    // line.
    EXPECT_EQ(lines[9], "        Down/Gain  Loss   0   1   2   3   4   5   6   7   8   9  10 11+ 20+  Cnv-Att ");
    EXPECT_EQ(lines[32], "        2-10          0   0   0   0   0   1   0   0   0   0   0   0   0   0    0-1   ");
}

TEST_F(DownBreakdown, TheTwoGamesOnTheWholeField)
{
    setHeading();
    loadTwoGames();
    // A 12-yard rush for a first down on 1st and 10, a 25-yard touchdown
    // pass on 1st and 10; a 4-yard rush on 2nd and 15 (the 10 row); a sack
    // on 2nd and 8; a 6-yard pass for a first down on 3rd and 0 (no to-go
    // row); no gain on 4th and 1. The pass without a passer, the punt, the
    // play of down 5 and the other team's rush are nowhere.
    const std::map<std::string, Row> overall = {
        {"1-10", {0, {{11, 1}, {12, 1}}, 2, 2}},
        {"1-All", {0, {{11, 1}, {12, 1}}, 2, 2}},
        {"2-8", {1, {}, 0, 1}},
        {"2-10", {0, {{4, 1}}, 0, 1}},
        {"2-All", {1, {{4, 1}}, 0, 2}},
        {"3-All", {0, {{6, 1}}, 1, 1}},
        {"4-1", {0, {{0, 1}}, 0, 1}},
        {"4-All", {0, {{0, 1}}, 0, 1}},
    };
    // On the rushing page the 12-yard first-down rush sits in column 11, and the no-gain rush on
    // 4th and 1 sits in column 0. Each All row repeats the sum of the to-go rows above it.
    const std::map<std::string, Row> rushing = {
        {"1-10", {0, {{11, 1}}, 1, 1}}, {"1-All", {0, {{11, 1}}, 1, 1}}, {"2-10", {0, {{4, 1}}, 0, 1}},
        {"2-All", {0, {{4, 1}}, 0, 1}}, {"4-1", {0, {{0, 1}}, 0, 1}},    {"4-All", {0, {{0, 1}}, 0, 1}},
    };
    // The sack shows as a loss on 2nd and 8. The 6-yard pass on 3rd and 0 appears only in the All
    // row, since a to-go of 0 has no row of its own.
    const std::map<std::string, Row> passing = {
        {"1-10", {0, {{12, 1}}, 1, 1}}, {"1-All", {0, {{12, 1}}, 1, 1}}, {"2-8", {1, {}, 0, 1}},
        {"2-All", {1, {}, 0, 1}},       {"3-All", {0, {{6, 1}}, 1, 1}},
    };
    // The team name in the title comes from the selected team.
    EXPECT_EQ(runReport(), joined(reportLines("Tigers - Down Breakdown", overall, rushing, passing)));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(DownBreakdown, TheYardLineWindowKeepsThePlaysInsideIt)
{
    setHeading();
    loadTwoGames();
    // Clearing entireField makes the yard-line texts apply as a window.
    settings.entireField = false;
    settings.yardlineFromText = "60";
    settings.yardlineToText = "70";
    // Ball on 60, 65 and 70: both ends are inside.
    const std::map<std::string, Row> overall = {
        {"1-10", {0, {{12, 1}}, 1, 1}}, {"1-All", {0, {{12, 1}}, 1, 1}}, {"3-All", {0, {{6, 1}}, 1, 1}},
        {"4-1", {0, {{0, 1}}, 0, 1}},   {"4-All", {0, {{0, 1}}, 0, 1}},
    };
    // Only the 4th-and-1 rush lies inside the window; the 12-yard rush and the 4-yard rush fall
    // outside it.
    const std::map<std::string, Row> rushing = {{"4-1", {0, {{0, 1}}, 0, 1}}, {"4-All", {0, {{0, 1}}, 0, 1}}};
    const std::map<std::string, Row> passing = {
        {"1-10", {0, {{12, 1}}, 1, 1}}, {"1-All", {0, {{12, 1}}, 1, 1}}, {"3-All", {0, {{6, 1}}, 1, 1}}};
    // The window adds its bounds to the page title.
    EXPECT_EQ(runReport(),
              joined(reportLines("Tigers - Down Breakdown [Yardlines 60 to 70]", overall, rushing, passing)));
}

TEST_F(DownBreakdown, WithNoTeamSelectedEveryTeamCounts)
{
    setHeading();
    loadTwoGames();
    // An empty selection counts every team's plays, and the title starts with an empty team name.
    settings.selectedTeamId = "";
    const Report report = buildDownBreakdown(makeReportContext(loader, settings));
    ASSERT_EQ(report.pages.size(), 3u);
    EXPECT_EQ(report.pages[0].title, " - Down Breakdown");
    // Page 1 is the rushing page and table 0 is first down; row 9 is to-go 10. Its cells are the
    // label, the loss, gain columns 0 to 12, conversions and attempts: the 3-yard rush lands in
    // column 3 and the 12-yard one in 11+, giving 1 conversion in 2 attempts.
    const ReportTable& firstDown = report.pages[1].bands.at(0).columns.at(0).sections.at(0).tables.at(0);
    // The other team's 3-yard rush joins the 12-yard one on 1st and 10.
    EXPECT_EQ(firstDown.rows.at(9).cells, (std::vector<std::string>{"1-10", "0", "0", "0", "0", "1", "0", "0", "0", "0",
                                                                    "0", "0", "0", "1", "0", "1", "2"}));
    // Row 10, after the ten to-go rows, is the All row and carries the total flag.
    EXPECT_TRUE(firstDown.rows.at(10).total);
}

TEST_F(DownBreakdown, AnEmptySelectionGivesThreePagesOfZeros)
{
    setHeading();
    loadTwoGames();
    // T3's selection matches no counted play here, yet all three pages are written with the team's
    // name Bears and every row zero.
    settings.selectedTeamId = "T3";
    EXPECT_EQ(runReport(), joined(reportLines("Bears - Down Breakdown", {}, {}, {})));
}

// A play's down, to-go and gain and where tallyDownPlay must count it. The index fields address
// DownTable directly: row 0 is the All row and column 13 takes losses.
struct IndexCase {
    const char* name;
    int32_t down;
    int32_t toGo;
    int32_t gain;
    int down0;  // where the play is counted: its down, -1 for nowhere
    int row;    // its to-go row, 0 for the All row only
    int column; // its gain column
};

class DownBreakdownIndexes : public testing::TestWithParam<IndexCase> {};

TEST_P(DownBreakdownIndexes, EveryPlayStaysInsideTheTables)
{
    const IndexCase& c = GetParam();
    // Setting `first` makes every counted play add a conversion as well as an attempt.
    PlayRecord play;
    play.context.down = c.down;
    play.context.toGo = c.toGo;
    play.gain = c.gain;
    play.first = 1;
    DownTable table, overall;
    // One call must add the same counts to both the team table and the overall table.
    tallyDownPlay(play, table, overall);
    DownTable expected;
    // A counted play adds to the All row and to its to-go row. When its to-go row is also 0, the
    // loop stops after one pass so the All row is not counted twice.
    if (c.down0 >= 0) {
        const auto d = static_cast<size_t>(c.down0);
        for (const size_t row : {size_t{0}, static_cast<size_t>(c.row)}) {
            expected.plays[d][row][static_cast<size_t>(c.column)] += 1;
            expected.plays[d][row][DownTable::colAttempts] += 1;
            expected.conversions[d][row] += 1;
            if (c.row == 0)
                break;
        }
    }
    EXPECT_EQ(table.plays, expected.plays);
    EXPECT_EQ(table.conversions, expected.conversions);
    EXPECT_EQ(overall.plays, expected.plays);
    EXPECT_EQ(overall.conversions, expected.conversions);
}

// Downs outside 0 to 4 are skipped, and to-go above 10 counts in row 10. To-go of 0 or below
// counts only in All. Gains of 10, 11 to 19 and 20 or more land in columns 10, 11 and 12, and any
// loss lands in column 13, with INT32 extremes included.
INSTANTIATE_TEST_SUITE_P(
    DownBreakdown, DownBreakdownIndexes,
    testing::Values(IndexCase{"down0", 0, 5, 3, 0, 5, 3}, IndexCase{"down4", 4, 1, 0, 4, 1, 0},
                    IndexCase{"down5Skipped", 5, 5, 3, -1, 0, 0}, IndexCase{"negativeDownSkipped", -1, 5, 3, -1, 0, 0},
                    IndexCase{"hugeDownSkipped", INT32_MAX, 5, 3, -1, 0, 0},
                    IndexCase{"toGoAboveTenIsTen", 2, 15, 4, 2, 10, 4},
                    IndexCase{"hugeToGoIsTen", 2, INT32_MAX, 4, 2, 10, 4},
                    IndexCase{"toGoZeroHasNoRow", 3, 0, 6, 3, 0, 6},
                    IndexCase{"negativeToGoHasNoRow", 3, INT32_MIN, 6, 3, 0, 6},
                    IndexCase{"tenYards", 1, 10, 10, 1, 10, 10}, IndexCase{"elevenToNineteen", 1, 10, 19, 1, 10, 11},
                    IndexCase{"twentyOrMore", 1, 10, 20, 1, 10, 12}, IndexCase{"hugeGain", 1, 10, INT32_MAX, 1, 10, 12},
                    IndexCase{"loss", 1, 10, -1, 1, 10, 13}, IndexCase{"hugeLoss", 1, 10, INT32_MIN, 1, 10, 13}),
    reportcases::caseName);

// Counters already at INT32_MAX stay there instead of wrapping, while counters below the limit
// still rise. The score sets the conversion like a first down, and the overall table, starting
// from zero, gets its 1.
TEST(DownBreakdownCounters, Saturate)
{
    PlayRecord play;
    play.context.down = 1;
    play.context.toGo = 10;
    play.gain = 3;
    play.score = 1;
    DownTable table, overall;
    table.plays[1][10][3] = INT32_MAX;
    table.plays[1][0][DownTable::colAttempts] = INT32_MAX;
    table.conversions[1][0] = INT32_MAX;
    tallyDownPlay(play, table, overall);
    EXPECT_EQ(table.plays[1][10][3], INT32_MAX);
    EXPECT_EQ(table.plays[1][0][DownTable::colAttempts], INT32_MAX);
    EXPECT_EQ(table.conversions[1][0], INT32_MAX);
    EXPECT_EQ(table.plays[1][10][DownTable::colAttempts], 1);
    EXPECT_EQ(overall.conversions[1][0], 1);
}

} // namespace
