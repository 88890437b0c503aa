#include "apps/dunmarsh/DunmarshApp.h"

#include "playdb/PlayFileLoader.h"
#include "reports/ui/DriveSummaryWindow.h"
#include "reports/ui/MainWindow.h"
#include "reports/ui/ReportWindow.h"
#include "tests/reports/MainWindowTestFixture.h"
#include "tests/support/FileReadWatch.h"
#include "tests/support/QtProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using dunmarsh::createDunmarshWindows;
using dunmarsh::DunmarshWindows;
using dunmarsh::formDrives;
using dunmarsh::formMain;
using dunmarsh::formReport;

namespace {

const std::string dunmarshProgram = DUNMARSH_EXE;

TEST(DunmarshStart, FourWindowsInTheirPlaces)
{
    SmallSeason dirs;
    MessageRecorder messages;
    {
        std::unique_ptr<DunmarshWindows> windows = createDunmarshWindows();
        ASSERT_NE(windows, nullptr);
        ASSERT_NE(formMain, nullptr);
        ASSERT_NE(formReport, nullptr);
        ASSERT_NE(formDrives, nullptr);
        EXPECT_EQ(&formLoadDir.host(), static_cast<const LoadDirHost*>(formMain));
        EXPECT_FALSE(formReport->isVisible());
        EXPECT_TRUE(formReport->reportLines.count() == 0);
        EXPECT_FALSE(formDrives->isVisible());
        EXPECT_EQ(fromQString(formDrives->windowTitle()), "Drives");
        formMain->FormShow();
        EXPECT_EQ(formLoadDir.gameList.count(), 1);
    }
    EXPECT_EQ(formMain, nullptr);
    EXPECT_EQ(formReport, nullptr);
    EXPECT_EQ(formDrives, nullptr);
    EXPECT_EQ(formLoadDir.gameList.count(), 0);
    EXPECT_TRUE(messages.messages().empty());
}

// A start-up file that is missing: the standard exception box names it as
// the program opened it (the team list in the data directory as the settings
// give it, the icon in the start directory), and no window is left.
TEST(DunmarshStart, AMissingStartFileShowsTheExceptionBoxAndMakesNoWindows)
{
    struct Case {
        const char* name;
        const char* file;
        bool inDataDirectory;
    };
    const Case cases[] = {{"the team list", "$teams$.fdr", true}, {"the icon", "zelfb.ico", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallSeason dirs;
        std::filesystem::remove((c.inDataDirectory ? dirs.data : dirs.start) + "/" + c.file);
        const std::string shown = (c.inDataDirectory ? std::string("../data") : dirs.start) + "/" + c.file;
        MessageRecorder messages;
        EXPECT_EQ(createDunmarshWindows(), nullptr);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, "Cannot open file \"" + shown + "\". No such file or directory");
        EXPECT_EQ(messages.messages()[0].caption, "Dunmarsh");
        EXPECT_EQ(messages.messages()[0].icon, MsgIcon::Error);
        EXPECT_EQ(formMain, nullptr);
        EXPECT_EQ(formReport, nullptr);
        EXPECT_EQ(formDrives, nullptr);
    }
}

// The program itself, in a copy of the bundled sample season: it comes up,
// loads the season and ends as a closed window does when asked to stop.
TEST(DunmarshProgram, RunsOnTheSampleSeason)
{
    TempDir dir;
    const std::filesystem::path samples = std::filesystem::path(QV_SOURCE_DIR) / "samples";
    std::filesystem::copy(samples / "start", dir.file("start"), std::filesystem::copy_options::recursive);
    std::filesystem::copy(samples / "data", dir.file("data"), std::filesystem::copy_options::recursive);

    QProcess dunmarsh;
    dunmarsh.setWorkingDirectory(QString::fromStdString(dir.file("start")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "dunmarsh.load.info=true");
    dunmarsh.setProcessEnvironment(environment);
    dunmarsh.start(QString::fromStdString(dunmarshProgram), {});
    ASSERT_TRUE(dunmarsh.waitForStarted(5000));

    QByteArray errors;
    QElapsedTimer waited;
    waited.start();
    while (!errors.contains("dunmarsh.load:") && waited.elapsed() < 30000 && dunmarsh.state() == QProcess::Running) {
        dunmarsh.waitForReadyRead(200);
        errors += dunmarsh.readAllStandardError();
    }
    const bool finished = terminateAndWait(dunmarsh);
    errors += dunmarsh.readAllStandardError();

    EXPECT_NE(errors.indexOf("dunmarsh.load: ../data/dba: 51 games, 13 teams,"), -1) << errors.toStdString();
    EXPECT_TRUE(finished);
    EXPECT_EQ(dunmarsh.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dunmarsh.exitCode(), 0);
    // Its settings went where it started, not into the samples.
    EXPECT_NE(readFile(dir.file("start/zelfb.ini")).find("LongThresh=20"), std::string::npos);
}

// SIGTERM while the box of an empty play folder is open. From the moment the
// folder was listed the program's code runs straight into the box without
// handling an event, so the signal is handled by the box's own loop.
TEST(DunmarshProgram, EndsWhenAskedToStopWithTheEmptyFolderBoxOpen)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path samples = fs::path(QV_SOURCE_DIR) / "samples";
    fs::copy(samples / "start", dir.file("start"), fs::copy_options::recursive);
    fs::copy(samples / "data", dir.file("data"), fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.file("data/dba")))
        fs::remove_all(entry.path());
    FileReadWatch folderListed(dir.file("data/dba"));

    QProcess dunmarsh;
    dunmarsh.setWorkingDirectory(QString::fromStdString(dir.file("start")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    dunmarsh.setProcessEnvironment(environment);
    dunmarsh.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dunmarsh.start(QString::fromStdString(dunmarshProgram), {});
    ASSERT_TRUE(dunmarsh.waitForStarted(5000));
    QElapsedTimer waited;
    waited.start();
    while (!folderListed.closedAfterReading() && waited.elapsed() < 30000 && dunmarsh.state() == QProcess::Running)
        dunmarsh.waitForFinished(20);
    ASSERT_TRUE(folderListed.closedAfterReading()) << "the play folder was not listed";
    ASSERT_EQ(dunmarsh.state(), QProcess::Running);

    EXPECT_TRUE(terminateAndWait(dunmarsh)) << "dunmarsh waited for the box";
    EXPECT_EQ(dunmarsh.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(dunmarsh.exitCode(), 0);
}

} // namespace
