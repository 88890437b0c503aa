/*
 * Drives the real main window through MainWindowUnderTest over a small season. Each test clicks
 * report buttons and checks the written file, the report windows, the outside-program starts and
 * the messages that follow. FakeLauncher swaps the program-launcher hook for a recorder when built
 * and puts the old function back when destroyed, so the clicks start no real program. The
 * fixture's members are built in declaration order (folders, message recorder, launcher, window)
 * and destroyed in reverse, and the window is shown before every test body. Tests rewrite
 * Tessary.ini, zelfb.ini and fbgames.ini between clicks to show that each click reads them afresh.
 */
#include "reports/ui/MainWindow.h"

#include "platform/qt/Launcher.h"
#include "reports/ReportCommands.h"
#include "tests/reports/MainWindowTestFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The outside program as the commands start it: what was asked, and the answer.
struct FakeLauncher {
    // One recorded start. The defaulted == lets whole vectors of starts be compared in a single
    // EXPECT_EQ.
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Start&) const = default;
    };
    std::vector<Start> starts;
    // The value the replacement returns, so a test can make the start fail.
    bool succeeds = true;
    // The hook's function before the replacement, as returned by replace; the destructor restores
    // it.
    Hook<ProgramLauncher>::Function previous;

    FakeLauncher()
    {
        previous =
            programLauncher().replace([this](const std::string& program, const std::vector<std::string>& arguments) {
                starts.push_back({program, arguments});
                return succeeds;
            });
    }
    ~FakeLauncher() { programLauncher().replace(std::move(previous)); }
};

struct ReportCommandsWindow : testing::Test {
    // Season folders; paths such as longSum are relative to the start folder and go up into
    // ../data.
    SmallSeason dirs;
    // Records the messages the window shows instead of displaying them.
    MessageRecorder messages;
    // Built before the window, so the hook is already replaced when the first button is clicked.
    FakeLauncher launcher;
    MainWindowUnderTest window;
    // The Long plays file as the window names it, relative to the start folder.
    std::string longSum = "../data/reports/long.sum";

    // Every test starts from a shown window; the first test checks that showing it runs no report.
    ReportCommandsWindow() { window->FormShow(); }

    // The real text generators start with the page header's <size=11> and <lpi=5> lines, and the
    // XML form starts with <report>. Each check reads the file afresh.
    bool isTextReport() const { return readFile(longSum).starts_with("<size=11>\n<lpi=5>\n"); }
    bool isReportXml() const { return readFile(longSum).starts_with("<report>\n"); }
};

// bounds is the expected geometry in pixels. The final count makes sure the window holds no push
// button beyond these eight.
TEST_F(ReportCommandsWindow, EveryReportButtonIsThereAndEnabled)
{
    struct Row {
        const char* name;
        const char* caption;
        QRect bounds;
        ReportCommandId id;
    };
    const Row rows[] = {
        {"btnLongPlays", "Long plays", {16, 38, 137, 25}, ReportCommandId::LongPlays},
        {"btnPlayBreakdown", "Play breakdown", {16, 74, 137, 25}, ReportCommandId::PlayBreakdown},
        {"btnMoneyTeam", "'Money' plays (TM)", {16, 206, 137, 25}, ReportCommandId::MoneyTeam},
        {"btnDownBreakdown", "Down breakdown", {16, 240, 137, 25}, ReportCommandId::DownBreakdown},
        {"btnTackleTeam", "Tackles (TM)", {16, 274, 137, 25}, ReportCommandId::TackleTeam},
        {"btnDrives", "Drives", {16, 308, 137, 25}, ReportCommandId::Drives},
        {"btnMoneyConf", "'Money' plays (CO)", {360, 260, 137, 25}, ReportCommandId::MoneyConference},
        {"btnPenSum", "Penalty summary", {360, 294, 137, 25}, ReportCommandId::PenaltySummary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* button = window->findChild<QPushButton*>(row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(window->reportButton(row.id), button);
        EXPECT_EQ(fromQString(button->text()), row.caption);
        EXPECT_EQ(button->geometry(), row.bounds);
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), std::size(rows));
    // Showing the window runs no report.
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ReportCommandsWindow, TabStopsCheckedGivesTheTextReportWhateverTessaryIniSays)
{
    // The two passes do not close their windows, so two report windows exist after the loop.
    for (const char* enabled : {"1", "0"}) {
        SCOPED_TRACE(enabled);
        dirs.writeStart("Tessary.ini", std::string("[Tessary]\nEnabled=") + enabled + "\n");
        // A checked tab-stops box forces the text form, so the Enabled value makes no difference.
        window->cbTabStops->setChecked(true);
        window->reportButton(ReportCommandId::LongPlays)->click();
        EXPECT_TRUE(launcher.starts.empty());
        EXPECT_TRUE(isTextReport()) << readFile(longSum);
        // Rows with TAB characters between the fields.
        EXPECT_NE(readFile(longSum).find("45\tSmith"), std::string::npos) << readFile(longSum);
    }
    // One window per pass, both showing the same file.
    const std::vector<TformReport*> reports = MainWindowUnderTest::reportWindows();
    ASSERT_EQ(reports.size(), 2u);
    for (const TformReport* report : reports) {
        EXPECT_EQ(fromQString(report->windowTitle()), "Long Plays");
        EXPECT_EQ(report->reportFileName, longSum);
        EXPECT_FALSE(report->printLandscape);
        EXPECT_GT(report->reportLines.count(), 0);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// With no Tessary.ini the viewer is enabled, so Long plays is written as XML and handed to
// "tessary" with the path as its only argument, and no window opens.
TEST_F(ReportCommandsWindow, NoTessaryIniHandsReportXmlToTessary)
{
    window->reportButton(ReportCommandId::LongPlays)->click();
    EXPECT_TRUE(isReportXml()) << readFile(longSum);
    EXPECT_EQ(launcher.starts, (std::vector<FakeLauncher::Start>{{"tessary", {longSum}}}));
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
    EXPECT_TRUE(messages.messages().empty());
}

// The parse rules of Tessary.ini again, now through the button: an empty file or a missing key
// means enabled. Starts are cleared and windows closed in each pass, so the counts belong to one
// click.
TEST_F(ReportCommandsWindow, TessaryIniDecidesAtEveryClick)
{
    struct Row {
        const char* name;
        const char* content;
        bool external;
    };
    const Row rows[] = {
        {"enabled", "[Tessary]\nEnabled=1\n", true},
        {"zero", "[Tessary]\nEnabled=0\n", false},
        {"no number", "[Tessary]\nEnabled=off\n", false},
        {"negative", "[Tessary]\nEnabled=-3\n", false},
        {"no key", "[Tessary]\n", true},
        {"empty file", "", true},
    };
    // In each pass exactly one outcome should happen: an outside start with an XML file, or a
    // window with a text file.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        launcher.starts.clear();
        MainWindowUnderTest::closeReportWindows();
        dirs.writeStart("Tessary.ini", row.content);
        window->reportButton(ReportCommandId::LongPlays)->click();
        EXPECT_EQ(launcher.starts.size(), row.external ? 1u : 0u);
        EXPECT_EQ(MainWindowUnderTest::reportWindows().size(), row.external ? 0u : 1u);
        EXPECT_EQ(isReportXml(), row.external);
        EXPECT_EQ(isTextReport(), !row.external);
    }
}

// Tessary is disabled here, so every report opens as text in a window; only Play breakdown prints
// landscape.
TEST_F(ReportCommandsWindow, BreakdownAndMoneyButtonsOpenTheirReports)
{
    dirs.writeStart("Tessary.ini", "[Tessary]\nEnabled=0\n");
    struct Row {
        const char* name;
        ReportCommandId button;
        const char* file;
        const char* caption;
        bool landscape;
        const char* line; // a line of the report
    };
    const Row rows[] = {
        {"play breakdown", ReportCommandId::PlayBreakdown, "break.sum", "Play Breakdown", true,
         "Smith                  1 45.0   1  1   1 45.0   1  1   0  0.0   0  0   0  0.0   0  0   0  0.0   0  0 "},
        {"team money plays", ReportCommandId::MoneyTeam, "money.tem", "\"Money\" Plays", false,
         "Smith                  1   1   1   1              TOTALS                 0   0   0   0"},
        // Both conference teams, whichever is selected.
        {"conference money plays", ReportCommandId::MoneyConference, "money.cnf", "\"Money\" Plays", false,
         "Smith                ABC12345   1   1   1   1 100.00     "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainWindowUnderTest::closeReportWindows();
        window->reportButton(row.button)->click();
        const std::vector<TformReport*> reports = MainWindowUnderTest::reportWindows();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(fromQString(reports[0]->windowTitle()), row.caption);
        EXPECT_EQ(reports[0]->reportFileName, std::string("../data/reports/") + row.file);
        EXPECT_EQ(reports[0]->printLandscape, row.landscape);
        const std::string report = readFile(reports[0]->reportFileName);
        // The expected line must match a whole line, newline to newline, so its spacing is checked
        // exactly.
        EXPECT_NE(report.find("\n" + std::string(row.line) + "\n"), std::string::npos) << report;
    }
    // The conference file also holds a row for Green, a team other than the one selected.
    EXPECT_NE(readFile("../data/reports/money.cnf").find("\nGreen                XY"), std::string::npos);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(messages.messages().empty());
}

// With the default of enabled, only MoneyTeam of these three goes out. MoneyConference and
// PlayBreakdown open windows, and once tab stops are checked, MoneyTeam too is written as text and
// the start count stays at one.
TEST_F(ReportCommandsWindow, OnlyTheTeamMoneyPlaysGoToTessary)
{
    window->reportButton(ReportCommandId::MoneyTeam)->click();
    EXPECT_TRUE(readFile("../data/reports/money.tem").starts_with("<report>\n"))
        << readFile("../data/reports/money.tem");
    EXPECT_EQ(launcher.starts, (std::vector<FakeLauncher::Start>{{"tessary", {"../data/reports/money.tem"}}}));
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
    window->reportButton(ReportCommandId::MoneyConference)->click();
    window->reportButton(ReportCommandId::PlayBreakdown)->click();
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(MainWindowUnderTest::reportWindows().size(), 2u);
    EXPECT_TRUE(readFile("../data/reports/money.cnf").starts_with("<size=11>\n"));
    EXPECT_TRUE(readFile("../data/reports/break.sum").starts_with("<size=11>\n"));
    window->cbTabStops->setChecked(true);
    window->reportButton(ReportCommandId::MoneyTeam)->click();
    EXPECT_EQ(launcher.starts.size(), 1u);
    EXPECT_TRUE(readFile("../data/reports/money.tem").starts_with("<size=11>\n"));
}

// Each click builds a new TformReport, even for the same report; both name the one file, which the
// second click rewrote.
TEST_F(ReportCommandsWindow, EachClickOpensAnotherWindow)
{
    dirs.writeStart("Tessary.ini", "[Tessary]\nEnabled=0\n");
    window->reportButton(ReportCommandId::LongPlays)->click();
    window->reportButton(ReportCommandId::LongPlays)->click();
    const std::vector<TformReport*> reports = MainWindowUnderTest::reportWindows();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0], reports[1]);
    EXPECT_EQ(reports[0]->reportFileName, reports[1]->reportFileName);
}

// The threshold is the leading number of the edit at the click: "40" titles 40-YARD and counts 1
// in the 40-49 row, and "50x" reads as 50, which leaves that row at 0.
TEST_F(ReportCommandsWindow, ThresholdIsTheEditAtTheClick)
{
    dirs.writeStart("Tessary.ini", "[Tessary]\nEnabled=0\n");
    window->cbTabStops->setChecked(true);
    window->edLongPlay->setText("40");
    window->reportButton(ReportCommandId::LongPlays)->click();
    EXPECT_NE(readFile(longSum).find("40-YARD PLUS PLAYS\n"), std::string::npos) << readFile(longSum);
    EXPECT_NE(readFile(longSum).find("\n40-49\t1\t1\n"), std::string::npos) << readFile(longSum);
    window->edLongPlay->setText("50x");
    window->reportButton(ReportCommandId::LongPlays)->click();
    EXPECT_NE(readFile(longSum).find("50-YARD PLUS PLAYS\n"), std::string::npos) << readFile(longSum);
    EXPECT_NE(readFile(longSum).find("\n40-49\t0\t0\n"), std::string::npos) << readFile(longSum);
}

// The heading of fbgames.ini and the LongThresh of zelfb.ini are read when a
// report runs: changed behind the window's back, the next report prints them.
TEST_F(ReportCommandsWindow, HeadingAndTitleThresholdAreTheSettingsAtTheClick)
{
    dirs.writeStart("Tessary.ini", "[Tessary]\nEnabled=0\n");
    window->cbTabStops->setChecked(true);
    window->reportButton(ReportCommandId::LongPlays)->click();
    // The heading is centred in 80 columns after its trailing blanks are cut: "Test Conference"
    // has 15 characters, (80 - 15) / 2 = 32 blanks, and "Second Heading" below gets (80 - 14) / 2
    // = 33.
    EXPECT_TRUE(readFile(longSum).starts_with("<size=11>\n<lpi=5>\n" + std::string(32, ' ') + "Test Conference\n"))
        << readFile(longSum);
    EXPECT_NE(readFile(longSum).find("\n20-YARD PLUS PLAYS\n"), std::string::npos) << readFile(longSum);

    // fbgames.ini lives in the data folder and zelfb.ini in the start folder. The second still
    // points Directory at ../data and now sets LongThresh to 50.
    dirs.writeData("fbgames.ini", "[Options]\nTeam=ABC12345\nHeading=Second Heading\n");
    dirs.writeStart("zelfb.ini", "[Options]\nDirectory=../data\n[Analysis]\nLongThresh=50\n");
    window->reportButton(ReportCommandId::LongPlays)->click();
    const std::string text = readFile(longSum);
    EXPECT_TRUE(text.starts_with("<size=11>\n<lpi=5>\n" + std::string(33, ' ') + "Second Heading\n")) << text;
    // The titles name the setting, the selection takes the edit's 20.
    EXPECT_EQ(fromQString(window->edLongPlay->text()), "20");
    EXPECT_NE(text.find("\n50-YARD PLUS PLAYS\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n50-YARD PLUS BY PLAYER\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\t*45\tRush\tSmith\tXylo State\n"), std::string::npos) << text;

    // The XML form, chosen again by re-enabling Tessary and clearing tab stops, carries the same
    // new heading and threshold.
    dirs.writeStart("Tessary.ini", "[Tessary]\nEnabled=1\n");
    window->cbTabStops->setChecked(false);
    window->reportButton(ReportCommandId::LongPlays)->click();
    const std::string xml = readFile(longSum);
    EXPECT_NE(xml.find("<title center=\"3.8\" text=\"Second Heading\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("text=\"50-YARD PLUS PLAYS\""), std::string::npos) << xml;

    // Every other report's pages carry the same heading.
    dirs.writeStart("Tessary.ini", "[Tessary]\nEnabled=0\n");
    struct Row {
        const char* name;
        ReportCommandId button;
        const char* file;
    };
    const Row rows[] = {
        {"penalty summary", ReportCommandId::PenaltySummary, "penalty.sum"},
        {"play breakdown", ReportCommandId::PlayBreakdown, "break.sum"},
        {"team money plays", ReportCommandId::MoneyTeam, "money.tem"},
        {"conference money plays", ReportCommandId::MoneyConference, "money.cnf"},
        {"down breakdown", ReportCommandId::DownBreakdown, "down.sum"},
        {"tackles", ReportCommandId::TackleTeam, "tackles.tem"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->reportButton(row.button)->click();
        const std::string report = readFile(std::string("../data/reports/") + row.file);
        // The heading is the first line after the two header tags; its centring blanks are
        // stripped before comparing.
        const size_t start = std::string("<size=11>\n<lpi=5>\n").size();
        const size_t end = report.find('\n', start);
        ASSERT_NE(end, std::string::npos) << report;
        const std::string heading = report.substr(start, end - start);
        EXPECT_EQ(heading.substr(heading.find_first_not_of(' ')), "Second Heading") << report;
    }
    EXPECT_TRUE(messages.messages().empty());
}

// A failed start gives one message naming the program and the report, with the window's caption,
// and no text window is opened in its place.
TEST_F(ReportCommandsWindow, OutsideProgramThatCannotStartIsNamed)
{
    launcher.succeeds = false;
    window->reportButton(ReportCommandId::LongPlays)->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
              "Cannot start the report display program \"tessary\" for the report \"" + longSum + "\".");
    EXPECT_EQ(messages.messages()[0].caption, "Dunmarsh");
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
}

// The data folder is renamed to one with a blank and zelfb.ini is pointed at it. A second window
// is built afterwards so it reads that Directory, and the path reaches the launcher unsplit.
TEST_F(ReportCommandsWindow, PathWithBlanksStaysOneArgument)
{
    std::filesystem::rename(dirs.data, dirs.temp.file("the data"));
    dirs.writeStart("zelfb.ini", "[Options]\nDirectory=../the data\n");
    MainWindowUnderTest other;
    other->FormShow();
    other->reportButton(ReportCommandId::LongPlays)->click();
    EXPECT_EQ(launcher.starts, (std::vector<FakeLauncher::Start>{{"tessary", {"../the data/reports/long.sum"}}}));
}

// Both modes give one warning with the same wording, nothing starts, no window opens, and the
// attempt does not create the folder.
TEST_F(ReportCommandsWindow, MissingReportsFolderIsTold)
{
    std::filesystem::remove_all(dirs.data + "/reports");
    for (const bool tabStops : {true, false}) {
        SCOPED_TRACE(tabStops ? "text" : "report XML");
        const MessageRecorder told;
        window->cbTabStops->setChecked(tabStops);
        window->reportButton(ReportCommandId::LongPlays)->click();
        ASSERT_EQ(told.messages().size(), 1u);
        EXPECT_EQ(told.messages()[0].text,
                  "Cannot write the report \"" + longSum + "\": the folder \"../data/reports\" does not exist.");
        EXPECT_EQ(told.messages()[0].icon, MsgIcon::Warning);
    }
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
    EXPECT_FALSE(pathExists(dirs.data + "/reports"));
}

// The old file is made read-only. The text report is refused with the "cannot be written to"
// wording, the old content stays, and no window opens.
TEST_F(ReportCommandsWindow, ReadOnlyReportFileIsToldAndKept)
{
    const std::string old = dirs.writeData("reports/long.sum", "an older report\n");
    std::filesystem::permissions(old, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    window->cbTabStops->setChecked(true);
    window->reportButton(ReportCommandId::LongPlays)->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
              "Cannot write the report \"" + longSum + "\": the file or its folder cannot be written to.");
    EXPECT_EQ(readFile(old), "an older report\n");
    EXPECT_TRUE(MainWindowUnderTest::reportWindows().empty());
}

// After FormClick empties the database, Long plays still writes a text report and opens a window,
// but with no player rows.
TEST_F(ReportCommandsWindow, EmptiedDatabaseGivesAReportWithoutData)
{
    window->cbTabStops->setChecked(true);
    window->FormClick();
    window->reportButton(ReportCommandId::LongPlays)->click();
    ASSERT_EQ(MainWindowUnderTest::reportWindows().size(), 1u);
    EXPECT_TRUE(isTextReport());
    EXPECT_EQ(readFile(longSum).find("Smith"), std::string::npos) << readFile(longSum);
}

// Selecting row 1 of the team list switches the report to Xylo State: its title and player Green
// appear, and Smith does not.
TEST_F(ReportCommandsWindow, ReportFollowsTheTeamChosen)
{
    window->cbTabStops->setChecked(true);
    window->lbTeams->setCurrentRow(1);
    window->reportButton(ReportCommandId::LongPlays)->click();
    const std::string report = readFile(longSum);
    EXPECT_NE(report.find("Xylo State - Long Plays"), std::string::npos) << report;
    EXPECT_NE(report.find("33\tGreen"), std::string::npos) << report;
    EXPECT_EQ(report.find("Smith"), std::string::npos) << report;
}

// The bundled sample season, copied into the temporary folder as
// `make run-dunmarsh` copies it.
struct SampleSeason : DunmarshDirs {
    // Copies both sample folders recursively over the fixture's start and data folders, replacing
    // files already there.
    SampleSeason()
    {
        const std::filesystem::path samples = std::filesystem::path(QV_SOURCE_DIR) / "samples";
        const auto options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(samples / "start", start, options);
        std::filesystem::copy(samples / "data", data, options);
    }
};

// On the sample season these three reports open one portrait window each. The title is item 3 of
// reportLines, after the <size=11>, <lpi=5> and heading lines.
TEST(SampleSeasonReportWindows, PenaltySummaryDownBreakdownAndTacklesOpenTheirWindows)
{
    const SampleSeason dirs;
    const MessageRecorder messages;
    MainWindowUnderTest window;
    window->FormShow();
    struct Row {
        const char* button;
        const char* caption;
        const char* file;
        const char* title;
    };
    const Row rows[] = {
        {"btnPenSum", "Penalty Summary", "penalty.sum", "Penalty Summary"},
        {"btnDownBreakdown", "Down Breakdown", "down.sum", "Mireford - Down Breakdown"},
        {"btnTackleTeam", "Tackles", "tackles.tem", "Mireford - Tackles Breakdown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        auto* button = window->findChild<QPushButton*>(row.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        MainWindowUnderTest::closeReportWindows();
        button->click();
        const std::vector<TformReport*> reports = MainWindowUnderTest::reportWindows();
        ASSERT_EQ(reports.size(), 1u);
        const TformReport* report = reports.front();
        EXPECT_EQ(fromQString(report->windowTitle()), row.caption);
        EXPECT_EQ(report->reportFileName, std::string("../data/reports/") + row.file);
        EXPECT_FALSE(report->printLandscape);
        ASSERT_GT(report->reportLines.count(), 7);
        EXPECT_NE(report->reportLines.item(3)->find(row.title), std::string::npos) << *report->reportLines.item(3);
    }
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace

namespace {

// Starts a real program through startDetachedProgram, not the hook: "true" starts and gives true,
// while a name that no program has gives false.
TEST(ProgramLauncher, TellsWhetherTheProgramStarted)
{
    EXPECT_TRUE(startDetachedProgram("true", {"one argument with blanks"}));
    EXPECT_FALSE(startDetachedProgram("qv-no-such-program-here", {"x"}));
}

} // namespace
