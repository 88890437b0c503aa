/*
 * Checks longPlaysReportXml from start to end: the fixture loads plays, the report is written to a
 * file, and the file's text is compared with text put together from helpers that copy the writer's
 * markup at table depth. Besides content, the tests cover the overflow file "xlong". Rows beyond
 * the 76 that fit the first page go onto an extra page and into that file, and a run without
 * overflow takes the file away. Special files or unopenable paths in place of "xlong" or the
 * report must not stall or break the run. The last two tests drive the RpxDocument writer state
 * directly.
 */
#include "reports/xml/LongPlaysXml.h"

#include "platform/Files.h"
#include "reports/xml/ReportXmlForm.h"
#include "tests/reports/LongPlaysFixture.h"
#include "tests/support/SpecialFiles.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines of a table row at table depth; the first row after a header row
// carries the pending "nobold".
std::string tr(std::initializer_list<const char*> cells, bool afterHeader = false)
{
    // Cells go in as given, with no escaping, so callers pass text that is already escaped; an
    // empty cell gives text="".
    std::string out = afterHeader ? "    <tr nobold>\n" : "    <tr>\n";
    for (const char* cell : cells)
        out += std::string("      <td text=\"") + cell + "\"/>\n";
    return out + "    </tr>\n";
}

// Writes the prologue that comes before every table: a ruler of aligned tabs with their widths,
// then a ruled header row at 6 lpi, then a return to 8 lpi with unruled rows. The caller adds the
// rows and the closing tag.
std::string tableStart(std::initializer_list<std::pair<const char*, int>> tabs,
                       std::initializer_list<const char*> heads)
{
    std::string out = "  <table border=\"none\">\n    <ruler>\n";
    for (const auto& [align, width] : tabs)
        out += std::string("      <tab align=\"") + align + "\" width=\"" + std::to_string(width) + "\"/>\n";
    out += "    </ruler>\n"
           "    <reruler scheme=\"none\" bot=\"all\"/>\n"
           "    <lpi lpi=\"6\"/>\n"
           "    <trh bold>\n";
    for (const char* head : heads)
        out += std::string("      <th text=\"") + head + "\"/>\n";
    return out + "    </trh>\n"
                 "    <lpi lpi=\"8\"/>\n"
                 "    <reruler scheme=\"none\"/>\n";
}

// Holds the play list's ruler and heads, used for the first page and again for the overflow page,
// which repeats the header.
std::string playListStart()
{
    return tableStart({{"right", 3}, {"left", 2}, {"left", 5}, {"left", 35}, {"left", 15}},
                      {"Yds", "", "Type", "Player(s)", "Opponent"});
}

// A bold heading followed by an empty line that turns bold off for whatever comes next.
std::string sectionTitle(const std::string& title)
{
    return "  <text bold hover text=\"" + title + "\"/>\n  <text nobold text=\"\"/>\n";
}

// Writes one longest-plays sub-section: a blank spacer at 20 lpi, then the title. After that comes
// either "None", or the first cell as a hover line, an indent to 4.75 for each later cell on its
// own line, and a return to 4.50.
std::string longest(const std::string& title, std::initializer_list<std::string> texts)
{
    std::string out = "  <lpi lpi=\"20\"/>\n  <text text=\"\"/>\n  <lpi lpi=\"8\"/>\n" + sectionTitle(title);
    std::vector<std::string> t(texts);
    if (t.empty())
        return out + "  <text text=\"None\"/>\n";
    out += "  <text hover text=\"" + t[0] + "\"/>\n  <indent x=\"4.75\"/>\n";
    for (size_t i = 1; i < t.size(); ++i)
        out += "  <text text=\"" + t[i] + "\"/>\n";
    return out + "  <indent x=\"4.50\"/>\n";
}

class LongPlaysXml : public LongPlaysFixture {
protected:
    // Writes the report to the fixture's report path with the current loader and settings, and
    // gives back that file's text.
    std::string runReport(int32_t threshold = 20)
    {
        longPlaysReportXml(loader, reportPath(), threshold, settings);
        return readFile(reportPath());
    }
    // The next search starts one character past each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    static size_t countOf(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LongPlaysXml, TheFixtureSeason)
{
    settings.heading = "Northern League 2014";
    loadSeason();
    // The whole document has a title block, then the left column after a saved y position, then
    // the right column, restored to that y and indented to 4.50. With the single threshold of 20,
    // both headings read 20-YARD, and the fumble return and 25-yard run appear with an empty star
    // cell.
    const std::string expected =
        "<report>\n"
        "  <titles>\n"
        "    <font size=\"12\"/>\n"
        "    <title center=\"3.8\" text=\"Northern League 2014\"/>\n"
        "    <title center=\"3.8\" text=\"Tigers - Long Plays\"/>\n"
        "  </titles>\n"
        "  <font font=\"Arial Narrow\" size=\"9\" nobold/>\n"
        "  <lpi lpi=\"8\"/>\n"
        "  <coord save y=\"1\"/>\n" +
        sectionTitle("20-YARD PLUS PLAYS") + playListStart() + tr({"102", "*", "KR", "Hill", "Bears"}, true) +
        tr({"68", "*", "Pass", "Jones from Brown", "Hawks"}) + tr({"55", "", "FGR", "Cole", "Hawks"}) +
        tr({"45", "*", "Rush", "Smith", "Hawks"}) + tr({"35", "", "KR", "Hill", "Bears"}) +
        tr({"30", "", "INT", "Ward", "Bears"}) + tr({"25", "", "Rush", "Smith", "Bears"}) +
        tr({"22", "*", "PR", "Hill", "Hawks"}) + tr({"20", "", "FR", "Ward", "Bears"}) +
        "  </table>\n"
        "  <text text=\"\"/>\n"
        "  <text text=\"* touchdown scored on play\"/>\n"
        "  <coord restore y=\"1\"/>\n"
        "  <indent x=\"4.50\"/>\n" +
        sectionTitle("LONG PLAYS BY THE NUMBERS") +
        tableStart({{"left", 15}, {"right", 5}, {"right", 5}}, {"Long Plays By Yards", "No.", "TD"}) +
        tr({"100+", "1", "1"}, true) + tr({"90-99", "0", "0"}) + tr({"80-89", "0", "0"}) + tr({"70-79", "0", "0"}) +
        tr({"60-69", "1", "1"}) + tr({"50-59", "1", "0"}) + tr({"40-49", "1", "1"}) + tr({"30-39", "2", "0"}) +
        tr({"20-29", "3", "1"}) +
        "  </table>\n"
        "  <text text=\"\"/>\n" +
        tableStart({{"left", 15}, {"right", 5}, {"right", 5}}, {"Long Plays By Type", "No.", "TD"}) +
        tr({"Rushing", "2", "1"}, true) + tr({"Passing", "1", "1"}) + tr({"Punt returns", "1", "1"}) +
        tr({"Kick returns", "2", "1"}) + tr({"Interceptions", "1", "0"}) + tr({"Fumble returns", "1", "0"}) +
        tr({"Other", "1", "0"}) + tr({"TOTAL", "9", "4"}) +
        "  </table>\n"
        "  <text text=\"\"/>\n" +
        sectionTitle("20-YARD PLUS BY PLAYER") +
        tableStart({{"left", 17},
                    {"right", 3},
                    {"right", 3},
                    {"right", 3},
                    {"right", 3},
                    {"right", 3},
                    {"right", 3},
                    {"right", 3},
                    {"right", 3}},
                   {"Player", "No.", "TD", "R", "P", "KR", "PR", "IR", "FR"}) +
        tr({"Hill", "3", "2", "0", "0", "2", "1", "0", "0"}, true) +
        tr({"Smith", "2", "1", "2", "0", "0", "0", "0", "0"}) + tr({"Ward", "2", "0", "0", "0", "0", "0", "1", "1"}) +
        tr({"Jones", "1", "1", "0", "1", "0", "0", "0", "0"}) + tr({"Cole", "1", "0", "0", "0", "0", "0", "0", "1"}) +
        tr({"TOTAL", "9", "4", "2", "1", "2", "1", "1", "2"}) +
        "  </table>\n"
        "  <text text=\"\"/>\n" +
        sectionTitle("LONGEST PLAYS OF THE YEAR") + longest("Rushing", {"45", "Smith vs Hawks (9/6/2014)"}) +
        longest("Rushing Touchdown", {"45", "Smith vs Hawks (9/6/2014)"}) +
        longest("Passing", {"68", "Jones from Brown", "vs Hawks (9/6/2014)"}) +
        longest("Passing Touchdown", {"68", "Jones from Brown", "vs Hawks (9/6/2014)"}) +
        longest("Punt Return", {"22", "Hill vs Hawks (9/6/2014)"}) +
        longest("Kick Return", {"102", "Hill vs Bears (9/13/2014)"}) +
        longest("Interception Return", {"30", "Ward vs Bears (9/13/2014)"}) +
        longest("Fumble Return", {"20", "Ward vs Bears (9/13/2014)"}) +
        longest("Field Goal Return", {"55", "Cole vs Hawks (9/6/2014)"}) +
        longest("Punt", {"52", "Punter vs Bears (9/13/2014)"}) +
        longest("Field Goal", {"48", "Kicker vs Hawks (9/6/2014)"}) + "</report>\n";
    EXPECT_EQ(runReport(), expected);
    // A run that fits on one page leaves no overflow file behind.
    EXPECT_FALSE(pathExists("xlong"));
}

TEST_F(LongPlaysXml, BandsCountEveryPlayOfTwentyYardsWhateverTheThreshold)
{
    loadRunnerAndDasher();

    // Threshold 30: the 25-yard run is counted in its band and kind only.
    std::string text = runReport(30);
    // At threshold 30 the 25-yard run is neither listed nor counted by player, so the player TOTAL
    // is all zeros. The bands and kinds still count it, since they start at 20 yards.
    EXPECT_EQ(countOf(text, "<td text=\"Runner\"/>"), 0u);
    EXPECT_NE(text.find(tr({"20-29", "1", "0"})), std::string::npos);
    EXPECT_NE(text.find(tr({"Rushing", "1", "0"}, true)), std::string::npos);
    EXPECT_NE(text.find(tr({"TOTAL", "0", "0", "0", "0", "0", "0", "0", "0"}, true)), std::string::npos);

    // Threshold 10: the 15-yard run is listed and by player, in no band or kind.
    text = runReport(10);
    // At threshold 10 the 15-yard run is listed and counted by player, which brings the player
    // TOTAL to 2 rushes. Rushing and the kind TOTAL stay at 1, because the 15-yard run is in no
    // kind.
    EXPECT_NE(text.find(tr({"15", "", "Rush", "Dasher", "Hawks"})), std::string::npos);
    EXPECT_NE(text.find(tr({"Dasher", "1", "0", "1", "0", "0", "0", "0", "0"})), std::string::npos);
    EXPECT_NE(text.find(tr({"Rushing", "1", "0"}, true)), std::string::npos);
    EXPECT_NE(text.find(tr({"TOTAL", "1", "0"})), std::string::npos);
    EXPECT_NE(text.find(tr({"TOTAL", "2", "0", "2", "0", "0", "0", "0", "0"})), std::string::npos);
}

TEST_F(LongPlaysXml, EightyLongPlaysPutTheLastFourOnAnExtraPage)
{
    loadManyRushes(80);
    const std::string text = runReport();
    // The overflow part starts with a page break followed by an indent back to the left margin.
    const size_t page = text.find("  <page/>\n  <indent x=\"left\"/>\n");
    ASSERT_NE(page, std::string::npos);
    const std::string firstPage = text.substr(0, page);
    const std::string extraPage = text.substr(page);
    // 76 rows fit on the first page. The match is on the exact cell text, so "Rushing" in the
    // table by type is not counted.
    EXPECT_EQ(countOf(firstPage, "<td text=\"Rush\"/>"), 76u);
    EXPECT_NE(firstPage.find(tr({"25", "", "Rush", "Back5", "Hawks"})), std::string::npos);
    // The first page ends at the 25-yard row, and the 24-yard row does not follow it there.
    EXPECT_EQ(firstPage.find("Back6\"/>\n      <td text=\"Hawks\"/>\n    </tr>\n    <tr>\n      <td text=\"24\""),
              std::string::npos);
    // The extra page repeats the play list header and holds rows 77 to 80, from 24 down to 21
    // yards. It closes the table and the report, with no right column after it.
    EXPECT_EQ(extraPage, "  <page/>\n"
                         "  <indent x=\"left\"/>\n" +
                             playListStart() + tr({"24", "", "Rush", "Back6", "Hawks"}) +
                             tr({"23", "", "Rush", "Back0", "Hawks"}) + tr({"22", "", "Rush", "Back1", "Hawks"}) +
                             tr({"21", "", "Rush", "Back2", "Hawks"}) + "  </table>\n</report>\n");
    // The tables count all 80, and "xlong" stays with the four rows.
    EXPECT_NE(firstPage.find(tr({"Rushing", "80", "0"}, true)), std::string::npos);
    // The overflow file holds just those four row blocks, with no ruler, header or table tags.
    EXPECT_EQ(readFile("xlong"), tr({"24", "", "Rush", "Back6", "Hawks"}) + tr({"23", "", "Rush", "Back0", "Hawks"}) +
                                     tr({"22", "", "Rush", "Back1", "Hawks"}) +
                                     tr({"21", "", "Rush", "Back2", "Hawks"}));
}

TEST_F(LongPlaysXml, SeventySixRowsFitTheFirstPage)
{
    // Exactly 76 plays fill the first page without a page break and without an overflow file.
    loadManyRushes(76);
    const std::string text = runReport();
    EXPECT_EQ(text.find("<page"), std::string::npos);
    EXPECT_NE(text.find(tr({"25", "", "Rush", "Back5", "Hawks"})), std::string::npos);
    EXPECT_FALSE(pathExists("xlong"));
}

TEST_F(LongPlaysXml, ARunWithoutOverflowRemovesTheOldOverflowFile)
{
    loadManyRushes(80);
    runReport();
    ASSERT_TRUE(pathExists("xlong"));
    // The earlier overflowing run left "xlong" behind. The smaller season now fits on one page,
    // and the stale file is removed.
    loadSeason();
    const std::string text = runReport();
    EXPECT_EQ(text.find("<page"), std::string::npos);
    EXPECT_FALSE(pathExists("xlong"));
}

TEST_F(LongPlaysXml, AnOverflowFileThatCannotBeOpenedDropsTheRows)
{
    loadManyRushes(80);
    // A folder named "xlong" that holds a file can be neither removed nor opened for appending.
    temp.write("xlong/keep", "");
    // The report stays whole with its 76 first-page rows, but the four extra rows appear nowhere:
    // not on a page and not in a file. The counts still cover all 80 plays.
    const std::string text = runReport();
    EXPECT_TRUE(text.ends_with("</report>\n"));
    EXPECT_EQ(text.find("<page"), std::string::npos);
    EXPECT_EQ(countOf(text, "<td text=\"Rush\"/>"), 76u);
    EXPECT_NE(text.find(tr({"Rushing", "80", "0"}, true)), std::string::npos);
}

// A special "xlong" is taken away as an old one is, never written into: the
// rows go to a new file and the report is whole.
TEST_F(LongPlaysXml, ASpecialOverflowFileIsRemovedLikeAnOldOne)
{
    loadManyRushes(80);
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        // A special file of each kind in turn takes the overflow file's place.
        makeSpecialFile(special.kind, "xlong");
        std::string text;
        {
            // The deadline fails the test, under this name, if the run does not come back in time.
            const Deadline deadline(std::string("the long plays report beside ") + special.name);
            text = runReport();
        }
        EXPECT_TRUE(text.ends_with("</report>\n"));
        EXPECT_NE(text.find("<page/>"), std::string::npos);
        // A regular file now stands where the special one was. Removing it gives the next kind a
        // clean start.
        EXPECT_TRUE(regularFileExists("xlong"));
        std::filesystem::remove("xlong");
    }
}

// A report path held by a special file: the report is passed over.
TEST_F(LongPlaysXml, AReportPathHeldByASpecialFileIsPassedOver)
{
    loadSeason();
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        makeSpecialFile(special.kind, reportPath());
        {
            const Deadline deadline(std::string("the long plays report into ") + special.name);
            // The writer leaves a special file at the report path as it found it: the same kind of
            // file is still there afterwards.
            longPlaysReportXml(loader, reportPath(), 20, settings);
        }
        EXPECT_TRUE(specialFileIsThere(special.kind, reportPath()));
        std::filesystem::remove(reportPath());
    }
}

TEST_F(LongPlaysXml, NoTeamSelected)
{
    loadSeason();
    settings.selectedTeamId = "";
    const std::string text = runReport();
    EXPECT_NE(text.find("<title center=\"3.8\" text=\" - Long Plays\"/>"), std::string::npos);
    // The title keeps only " - Long Plays", "None" is written ten times, and the player table
    // keeps its all-zero TOTAL row.
    EXPECT_EQ(countOf(text, "<text text=\"None\"/>"), 10u);
    EXPECT_NE(text.find(tr({"TOTAL", "0", "0", "0", "0", "0", "0", "0", "0"}, true)), std::string::npos);
}

TEST_F(LongPlaysXml, ArenaRulesRelabelAndDropSections)
{
    loadSeason();
    // Arena rules are switched on in both the host and the report settings.
    host.arenaRules = true;
    settings.arenaRules = true;
    const std::string text = runReport();
    // Under arena rules the 22-yard return is typed MFG instead of PR, and the bands begin with a
    // "50+" row. The kind table names missed field goal returns, the player table gains an FG
    // head, and the Field Goal Return and Punt sections are gone.
    EXPECT_NE(text.find(tr({"22", "*", "MFG", "Hill", "Hawks"})), std::string::npos);
    EXPECT_NE(text.find(tr({"50+", "1", "0"}, true)), std::string::npos);
    EXPECT_NE(text.find(tr({"Missed FG returns", "1", "1"})), std::string::npos);
    EXPECT_NE(text.find("      <th text=\"FG\"/>\n"), std::string::npos);
    EXPECT_NE(text.find("text=\"Missed FG Return\""), std::string::npos);
    EXPECT_EQ(text.find("text=\"Field Goal Return\""), std::string::npos);
    EXPECT_EQ(text.find("text=\"Punt\""), std::string::npos);
}

TEST_F(LongPlaysXml, TextsAreEscaped)
{
    // The play file holds the name with XML entities. The report must write it escaped exactly
    // once, with &amp;, &lt; and &gt;, while the apostrophe stays as it is.
    writePlayFile("g1.xpl",
                  std::string(venueG1) + play("rush", "team=\"T1\" name=\"O'Neil &amp; &lt;Sons&gt;\" gain=\"30\""));
    loader.LoadDatabase();
    const std::string text = runReport();
    EXPECT_NE(text.find("<td text=\"O'Neil &amp; &lt;Sons&gt;\"/>"), std::string::npos) << text;
}

TEST_F(LongPlaysXml, AFileThatCannotBeWrittenIsPassedOverSilently)
{
    loadManyRushes(80);
    // The report path lies in a folder that does not exist. The write is passed over: the folder
    // is not created, and no overflow file is left even though 80 plays would overflow.
    longPlaysReportXml(loader, temp.file("data/missing/long.sum"), 20, settings);
    EXPECT_FALSE(pathExists(temp.file("data/missing")));
    EXPECT_FALSE(pathExists("xlong"));
}

TEST(ReportXmlDocument, TheTotalsRuleIsWrittenOnlyInsideAReport)
{
    RpxDocument doc;
    std::ostringstream out;
    // Outside a report, setTotalsRule writes nothing.
    setTotalsRule(doc, out, true);
    EXPECT_EQ(out.str(), "");

    // Once the writer is reset and a report has begun, true writes a reruler with top="all" under
    // the current scheme, and false writes the scheme alone.
    rpxWriterReset(doc.writer);
    rpxReportBegin(doc.writer, out);
    doc.rules.scheme = "none";
    setTotalsRule(doc, out, true);
    setTotalsRule(doc, out, false);
    rpxReportEnd(doc.writer, out);
    EXPECT_EQ(out.str(), "<report>\n"
                         "  <reruler scheme=\"none\" top=\"all\"/>\n"
                         "  <reruler scheme=\"none\"/>\n"
                         "</report>\n");
}

TEST(ReportXmlDocument, InitialAttributes)
{
    const RpxDocument fresh;
    RpxDocument doc;
    doc.table.padding = 9;
    doc.table.border = "all";
    doc.rules.scheme = "none";
    doc.rules.top = "all";
    // initRpxAttrs sets the table attributes and the rules' top back to the values of a fresh
    // document: zero rows, columns and shading, padding 2, border "none" and an empty top. It
    // leaves the rules' scheme as it was set.
    initRpxAttrs(doc.table, doc.rules);
    for (const RpxDocument* d : {&fresh, static_cast<const RpxDocument*>(&doc)}) {
        EXPECT_EQ(d->table.rows, 0);
        EXPECT_EQ(d->table.cols, 0);
        EXPECT_EQ(d->table.shading, 0);
        EXPECT_EQ(d->table.padding, 2);
        EXPECT_EQ(d->table.border, "none");
        EXPECT_EQ(d->table.shadecolor, "");
        EXPECT_EQ(d->rules.top, "");
    }
    EXPECT_EQ(doc.rules.scheme, "none");
    EXPECT_EQ(fresh.rules.scheme, "");
    // A fresh writer starts at depth 0, with escaping off and outside any report.
    EXPECT_EQ(fresh.writer.xml.depth, 0);
    EXPECT_FALSE(fresh.writer.xml.escaping);
    EXPECT_FALSE(rpxInsideReport(fresh.writer));
}

} // namespace
