/*
 * Checks the table of report commands and the function that runs one of them. Each ReportCommandId
 * maps to a button name and caption, a file under the reports folder of a data directory, a window
 * caption, an orientation and whether the command has a report-XML form. runReportCommand takes an
 * entry, a data directory and a ReportCommandActions set of callbacks. The CommandRun fixture logs
 * each callback as a string, so the order of asking, writing, telling and showing can be compared
 * as one vector. Other tests cover the two settings files that give the heading and long-play
 * threshold, and the Enabled key of Tessary.ini that chooses the outside viewer.
 */
#include "reports/ReportCommands.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "reports/MainSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ReportCommands, FilesCaptionsAndForms)
{
    // One expected table entry; reportXml is the expected answer of command.reportXml(), not a
    // field of the command.
    struct Row {
        ReportCommandId id;
        const char* button;
        const char* buttonCaption;
        const char* path;
        const char* caption;
        bool landscape;
        bool reportXml;
    };
    // Eight commands. Paths join "data", "reports" and the command's file name, so LongPlays gives
    // data/reports/long.sum. The two money commands share a caption but differ in extension (.tem,
    // .cnf) and in having a report-XML form.
    const Row rows[] = {
        {ReportCommandId::LongPlays, "btnLongPlays", "Long plays", "data/reports/long.sum", "Long Plays", false, true},
        {ReportCommandId::PenaltySummary, "btnPenSum", "Penalty summary", "data/reports/penalty.sum", "Penalty Summary",
         false, false},
        {ReportCommandId::PlayBreakdown, "btnPlayBreakdown", "Play breakdown", "data/reports/break.sum",
         "Play Breakdown", true, false},
        {ReportCommandId::MoneyTeam, "btnMoneyTeam", "'Money' plays (TM)", "data/reports/money.tem", "\"Money\" Plays",
         false, true},
        {ReportCommandId::MoneyConference, "btnMoneyConf", "'Money' plays (CO)", "data/reports/money.cnf",
         "\"Money\" Plays", false, false},
        {ReportCommandId::DownBreakdown, "btnDownBreakdown", "Down breakdown", "data/reports/down.sum",
         "Down Breakdown", false, false},
        {ReportCommandId::TackleTeam, "btnTackleTeam", "Tackles (TM)", "data/reports/tackles.tem", "Tackles", false,
         false},
        // The drive summary window's Summary writes it.
        {ReportCommandId::Drives, "btnDrives", "Drives", "data/reports/drives.sum", "Drives Summary", false, false},
    };
    for (const Row& row : rows) {
        // Labels any failure inside the loop with the row's button name.
        SCOPED_TRACE(row.button);
        const ReportCommand& command = reportCommand(row.id);
        EXPECT_EQ(std::string(command.button), row.button);
        EXPECT_EQ(std::string(command.buttonCaption), row.buttonCaption);
        // reportPath prefixes the directory it is given to the command's relative file.
        EXPECT_EQ(reportPath("data", command), row.path);
        EXPECT_EQ(std::string(command.caption), row.caption);
        EXPECT_EQ(command.landscape, row.landscape);
        // Only LongPlays and MoneyTeam expect true, and they are the two that reach the outside
        // program in the window tests.
        EXPECT_EQ(command.reportXml(), row.reportXml);
        // Every button but Drives runs a text generator; the drive summary window writes its own.
        EXPECT_EQ(command.text != nullptr, row.id != ReportCommandId::Drives);
    }
}

// The heading and the titles' threshold of a report come from the two
// settings files as they stand when the report runs.
TEST(ReportSnapshot, HeadingAndLongThreshAreReadAtEveryCall)
{
    // The tests rely on relative names such as Tessary.ini and data/reports landing inside dir.
    const TempDir dir;
    // The two global settings paths are saved here and restored at the end, so the tests that
    // follow see them unchanged.
    const std::string savedProgramIni = programIniPath;
    const std::string savedDirIni = dirIniPath;
    programIniPath = dir.file("zelfb.ini");
    dirIniPath = dir.file("fbgames.ini");

    // Both fields start with leftovers so the read must overwrite them. With neither file present,
    // the heading becomes empty and the threshold text becomes "20".
    ReportSettings settings;
    settings.heading = "left over";
    settings.longThreshText = "99";
    readReportSettingsFiles(settings);
    EXPECT_EQ(settings.heading, "");
    EXPECT_EQ(settings.longThreshText, "20");
    // The title threshold is the leading number of the text: "20" gives 20, and below "35x" gives
    // 35.
    EXPECT_EQ(settings.longPlaysTitleThreshold(), 20);

    // The settings reader drops the value's trailing blanks.
    dir.write("fbgames.ini", "[Options]\nHeading=Northern League 2014   \n[Analysis]\nLongThresh=5\n");
    // Both files set Heading and LongThresh. The results show the heading comes from fbgames.ini
    // (dirIniPath) and LongThresh from zelfb.ini (programIniPath), so each key has a single source
    // file.
    dir.write("zelfb.ini", "[Options]\nHeading=Not this one\n[Analysis]\nLongThresh=35x\n");
    readReportSettingsFiles(settings);
    EXPECT_EQ(settings.heading, "Northern League 2014");
    EXPECT_EQ(settings.longThreshText, "35x");
    EXPECT_EQ(settings.longPlaysTitleThreshold(), 35);

    programIniPath = savedProgramIni;
    dirIniPath = savedDirIni;
}

// Blanks and ".." stay as written, and a trailing slash is not doubled: "/stats/" gives
// "/stats/reports/money.tem".
TEST(ReportCommands, DataDirectoryIsUsedAsWritten)
{
    EXPECT_EQ(reportPath("../Season 2023/Data", reportCommand(ReportCommandId::LongPlays)),
              "../Season 2023/Data/reports/long.sum");
    EXPECT_EQ(reportPath("/stats/", reportCommand(ReportCommandId::MoneyTeam)), "/stats/reports/money.tem");
}

// Rule shown by the rows: with no file, section or key the viewer is enabled. A present value
// enables it only when its leading integer is positive or exceeds the integer range. Section and
// key names match in any letter case, and a CR before the line end is dropped, so "0\r" still
// reads as zero.
TEST(ReportCommands, EnabledValuesOfTessaryIni)
{
    struct Row {
        const char* name;
        const char* content; // null: no file
        bool enabled;
    };
    const Row rows[] = {
        {"no file", nullptr, true},
        {"no section", "[Other]\nEnabled=0\n", true},
        {"no key", "[Tessary]\nProgram=x\n", true},
        {"one", "[Tessary]\nEnabled=1\n", true},
        {"seven", "[Tessary]\nEnabled=7\n", true},
        {"number then text", "[Tessary]\nEnabled=2 yes\n", true},
        {"beyond the integers", "[Tessary]\nEnabled=99999999999\n", true},
        {"key in another case", "[tessary]\nenabled=0\n", false},
        {"zero", "[Tessary]\nEnabled=0\n", false},
        {"negative", "[Tessary]\nEnabled=-1\n", false},
        {"no number", "[Tessary]\nEnabled=yes\n", false},
        {"empty value", "[Tessary]\nEnabled=\n", false},
        {"CR LF line ends", "[Tessary]\r\nEnabled=0\r\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh dir for each row, so a file written for one row cannot leak into the next.
        TempDir dir;
        if (row.content != nullptr)
            dir.write("Tessary.ini", row.content);
        EXPECT_EQ(externalViewerEnabled(), row.enabled);
        // useExternalViewer(false) follows the file, while useExternalViewer(true) gives false on
        // every row whatever the file says.
        EXPECT_EQ(useExternalViewer(false), row.enabled);
        EXPECT_FALSE(useExternalViewer(true));
    }
}

// Nothing is cached: each call rereads the file, so a write between two calls changes the answer
// at once.
TEST(ReportCommands, TessaryIniIsReadAtEveryCall)
{
    TempDir dir;
    EXPECT_TRUE(externalViewerEnabled());
    dir.write("Tessary.ini", "[Tessary]\nEnabled=0\n");
    EXPECT_FALSE(externalViewerEnabled());
    dir.write("Tessary.ini", "[Tessary]\nEnabled=1\n");
    EXPECT_TRUE(externalViewerEnabled());
}

// Writing a file inside it makes Tessary.ini a folder; that counts as no file, so the default of
// enabled holds.
TEST(ReportCommands, TessaryIniThatIsAFolderCountsAsMissing)
{
    TempDir dir;
    dir.write("Tessary.ini/inside", "");
    EXPECT_TRUE(externalViewerEnabled());
}

// Records what a command asked of the rest of the program.
struct CommandRun : testing::Test {
    // dir puts the relative data/reports paths of the tests below in a fresh folder.
    TempDir dir;
    // calls is the log in call order: "ask", "text", "xml", "window", "viewer" and "tell" entries,
    // each with its path or text.
    std::vector<std::string> calls;
    // externalViewer is the answer of useExternalViewer, writable that of canWrite, and writeFile
    // decides whether the writers create the file.
    bool externalViewer = false;
    bool writable = true;
    bool writeFile = true;

    // Builds callbacks that log and then act. withXml set to false leaves writeXml unset, as for a
    // command with no report-XML form.
    ReportCommandActions actions(bool withXml = true)
    {
        ReportCommandActions a;
        a.writeText = [this](const std::string& path) {
            calls.push_back("text " + path);
            // Because of &&, with writeFile false nothing is written and the writer returns false,
            // so an existing file keeps its old content.
            return writeFile && writeFileAtomically(path, "<size=11>\n");
        };
        if (withXml) {
            a.writeXml = [this](const std::string& path) {
                calls.push_back("xml " + path);
                return writeFile && writeFileAtomically(path, "<report>\n");
            };
        }
        a.canWrite = [this](const std::string&) { return writable; };
        a.openWindow = [this](const std::string& path, const ReportCommand& command) {
            calls.push_back("window " + path + " " + command.caption + (command.landscape ? " landscape" : ""));
        };
        a.runExternalViewer = [this](const std::string& path) { calls.push_back("viewer " + path); };
        a.tell = [this](const std::string& text) { calls.push_back("tell " + text); };
        a.useExternalViewer = [this] {
            calls.push_back("ask");
            return externalViewer;
        };
        return a;
    }
};

// With externalViewer false the text writer is used even though writeXml is set. The window gets
// the report path and the command's caption, with no " landscape" for LongPlays.
TEST_F(CommandRun, TextFormOpensAWindowOnTheFile)
{
    dir.write("data/reports/.keep", "");
    runReportCommand(reportCommand(ReportCommandId::LongPlays), "data", actions());
    EXPECT_EQ(calls, (std::vector<std::string>{"ask", "text data/reports/long.sum",
                                               "window data/reports/long.sum Long Plays"}));
}

// The XML writer replaces the text writer, and runExternalViewer replaces openWindow for the same
// path.
TEST_F(CommandRun, ReportXmlGoesToTheOutsideProgramWithoutAWindow)
{
    dir.write("data/reports/.keep", "");
    externalViewer = true;
    runReportCommand(reportCommand(ReportCommandId::MoneyTeam), "data", actions());
    EXPECT_EQ(calls, (std::vector<std::string>{"ask", "xml data/reports/money.tem", "viewer data/reports/money.tem"}));
}

// No "ask" in the log: for a command with no report-XML form, useExternalViewer is never called,
// even though it would answer true.
TEST_F(CommandRun, ReportsWithoutReportXmlNeverAskForTheOutsideProgram)
{
    dir.write("data/reports/.keep", "");
    externalViewer = true;
    runReportCommand(reportCommand(ReportCommandId::PlayBreakdown), "data", actions(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"text data/reports/break.sum",
                                               "window data/reports/break.sum Play Breakdown landscape"}));
}

// No .keep file is written, so data/reports does not exist. The check comes after "ask" and before
// any writer, with the same message in both modes, although canWrite would answer true.
TEST_F(CommandRun, MissingReportsFolderIsToldAndNothingRuns)
{
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "report XML" : "text");
        calls.clear();
        externalViewer = viewer;
        runReportCommand(reportCommand(ReportCommandId::LongPlays), "data", actions());
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"ask", "tell Cannot write the report \"data/reports/long.sum\": the folder "
                                                   "\"data/reports\" does not exist."}));
    }
}

// The folder exists because long.sum does. canWrite answering false stops the run before any
// writer, so the old file is neither replaced nor shown.
TEST_F(CommandRun, UnwritableReportIsToldAndTheOlderFileIsNotShown)
{
    dir.write("data/reports/long.sum", "an older report\n");
    writable = false;
    runReportCommand(reportCommand(ReportCommandId::LongPlays), "data", actions());
    EXPECT_EQ(calls, (std::vector<std::string>{"ask", "tell Cannot write the report \"data/reports/long.sum\": the "
                                                      "file or its folder cannot be written to."}));
    EXPECT_EQ(readFile("data/reports/long.sum"), "an older report\n");
}

// A writer returning false gives the log ask, the writer's entry, then a tell; no window or viewer
// follows.
TEST_F(CommandRun, ReportThatWasNotWrittenIsTold)
{
    dir.write("data/reports/.keep", "");
    writeFile = false;
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "report XML" : "text");
        calls.clear();
        externalViewer = viewer;
        runReportCommand(reportCommand(ReportCommandId::LongPlays), "data", actions());
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[2], "tell The report \"data/reports/long.sum\" could not be written.");
    }
}

// An old file left in place by the failed write is reported as not written and is not opened in
// its stead.
TEST_F(CommandRun, AnOlderReportLeftByAFailedWriteIsNotShownAsNew)
{
    dir.write("data/reports/long.sum", "last week's report\n");
    writeFile = false;
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "report XML" : "text");
        calls.clear();
        externalViewer = viewer;
        runReportCommand(reportCommand(ReportCommandId::LongPlays), "data", actions());
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[2], "tell The report \"data/reports/long.sum\" could not be written.");
        EXPECT_EQ(readFile("data/reports/long.sum"), "last week's report\n");
    }
}

TEST(ReportCommandTexts, OutsideProgramFailureNamesIt)
{
    // externalViewerProgram yields "tessary" in the message, and the report path is quoted exactly
    // as given.
    EXPECT_EQ(externalViewerFailedText(externalViewerProgram, "../data/reports/long.sum"),
              "Cannot start the report display program \"tessary\" for the report \"../data/reports/long.sum\".");
}

} // namespace
