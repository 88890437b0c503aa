#include "apps/velmora/VelmoraApp.h"

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "tests/support/FileReadWatch.h"
#include "tests/support/QtProcess.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/LoopbackHttpServer.h"
#include "viewer/ui/ColorsWindow.h"
#include "viewer/ui/HelpWindow.h"
#include "viewer/ui/OptionsWindow.h"
#include "viewer/ui/PlayerWindow.h"
#include "viewer/ui/ViewerWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using velmora::createVelmoraWindows;
using velmora::formColors;
using velmora::formHelp;
using velmora::formMain;
using velmora::formOptions;
using velmora::formPlayer;
using velmora::formViewer;
using velmora::TformMain;

const std::string sourceDir = QV_SOURCE_DIR;
const std::string velmoraProgram = VELMORA_EXE;

void expectNoWindows()
{
    EXPECT_EQ(formMain, nullptr);
    EXPECT_EQ(formViewer, nullptr);
    EXPECT_EQ(formOptions, nullptr);
    EXPECT_EQ(formColors, nullptr);
    EXPECT_EQ(formPlayer, nullptr);
    EXPECT_EQ(formHelp, nullptr);
}

TEST(VelmoraStart, CreatesEveryWindowOnceAndHandsTheMainWindowToTheViewer)
{
    TempDir dir;
    MessageRecorder messages;
    dir.write("prog/zelfb.ico", readFile(sourceDir + "/apps/resources/zelfb.ico"));
    {
        const auto windows = createVelmoraWindows(TformMain::Start{dir.file("prog"), {"-v"}});
        ASSERT_NE(windows, nullptr);
        ASSERT_NE(formMain, nullptr);
        ASSERT_NE(formViewer, nullptr);
        EXPECT_NE(formOptions, nullptr);
        EXPECT_NE(formColors, nullptr);
        EXPECT_NE(formPlayer, nullptr);
        EXPECT_NE(formHelp, nullptr);
        EXPECT_EQ(&formViewer->host(), static_cast<ViewerHost*>(formMain));
        EXPECT_TRUE(formMain->noSave);
        EXPECT_EQ(formMain->workFile, "1.xml");
        EXPECT_FALSE(formViewer->isVisible());
        EXPECT_FALSE(formOptions->isVisible()) << "the options holder is never shown";
        EXPECT_TRUE(messages.texts().empty());
    }
    expectNoWindows();
}

TEST(VelmoraStart, AMissingIconShowsTheExceptionBoxAndMakesNoWindow)
{
    TempDir dir;
    MessageRecorder messages;
    const std::string programDir = dir.file("prog");
    dir.write("prog/samples/fbgame.xml", "<fbgame></fbgame>");
    const auto windows = createVelmoraWindows(TformMain::Start{programDir, {}});
    EXPECT_EQ(windows, nullptr);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
              "Cannot open file \"" + programDir + "/zelfb.ico\". No such file or directory");
    EXPECT_EQ(messages.messages()[0].icon, MsgIcon::Error);
    expectNoWindows();
}

// The built program with what it reads beside itself, copied into a folder
// of the test's own.
void copyProgramTo(const std::filesystem::path& prog)
{
    namespace fs = std::filesystem;
    const fs::path built = fs::path(velmoraProgram).parent_path();
    fs::create_directories(prog / "samples");
    fs::copy_file(velmoraProgram, prog / "velmora");
    for (const char* name : {"zelfb.ico", "hsetup.rtf", "hviewer.rtf", "samples/fbgame.xml", "samples/home.xml"})
        fs::copy_file(built / name, prog / name);
}

// Starts the copied program headless in the current directory given, with
// extra environment values.
void startProgram(QProcess& velmora, const std::filesystem::path& prog, const std::string& argument,
                  const std::string& currentDir, const std::vector<std::pair<QString, QString>>& environmentValues = {})
{
    velmora.setProgram(QString::fromStdString((prog / "velmora").string()));
    velmora.setArguments({QString::fromStdString(argument)});
    velmora.setWorkingDirectory(QString::fromStdString(currentDir));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : environmentValues)
        environment.insert(name, value);
    velmora.setProcessEnvironment(environment);
    velmora.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    velmora.start();
}

// Waits (generously: the suite runs in parallel on busy machines) until the
// condition holds or the program has ended.
template <class Condition> void waitFor(const QProcess& velmora, Condition condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired() && velmora.state() == QProcess::Running)
        QThread::msleep(20);
}

// The real program, copied with what it needs into a program directory of
// its own (so the test writes no settings beside the build), started on the
// sample game from another current directory, then asked to stop.
TEST(VelmoraProgram, ShowsTheSampleGameAndEndsCleanly)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path prog = fs::path(dir.file("prog"));
    copyProgramTo(prog);
    const std::string heartbeat = dir.file("cwd/alive.txt");
    dir.write("prog/zelfb.ini", "[XML]\nSequence=41\nAlive=" + heartbeat + "\n");
    dir.write("cwd/.keep", "");

    QProcess velmora;
    startProgram(velmora, prog, (prog / "samples/fbgame.xml").string(), dir.file("cwd"));
    ASSERT_TRUE(velmora.waitForStarted(5000));

    // The viewer has loaded the game once its working copy is there, and
    // shows it once its first tick has written the heartbeat file.
    const std::string workingCopy = (prog / "41.xml").string();
    auto heartbeatComplete = [&heartbeat] {
        return QString::fromStdString(readFile(heartbeat)).split('\n').size() == 5;
    };
    waitFor(velmora, [&] { return pathExists(workingCopy) && heartbeatComplete(); });
    EXPECT_TRUE(pathExists(workingCopy)) << "the sample game was not loaded";
    EXPECT_EQ(iniReadString((prog / "zelfb.ini").string(), "XML", "Sequence", ""), "42");
    const QStringList lines = QString::fromStdString(readFile(heartbeat)).split('\n');
    ASSERT_EQ(lines.size(), 5) << "the viewer did not show the game: " << readFile(heartbeat);
    EXPECT_EQ(lines[2].toStdString(), (prog / "samples/fbgame.xml").string());
    EXPECT_EQ(lines[3].toStdString(), "&Stats summary");

    const bool finished = terminateAndWait(velmora);
    EXPECT_TRUE(finished) << "velmora did not end when asked";
    EXPECT_EQ(velmora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.exitCode(), 0);
    EXPECT_FALSE(pathExists(workingCopy)) << "the working copy was left behind";
    EXPECT_FALSE(pathExists(dir.file("cwd/41.xml.txt")));
    EXPECT_TRUE(pathExists((prog / "samples/fbgame.xml").string())) << "the sample itself stays";
}

// The names of the files in a folder that end so, sorted.
std::vector<std::string> filesEndingIn(const std::string& folder, std::string_view end)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(end))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// That many runs on the sample game, started at once in one current folder.
std::vector<std::unique_ptr<QProcess>> startRunsTogether(const std::filesystem::path& prog, const std::string& cwd,
                                                         int runs)
{
    std::vector<std::unique_ptr<QProcess>> velmoras;
    for (int i = 0; i < runs; ++i) {
        velmoras.push_back(std::make_unique<QProcess>());
        startProgram(*velmoras.back(), prog, (prog / "samples/fbgame.xml").string(), cwd);
    }
    for (const auto& velmora : velmoras)
        EXPECT_TRUE(velmora->waitForStarted(5000));
    return velmoras;
}

// The first run ends; each working copy left (but the one named, which no
// run made) still has its box score file.
void expectTheFirstToEndTakesOnlyItsOwn(QProcess& first, const std::string& prog, const std::string& cwd,
                                        size_t copiesBefore, const std::string& notARunsCopy = {})
{
    EXPECT_TRUE(terminateAndWait(first));
    const std::vector<std::string> copiesLeft = filesEndingIn(prog, ".xml");
    EXPECT_EQ(copiesLeft.size(), copiesBefore - 1) << "the first to end removed another run's working copy";
    EXPECT_EQ(filesEndingIn(cwd, ".txt").size(), copiesBefore - 1 - (notARunsCopy.empty() ? 0 : 1));
    for (const std::string& copy : copiesLeft) {
        if (copy != notARunsCopy) {
            EXPECT_TRUE(pathExists(cwd + "/" + copy + ".txt")) << copy << " lost its box score file";
        }
    }
}

// Every run still going is asked to stop; each ends cleanly.
void endEveryRun(const std::vector<std::unique_ptr<QProcess>>& velmoras)
{
    for (const auto& velmora : velmoras) {
        if (velmora->state() == QProcess::Running) {
            EXPECT_TRUE(terminateAndWait(*velmora));
        }
        EXPECT_EQ(velmora->exitCode(), 0);
    }
}

// Runs started at once on one program folder, with a large settings file
// (slow to read and write) and the counter about to pass its largest value:
// each takes a number of its own, passes over a working copy already there,
// and ending one removes only its own files.
TEST(VelmoraProgram, RunsStartedTogetherEachHaveTheirOwnWorkingCopy)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path prog = dir.file("prog");
    copyProgramTo(prog);
    std::string ini = "[XML]\nSequence=2147483645\n[Notes]\n";
    for (int i = 0; ini.size() < 1000000; ++i)
        ini += "note" + std::to_string(i) + "=" + std::string(100, 'x') + "\n";
    dir.write("prog/zelfb.ini", ini);
    dir.write("prog/2.xml", "another run's working copy");
    const std::string cwd = dir.file("cwd");
    dir.write("cwd/.keep", "");

    const auto velmoras = startRunsTogether(prog, cwd, 6);

    const std::vector<std::string> copies = {"1.xml",          "2147483645.xml", "2147483646.xml",
                                             "2147483647.xml", "3.xml",          "4.xml"};
    std::vector<std::string> boxScores;
    for (const std::string& copy : copies)
        boxScores.push_back(copy + ".txt");
    std::vector<std::string> expectedCopies = copies;
    expectedCopies.insert(expectedCopies.begin() + 1, "2.xml");
    // A run's files are there before it writes the next number.
    const auto allThere = [&] {
        return filesEndingIn(prog.string(), ".xml") == expectedCopies && filesEndingIn(cwd, ".txt") == boxScores &&
               iniReadString((prog / "zelfb.ini").string(), "XML", "Sequence", "") == "5";
    };
    waitFor(*velmoras.back(), allThere);
    EXPECT_EQ(filesEndingIn(prog.string(), ".xml"), expectedCopies);
    EXPECT_EQ(filesEndingIn(cwd, ".txt"), boxScores);
    EXPECT_EQ(iniReadString((prog / "zelfb.ini").string(), "XML", "Sequence", ""), "5");

    // The first to end takes its own pair of files and no other.
    expectTheFirstToEndTakesOnlyItsOwn(*velmoras.front(), prog.string(), cwd, expectedCopies.size(), "2.xml");

    endEveryRun(velmoras);
    EXPECT_EQ(filesEndingIn(prog.string(), ".xml"), std::vector<std::string>{"2.xml"});
    EXPECT_EQ(readFile((prog / "2.xml").string()), "another run's working copy");
    EXPECT_TRUE(filesEndingIn(cwd, ".txt").empty());
}

// Where the counter cannot move on (the settings file is a folder), runs
// started together still each claim a working copy and a box score file of
// their own, load the game into their own copy, and remove only their own.
TEST(VelmoraProgram, RunsWhoseCounterCannotMoveOnEachClaimTheirOwnWorkingCopy)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path prog = dir.file("prog");
    copyProgramTo(prog);
    fs::create_directories(prog / "zelfb.ini");
    const std::string cwd = dir.file("cwd");
    dir.write("cwd/.keep", "");
    const std::string sample = readFile((prog / "samples/fbgame.xml").string());

    constexpr int runs = 8;
    const auto velmoras = startRunsTogether(prog, cwd, runs);

    std::vector<std::string> copies;
    std::vector<std::string> boxScores;
    for (int i = 1; i <= runs; ++i) {
        copies.push_back(std::to_string(i) + ".xml");
        boxScores.push_back(copies.back() + ".txt");
    }
    const auto eachLoadedItsOwn = [&] {
        if (filesEndingIn(prog.string(), ".xml") != copies || filesEndingIn(cwd, ".txt") != boxScores)
            return false;
        return std::all_of(copies.begin(), copies.end(),
                           [&](const std::string& copy) { return readFile((prog / copy).string()) == sample; });
    };
    waitFor(*velmoras.back(), eachLoadedItsOwn);
    EXPECT_EQ(filesEndingIn(prog.string(), ".xml"), copies);
    EXPECT_EQ(filesEndingIn(cwd, ".txt"), boxScores);
    EXPECT_TRUE(eachLoadedItsOwn()) << "a working copy was not loaded";

    expectTheFirstToEndTakesOnlyItsOwn(*velmoras.front(), prog.string(), cwd, copies.size());

    endEveryRun(velmoras);
    EXPECT_TRUE(filesEndingIn(prog.string(), ".xml").empty());
    EXPECT_TRUE(filesEndingIn(cwd, ".txt").empty());
}

// Asked to stop the moment its working copy is claimed, while its windows
// are still being made: the run ends cleanly and gives its files back.
TEST(VelmoraProgram, AStopWhileStartingLeavesNoFiles)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path prog = dir.file("prog");
    copyProgramTo(prog);
    dir.write("prog/zelfb.ini", "[XML]\nSequence=41\n");
    dir.write("cwd/.keep", "");
    const std::string workingCopy = (prog / "41.xml").string();

    QProcess velmora;
    startProgram(velmora, prog, (prog / "samples/fbgame.xml").string(), dir.file("cwd"));
    ASSERT_TRUE(velmora.waitForStarted(5000));
    QDeadlineTimer deadline(30000);
    while (!pathExists(workingCopy) && !deadline.hasExpired() && velmora.state() == QProcess::Running)
        QThread::usleep(200);
    ASSERT_TRUE(pathExists(workingCopy)) << "the run claimed no working copy";

    EXPECT_TRUE(terminateAndWait(velmora));
    EXPECT_EQ(velmora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.exitCode(), 0) << "the request to stop came before the program could take it";
    EXPECT_FALSE(pathExists(workingCopy));
    EXPECT_FALSE(pathExists(dir.file("cwd/41.xml.txt")));
}

// Two runs started in one current folder, each following a web game of its
// own: through several fetches each shows its own game (its box score file
// names its teams), while the folder's game.xml and body.htm hold whole
// downloads, and neither run's copies outlive it.
TEST(VelmoraProgram, RunsSideBySideEachShowTheirOwnWebGame)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path prog = dir.file("prog");
    copyProgramTo(prog);
    dir.write("prog/zelfb.ini", "[XML]\nSequence=41\n");
    const std::string cwd = dir.file("cwd");
    dir.write("cwd/.keep", "");
    const std::string first = readFile((prog / "samples/fbgame.xml").string());
    std::string second = first;
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"Brackwater Tech", "Harrow Ridge"}, {"Linden Vale", "Pell Mountain"}}) {
        for (size_t at = second.find(from); at != std::string::npos; at = second.find(from, at + to.size()))
            second.replace(at, from.size(), to);
    }
    LoopbackHttpServer firstServer;
    LoopbackHttpServer secondServer;
    firstServer.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", first)});
    secondServer.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", second)});

    // What a run's box score file says it shows: the first game, the second, or neither yet.
    const auto shown = [&cwd](const std::string& workFile) {
        const std::string box = readFile(cwd + "/" + workFile + ".txt");
        const bool firstGame = box.find("Brackwater Tech") != std::string::npos;
        const bool secondGame = box.find("Harrow Ridge") != std::string::npos;
        return firstGame == secondGame ? std::string() : firstGame ? std::string("first") : std::string("second");
    };

    QProcess firstRun;
    startProgram(firstRun, prog, firstServer.url("/live/game.xml"), cwd);
    ASSERT_TRUE(firstRun.waitForStarted(5000));
    waitFor(firstRun, [&] { return shown("41.xml") == "first"; });
    ASSERT_EQ(shown("41.xml"), "first") << "the first run did not show its game";

    QProcess secondRun;
    startProgram(secondRun, prog, secondServer.url("/live/game.xml"), cwd);
    ASSERT_TRUE(secondRun.waitForStarted(5000));
    waitFor(secondRun, [&] { return shown("42.xml") == "second"; });
    ASSERT_EQ(shown("42.xml"), "second") << "the second run did not show its game";
    EXPECT_EQ(readFile(cwd + "/game.xml"), second);

    // Each run's next fetch, sixteen seconds after its first, rewrites the
    // folder's game.xml; each run goes on showing its own game.
    waitFor(firstRun, [&] { return firstServer.requests().size() >= 2; });
    waitFor(secondRun, [&] { return secondServer.requests().size() >= 2; });
    ASSERT_EQ(firstServer.requests().size(), 2u);
    ASSERT_EQ(secondServer.requests().size(), 2u);
    QThread::msleep(2500); // the ticks after a fetch reload what it brought
    EXPECT_EQ(shown("41.xml"), "first");
    EXPECT_EQ(shown("42.xml"), "second");
    const std::string folderGame = readFile(cwd + "/game.xml");
    EXPECT_TRUE(folderGame == first || folderGame == second) << "game.xml holds no whole download";
    const std::string body = readFile(cwd + "/body.htm");
    EXPECT_TRUE(body == first || body == second) << "body.htm holds no whole answer";

    EXPECT_TRUE(terminateAndWait(firstRun));
    EXPECT_TRUE(terminateAndWait(secondRun));
    EXPECT_EQ(firstRun.exitCode(), 0);
    EXPECT_EQ(secondRun.exitCode(), 0);
    EXPECT_TRUE(filesEndingIn(prog.string(), ".xml").empty()) << "a run's own copy outlived it";
    EXPECT_TRUE(filesEndingIn(prog.string(), ".htm").empty());
    EXPECT_TRUE(pathExists(cwd + "/game.xml")) << "the folder's download stays, as before";
    EXPECT_TRUE(pathExists(cwd + "/body.htm"));
}

// SIGTERM while the viewer's fetch reads from a server that sends a byte now
// and then, which keeps the silence timer from ever running out.
TEST(VelmoraProgram, EndsAtOnceWhenAskedToStopDuringADownload)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/live/game.xml", LoopbackHttpServer::drip(200));
    const std::filesystem::path prog = dir.file("prog");
    copyProgramTo(prog);
    dir.write("cwd/.keep", "");

    QProcess velmora;
    startProgram(velmora, prog, server.url("/live/game.xml"), dir.file("cwd"));
    ASSERT_TRUE(velmora.waitForStarted(5000));
    waitFor(velmora, [&server] { return !server.requests().empty(); }); // the viewer's first tick fetches
    ASSERT_EQ(server.requestLines(), std::vector<std::string>{"GET /live/game.xml HTTP/1.0"});
    QThread::msleep(300); // bytes are coming

    EXPECT_TRUE(terminateAndWait(velmora)) << "velmora waited for the download";
    EXPECT_EQ(velmora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.exitCode(), 0);
    EXPECT_FALSE(pathExists(dir.file("cwd/game.xml"))) << "the cut-short answer is no game";
}

// The real program with a box open, then SIGTERM. The visitor's season file
// is read first; from its close on the program's code runs straight into the
// box without handling an event, so a signal sent after it is handled by
// the box's own loop, whenever the box gets there.
struct EndWithABoxOpenCase {
    const char* name;
    bool viewsTheSample;    // else a game that does not exist
    bool homeSeasonMissing; // its box comes before the game is viewed
};

const std::vector<EndWithABoxOpenCase> endWithABoxOpenCases = {
    {"TheMissingGameFileBox", false, false},
    {"TheSeasonFileBoxBeforeTheSampleGame", true, true},
};

struct VelmoraEndsWithABoxOpen : ::testing::TestWithParam<EndWithABoxOpenCase> {};

TEST_P(VelmoraEndsWithABoxOpen, EndsCleanlyWhenAskedToStop)
{
    namespace fs = std::filesystem;
    const EndWithABoxOpenCase& c = GetParam();
    TempDir dir;
    const fs::path prog = dir.file("prog");
    copyProgramTo(prog);
    dir.write("cwd/.keep", "");
    const std::string visitorSeason = dir.write("seasons/visitor.xml", readFile(sourceDir + "/samples/home.xml"));
    const std::string homeSeason = c.homeSeasonMissing ? dir.file("seasons/gone.xml") : std::string();
    dir.write("prog/zelfb.ini", "[XML]\nSequence=41\nSeason-V=" + visitorSeason + "\nSeason-H=" + homeSeason + "\n");
    FileReadWatch seasonRead(visitorSeason);

    QProcess velmora;
    const std::string game = c.viewsTheSample ? (prog / "samples/fbgame.xml").string() : dir.file("nothing.xml");
    startProgram(velmora, prog, game, dir.file("cwd"));
    ASSERT_TRUE(velmora.waitForStarted(5000));
    waitFor(velmora, [&seasonRead] { return seasonRead.closedAfterReading(); });
    ASSERT_TRUE(seasonRead.closedAfterReading()) << "the visitor's season file was not read";
    ASSERT_EQ(velmora.state(), QProcess::Running);

    EXPECT_TRUE(terminateAndWait(velmora)) << "velmora waited for the box";
    EXPECT_EQ(velmora.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.exitCode(), 0);
    EXPECT_FALSE(pathExists((prog / "41.xml").string())) << "a working copy was left behind";
    EXPECT_FALSE(pathExists(dir.file("cwd/41.xml.txt"))) << "a box score file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, VelmoraEndsWithABoxOpen, ::testing::ValuesIn(endWithABoxOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Installed where the user cannot write: the settings and the working copy
// go to the user's data folder, and the program still finds its sample.
TEST(VelmoraProgram, RunsFromAReadOnlyProgramFolder)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path prog = dir.file("prog");
    copyProgramTo(prog);
    dir.write("cwd/.keep", "");
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(prog, readOnly);
    struct Restore {
        fs::path path;
        ~Restore() { fs::permissions(path, fs::perms::owner_all); }
    } restore{prog};
    if (isWritableDirectory(prog.string()))
        GTEST_SKIP() << "this user writes in folders without write permission";

    const std::string dataFolder = dir.file("xdg/velmora");
    QProcess velmora;
    startProgram(velmora, prog, (prog / "samples/fbgame.xml").string(), dir.file("cwd"),
                 {{"XDG_DATA_HOME", QString::fromStdString(dir.file("xdg"))}});
    ASSERT_TRUE(velmora.waitForStarted(5000));
    const std::string workingCopy = dataFolder + "/1.xml";
    waitFor(velmora, [&workingCopy] { return pathExists(workingCopy); });

    EXPECT_TRUE(pathExists(workingCopy)) << "the sample game was not loaded";
    EXPECT_EQ(iniReadString(dataFolder + "/zelfb.ini", "XML", "Sequence", ""), "2") << "the run counter moves on";
    EXPECT_TRUE(terminateAndWait(velmora));
    EXPECT_EQ(velmora.exitCode(), 0);
    EXPECT_FALSE(pathExists(workingCopy)) << "the working copy was left behind";
    EXPECT_FALSE(pathExists((prog / "zelfb.ini").string()));
}

} // namespace
