/*
 * Checks the XML form of the team money plays report against markup built in full by the helpers
 * below. titles opens the report, and band sets one rushers table and one receivers table side by
 * side by saving and restoring vertical positions. moneyTable writes each table with its ruler,
 * heads, player rows and TOTALS row. The joined text is compared whole with the written file for
 * the full season, for a yardline window, and for a path that cannot be written.
 */
#include "reports/xml/MoneyPlaysXml.h"

#include "platform/Files.h"
#include "tests/reports/BreakdownFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Each text goes into the attribute as given, without escaping, so the expected values here are
// plain names and digits.
std::string cells(std::initializer_list<std::string> texts)
{
    std::string out;
    for (const std::string& text : texts)
        out += "      <td text=\"" + text + "\"/>\n";
    return out;
}

// One table of a column: heads, rows (the first carries the pending nobold),
// then the TOTALS row between its rules.
std::string moneyTable(const char* name, const char* last, const std::vector<std::vector<std::string>>& rows,
                       std::initializer_list<std::string> totals)
{
    // One 20-wide left tab and four 5-wide right tabs give the five cells of every head, row and
    // TOTALS row.
    std::string out = "  <table shading=\"2\" border=\"none\">\n"
                      "    <ruler>\n"
                      "      <tab align=\"left\" width=\"20\"/>\n";
    for (int i = 0; i < 4; ++i)
        out += "      <tab align=\"right\" width=\"5\"/>\n";
    out += "    </ruler>\n"
           "    <reruler scheme=\"none\" bot=\"all\"/>\n"
           "    <lpi lpi=\"6\"/>\n"
           "    <trh bold>\n"
           "      <th text=\"" +
           std::string(name) +
           "\"/>\n"
           "      <th text=\"1st\"/>\n"
           "      <th text=\"TD\"/>\n"
           "      <th text=\"No.\"/>\n"
           "      <th text=\"" +
           last +
           "\"/>\n"
           "    </trh>\n"
           "    <lpi lpi=\"8\"/>\n"
           "    <reruler scheme=\"none\"/>\n";
    // The heads switch bold on, so the first row carries nobold to switch it off again; later rows
    // carry no attribute.
    bool first = true;
    for (const std::vector<std::string>& row : rows) {
        out += first ? "    <tr nobold>\n" : "    <tr>\n";
        first = false;
        for (const std::string& text : row)
            out += "      <td text=\"" + text + "\"/>\n";
        out += "    </tr>\n";
    }
    // This rule above TOTALS (top="all") separates it from the player rows, as bot="all" does
    // under the heads.
    out += "    <reruler scheme=\"none\" top=\"all\"/>\n";
    // With no rows, TOTALS is the first row after the heads and must carry the nobold itself, as
    // the empty tables of the yardline test show.
    out += rows.empty() ? "    <tr nobold>\n" : "    <tr>\n";
    out += cells(totals) + "    </tr>\n"
                           "    <reruler scheme=\"none\"/>\n"
                           "  </table>\n"
                           "  <text text=\"\"/>\n";
    return out;
}

std::string columnTitle(const std::string& title)
{
    // The all-downs band passes an empty title and gets no title lines. A down title is written
    // bold and followed by an empty nobold text, which resets bold before the table.
    return title.empty() ? std::string() : "  <text bold hover text=\"" + title + "\"/>\n  <text nobold text=\"\"/>\n";
}

// One column of the report: the rushers at the left, the receivers at indent 4.00.
std::string band(const std::string& title, const std::string& rushers, const std::string& receivers)
{
    // Position 1 is saved before the left column and restored before the right one, so both
    // columns start at the same height. Positions 2 and 3 are saved after each column, and the
    // band ends back at the left indent with an empty line.
    return "  <coord save y=\"1\"/>\n"
           "  <indent x=\"left\"/>\n" +
           columnTitle(title) + rushers +
           "  <coord save y=\"2\"/>\n"
           "  <coord restore y=\"1\"/>\n"
           "  <indent x=\"4.00\"/>\n" +
           columnTitle(title) + receivers +
           "  <coord save y=\"3\"/>\n"
           "  <coord restore num=\"2\" ymax=\"2\"/>\n"
           "  <indent x=\"left\"/>\n"
           "  <text text=\"\"/>\n";
}

std::string rushers(const std::vector<std::vector<std::string>>& rows, std::initializer_list<std::string> totals)
{
    return moneyTable("MONEY RUSHERS", "Att", rows, totals);
}

std::string receivers(const std::vector<std::vector<std::string>>& rows, std::initializer_list<std::string> totals)
{
    return moneyTable("MONEY RECEPTIONS", "Rec", rows, totals);
}

// Both titles are centred at 3.8. The definition is set in Arial Narrow 8 and the tables in Arial
// Narrow 10, at 7 lines per inch.
std::string titles(const std::string& heading, const std::string& title)
{
    return "<report>\n"
           "  <titles>\n"
           "    <font size=\"12\" bold/>\n"
           "    <title center=\"3.8\" text=\"" +
           heading +
           "\"/>\n"
           // The title holds double quotes: it stands between single quotes.
           "    <title center=\"3.8\" text='" +
           title +
           "'/>\n"
           "  </titles>\n"
           "  <font font=\"Arial Narrow\" size=\"8\" nobold/>\n"
           "  <text center=\"3.8\" text=\"Money plays are defined as plays resulting in first down or a touchdown\"/>\n"
           "  <font font=\"Arial Narrow\" size=\"10\" nobold/>\n"
           "  <text text=\"\"/>\n"
           "  <lpi lpi=\"7\"/>\n";
}

class MoneyPlaysXml : public BreakdownFixture {
protected:
    // Writes the report and reads the same file back, so the whole output is compared.
    std::string runReport()
    {
        moneyTeamReportXml(loader, reportFile("money.tem"), settings);
        return readFile(reportFile("money.tem"));
    }
};

TEST_F(MoneyPlaysXml, TheFixtureSeason)
{
    loadBreakdownSeason();
    // The same figures as the text form's team test: one untitled band for all downs, then one per
    // down.
    const std::string expected =
        titles("Northern League 2014", "Tigers - &quot;Money&quot; Plays") +
        band("",
             rushers({{"Smith", "3", "1", "4", "8"}, {"Brown", "1", "0", "1", "1"}, {"Ward", "1", "0", "1", "3"}},
                     {"TOTALS", "5", "1", "6", "12"}),
             receivers({{"Jones", "1", "1", "2", "3"}, {"Kent", "2", "0", "2", "2"}}, {"TOTALS", "3", "1", "4", "6"})) +
        band("1ST DOWN",
             rushers({{"Smith", "0", "1", "1", "2"}, {"Ward", "1", "0", "1", "2"}}, {"TOTALS", "1", "1", "2", "4"}),
             receivers({{"Jones", "1", "0", "1", "1"}}, {"TOTALS", "1", "0", "1", "1"})) +
        band("2ND DOWN", rushers({{"Smith", "1", "0", "1", "3"}}, {"TOTALS", "1", "0", "1", "3"}),
             receivers({{"Kent", "1", "0", "1", "1"}}, {"TOTALS", "1", "0", "1", "2"})) +
        band("3RD DOWN", rushers({{"Smith", "2", "0", "2", "3"}}, {"TOTALS", "2", "0", "2", "3"}),
             receivers({{"Kent", "1", "0", "1", "1"}}, {"TOTALS", "1", "0", "1", "2"})) +
        band("4TH DOWN", rushers({{"Brown", "1", "0", "1", "1"}}, {"TOTALS", "1", "0", "1", "1"}),
             receivers({{"Jones", "0", "1", "1", "1"}}, {"TOTALS", "0", "1", "1", "1"})) +
        "</report>\n";
    EXPECT_EQ(runReport(), expected);
}

TEST_F(MoneyPlaysXml, TheWindowCountsItsPlaysOnlyAndEndsTheTitle)
{
    loadBreakdownSeason();
    // With entireField false the yardline texts apply. Only plays in the window from 80 to 99 are
    // counted, and the window is added to the title in brackets.
    settings.entireField = false;
    settings.yardlineFromText = "80";
    settings.yardlineToText = "99";
    // Tables without a money play in the window still show their heads and a TOTALS row of zeros.
    const std::string expected =
        titles("Northern League 2014", "Tigers - &quot;Money&quot; Plays [Yardlines 80 to 99]") +
        band("", rushers({{"Smith", "0", "1", "1", "1"}}, {"TOTALS", "0", "1", "1", "1"}),
             receivers({{"Jones", "0", "1", "1", "1"}}, {"TOTALS", "0", "1", "1", "1"})) +
        band("1ST DOWN", rushers({{"Smith", "0", "1", "1", "1"}}, {"TOTALS", "0", "1", "1", "1"}),
             receivers({}, {"TOTALS", "0", "0", "0", "0"})) +
        band("2ND DOWN", rushers({}, {"TOTALS", "0", "0", "0", "0"}), receivers({}, {"TOTALS", "0", "0", "0", "0"})) +
        band("3RD DOWN", rushers({}, {"TOTALS", "0", "0", "0", "0"}), receivers({}, {"TOTALS", "0", "0", "0", "0"})) +
        band("4TH DOWN", rushers({}, {"TOTALS", "0", "0", "0", "0"}),
             receivers({{"Jones", "0", "1", "1", "1"}}, {"TOTALS", "0", "1", "1", "1"})) +
        "</report>\n";
    EXPECT_EQ(runReport(), expected);
}

TEST_F(MoneyPlaysXml, AFileThatCannotBeWrittenIsPassedOverSilently)
{
    loadBreakdownSeason();
    // The directory data/missing does not exist; the report must neither create it nor post a
    // message.
    moneyTeamReportXml(loader, temp.file("data/missing/money.tem"), settings);
    EXPECT_FALSE(pathExists(temp.file("data/missing")));
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
