/*
 * Checks the long plays report as a Report value, before the tab text form or the XML form writes
 * it out, and then checks that each form writes a value built by hand. The fixture loads play data
 * into a loader. build() wraps that loader and the current settings in a report context and calls
 * buildLongPlays with a listing threshold, a title threshold and a form; the form decides how
 * plays are counted and how many are listed. Small helpers turn tables into plain cell rows, total
 * flags and section titles, so a whole table can be compared in one assertion. Every report is
 * read through page 0, band 0 and a column index, so the tests depend on that single-page,
 * single-band layout.
 */
#include "reports/generators/LongPlays.h"

#include "reports/text/LongPlaysText.h"
#include "reports/xml/LongPlaysXml.h"
#include "tests/reports/LongPlaysFixture.h"

#include <string>
#include <vector>

// The long plays report as a value, before either form writes it: what the
// generator found, section by section, and what a form makes of a value
// built by hand.

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Turns a table into its cell texts, row by row, and drops the total flags so an expected table
// can be written as nested string lists. An empty table gives an empty vector.
Rows cellsOf(const ReportTable& table)
{
    Rows rows;
    for (const ReportRow& row : table.rows)
        rows.push_back(row.cells);
    return rows;
}

// Gives one flag per row, in table order, so a test can check that only the closing row is marked
// as a total.
std::vector<bool> totalsOf(const ReportTable& table)
{
    std::vector<bool> totals;
    for (const ReportRow& row : table.rows)
        totals.push_back(row.total);
    return totals;
}

// Gives section titles in order. It is used both for the sections of a column and for the
// sub-sections nested inside one section.
std::vector<std::string> titlesOf(const std::vector<ReportSection>& sections)
{
    std::vector<std::string> titles;
    for (const ReportSection& section : sections)
        titles.push_back(section.title);
    return titles;
}

class LongPlaysValue : public LongPlaysFixture {
protected:
    // Reads the fixture's loader and settings at call time, so a test must load data and set
    // settings before calling this. The title threshold is passed apart from the listing
    // threshold, which is how the first test can list plays from 20 yards while its heading reads
    // 25-YARD PLUS.
    Report build(const LongPlaysForm& form, int32_t threshold = 20, int32_t titleThreshold = 20)
    {
        return buildLongPlays(makeReportContext(loader, settings), threshold, titleThreshold, form);
    }
    // Uses at() at every level, so a report with fewer pages, bands or columns throws and fails
    // the test instead of reading past the end.
    static const ReportColumn& column(const Report& report, size_t index)
    {
        return report.pages.at(0).bands.at(0).columns.at(index);
    }
};

TEST_F(LongPlaysValue, TheFixtureSeasonSectionBySection)
{
    settings.heading = "Northern League 2014";
    loadSeason();
    // Threshold 20 lets the 20-yard fumble return into the list, while title threshold 25 only
    // changes the heading text of the plays section.
    const Report report = build(longPlaysTextForm, 20, 25);
    ASSERT_EQ(report.pages.size(), 1u);
    EXPECT_EQ(report.pages[0].heading, "Northern League 2014");
    EXPECT_EQ(report.pages[0].title, "Tigers - Long Plays");
    ASSERT_EQ(report.pages[0].bands.size(), 1u);
    // Two columns: the left holds the play list, and the right holds the counts, the table by
    // player and the longest plays.
    ASSERT_EQ(report.pages[0].bands[0].columns.size(), 2u);

    // The left column: the play list, the player texts whole, the note.
    const ReportColumn& left = column(report, 0);
    ASSERT_EQ(left.sections.size(), 1u);
    const ReportSection& plays = left.sections[0];
    EXPECT_EQ(plays.title, "25-YARD PLUS PLAYS");
    // A row in the star column holds "*" when a touchdown was scored on the play; under the text
    // form the other rows hold a single blank there.
    EXPECT_EQ(plays.notes, (std::vector<std::string>{"* touchdown scored on play"}));
    ASSERT_EQ(plays.tables.size(), 1u);
    EXPECT_EQ(plays.tables[0].name, longPlaysListTable);
    EXPECT_EQ(plays.tables[0].heads, (std::vector<std::string>{"Yards", "", "Type", "Player(s)", "Opponent"}));
    // Rows run from the longest play down, one row per play, so one returner appears three times:
    // a 102-yard and a 35-yard kick return and a 22-yard punt return.
    EXPECT_EQ(cellsOf(plays.tables[0]), (Rows{
                                            {"102", "*", "KR", "Hill", "Bears"},
                                            {"68", "*", "Pass", "Jones from Brown", "Hawks"},
                                            {"55", " ", "FGR", "Cole", "Hawks"},
                                            {"45", "*", "Rush", "Smith", "Hawks"},
                                            {"35", " ", "KR", "Hill", "Bears"},
                                            {"30", " ", "INT", "Ward", "Bears"},
                                            {"25", " ", "Rush", "Smith", "Bears"},
                                            {"22", "*", "PR", "Hill", "Hawks"},
                                            {"20", " ", "FR", "Ward", "Bears"},
                                        }));

    // The right column: the numbers, the players, the longest plays.
    const ReportColumn& right = column(report, 1);
    // The right column holds three sections in a fixed order, whatever data the season holds.
    EXPECT_EQ(titlesOf(right.sections), (std::vector<std::string>{"LONG PLAYS BY THE NUMBERS", "25-YARD PLUS BY PLAYER",
                                                                  "LONGEST PLAYS OF THE YEAR"}));
    ASSERT_EQ(right.sections.size(), 3u);
    ASSERT_EQ(right.sections[0].tables.size(), 2u);
    const ReportTable& byYards = right.sections[0].tables[0];
    EXPECT_EQ(byYards.name, longPlaysByYardsTable);
    EXPECT_EQ(byYards.heads, (std::vector<std::string>{"Long Plays By Yards", "No.", "TD"}));
    // One band per ten yards, with empty bands kept as zeros. The counts add to the nine listed
    // plays (1+1+1+1+2+3 = 9) and the TD column to the four starred ones (1+1+1+1 = 4). This table
    // has no total row.
    EXPECT_EQ(cellsOf(byYards), (Rows{{"100+", "1", "1"},
                                      {"90-99", "0", "0"},
                                      {"80-89", "0", "0"},
                                      {"70-79", "0", "0"},
                                      {"60-69", "1", "1"},
                                      {"50-59", "1", "0"},
                                      {"40-49", "1", "1"},
                                      {"30-39", "2", "0"},
                                      {"20-29", "3", "1"}}));
    const ReportTable& byType = right.sections[0].tables[1];
    EXPECT_EQ(byType.name, longPlaysByTypeTable);
    // The field goal return has no kind of its own and lands in Other, so the kinds add up as
    // 2+1+1+2+1+1+1 = 9 plays with 4 touchdowns in the TOTAL row.
    EXPECT_EQ(cellsOf(byType), (Rows{{"Rushing", "2", "1"},
                                     {"Passing", "1", "1"},
                                     {"Punt returns", "1", "1"},
                                     {"Kick returns", "2", "1"},
                                     {"Interceptions", "1", "0"},
                                     {"Fumble returns", "1", "0"},
                                     {"Other", "1", "0"},
                                     {"TOTAL", "9", "4"}}));
    // Only the closing row carries the total flag, which a form can use to set it apart.
    EXPECT_EQ(totalsOf(byType), (std::vector<bool>{false, false, false, false, false, false, false, true}));

    ASSERT_EQ(right.sections[1].tables.size(), 1u);
    const ReportTable& byPlayer = right.sections[1].tables[0];
    EXPECT_EQ(byPlayer.name, longPlaysByPlayerTable);
    EXPECT_EQ(byPlayer.heads, (std::vector<std::string>{"Player", "No.", "TD", "R", "P", "KR", "PR", "IR", "FR"}));
    // Players with more plays come first. The 68-yard pass counts once, for the player named first
    // in its text, not for the passer. The FR column holds both the fumble return and the field
    // goal return, which is why its TOTAL is 2.
    EXPECT_EQ(cellsOf(byPlayer), (Rows{{"Hill", "3", "2", "0", "0", "2", "1", "0", "0"},
                                       {"Smith", "2", "1", "2", "0", "0", "0", "0", "0"},
                                       {"Ward", "2", "0", "0", "0", "0", "0", "1", "1"},
                                       {"Jones", "1", "1", "0", "1", "0", "0", "0", "0"},
                                       {"Cole", "1", "0", "0", "0", "0", "0", "0", "1"},
                                       {"TOTAL", "9", "4", "2", "1", "2", "1", "1", "2"}}));
    EXPECT_TRUE(byPlayer.rows.back().total);

    const ReportSection& longest = right.sections[2];
    // The longest-plays section has no table of its own. Its content is one sub-section per kind.
    EXPECT_TRUE(longest.tables.empty());
    EXPECT_EQ(titlesOf(longest.sections),
              (std::vector<std::string>{"Rushing", "Rushing Touchdown", "Passing", "Passing Touchdown", "Punt Return",
                                        "Kick Return", "Interception Return", "Fumble Return", "Field Goal Return",
                                        "Punt", "Field Goal"}));
    // There are eleven kinds. They include touchdown-only variants of rushing and passing, and the
    // punt and field goal, which never appear in the play list.
    ASSERT_EQ(longest.sections.size(), 11u);
    for (const ReportSection& section : longest.sections) {
        ASSERT_EQ(section.tables.size(), 1u) << section.title;
        EXPECT_EQ(section.tables[0].name, longestPlaysTable);
        EXPECT_TRUE(section.tables[0].heads.empty());
        // Each table has no heads and names "None" as its empty text, which the no-team test
        // relies on.
        EXPECT_EQ(section.tables[0].emptyText, "None");
    }
    // The cell layout depends on the kind: a rushing entry is yards plus one text, while a passing
    // entry gives the players and the opponent two separate cells.
    EXPECT_EQ(cellsOf(longest.sections[0].tables[0]), (Rows{{"45", "Smith vs Hawks (9/6/2014)"}}));
    EXPECT_EQ(cellsOf(longest.sections[2].tables[0]), (Rows{{"68", "Jones from Brown", "vs Hawks (9/6/2014)"}}));
    // The 48-yard field goal appears here although no field goal is in the play list.
    EXPECT_EQ(cellsOf(longest.sections[10].tables[0]), (Rows{{"48", "Kicker vs Hawks (9/6/2014)"}}));
}

TEST_F(LongPlaysValue, NoTeamSelectedGivesEmptyTablesAndNone)
{
    loadSeason();
    // With an empty team id, nothing belongs to any team. The title keeps only its suffix, the
    // list is empty, the player table keeps just its all-zero TOTAL row, and every longest-plays
    // table is left empty so each falls back to its empty text.
    settings.selectedTeamId = "";
    const Report report = build(longPlaysTextForm);
    // The team part before the dash is empty, but the separator and suffix are still written.
    EXPECT_EQ(report.pages[0].title, " - Long Plays");
    EXPECT_TRUE(column(report, 0).sections[0].tables[0].rows.empty());
    EXPECT_EQ(cellsOf(column(report, 1).sections[1].tables[0]),
              (Rows{{"TOTAL", "0", "0", "0", "0", "0", "0", "0", "0"}}));
    for (const ReportSection& section : column(report, 1).sections[2].sections)
        EXPECT_TRUE(section.tables[0].rows.empty()) << section.title;
}

// The XML form's value counts bands and kinds from 20 yards whatever the
// threshold, and lists every long play.
TEST_F(LongPlaysValue, TheFormsCountAndListDifferently)
{
    // The XML tests describe this data as a 25-yard run and a 15-yard run.
    loadRunnerAndDasher();
    // rushing reads the first row of the table by type; band20 reads the last row of the table by
    // yards, which is the 20-29 band.
    const auto rushing = [](const Report& r) { return cellsOf(column(r, 1).sections[0].tables[1]).front(); };
    const auto band20 = [](const Report& r) { return cellsOf(column(r, 1).sections[0].tables[0]).back(); };

    // At threshold 30 neither run is listed in either form. The text form also leaves the 25-yard
    // run out of the Rushing count, while the XML form still counts it, in Rushing and in the
    // 20-29 band.
    const Report text = build(longPlaysTextForm, 30);
    const Report xml = build(longPlaysXmlForm, 30);
    EXPECT_TRUE(column(text, 0).sections[0].tables[0].rows.empty());
    EXPECT_TRUE(column(xml, 0).sections[0].tables[0].rows.empty());
    EXPECT_EQ(rushing(text), (std::vector<std::string>{"Rushing", "0", "0"}));
    EXPECT_EQ(rushing(xml), (std::vector<std::string>{"Rushing", "1", "0"}));
    EXPECT_EQ(band20(xml), (std::vector<std::string>{"20-29", "1", "0"}));

    // At threshold 10 both runs are listed, but Rushing still counts 1: the 15-yard run is under
    // 20 yards and in no kind.
    const Report xml10 = build(longPlaysXmlForm, 10);
    EXPECT_EQ(column(xml10, 0).sections[0].tables[0].rows.size(), 2u);
    EXPECT_EQ(rushing(xml10), (std::vector<std::string>{"Rushing", "1", "0"}));

    loadManyRushes(80);
    // With 80 long rushes the text form's value keeps 75 rows, while the XML form's value keeps
    // all 80; the XML writer then splits them across pages, as the XML tests show.
    EXPECT_EQ(column(build(longPlaysTextForm), 0).sections[0].tables[0].rows.size(), 75u);
    EXPECT_EQ(column(build(longPlaysXmlForm), 0).sections[0].tables[0].rows.size(), 80u);
}

// Both forms write a value made by hand, without a database.
class LongPlaysForms : public testing::Test {
protected:
    // Builds one page with one band of two columns. The left column has a PLAYS section with a
    // one-row list table and a note; the right has a LONGEST section whose only sub-section holds
    // an empty longest table with "None" as its empty text. The braces follow member order: a
    // table is name, heads, rows and empty text; a row is cells and total flag; a section is
    // title, tables, notes and sub-sections. The ampersand in the player cell lets the XML test
    // check escaping.
    static Report handMade()
    {
        ReportTable list{std::string(longPlaysListTable),
                         {"Yards", "", "Type", "Player(s)", "Opponent"},
                         {ReportRow{{"87", "*", "Rush", "Smith & Sons", "Lions"}, false}},
                         ""};
        ReportTable longest{std::string(longestPlaysTable), {}, {}, "None"};
        ReportPage page{"League", "Tigers - Long Plays", {}};
        page.bands.push_back(
            ReportBand{{ReportColumn{{ReportSection{"PLAYS", {list}, {"* note"}, {}}}},
                        ReportColumn{{ReportSection{"LONGEST", {}, {}, {{"Rushing", {longest}, {}, {}}}}}}}});
        return Report{{page}};
    }
};

TEST_F(LongPlaysForms, TheTabFormWritesTheValueAsItIs)
{
    // With true as the second argument, every head and row line starts with a tab, the empty head
    // is left out and the star is written in front of the yards as "*87". The heading lines are
    // centred with leading spaces between size and lpi directives. An empty sub-section table
    // prints its title and then its empty text.
    EXPECT_EQ(longPlaysText(handMade(), true), "<size=11>\n"
                                               "<lpi=5>\n"
                                               "                                     League\n"
                                               "                              Tigers - Long Plays\n"
                                               "<size=7>\n"
                                               "<lpi=8>\n"
                                               "\n"
                                               "PLAYS\n"
                                               "\tYards\tType\tPlayer(s)\tOpponent\n"
                                               "\t*87\tRush\tSmith & Sons\tLions\n"
                                               "* note\n"
                                               "\n"
                                               "LONGEST\n"
                                               "Rushing\n"
                                               "None\n");
}

TEST_F(LongPlaysForms, TheReportXmlFormWritesTheValueAsItIs)
{
    TempDir temp; // "xlong" is removed here
    // The XML form writes the first head as "Yds" and gives the star its own cell, and it escapes
    // the ampersand as &amp;. It saves the y position before the left column and restores it
    // before indenting to 4.50 for the right column. Each longest sub-section is preceded by a
    // blank line at 20 lpi.
    EXPECT_EQ(longPlaysXml(handMade()), "<report>\n"
                                        "  <titles>\n"
                                        "    <font size=\"12\"/>\n"
                                        "    <title center=\"3.8\" text=\"League\"/>\n"
                                        "    <title center=\"3.8\" text=\"Tigers - Long Plays\"/>\n"
                                        "  </titles>\n"
                                        "  <font font=\"Arial Narrow\" size=\"9\" nobold/>\n"
                                        "  <lpi lpi=\"8\"/>\n"
                                        "  <coord save y=\"1\"/>\n"
                                        "  <text bold hover text=\"PLAYS\"/>\n"
                                        "  <text nobold text=\"\"/>\n"
                                        "  <table border=\"none\">\n"
                                        "    <ruler>\n"
                                        "      <tab align=\"right\" width=\"3\"/>\n"
                                        "      <tab align=\"left\" width=\"2\"/>\n"
                                        "      <tab align=\"left\" width=\"5\"/>\n"
                                        "      <tab align=\"left\" width=\"35\"/>\n"
                                        "      <tab align=\"left\" width=\"15\"/>\n"
                                        "    </ruler>\n"
                                        "    <reruler scheme=\"none\" bot=\"all\"/>\n"
                                        "    <lpi lpi=\"6\"/>\n"
                                        "    <trh bold>\n"
                                        "      <th text=\"Yds\"/>\n"
                                        "      <th text=\"\"/>\n"
                                        "      <th text=\"Type\"/>\n"
                                        "      <th text=\"Player(s)\"/>\n"
                                        "      <th text=\"Opponent\"/>\n"
                                        "    </trh>\n"
                                        "    <lpi lpi=\"8\"/>\n"
                                        "    <reruler scheme=\"none\"/>\n"
                                        "    <tr nobold>\n"
                                        "      <td text=\"87\"/>\n"
                                        "      <td text=\"*\"/>\n"
                                        "      <td text=\"Rush\"/>\n"
                                        "      <td text=\"Smith &amp; Sons\"/>\n"
                                        "      <td text=\"Lions\"/>\n"
                                        "    </tr>\n"
                                        "  </table>\n"
                                        "  <text text=\"\"/>\n"
                                        "  <text text=\"* note\"/>\n"
                                        "  <coord restore y=\"1\"/>\n"
                                        "  <indent x=\"4.50\"/>\n"
                                        "  <text bold hover text=\"LONGEST\"/>\n"
                                        "  <text nobold text=\"\"/>\n"
                                        "  <lpi lpi=\"20\"/>\n"
                                        "  <text text=\"\"/>\n"
                                        "  <lpi lpi=\"8\"/>\n"
                                        "  <text bold hover text=\"Rushing\"/>\n"
                                        "  <text nobold text=\"\"/>\n"
                                        "  <text text=\"None\"/>\n"
                                        "</report>\n");
}

} // namespace
