/*
 * Tests the drive summary window on games that the fixture writes. The window's inputs callback
 * points it at that data folder and at a team that a test can change between presses. ShowDrives
 * fills the log with one line per loaded game. The Summary button appends counting lines and opens
 * a report window, or shows a warning when the report file or its folder cannot be written. The
 * last test reaches the same window through the main window's Drives button on a copy of the
 * sample season.
 */
#include "reports/ui/DriveSummaryWindow.h"

#include "platform/Paths.h"
#include "tests/reports/DriveSummaryFixture.h"
#include "tests/reports/MainWindowTestFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

using dunmarsh::formDrives;
using dunmarsh::TformDrives;

namespace {

// An empty memo splits into one empty string, so that case is cleared to let an empty log compare
// equal to an empty vector.
std::vector<std::string> logLines(const TformDrives& window)
{
    std::vector<std::string> lines;
    for (const QString& line : window.memoLog->toPlainText().split('\n'))
        lines.push_back(fromQString(line));
    if (lines.size() == 1 && lines[0].empty())
        lines.clear();
    return lines;
}

// Copies the report's lines into a std::vector so they can be compared and indexed like the other
// expected values.
std::vector<std::string> linesOf(const TformReport& report)
{
    std::vector<std::string> lines;
    for (const std::string& line : report.reportLines)
        lines.push_back(line);
    return lines;
}

// Takes the first list by value and appends the second, e.g. {a} and {b, c} give {a, b, c}.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The drive summary window on the three games, with XY chosen in the main window.
struct DrivesWindow : DriveSeason {
    TformDrives window;
    // The inputs callback reads this at every call, so changing it between presses changes the
    // team that is counted.
    std::string selectedTeam = "XY";

    DrivesWindow()
    {
        writeThreeGames();
        // Summary writes data/reports/drives.sum, so the folder must exist; the missing-folder
        // test removes it again.
        std::filesystem::create_directories("data/reports");
        window.inputs = [this] { return DriveSummaryInputs{"data", "data/dba", selectedTeam}; };
    }
    // Closes the report windows that Summary presses opened, so none is left for the next test.
    ~DrivesWindow() override { MainWindowUnderTest::closeReportWindows(); }
};

TEST_F(DrivesWindow, ItsControls)
{
    EXPECT_EQ(fromQString(window.windowTitle()), "Drives");
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("memoLog"), window.memoLog);
    EXPECT_TRUE(window.memoLog->isReadOnly());
    EXPECT_EQ(window.memoLog->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    ASSERT_EQ(window.findChild<QPushButton*>("btnSummary"), window.btnSummary);
    EXPECT_EQ(fromQString(window.btnSummary->text()), "Summary");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DrivesWindow, ShowingLoadsEveryGameAndSummaryOpensTheReport)
{
    window.ShowDrives();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(logLines(window), threeGamesLoadLog);
    EXPECT_EQ(messages.messages().size(), 2u);

    window.btnSummary->click();
    EXPECT_EQ(logLines(window), joined(threeGamesLoadLog, threeGamesCountLog));
    std::vector<TformReport*> reports = MainWindowUnderTest::reportWindows();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(fromQString(reports[0]->windowTitle()), "Drives Summary");
    EXPECT_EQ(reports[0]->reportFileName, "data/reports/drives.sum");
    EXPECT_FALSE(reports[0]->printLandscape);
    const std::vector<std::string> report = linesOf(*reports[0]);
    ASSERT_EQ(report.size(), 15u);
    EXPECT_EQ(report[2], "Drive Summary");
    // With ABC12345 chosen, the two count pairs of this row swap places, as checked below.
    EXPECT_EQ(report[8], "Kickoff         2 /  30.0      1 /  20.0");
    EXPECT_EQ(report[14], "All drives      8 /  33.8      7 /  30.7");

    // A second press counts again, for the team chosen now, and opens another window.
    selectedTeam = "ABC12345";
    window.btnSummary->click();
    EXPECT_EQ(logLines(window), joined(joined(threeGamesLoadLog, threeGamesCountLog), threeGamesCountLog));
    reports = MainWindowUnderTest::reportWindows();
    ASSERT_EQ(reports.size(), 2u);
    // The windows' order is not defined: one shows XY's kickoffs, the other ABC12345's.
    const std::set<std::string> kickoffs{linesOf(*reports[0]).at(8), linesOf(*reports[1]).at(8)};
    EXPECT_EQ(kickoffs, (std::set<std::string>{"Kickoff         2 /  30.0      1 /  20.0",
                                               "Kickoff         1 /  20.0      2 /  30.0"}));
    EXPECT_EQ(messages.messages().size(), 2u);

    // Showing it again clears the log and reads the games afresh.
    window.ShowDrives();
    EXPECT_EQ(logLines(window), threeGamesLoadLog);
    // Each ShowDrives adds two messages; the two Summary presses added none.
    EXPECT_EQ(messages.messages().size(), 4u);
    EXPECT_EQ(window.drives.driveList.count(), 18);
}

TEST_F(DrivesWindow, ReportThatCannotBeWrittenIsToldAndTheOlderOneKept)
{
    window.ShowDrives();
    const std::string old = temp.write("data/reports/drives.sum", "an older report\n");
    // With only owner read permission the write fails, so the older content must survive and no
    // report window may open.
    std::filesystem::permissions(old, std::filesystem::perms::owner_read);
    const MessageRecorder told;
    window.btnSummary->click();
    EXPECT_EQ(told.texts(), (std::vector<std::string>{"Cannot write the report \"data/reports/drives.sum\": the file "
                                                      "or its folder cannot be written to."}));
    EXPECT_EQ(told.messages().at(0).caption, "Dunmarsh");
    EXPECT_EQ(told.messages().at(0).icon, MsgIcon::Warning);
    EXPECT_EQ(readFile(old), "an older report\n");
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
    EXPECT_EQ(logLines(window), threeGamesLoadLog);
}

TEST_F(DrivesWindow, MissingReportsFolderIsTold)
{
    std::filesystem::remove_all("data/reports");
    window.ShowDrives();
    const MessageRecorder told;
    window.btnSummary->click();
    EXPECT_EQ(told.texts(), (std::vector<std::string>{"Cannot write the report \"data/reports/drives.sum\": the folder "
                                                      "\"data/reports\" does not exist."}));
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
    // A failed write does not create the missing folder.
    EXPECT_FALSE(pathExists("data/reports"));
}

TEST_F(DrivesWindow, ClosingFreesTheGamesAndDrives)
{
    window.ShowDrives();
    EXPECT_EQ(window.drives.driveGames.count(), 1);
    // Closing empties both the game and drive lists that ShowDrives filled.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.drives.driveGames.count(), 0);
    EXPECT_EQ(window.drives.driveList.count(), 0);
}

// The main window's Drives button on a copy of the bundled sample season.
TEST(DrivesButton, SampleSeasonHasDrivesOfEveryStartForTheTeamAndItsOpponents)
{
    DunmarshDirs dirs;
    const std::filesystem::path samples = std::filesystem::path(QV_SOURCE_DIR) / "samples";
    // overwrite_existing lets the copy replace files already present in those folders.
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(samples / "start", dirs.start, options);
    std::filesystem::copy(samples / "data", dirs.data, options);
    MessageRecorder messages;
    {
        TformDrives drives;
        // The main window's Drives button acts on this global, so it is set to the local window
        // and reset to nullptr before that window is destroyed.
        formDrives = &drives;
        MainWindowUnderTest main;
        main->FormShow();
        ASSERT_TRUE(main->reportButton(ReportCommandId::Drives)->isEnabled());
        main->reportButton(ReportCommandId::Drives)->click();
        EXPECT_TRUE(drives.isVisible());

        const GalList<std::string> games = readGameList(dirs.data + "/$games$.fdr");
        std::vector<std::string> files;
        // Each game list line gives one expected log line, the game's file under the relative play
        // folder.
        for (const std::string& line : games)
            files.push_back("../data/dba/" + gameIdOfLine(line) + ".xml");
        EXPECT_EQ(logLines(drives), files);
        EXPECT_EQ(drives.drives.gameCount, games.count());
        EXPECT_EQ(drives.drives.driveGames.count(), games.count());

        drives.btnSummary->click();
        const std::vector<std::string> log = logLines(drives);
        std::set<std::pair<bool, std::string>> starts;
        // Counting lines follow the load lines. A line such as "... by MIRE on KO: at ..." yields
        // {true, "KO:"}: the team between " by " and " on ", and the start between " on " and " at
        // ".
        for (size_t i = files.size(); i < log.size(); ++i) {
            const std::string& line = log[i];
            const size_t by = line.find(" by ");
            const size_t on = line.find(" on ");
            const size_t at = line.find(" at ");
            ASSERT_TRUE(by != std::string::npos && on != std::string::npos && at != std::string::npos) << line;
            starts.insert({line.substr(by + 4, on - by - 4) == "MIRE", line.substr(on + 4, at - on - 4)});
        }
        std::set<std::pair<bool, std::string>> every;
        for (const bool own : {true, false})
            for (const char* how : {"KO:", "PUNT:", "FGA:", "INT:", "FUMB:", "DOWNS:", "POSS:"})
                every.insert({own, how});
        // Every start kind must occur both for MIRE and for its opponents.
        EXPECT_EQ(starts, every);

        const std::vector<TformReport*> reports = MainWindowUnderTest::reportWindows();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]->reportFileName, "../data/reports/drives.sum");
        const std::vector<std::string> report = linesOf(*reports[0]);
        ASSERT_EQ(report.size(), 15u);
        EXPECT_EQ(report[2], "Drive Summary");
        // Every row counts drives on both sides.
        for (size_t i = 8; i < report.size(); ++i) {
            SCOPED_TRACE(report[i]);
            // The two counts sit at fixed columns: in "Kickoff         2 /  30.0      1 /  20.0",
            // substr(13, 4) is "   2" and substr(28, 4) is "   1".
            EXPECT_NE(report[i].substr(13, 4), "   0");
            EXPECT_NE(report[i].substr(28, 4), "   0");
        }
        drives.close();
        formDrives = nullptr;
    }
    // The whole run, from FormShow to the report, must show no message box.
    EXPECT_TRUE(messages.messages().empty());
    MainWindowUnderTest::closeReportWindows();
}

} // namespace
