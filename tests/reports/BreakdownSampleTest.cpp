/*
 * Checks the play breakdown and money plays reports against the sample season on disk. Each test
 * recounts totals straight from the loaded play list for the team MIRE, then finds the matching
 * line in the written text or XML report. The fixture loads the sample data before each test, or
 * skips the test when the sample folder is absent. The ini path globals are pointed away for the
 * test, and TearDown puts them back. Reports go into the temporary folder, so the sample files are
 * only read.
 */
#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "playdb/PenaltyTypes.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayLookups.h"
#include "reports/MainSettings.h"
#include "reports/generators/ReportSettings.h"
#include "reports/text/MoneyPlaysText.h"
#include "reports/text/PlayBreakdownText.h"
#include "reports/xml/MoneyPlaysXml.h"
#include "tests/reports/ReportTextLines.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Built from QV_SOURCE_DIR at static initialisation; SetUp checks that its dba folder exists
// before any test uses it.
const std::string sampleData = pathJoin(QV_SOURCE_DIR, "samples/data");

// Returns the first match only, as a pointer into `lines`, so it stays valid only while that
// vector lives; nullptr when no line has the prefix. Searching from the start of the whole report
// finds the passing TOTALS line, because the passing page comes before the rushing page.
const std::string* firstLineStartingWith(const std::vector<std::string>& lines, const std::string& start)
{
    const auto it =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
    return it == lines.end() ? nullptr : &*it;
}

// Pads with half the spare width, rounded down, and adds no trailing blanks: the 40-character
// heading in 114 columns gets (114 - 40) / 2 = 37 leading spaces.
std::string centred(const std::string& text, int width)
{
    return std::string(static_cast<size_t>((width - static_cast<int>(text.size())) / 2), ' ') + text;
}

// The pass results that count as attempts in the recount; a play with any other result adds
// neither an attempt nor a completion.
bool countedPass(const PlayRecord& play)
{
    return play.result == PassResult::complete || play.result == PassResult::incomplete ||
           play.result == PassResult::brokenUp || play.result == PassResult::dropped ||
           play.result == PassResult::intercepted;
}

// The sample season loaded, its team MIRE selected; the reports go to a
// folder of their own, the sample files are only read.
class BreakdownSample : public testing::Test {
protected:
    // The skip comes first, so nothing is loaded or redirected when the sample is absent. The ini
    // paths and penalty types are set, and the host is attached, before LoadDatabase runs.
    void SetUp() override
    {
        if (!isDirectory(dbaDirectoryOf(sampleData)))
            GTEST_SKIP() << "no sample data directory at " << sampleData;
        programIniPath = temp.file("zelfb.ini");
        dirIniPath = pathJoin(sampleData, "fbgames.ini");
        readPenaltyTypes(pathJoin(QV_SOURCE_DIR, "samples/start/$pen"), host.penaltyTypes);
        loader.setHost(&host);
        loader.LoadDatabase();
        // Writing a placeholder file creates the reports folder that every report below is written
        // into.
        temp.write("reports/.keep", "");
        settings.selectedTeamId = "MIRE";
        // The heading of the sample's directory settings, as the main window takes it.
        readReportSettingsFiles(settings);
        // The index is what `play.context.team` holds, so the recounts compare against it; the
        // assert stops the test if the index does not map back to MIRE.
        team = teamIndex(loader, "MIRE");
        ASSERT_EQ(teamIdAt(loader, team), "MIRE");
    }
    // Restores the two path globals from the copies taken when the fixture was built, so later
    // tests see the program's own paths.
    void TearDown() override
    {
        programIniPath = savedProgramIni;
        dirIniPath = savedDirIni;
    }

    std::string report(const std::string& name) const { return readFile(temp.file("reports/" + name)); }

    // These initialisers run when the fixture is constructed, before SetUp overwrites the globals.
    std::string savedProgramIni = programIniPath;
    std::string savedDirIni = dirIniPath;
    TempDir temp;
    MessageRecorder messages;
    PlainLoadDirHost host{sampleData};
    TformLoadDir loader;
    ReportSettings settings;
    int32_t team = 0;
};

TEST_F(BreakdownSample, PlayBreakdownTotalsMatchThePlays)
{
    // A rush counts on type alone. A pass counts as an attempt only when it has a nonzero passer
    // and a counted result.
    int completions = 0, attempts = 0, rushes = 0;
    for (const PlayRecord& play : loader.playList) {
        if (play.context.team != team)
            continue;
        if (play.type == PlayType::rush)
            ++rushes;
        if (play.type == PlayType::pass && play.passer != 0 && countedPass(play)) {
            ++attempts;
            if (play.result == PassResult::complete)
                ++completions;
        }
    }
    ASSERT_GT(completions, 0);
    playBreakdownReport(loader, temp.file("reports/break.sum"), settings);
    const std::vector<std::string> lines = linesOf(report("break.sum"));
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[2], centred("Fenwater Valley Conference Football 2023", 114));
    EXPECT_EQ(lines[3], centred("Mireford - Play Breakdown", 114));
    // Exactly one page marker means two pages: passing first, then rushing.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<page>"), 1);
    const std::string* passing = firstLineStartingWith(lines, "TOTALS");
    ASSERT_NE(passing, nullptr);
    // The name is padded to 20, completions are right-aligned in 3 and attempts left-aligned in 3:
    // 7 of 12 gives "TOTALS" plus 14 blanks, a blank, "  7-12 ".
    EXPECT_TRUE(passing->starts_with(strFormat("%-20s %3i-%-3i", "TOTALS", completions, attempts))) << *passing;
    // Searching from the page marker onward makes the first TOTALS found the rushing one.
    const auto page2 = std::find(lines.begin(), lines.end(), "<page>");
    const std::vector<std::string> rushing(page2, lines.end());
    const std::string* rushTotals = firstLineStartingWith(rushing, "TOTALS");
    ASSERT_NE(rushTotals, nullptr);
    EXPECT_TRUE(rushTotals->starts_with(strFormat("%-20s %3i ", "TOTALS", rushes))) << *rushTotals;
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(BreakdownSample, TeamMoneyPlaysInBothForms)
{
    // A money rush is a first down or a score, counted once even when it is both.
    int first = 0, touchdowns = 0, money = 0, rushes = 0;
    for (const PlayRecord& play : loader.playList) {
        if (play.context.team != team || play.type != PlayType::rush)
            continue;
        ++rushes;
        first += play.first;
        touchdowns += play.score;
        // A touchdown rush that also made a first down adds 1 to `first`, 1 to `touchdowns` and
        // only 1 to `money`.
        money += play.first != 0 || play.score != 0 ? 1 : 0;
    }
    ASSERT_GT(money, 0);
    moneyTeamReport(loader, temp.file("reports/money.tem"), settings);
    const std::vector<std::string> text = linesOf(report("money.tem"));
    ASSERT_GT(text.size(), 10u);
    // This report is centred in 80 columns, where the play breakdown uses 114.
    EXPECT_EQ(text[3], centred("Mireford - \"Money\" Plays", 80));
    const std::string* totals = firstLineStartingWith(text, "TOTALS");
    ASSERT_NE(totals, nullptr);
    EXPECT_TRUE(totals->starts_with(strFormat("%-20s %3i %3i %3i %3i", "TOTALS", first, touchdowns, money, rushes)))
        << *totals;

    // The XML form is written to the same path, replacing the text form just read.
    moneyTeamReportXml(loader, temp.file("reports/money.tem"), settings);
    const std::string xml = report("money.tem");
    EXPECT_TRUE(xml.starts_with("<report>\n  <titles>\n")) << xml.substr(0, 200);
    EXPECT_TRUE(xml.ends_with("  <text text=\"\"/>\n</report>\n"));
    // The TOTALS cell followed by the four counts, in the same order as the text columns.
    const std::string row = strFormat("      <td text=\"TOTALS\"/>\n      <td text=\"%d\"/>\n      <td text=\"%d\"/>\n"
                                      "      <td text=\"%d\"/>\n      <td text=\"%d\"/>\n",
                                      first, touchdowns, money, rushes);
    EXPECT_NE(xml.find(row), std::string::npos) << row;
    // The same five columns as the text form, each with its pair of tables.
    size_t tables = 0;
    // Each search restarts one character past the previous hit, so every occurrence is counted
    // once.
    for (size_t at = xml.find("<table "); at != std::string::npos; at = xml.find("<table ", at + 1))
        ++tables;
    EXPECT_EQ(tables, 10u);
}

TEST_F(BreakdownSample, ConferenceMoneyPlayLeaders)
{
    // Keyed by team and player together, so the same player index in two teams keeps two counts.
    std::map<std::pair<int32_t, int32_t>, int> moneyRushes;
    for (const PlayRecord& play : loader.playList) {
        if (play.type == PlayType::rush && isConferenceTeam(loader, teamIdAt(loader, play.context.team)) &&
            (play.first != 0 || play.score != 0))
            ++moneyRushes[{play.context.team, play.player}];
    }
    ASSERT_FALSE(moneyRushes.empty());
    // The highest money-rush count of any conference player, which the first leader row must show.
    int most = 0;
    for (const auto& [player, count] : moneyRushes)
        most = std::max(most, count);
    moneyConferenceReport(loader, temp.file("reports/money.cnf"), settings);
    const std::vector<std::string> lines = linesOf(report("money.cnf"));
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[3], centred("\"Money\" Play Leaders", 80));
    EXPECT_EQ(lines[10].substr(0, 20), "MONEY RUSHERS       ");
    // The first leader is a conference player with the most money rushes.
    ASSERT_GE(lines[11].size(), 41u);
    // Columns 38 to 40 of a leader row hold the count, right-aligned in 3.
    EXPECT_EQ(lines[11].substr(38, 3), strFormat("%3i", most)) << lines[11];
    // Several players may tie on the top count, so the row passes if its name and team match any
    // of them.
    bool found = false;
    for (const auto& [player, count] : moneyRushes) {
        if (count == most && lines[11].starts_with(strFormat("%-20s %-8s ", nameAt(loader, player.second).c_str(),
                                                             teamIdAt(loader, player.first).c_str())))
            found = true;
    }
    EXPECT_TRUE(found) << lines[11];
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<page>"), 1);
    // The minimum headings are indented by 20 blanks and must appear as whole lines.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(20, ' ') + "MONEY RUSHING PCT (Minimum 10 attempts)"),
              lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), std::string(20, ' ') + "MONEY RECEPTION PCT (Minimum 10 receptions)"),
        lines.end());
}

} // namespace
