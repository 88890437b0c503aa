/*
 * Checks the plain-text money plays reports, in their team and conference forms, by building each
 * expected file line by line and comparing it whole with what the report writes. Small formatters
 * reproduce the column widths of each table. band lays a left and a right table side by side, and
 * header gives the ten markup and title lines that open each page. Each test loads the fixture
 * season or nothing, adjusts the settings, runs a report into a file through the fixture and reads
 * the file back. Further tests cover an empty database and a path whose directory does not exist.
 */
#include "reports/text/MoneyPlaysText.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "tests/reports/BreakdownFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Centred across 140 columns in every page header, so it must match the report's own wording to
// the character.
const std::string definition = "Money plays are defined as plays resulting in first down or a touchdown";

// A 20-wide left-aligned name, then four 3-wide right-aligned columns; last is "Att" for the
// rushers and "Rec" for the receivers.
std::string moneyHead(const char* name, const char* last)
{
    return strFormat("%-20s %3s %3s %3s %3s", name, "1st", "TD", "No.", last);
}

// Uses the same widths as moneyHead so figures sit under their heads: moneyRow("Smith", 3, 1, 4,
// 8) is "Smith" padded to 20 characters, then "   3   1   4   8".
std::string moneyRow(const char* name, int first, int td, int money, int attempts)
{
    return strFormat("%-20s %3i %3i %3i %3i", name, first, td, money, attempts);
}

// The team column is 8 wide and the percentage 6 wide with two decimals, so 51.52 prints as "
// 51.52" and 100.0 as "100.00". The percentage tables use it for receivers too, with receptions in
// the attempts column.
std::string rushLeader(const char* name, const char* team, int first, int td, int money, int attempts, double pct)
{
    return strFormat("%-20s %-8s %3i %3i %3i %3i %6.2f", name, team, first, td, money, attempts, pct);
}

// Like rushLeader without the attempts column, so its rows line up under catchLeadersHead.
std::string catchLeader(const char* name, const char* team, int first, int td, int money, double pct)
{
    return strFormat("%-20s %-8s %3i %3i %3i %6.2f", name, team, first, td, money, pct);
}

const std::string rushLeadersHead =
    strFormat("%-20s %-8s %3s %3s %3s %3s %6s", "MONEY RUSHERS", "Team", "1st", "TD", "No.", "Att", "Pct");
const std::string catchLeadersHead =
    strFormat("%-20s %-8s %3s %3s %3s %6s", "MONEY RECEPTIONS", "Team", "1st", "TD", "No.", "Pct");

// Heads of the percentage tables on the second page, laid out like rushLeader rows so each value
// falls under its head.
std::string pctHead(const char* last)
{
    return strFormat("%-20s %-8s %3s %3s %3s %3s %6s", "Player", "Team", "1st", "TD", "No.", last, "Pct");
}

// One two-column band: the lines side by side, the left padded to the width.
std::vector<std::string> band(int width, const std::vector<std::string>& left, const std::vector<std::string>& right)
{
    // Runs to the longer side and fills the shorter side with empty text, so an empty left cell
    // becomes width spaces. "%-*s" pads but never cuts, and the right cell is not padded, so each
    // line ends where its right text ends.
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i)
        lines.push_back(strFormat("%-*s%s", width, i < left.size() ? left[i].c_str() : "",
                                  i < right.size() ? right[i].c_str() : ""));
    return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

class MoneyPlaysText : public BreakdownFixture {
protected:
    // Writes the report to the fixture's file and reads the same file back, so the comparison
    // covers the exact text written.
    std::string runTeam()
    {
        moneyTeamReport(loader, reportFile("money.tem"), settings);
        return readFile(reportFile("money.tem"));
    }
    std::string runConference()
    {
        moneyConferenceReport(loader, reportFile("money.cnf"), settings);
        return readFile(reportFile("money.cnf"));
    }

    // Ten lines open every page, which is why the body starts at index 10 in the empty-database
    // test. The titles sit at size 11 and the definition at size 7, then size and lpi switch to
    // the given body values: 8 and 8 for the team form, 9 and 7 for the conference form.
    static std::vector<std::string> header(const std::string& title, int size, int lpi)
    {
        return {"<size=11>",
                "<lpi=5>",
                centred("Northern League 2014", 80),
                centred(title, 80),
                "<size=7>",
                "<lpi=6>",
                centred(definition, 140),
                strFormat("<size=%d>", size),
                strFormat("<lpi=%d>", lpi),
                ""};
    }
};

TEST_F(MoneyPlaysText, TheTeamFormOfTheFixtureSeason)
{
    loadBreakdownSeason();
    std::vector<std::string> lines = header("Tigers - \"Money\" Plays", 8, 8);
    const std::string rushers = moneyHead("MONEY RUSHERS", "Att");
    // The rows list only players with a money play, but TOTALS counts every attempt. The
    // receivers' 6 receptions exceed Jones's 3 plus Kent's 2, and the 2nd and 3rd down totals of 2
    // receptions exceed Kent's 1.
    const std::string receivers = moneyHead("MONEY RECEPTIONS", "Rec");
    // Equal money counts (Brown and Ward, Jones and Kent) in the order the players first appear.
    append(lines, band(50,
                       {rushers, moneyRow("Smith", 3, 1, 4, 8), moneyRow("Brown", 1, 0, 1, 1),
                        moneyRow("Ward", 1, 0, 1, 3), moneyRow("TOTALS", 5, 1, 6, 12), ""},
                       {receivers, moneyRow("Jones", 1, 1, 2, 3), moneyRow("Kent", 2, 0, 2, 2),
                        moneyRow("TOTALS", 3, 1, 4, 6), ""}));
    // Each down gets its own band, headed by a down title in both columns; the untitled band above
    // covers all downs.
    append(lines, band(50,
                       {"1ST DOWN", rushers, moneyRow("Smith", 0, 1, 1, 2), moneyRow("Ward", 1, 0, 1, 2),
                        moneyRow("TOTALS", 1, 1, 2, 4), ""},
                       {"1ST DOWN", receivers, moneyRow("Jones", 1, 0, 1, 1), moneyRow("TOTALS", 1, 0, 1, 1), ""}));
    append(lines, band(50, {"2ND DOWN", rushers, moneyRow("Smith", 1, 0, 1, 3), moneyRow("TOTALS", 1, 0, 1, 3), ""},
                       {"2ND DOWN", receivers, moneyRow("Kent", 1, 0, 1, 1), moneyRow("TOTALS", 1, 0, 1, 2), ""}));
    append(lines, band(50, {"3RD DOWN", rushers, moneyRow("Smith", 2, 0, 2, 3), moneyRow("TOTALS", 2, 0, 2, 3), ""},
                       {"3RD DOWN", receivers, moneyRow("Kent", 1, 0, 1, 1), moneyRow("TOTALS", 1, 0, 1, 2), ""}));
    append(lines, band(50, {"4TH DOWN", rushers, moneyRow("Brown", 1, 0, 1, 1), moneyRow("TOTALS", 1, 0, 1, 1), ""},
                       {"4TH DOWN", receivers, moneyRow("Jones", 0, 1, 1, 1), moneyRow("TOTALS", 0, 1, 1, 1), ""}));
    // Compares whole files, so any change to spacing, markup or row order fails here.
    EXPECT_EQ(runTeam(), joined(lines));
}

TEST_F(MoneyPlaysText, TheConferenceFormOfTheFixtureSeason)
{
    loadBreakdownSeason();
    // The minimums arrive as text. With 30, only Quick's 31 and Steady's 33 attempts reach the
    // rushing percentage table; Smith's 8 do not.
    settings.minRushText = "30";
    settings.minRcvText = "4";
    // The leader tables rank by money count, not by percentage: Steady's 17 lead Quick's 16 even
    // though Quick's share is higher.
    std::vector<std::string> lines = header("\"Money\" Play Leaders", 9, 7);
    // Conference teams only: Bear of T3 is left out.
    append(lines, band(57,
                       {rushLeadersHead, rushLeader("Steady", "T2", 17, 0, 17, 33, 51.52),
                        rushLeader("Quick", "T2", 16, 0, 16, 31, 51.61), rushLeader("Smith", "T1", 3, 1, 4, 8, 50.0),
                        rushLeader("Brown", "T1", 1, 0, 1, 1, 100.0), rushLeader("Ward", "T1", 1, 0, 1, 3, 33.33), ""},
                       {catchLeadersHead, catchLeader("Bee", "T2", 6, 0, 6, 75.0),
                        catchLeader("Ace", "T2", 3, 0, 3, 75.0), catchLeader("Cy", "T2", 3, 0, 3, 100.0),
                        catchLeader("Jones", "T1", 1, 1, 2, 66.67), catchLeader("Kent", "T1", 2, 0, 2, 100.0), ""}));
    append(lines, band(57,
                       {"1ST DOWN", rushLeadersHead, rushLeader("Steady", "T2", 17, 0, 17, 33, 51.52),
                        rushLeader("Quick", "T2", 16, 0, 16, 31, 51.61), rushLeader("Smith", "T1", 0, 1, 1, 2, 50.0),
                        rushLeader("Ward", "T1", 1, 0, 1, 2, 50.0), ""},
                       {"1ST DOWN", catchLeadersHead, catchLeader("Bee", "T2", 6, 0, 6, 75.0),
                        catchLeader("Ace", "T2", 3, 0, 3, 75.0), catchLeader("Cy", "T2", 3, 0, 3, 100.0),
                        catchLeader("Jones", "T1", 1, 0, 1, 100.0), ""}));
    append(lines, band(57, {"2ND DOWN", rushLeadersHead, rushLeader("Smith", "T1", 1, 0, 1, 3, 33.33), ""},
                       {"2ND DOWN", catchLeadersHead, catchLeader("Kent", "T1", 1, 0, 1, 100.0), ""}));
    append(lines, band(57, {"3RD DOWN", rushLeadersHead, rushLeader("Smith", "T1", 2, 0, 2, 3, 66.67), ""},
                       {"3RD DOWN", catchLeadersHead, catchLeader("Kent", "T1", 1, 0, 1, 100.0), ""}));
    append(lines, band(57, {"4TH DOWN", rushLeadersHead, rushLeader("Brown", "T1", 1, 0, 1, 1, 100.0), ""},
                       {"4TH DOWN", catchLeadersHead, catchLeader("Jones", "T1", 0, 1, 1, 100.0), ""}));
    // The percentage tables start a new page, which repeats the same header.
    lines.push_back("<page>");
    append(lines, header("\"Money\" Play Leaders", 9, 7));
    // Every line of the percentage page is shifted right by 20 spaces, and a blank row is the
    // indent alone.
    const std::string indent(20, ' ');
    append(lines, {
                      "<size=10>",
                      "<lpi=6>",
                      indent + "MONEY RUSHING PCT (Minimum 30 attempts)",
                      indent + pctHead("Att"),
                      // 16 of 31 before 17 of 33: they differ by less than 1/1000.
                      indent + rushLeader("Quick", "T2", 16, 0, 16, 31, 51.61),
                      indent + rushLeader("Steady", "T2", 17, 0, 17, 33, 51.52),
                      indent,
                      indent + "MONEY RECEPTION PCT (Minimum 4 receptions)",
                      indent + pctHead("Rec"),
                      // Equal ratios by the money count; Cy's 3 receptions are below the minimum.
                      indent + rushLeader("Bee", "T2", 6, 0, 6, 8, 75.0),
                      indent + rushLeader("Ace", "T2", 3, 0, 3, 4, 75.0),
                      indent + rushLeader("Dee", "T2", 0, 0, 0, 4, 0.0),
                      indent,
                  });
    EXPECT_EQ(runConference(), joined(lines));
}

TEST_F(MoneyPlaysText, WithNoMinimumEveryPlayerQualifies)
{
    loadBreakdownSeason();
    settings.minRushText = "0";
    // Both "0" and "none" print as a minimum of 0, so every conference player with a record
    // appears, zeros included.
    settings.minRcvText = "none";
    settings.selectedTeamId = "T2"; // not read by the conference form
    const std::vector<std::string> lines = linesOf(runConference());
    // Finds the rushing heads by their full indented text; the table's title line sits just above
    // them.
    const auto rushes = std::find(lines.begin(), lines.end(), std::string(20, ' ') + pctHead("Att"));
    ASSERT_NE(rushes, lines.end());
    // The expected 26 lines run from the title above the heads to the blank row after the
    // receivers, 13 per table: title, heads, ten players and a blank. This guard keeps rushes + 25
    // within lines.
    ASSERT_GE(lines.end() - rushes, 25);
    std::vector<std::string> listed(rushes - 1, rushes + 25);
    for (std::string& line : listed)
        line = line.substr(std::min<size_t>(20, line.size()));
    // Ten of each: pass catchers and the sacked pass's records of zeros (Lane,
    // Gray) show 0.00, in the order the players first appear.
    const std::vector<std::string> expected = {
        "MONEY RUSHING PCT (Minimum 0 attempts)",
        pctHead("Att"),
        rushLeader("Brown", "T1", 1, 0, 1, 1, 100.0),
        rushLeader("Quick", "T2", 16, 0, 16, 31, 51.61),
        rushLeader("Steady", "T2", 17, 0, 17, 33, 51.52),
        rushLeader("Smith", "T1", 3, 1, 4, 8, 50.0),
        rushLeader("Ward", "T1", 1, 0, 1, 3, 33.33),
        rushLeader("Jones", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Hill", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Kent", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Lane", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Gray", "T1", 0, 0, 0, 0, 0.0),
        "",
        "MONEY RECEPTION PCT (Minimum 0 receptions)",
        pctHead("Rec"),
        // Equal ratios of 1: Cy's 3 money catches before Kent's 2.
        rushLeader("Cy", "T2", 3, 0, 3, 3, 100.0),
        rushLeader("Kent", "T1", 2, 0, 2, 2, 100.0),
        rushLeader("Bee", "T2", 6, 0, 6, 8, 75.0),
        rushLeader("Ace", "T2", 3, 0, 3, 4, 75.0),
        rushLeader("Jones", "T1", 1, 1, 2, 3, 66.67),
        rushLeader("Brown", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Smith", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Hill", "T1", 0, 0, 0, 1, 0.0),
        rushLeader("Lane", "T1", 0, 0, 0, 0, 0.0),
        rushLeader("Gray", "T1", 0, 0, 0, 0, 0.0),
        "",
    };
    EXPECT_EQ(listed, expected);
}

// No season is loaded, so both reports run on an empty database.
TEST_F(MoneyPlaysText, AnEmptyDatabaseGivesHeadingsAndZeroTotals)
{
    const std::vector<std::string> team = linesOf(runTeam());
    // 10 header lines, 3 for the all-downs band (heads, TOTALS, blank) and 4 for each of the four
    // down bands (title, heads, TOTALS, blank): 29 in all.
    ASSERT_EQ(team.size(), 10u + 3 + 4 * 4);
    EXPECT_EQ(team[10], strFormat("%-50s%s", moneyHead("MONEY RUSHERS", "Att").c_str(),
                                  moneyHead("MONEY RECEPTIONS", "Rec").c_str()));
    EXPECT_EQ(team[11],
              strFormat("%-50s%s", moneyRow("TOTALS", 0, 0, 0, 0).c_str(), moneyRow("TOTALS", 0, 0, 0, 0).c_str()));
    const std::vector<std::string> conference = linesOf(runConference());
    // The leader tables hold their heads only.
    EXPECT_EQ(conference[10], strFormat("%-57s%s", rushLeadersHead.c_str(), catchLeadersHead.c_str()));
    // The blank row is the empty left cell padded to 57, with nothing to its right.
    EXPECT_EQ(conference[11], std::string(57, ' '));
    EXPECT_EQ(conference[12], strFormat("%-57s%s", "1ST DOWN", "1ST DOWN"));
}

TEST_F(MoneyPlaysText, FilesThatCannotBeWrittenArePassedOverSilently)
{
    loadBreakdownSeason();
    // The directory data/missing does not exist; neither report may create it or post a message.
    moneyTeamReport(loader, temp.file("data/missing/money.tem"), settings);
    moneyConferenceReport(loader, temp.file("data/missing/money.cnf"), settings);
    EXPECT_FALSE(pathExists(temp.file("data/missing")));
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
