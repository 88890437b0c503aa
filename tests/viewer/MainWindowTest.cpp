/*
 * These tests check the program's main window. The fixture builds a window whose outside work is
 * replaced by lambdas that record each call in order: loading season and career files, fetching
 * addresses, viewing a game, closing the viewer, showing help and ending the program. Tests drive
 * the window through box texts, clicks, FormActivate, FormPaint and real key events. They then
 * compare the recorded calls, the [XML] keys of the settings file and the recorded messages. Any
 * settings file must be written before makeMain, because the constructor reads it and at once
 * writes the next counter value.
 */
#include "viewer/ui/MainWindow.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/ElidedLabel.h"
#include "platform/qt/Encoding.h"
#include "tests/support/QtToolTip.h"
#include "tests/support/TestSupport.h"
#include "viewer/ui/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::TformHelp;
using velmora::TformMain;

// The real icon from the source tree. The fixture copies it into every program directory because
// the window's constructor throws when it cannot load a usable icon, as the two icon tests show.
const std::string iconSource = std::string(QV_SOURCE_DIR) + "/apps/resources/zelfb.ico";

// A main window in a program directory of its own ("prog" in a fresh
// temporary directory, which is also the current directory), with the other
// windows' work recorded instead of done.
struct MainWindowTest : ::testing::Test {
    // The fresh temporary directory that the other paths are built in; it is declared first so
    // programDir below can be initialized from it.
    TempDir dir;
    // Collects the message boxes the window would show, so tests can compare their texts and
    // icons.
    MessageRecorder messages;
    // A test may point this elsewhere before calling makeMain, since it is only read when the
    // window is built.
    std::string programDir = dir.file("prog");
    std::string executableDir; // empty: the program directory

    std::vector<std::string> calls; // season, career, fetch, view and help calls in order
    // Paths for which the fake season loader returns false, which makes the window report the file
    // as not found.
    std::vector<std::string> failingSeasons;
    // Counts endProgram calls; the command-line and closing tests expect exactly one.
    int ended = 0;
    // Counts closeViewer calls, made only when the run ends while a view is under way.
    int viewersClosed = 0;
    std::function<void(const std::string&)> duringView; // runs inside the (fake) viewer
    // Runs inside the fake fetch, so a test can look at the window or click View while a fetch is
    // in progress.
    std::function<void()> duringFetch;

    // The window's state as the fake viewer sees it, taken at the moment viewGame is called.
    struct Seen {
        bool visible = false;
        bool enabled = false;
        bool viewing = false;
    };
    std::vector<Seen> seenInView;

    // The icon is copied before any window exists, because construction needs it.
    MainWindowTest() { dir.write("prog/zelfb.ico", readFile(iconSource)); }

    // The whole settings file as raw text, so a test can prove an action left it byte for byte
    // unchanged.
    std::string ini() const { return readFile(programDir + "/zelfb.ini"); }
    void writeIni(const std::string& content) const { dir.write("prog/zelfb.ini", content); }
    std::string setting(const char* key) const
    {
        // An absent key reads as "<missing>", so a key stored empty and a key never written give
        // different results.
        return iniReadString(programDir + "/zelfb.ini", "XML", key, "<missing>");
    }

    // The hooks are set only after the constructor returns, so nothing the constructor does can
    // reach the fakes. The raw pointer captured by viewGame stays valid because the test holds the
    // unique_ptr for its whole body.
    std::unique_ptr<TformMain> makeMain(std::vector<std::string> arguments = {})
    {
        auto m = std::make_unique<TformMain>(TformMain::Start{programDir, std::move(arguments), executableDir});
        TformMain* main = m.get();
        // Side 0 is the visitor's file and side 1 the home file, as the expected calls of the View
        // tests show. The fake succeeds unless the path is listed in failingSeasons.
        main->loadSeasonFile = [this](int side, const std::string& path) {
            calls.push_back("season " + std::to_string(side) + " " + path);
            return std::find(failingSeasons.begin(), failingSeasons.end(), path) == failingSeasons.end();
        };
        main->loadCareerFile = [this](int side, const std::string& path) {
            calls.push_back("career " + std::to_string(side) + " " + path);
        };
        // The fake returns the target name with "own-" in front, so a test can tell that the
        // loader got the fetch's result and not the address. For example, target "seas.xml" gives
        // the loader "own-seas.xml".
        main->fetchXmlFile = [this](const std::string& address, const std::string& target, bool report) {
            calls.push_back("fetch " + address + " " + target + (report ? " reported" : " silent"));
            if (duringFetch)
                duringFetch();
            return FetchResult{FetchResult::Outcome::Downloaded, {}, "own-" + target};
        };
        // Snapshots visibility, enablement and viewing() from inside the view, so tests can check
        // the window's state while the viewer runs.
        main->viewGame = [this, main](const std::string& path) {
            calls.push_back("view " + path);
            seenInView.push_back({main->isVisible(), main->isEnabled(), main->viewing()});
            if (duringView)
                duringView(path);
        };
        main->closeViewer = [this] { ++viewersClosed; };
        main->showHelpFile = [this](const std::string& file) { calls.push_back("help " + file); };
        main->endProgram = [this] { ++ended; };
        return m;
    }
};

// ---- start-up ----

struct StartCase {
    const char* name;
    std::string ini; // the settings file before the start; "" for none
    // The work file name the constructor is expected to derive from the stored counter.
    std::string workFile;
    // The Sequence value expected in the settings file once construction is done.
    std::string next;
};

// Shown as its name in the test list.
void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

// With no counter, the run takes 1 and stores 2. Text that is not a number is still used as the
// name, but the next value falls back to 1. The largest int also falls back to 1 rather than
// overflowing. Slashes become underscores, so "../../victim" names ".._.._victim.xml" and the work
// file cannot leave the program directory.
const StartCase startCases[] = {
    {"SequenceMissing", "", "1.xml", "2"},
    {"SequenceSeven", "[XML]\nSequence=7\n", "7.xml", "8"},
    {"SequenceLetters", "[XML]\nSequence=abc\n", "abc.xml", "1"},
    {"SequenceEmpty", "[XML]\nSequence=\n", ".xml", "1"},
    {"SequenceLargest", "[XML]\nSequence=2147483647\n", "2147483647.xml", "1"},
    {"SequenceEscaping", "[XML]\nSequence=../../victim\n", ".._.._victim.xml", "1"},
};

struct MainWindowStart : MainWindowTest, ::testing::WithParamInterface<StartCase> {};

// Construction alone must name the work file, store the next counter and set the two global
// settings-file paths from the program directory.
TEST_P(MainWindowStart, NumbersThisRunsWorkingCopy)
{
    if (!GetParam().ini.empty())
        writeIni(GetParam().ini);
    const auto main = makeMain();
    EXPECT_EQ(main->workFile, GetParam().workFile);
    EXPECT_EQ(setting("Sequence"), GetParam().next);
    EXPECT_EQ(main->programDir, programDir);
    EXPECT_EQ(programIniPath, programDir + "/zelfb.ini");
    EXPECT_EQ(dirIniPath, programDir + "/fbgames.ini");
}

// Each instance is named after its case, so the test list shows names such as SequenceSeven.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowStart, ::testing::ValuesIn(startCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two windows in one directory read and write the same counter one after the other: 1, then 2,
// leaving 3.
TEST_F(MainWindowTest, EveryStartMovesTheCounterOn)
{
    const auto first = makeMain();
    const auto second = makeMain();
    EXPECT_EQ(first->workFile, "1.xml");
    EXPECT_EQ(second->workFile, "2.xml");
    EXPECT_EQ(setting("Sequence"), "3");
}

// The -v switch sets noSave, yet the counter still moves on from 7 to 8, so the next run cannot
// reuse this run's work file name.
TEST_F(MainWindowTest, ViewOnlyStillMovesTheCounterOn)
{
    writeIni("[XML]\nSequence=7\n");
    const auto main = makeMain({"-v"});
    EXPECT_TRUE(main->noSave);
    EXPECT_EQ(setting("Sequence"), "8");
}

TEST_F(MainWindowTest, StartValues)
{
    // The Alive value loses its trailing blanks but keeps the blank inside the name.
    writeIni("[XML]\nAlive=heart beat.txt   \n");
    const auto main = makeMain();
    EXPECT_EQ(main->aliveFile, "heart beat.txt");
    EXPECT_FALSE(main->noSave);
    EXPECT_EQ(main->lblInfo->text(), "");
    // The program's title is the exception box's caption, not Qt's display
    // name: a desktop that appends that to every window title would show
    // each caption with " — Velmora" after it.
    EXPECT_EQ(GalApplication::title(), "Velmora");
    // No separate display name is set; it reads the same as the application name.
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
}

// The icon is loaded before the counter is read, so a failed start leaves no settings file behind.
TEST_F(MainWindowTest, AMissingIconFailsTheStartBeforeTheCounterMoves)
{
    removeFile(programDir + "/zelfb.ico");
    try {
        makeMain();
        FAIL() << "the window was made without its icon";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + programDir + "/zelfb.ico\". No such file or directory");
    }
    // Proof that the counter was never written.
    EXPECT_FALSE(pathExists(programDir + "/zelfb.ini"));
}

// A file that exists but is not an icon must fail the start too.
TEST_F(MainWindowTest, AFileThatIsNoIconFailsTheStart)
{
    dir.write("prog/zelfb.ico", "not an icon");
    EXPECT_THROW(makeMain(), std::runtime_error);
}

// findChild searches by object name, so each of these widgets must have its object name set for
// the test to find it.
TEST_F(MainWindowTest, ComponentsByNameAndTheirCaptions)
{
    const auto main = makeMain();
    for (const char* name :
         {"pnlTop", "pnlBot", "lblInfo", "pgMain", "tbView", "edXmlFile", "edSeasonXmlVis", "edSeasonXmlHome",
          "edCareerXmlVis", "edCareerXmlHome", "btnBrowseGame", "btnBrowseSeasXmlVis", "btnBrowseSeasXmlHome",
          "btnBrowseCarXmlVis", "btnBrowseCarXmlHome", "btnView"})
        EXPECT_NE(main->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(main->btnView->text(), "View");
    // The ampersand marks x as the menu's access key.
    EXPECT_EQ(main->Exit1->text(), "E&xit");
    EXPECT_EQ(main->Options1->text(), "Options");
    EXPECT_EQ(main->Setup1->text(), "Setup");
    EXPECT_EQ(main->Viewer1->text(), "Viewer");
    EXPECT_EQ(main->Sample1->text(), "Sample");
}

// ---- activation and the boxes ----

TEST_F(MainWindowTest, ActivationReadsTheFiveBoxesFromTheSettings)
{
    writeIni("[XML]\nGame=/g/game.xml\nSeason-V=/s/v.xml\nSeason-H=/s/h.xml\nCareer-V=/c/v.xml\nCareer-H=/c/h.xml\n");
    const auto main = makeMain();
    // FormActivate copies the five keys into both the boxes and the member strings, and sets the
    // window title.
    main->FormActivate();
    EXPECT_EQ(main->windowTitle(), "Zel For Football - Velmora - v4.16.00 - May 17 2014");
    EXPECT_EQ(main->edXmlFile->text(), "/g/game.xml");
    EXPECT_EQ(main->edSeasonXmlVis->text(), "/s/v.xml");
    EXPECT_EQ(main->edSeasonXmlHome->text(), "/s/h.xml");
    EXPECT_EQ(main->edCareerXmlVis->text(), "/c/v.xml");
    EXPECT_EQ(main->edCareerXmlHome->text(), "/c/h.xml");
    EXPECT_EQ(main->gameFile, "/g/game.xml");
    EXPECT_EQ(main->seasonFile, (std::array<std::string, 2>{"/s/v.xml", "/s/h.xml"}));
    EXPECT_EQ(main->careerFile, (std::array<std::string, 2>{"/c/v.xml", "/c/h.xml"}));
}

TEST_F(MainWindowTest, ALongPathInTheSettingsSurvivesTheActivationWhole)
{
    // "/games/" is 7 characters and "/game.xml" is 9, so 7 + 199 + 9 = 215.
    const std::string longPath = "/games/" + std::string(199, 'g') + "/game.xml"; // 215 characters
    writeIni("[XML]\nGame=" + longPath + "\n");
    const auto main = makeMain();
    main->FormActivate(); // reads the box, whose change handler writes it back
    EXPECT_EQ(main->gameFile, longPath);
    EXPECT_EQ(main->edXmlFile->text().toStdString(), longPath);
    // The path passes through box, member and settings file with all 215 characters.
    EXPECT_EQ(setting("Game"), longPath);
}

TEST_F(MainWindowTest, WhatTheProgramOnlyReadsIsFoundBesideTheExecutable)
{
    // The program directory is the user's data folder; the icon, the help
    // texts and the samples lie beside the executable.
    executableDir = dir.file("opt");
    // The program directory and the executable's directory differ here, so the test shows which
    // files come from which directory.
    programDir = dir.file("data");
    std::filesystem::create_directories(programDir);
    dir.write("opt/zelfb.ico", readFile(iconSource));
    dir.write("opt/hsetup.rtf", "{\\rtf1 setup}");
    dir.write("opt/samples/fbgame.xml", "<fbgame></fbgame>");
    dir.write("opt/samples/home.xml", "<fbseas></fbseas>");

    const auto main = makeMain();
    EXPECT_EQ(main->programDir, programDir);
    EXPECT_EQ(main->executableDir, executableDir);
    // This start found no settings file in the data directory, took 1 and wrote 2 there.
    EXPECT_EQ(setting("Sequence"), "2") << "the settings live in the program directory";
    main->Setup1Click();
    main->Sample1Click();
    // The Setup help and both sample files come from the executable's directory. Sample loads the
    // home season as side 1 before it views the game.
    EXPECT_EQ(calls, (std::vector<std::string>{"help " + executableDir + "/hsetup.rtf",
                                               "season 1 " + executableDir + "/samples/home.xml",
                                               "view " + executableDir + "/samples/fbgame.xml"}));
    EXPECT_TRUE(messages.texts().empty());
}

// Member pointers let one test body reach any of the five boxes and its browse button.
struct BoxCase {
    const char* name;
    QLineEdit* TformMain::*box;
    const char* key;
    QPushButton* TformMain::*browse;
};

// Shown as its name in the test list.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

const BoxCase boxCases[] = {
    {"Game", &TformMain::edXmlFile, "Game", &TformMain::btnBrowseGame},
    {"SeasonVisitor", &TformMain::edSeasonXmlVis, "Season-V", &TformMain::btnBrowseSeasXmlVis},
    {"SeasonHome", &TformMain::edSeasonXmlHome, "Season-H", &TformMain::btnBrowseSeasXmlHome},
    {"CareerVisitor", &TformMain::edCareerXmlVis, "Career-V", &TformMain::btnBrowseCarXmlVis},
    {"CareerHome", &TformMain::edCareerXmlHome, "Career-H", &TformMain::btnBrowseCarXmlHome},
};

struct MainWindowBox : MainWindowTest, ::testing::WithParamInterface<BoxCase> {
    // Maps the case's settings key to the member that the box's change handler fills. Every key
    // that is not matched earlier, which leaves only Career-H, falls through to careerFile[1].
    const std::string* member(TformMain& main) const
    {
        const std::string key = GetParam().key;
        if (key == "Game")
            return &main.gameFile;
        if (key == "Season-V")
            return &main.seasonFile[0];
        if (key == "Season-H")
            return &main.seasonFile[1];
        if (key == "Career-V")
            return &main.careerFile[0];
        return &main.careerFile[1];
    }
};

TEST_P(MainWindowBox, ATypedPathIsStoredTrimmed)
{
    const auto main = makeMain();
    (main.get()->*GetParam().box)->setText(" \t/data/my file.xml  ");
    EXPECT_EQ(*member(*main), "/data/my file.xml");
    EXPECT_EQ(setting(GetParam().key), "/data/my file.xml");
}

TEST_P(MainWindowBox, ViewOnlyStoresNothingAndTheNextActivationRestores)
{
    writeIni(std::string("[XML]\n") + GetParam().key + "=/stored.xml\n");
    // The settings file is written before construction so that FormActivate can load the stored
    // path into the box.
    const auto main = makeMain({"-v"});
    main->FormActivate();
    QLineEdit* box = main.get()->*GetParam().box;
    box->setText("/typed.xml");
    // Under -v the member follows the box while the settings file keeps its old value, so the next
    // FormActivate puts the stored path back.
    EXPECT_EQ(*member(*main), "/typed.xml");
    EXPECT_EQ(setting(GetParam().key), "/stored.xml");
    main->FormActivate();
    EXPECT_EQ(box->text(), "/stored.xml");
}

TEST_P(MainWindowBox, BrowseOpensInTheBoxFolderAndTakesTheChoice)
{
    const auto main = makeMain();
    QLineEdit* box = main.get()->*GetParam().box;
    box->setText("/home/ann/games/old.xml");
    std::vector<OpenFileRequest> asked;
    // The hook replaces the file dialog until the guard goes out of scope, records each request
    // and answers with a chosen path.
    const ScopedHook<OpenFileDialog> dialog(openFileDialog(), [&](QWidget*, const OpenFileRequest& request) {
        asked.push_back(request);
        return std::optional<std::string>("/home/ann/games/new.xml");
    });
    (main.get()->*GetParam().browse)->click();

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Select XML file");
    // The dialog opens at the box text up to and including its last slash.
    EXPECT_EQ(asked[0].initialDir, "/home/ann/games/");
    EXPECT_EQ(asked[0].filter, "XML files (*.xml);;All files (*)");
    // The chosen path reaches the box, and through its change handler the settings file.
    EXPECT_EQ(box->text(), "/home/ann/games/new.xml");
    EXPECT_EQ(setting(GetParam().key), "/home/ann/games/new.xml");
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowBox, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, BrowseCancelledLeavesTheBox)
{
    const auto main = makeMain();
    main->edXmlFile->setText("ab");
    std::string initial;
    const ScopedHook<OpenFileDialog> dialog(openFileDialog(), [&](QWidget*, const OpenFileRequest& request) {
        initial = request.initialDir;
        // An empty optional stands for a cancelled dialog.
        return std::optional<std::string>();
    });
    main->btnBrowseGameClick();
    // The box text "ab" holds no slash, and the whole text is offered as the starting folder.
    EXPECT_EQ(initial, "ab");
    EXPECT_EQ(main->edXmlFile->text(), "ab");
}

// ---- the View road ----

TEST_F(MainWindowTest, ViewTakesTheBoxTextWithItsBlanks)
{
    const auto main = makeMain();
    main->edXmlFile->setText(" /g/game.xml ");
    // The member and settings keep the trimmed text, while View passes the box text as typed. That
    // gives the two blanks after "view" in the expected call.
    EXPECT_EQ(main->gameFile, "/g/game.xml");
    EXPECT_EQ(setting("Game"), "/g/game.xml");
    main->btnView->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"view  /g/game.xml "}));
}

// A key typed where Qt delivers it: the focused control, from which a key
// it does not take goes on to the controls around it and the window.
void typeKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // ASSERT_NE in a void helper returns from the helper alone on failure; the calling test
    // continues.
    ASSERT_NE(to, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers at once, so when typeKey returns the press and release have both been
    // handled.
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(to, &release);
}

// Shown, active and given the focus the window gives itself.
void showActive(TformMain& main)
{
    main.show();
    QApplication::setActiveWindow(&main);
    // Window activation arrives through the event loop, so events are processed in 50 ms slices
    // for up to five seconds until the window is active.
    QDeadlineTimer deadline(5000);
    while (!main.isActiveWindow() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST_F(MainWindowTest, EnterInABoxPressesView)
{
    const auto main = makeMain();
    showActive(*main);
    main->edSeasonXmlHome->setText("/s/h.xml");
    main->edXmlFile->setText("/g/game.xml");
    main->edSeasonXmlHome->setFocus();
    // The season box is loaded on the way to View: its load comes before the view in the expected
    // calls.
    typeKey(main->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(calls, (std::vector<std::string>{"season 1 /s/h.xml", "view /g/game.xml"}));
}

TEST_F(MainWindowTest, EnterAtStartViewsTheRememberedGame)
{
    writeIni("[XML]\nGame=/g/game.xml\n");
    const auto main = makeMain();
    showActive(*main);
    ASSERT_TRUE(main->isActiveWindow());
    // With no focus set by the test, the window starts with the focus on the tab bar of pgMain.
    EXPECT_EQ(main->focusWidget(), main->pgMain->tabBar()) << "the focus the window starts with";
    typeKey(main->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(calls, (std::vector<std::string>{"view /g/game.xml"}));
}

// One Enter case: where the focus is, which key and modifiers are typed, and whether a view is
// expected.
struct EnterCase {
    const char* name;
    std::function<QWidget*(TformMain&)> focus;
    Qt::Key key = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Only the Ctrl+Return case sets this false.
    bool views = true;
};

void PrintTo(const EnterCase& c, std::ostream* os)
{
    *os << c.name;
}

const EnterCase enterCases[] = {
    {"OnTheTab", [](TformMain& m) { return m.pgMain->tabBar(); }},
    {"OnTheGameBox", [](TformMain& m) { return m.edXmlFile; }},
    {"OnTheVisitorSeasonBox", [](TformMain& m) { return m.edSeasonXmlVis; }},
    {"OnTheHomeSeasonBox", [](TformMain& m) { return m.edSeasonXmlHome; }},
    {"OnTheVisitorCareerBox", [](TformMain& m) { return m.edCareerXmlVis; }},
    {"OnTheHomeCareerBox", [](TformMain& m) { return m.edCareerXmlHome; }},
    {"OnView", [](TformMain& m) { return m.btnView; }},
    {"KeypadEnterOnABox", [](TformMain& m) { return m.edCareerXmlHome; }, Qt::Key_Enter, Qt::KeypadModifier},
    {"CtrlEnterOnABox", [](TformMain& m) { return m.edXmlFile; }, Qt::Key_Return, Qt::ControlModifier, false},
};

struct MainWindowEnter : MainWindowTest, ::testing::WithParamInterface<EnterCase> {};

// The game is viewed once: no control presses View a second time.
TEST_P(MainWindowEnter, ViewsTheGameOnce)
{
    const EnterCase& c = GetParam();
    writeIni("[XML]\nGame=/g/game.xml\n");
    const auto main = makeMain();
    showActive(*main);
    QWidget* focus = c.focus(*main);
    focus->setFocus();
    // Asserted first so that a focus change that did not happen cannot pass as a key that did
    // nothing.
    ASSERT_EQ(main->focusWidget(), focus);
    typeKey(focus, c.key, c.modifiers);
    EXPECT_EQ(calls, c.views ? std::vector<std::string>{"view /g/game.xml"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowEnter, ::testing::ValuesIn(enterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a browse button Enter presses that button, not View.
TEST_F(MainWindowTest, EnterOnAFocusedBrowseButtonBrowses)
{
    writeIni("[XML]\nGame=/g/game.xml\n");
    const auto main = makeMain();
    showActive(*main);
    int browsed = 0;
    const ScopedHook<OpenFileDialog> dialog(openFileDialog(), [&](QWidget*, const OpenFileRequest&) {
        ++browsed;
        return std::optional<std::string>("/s/visitor.xml");
    });
    main->btnBrowseSeasXmlVis->setFocus();
    typeKey(main->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(main->edSeasonXmlVis->text(), "/s/visitor.xml");
    EXPECT_TRUE(calls.empty()) << "nothing viewed";
    // Browse hands the focus to View, where the next Enter views.
    EXPECT_EQ(main->focusWidget(), main->btnView);
    typeKey(main->focusWidget(), Qt::Key_Return);
    // The chosen visitor season is loaded as side 0 before the remembered game is viewed.
    EXPECT_EQ(calls, (std::vector<std::string>{"season 0 /s/visitor.xml", "view /g/game.xml"}));
}

TEST_F(MainWindowTest, TheMainWindowIsHiddenAndDisabledWhileTheViewerShows)
{
    const auto main = makeMain();
    main->show();
    main->edXmlFile->setText("/g/game.xml");
    // Called directly with the View button as sender, as a click would do.
    main->btnViewClick(main->btnView);
    ASSERT_EQ(seenInView.size(), 1u);
    EXPECT_FALSE(seenInView[0].visible);
    EXPECT_FALSE(seenInView[0].enabled);
    EXPECT_TRUE(seenInView[0].viewing);
    // Once the view returns, the window is shown, enabled and idle again.
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(main->viewing());
}

// Three further routes try to start work while a view runs: the button, a null sender and the
// Sample menu. Only the first view may reach the fake.
TEST_F(MainWindowTest, ASecondViewCannotStartWhileOneIsUnderWay)
{
    const auto main = makeMain();
    main->show();
    main->edXmlFile->setText("/g/game.xml");
    bool nested = false;
    duringView = [&](const std::string&) {
        if (std::exchange(nested, true))
            return; // a refused View never gets here; keeps a broken guard from recursing
        main->btnViewClick(main->btnView);
        main->btnViewClick(nullptr);
        main->Sample1Click();
    };
    main->btnViewClick(main->btnView);
    EXPECT_EQ(calls, (std::vector<std::string>{"view /g/game.xml"}));
    // A sample, had it run, would have changed gameFile; the test checks it did not.
    EXPECT_EQ(main->gameFile, "/g/game.xml") << "the refused sample changed nothing";
}

// A fetch counts as work under way: the window is disabled during it, and a click made inside it
// is refused. The fetched season is then loaded and the game viewed once.
TEST_F(MainWindowTest, ASecondViewCannotStartWhileASeasonIsFetched)
{
    const auto main = makeMain();
    main->show();
    main->edSeasonXmlVis->setText("http://host/s.xml");
    main->edXmlFile->setText("/g/game.xml");
    bool enabledInFetch = true;
    bool nested = false;
    duringFetch = [&] {
        if (std::exchange(nested, true))
            return;
        enabledInFetch = main->isEnabled();
        main->btnViewClick(main->btnView);
    };
    main->btnViewClick(main->btnView);
    EXPECT_FALSE(enabledInFetch);
    EXPECT_EQ(calls, (std::vector<std::string>{"fetch http://host/s.xml seas.xml reported", "season 0 own-seas.xml",
                                               "view /g/game.xml"}));
}

// With the game box empty, the team files are still loaded, nothing is viewed and the window stays
// shown and enabled.
TEST_F(MainWindowTest, AnEmptyGamePathLoadsTheTeamFilesAndViewsNothing)
{
    const auto main = makeMain();
    main->show();
    main->edCareerXmlHome->setText("/c/h.xml");
    main->btnView->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"career 1 /c/h.xml"}));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(MainWindowTest, TeamFilesOfTheViewAndTheirFailures)
{
    const auto main = makeMain();
    main->edSeasonXmlVis->setText("HTTP://host/v.xml");
    main->edSeasonXmlHome->setText("http://host/h.xml");
    main->edCareerXmlVis->setText("/c/v.xml");
    main->edCareerXmlHome->setText("http://host/c.xml");
    main->edXmlFile->setText("/g/game.xml");
    failingSeasons = {"HTTP://host/v.xml"};
    main->btnView->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"season 0 HTTP://host/v.xml",
                                               "fetch http://host/h.xml seas.xml reported", "season 1 own-seas.xml",
                                               "career 0 /c/v.xml", "fetch http://host/c.xml car.xml reported",
                                               "career 1 own-car.xml", "view /g/game.xml"}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Unable to locate season file HTTP://host/v.xml"}));
}

// A game box starting with "@" names a lookup file. Its first line, without the CR LF, is the game
// viewed and becomes gameFile.
TEST_F(MainWindowTest, ALookupFileNamesTheGameViewed)
{
    const auto main = makeMain();
    const std::string lookup = dir.write("now.txt", "/g/live.xml\r\n/g/old.xml\r\n");
    main->edXmlFile->setText(QString::fromStdString("@" + lookup));
    main->btnView->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"view /g/live.xml"}));
    EXPECT_EQ(main->gameFile, "/g/live.xml") << "the heartbeat names the resolved game";
}

// A lookup file that does not exist gives one message, no view, and leaves the window shown and
// enabled.
TEST_F(MainWindowTest, AMissingLookupFileIsReportedAndNothingIsViewed)
{
    const auto main = makeMain();
    main->show();
    main->edXmlFile->setText(QString::fromStdString("@" + dir.file("gone.txt")));
    main->btnView->click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Cannot find lookup file " + dir.file("gone.txt")}));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
}

// A lookup file with no line goes to the error box, and the window is left not viewing.
TEST_F(MainWindowTest, AnEmptyLookupFileGoesToTheExceptionBox)
{
    const auto main = makeMain();
    const std::string lookup = dir.write("empty.txt", "");
    main->edXmlFile->setText(QString::fromStdString("@" + lookup));
    main->btnView->click();
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "The lookup file " + lookup + " holds no line (list index out of bounds)");
    EXPECT_EQ(messages.messages()[0].icon, MsgIcon::Error);
    EXPECT_FALSE(main->viewing());
}

// Sample leaves the settings file and the boxes as they were. gameFile is set again from the box,
// blanks included.
TEST_F(MainWindowTest, SampleViewsTheBundledGameAndChangesNeitherBoxesNorSettings)
{
    writeIni("[XML]\nGame= /g/mine.xml\nSeason-V=/s/v.xml\nSeason-H=/s/h.xml\n");
    const auto main = makeMain();
    main->FormActivate();
    main->edXmlFile->setText(" /g/typed.xml ");
    const std::string before = ini();
    main->Sample1Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"season 1 " + programDir + "/samples/home.xml",
                                               "view " + programDir + "/samples/fbgame.xml"}));
    EXPECT_EQ(ini(), before);
    EXPECT_EQ(main->edXmlFile->text(), " /g/typed.xml ");
    EXPECT_EQ(main->gameFile, " /g/typed.xml ") << "taken back from the box, untrimmed";
    EXPECT_EQ(main->seasonFile, (std::array<std::string, 2>{"/s/v.xml", "/s/h.xml"}));
    EXPECT_EQ(main->careerFile, (std::array<std::string, 2>{"", ""}));
}

// The exception passes out of btnViewClick, yet the window is shown, enabled and idle again. A
// second View with a working loader then runs.
TEST_F(MainWindowTest, AnErrorOutOfASeasonReaderLeavesTheWindowUsable)
{
    const auto main = makeMain();
    main->show();
    main->edSeasonXmlVis->setText("/s/locked.xml");
    main->edXmlFile->setText("/g/game.xml");
    main->loadSeasonFile = [](int, const std::string&) -> bool { throw std::runtime_error("Cannot open file"); };
    EXPECT_THROW(main->btnViewClick(main->btnView), std::runtime_error);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(main->viewing());
    main->loadSeasonFile = [](int, const std::string&) { return true; };
    main->btnView->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"view /g/game.xml"})) << "the next View runs";
}

// An exception out of the viewer must also leave the window shown, enabled and no longer viewing.
TEST_F(MainWindowTest, AnErrorOutOfTheViewerShowsTheWindowAgain)
{
    const auto main = makeMain();
    main->show();
    main->edXmlFile->setText("/g/game.xml");
    duringView = [](const std::string&) { throw std::runtime_error("viewer failed"); };
    EXPECT_THROW(main->btnViewClick(main->btnView), std::runtime_error);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(main->viewing());
}

// ---- the command line ----

TEST_F(MainWindowTest, ACommandLineLookupIsViewedAndEndsTheProgram)
{
    writeIni("[XML]\nSequence=4\nSeason-H=/s/h.xml\nGame=/g/typed.xml\n");
    const std::string lookup = dir.write("now.txt", "/g/live.xml\r\n");
    const auto main = makeMain({"@" + lookup});
    dir.write("prog/4.xml", "<fbgame></fbgame>"); // the working copy the viewer made
    dir.write("4.xml.txt", "box score");
    main->show();
    main->FormPaint();
    EXPECT_EQ(calls, (std::vector<std::string>{"season 1 /s/h.xml", "view /g/live.xml"}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(main->gameFile, "/g/typed.xml");
    EXPECT_FALSE(pathExists(programDir + "/4.xml"));
    EXPECT_FALSE(pathExists(dir.file("4.xml.txt")));

    // A second paint must not view the command line again.
    main->FormPaint();
    EXPECT_EQ(calls.size(), 2u) << "the command line is viewed once";
}

TEST_F(MainWindowTest, ACommandLinePathIsViewedAsGiven)
{
    // A command-line argument without "@" is viewed as the path given.
    const auto main = makeMain({"/g/game.xml"});
    main->FormPaint();
    EXPECT_EQ(calls, (std::vector<std::string>{"view /g/game.xml"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowTest, TheViewOnlySwitchViewsNothingAtStart)
{
    // -v on its own names no game, so painting views nothing and the program keeps running.
    const auto main = makeMain({"-v"});
    main->show();
    main->FormPaint();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, TheFirstShowLooksAtTheCommandLine)
{
    const auto main = makeMain({"/g/game.xml"});
    main->show();
    // Showing the window lets the event loop deliver its first paint, which is where the command
    // line is handled.
    QApplication::processEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"view /g/game.xml"}));
    EXPECT_EQ(ended, 1);
}

// ---- closing ----

TEST_F(MainWindowTest, ClosingRemovesOnlyThisRunsTemporaryFiles)
{
    writeIni("[XML]\nSequence=12\n");
    const auto main = makeMain();
    dir.write("prog/12.xml", "copy");
    dir.write("12.xml.txt", "box score");
    dir.write("12.xml", "a game of the user's in the current directory");
    dir.write("prog/12.xml.txt", "not ours");
    dir.write("prog/13.xml", "the next run's");
    main->show();
    main->Exit1Click();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pathExists(programDir + "/12.xml"));
    EXPECT_FALSE(pathExists(dir.file("12.xml.txt")));
    EXPECT_TRUE(pathExists(dir.file("12.xml")));
    EXPECT_TRUE(pathExists(programDir + "/12.xml.txt"));
    EXPECT_TRUE(pathExists(programDir + "/13.xml"));
}

TEST_F(MainWindowTest, ClosingRemovesTheTemporaryFilesOfADotName)
{
    // A counter starting with a dot gives a hidden-looking name, ".5.xml", which must still be
    // removed like any other.
    writeIni("[XML]\nSequence=.5\n");
    const auto main = makeMain();
    ASSERT_EQ(main->workFile, ".5.xml");
    dir.write("prog/.5.xml", "copy");
    dir.write(".5.xml.txt", "box score");
    dir.write(".5.xml", "a game of the user's in the current directory");
    main->show();
    main->Exit1Click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pathExists(programDir + "/.5.xml"));
    EXPECT_FALSE(pathExists(dir.file(".5.xml.txt")));
    EXPECT_TRUE(pathExists(dir.file(".5.xml")));
}

// Closing removes files only: folders that stand under the two temporary names are left in place.
TEST_F(MainWindowTest, ClosingLeavesAFolderOfTheTemporaryFilesNames)
{
    writeIni("[XML]\nSequence=.6\n");
    const auto main = makeMain();
    // Something replaced the files the run made for the names.
    removeFile(programDir + "/.6.xml");
    removeFile(dir.file(".6.xml.txt"));
    std::filesystem::create_directories(programDir + "/.6.xml");
    std::filesystem::create_directories(dir.file(".6.xml.txt"));
    main->close();
    EXPECT_TRUE(isDirectory(programDir + "/.6.xml"));
    EXPECT_TRUE(isDirectory(dir.file(".6.xml.txt")));
}

TEST_F(MainWindowTest, AnEscapingCounterRemovesNothingOutside)
{
    // Start-up turns "../victim" into ".._victim.xml", so the victim files outside the program
    // directory share no name with this run.
    writeIni("[XML]\nSequence=../victim\n");
    dir.write("victim.xml", "outside the program directory");
    dir.write("victim.xml.txt", "outside too");
    const auto main = makeMain();
    main->close();
    EXPECT_TRUE(pathExists(dir.file("victim.xml")));
    EXPECT_TRUE(pathExists(dir.file("victim.xml.txt")));
}

// endRun inside a view closes the viewer at once. The program itself ends only after the view
// returns, and then the window is hidden.
TEST_F(MainWindowTest, EndingDuringAViewClosesTheViewerThenTheMainWindow)
{
    const auto main = makeMain();
    main->show();
    main->edXmlFile->setText("/g/game.xml");
    duringView = [&](const std::string&) {
        main->endRun();
        EXPECT_EQ(ended, 0) << "the main window waits for the View to return";
    };
    main->btnView->click();
    EXPECT_EQ(viewersClosed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(main->isVisible());
}

// With no view under way, endRun ends the program at once and closes no viewer.
TEST_F(MainWindowTest, EndingWhileIdleClosesAtOnce)
{
    const auto main = makeMain();
    main->show();
    main->endRun();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(viewersClosed, 0);
}

// ---- menus ----

TEST_F(MainWindowTest, HelpTextsAreReadHereElseBesideTheProgram)
{
    dir.write("prog/hsetup.rtf", "{\\rtf1 setup}");
    dir.write("hviewer.rtf", "{\\rtf1 viewer}");
    const auto main = makeMain();
    main->Setup1->trigger();
    main->Viewer1->trigger();
    main->showViewerHelp();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"help " + programDir + "/hsetup.rtf", "help hviewer.rtf", "help hviewer.rtf"}));
}

// The real help window is used here: a missing file gives one error message naming the file, and
// the help window stays hidden.
TEST_F(MainWindowTest, AMissingHelpTextGoesToTheExceptionBox)
{
    const auto main = makeMain();
    TformHelp help;
    main->showHelpFile = [&](const std::string& file) { help.ShowHelpFile(file); };
    main->Setup1Click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].icon, MsgIcon::Error);
    EXPECT_NE(messages.messages()[0].text.find("hsetup.rtf"), std::string::npos) << messages.messages()[0].text;
    EXPECT_FALSE(help.isVisible());
}

// The Options menu calls nothing, writes nothing and shows no message.
TEST_F(MainWindowTest, OptionsDoesNothing)
{
    const auto main = makeMain();
    const std::string before = ini();
    main->Options1->trigger();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ini(), before);
    EXPECT_TRUE(messages.texts().empty());
}

// The window serves as a ViewerHost, and showMainInfo writes its text into the status label.
TEST_F(MainWindowTest, TheFetchWritesIntoTheStatusLabel)
{
    const auto main = makeMain();
    ViewerHost& host = *main;
    host.showMainInfo("http://host/s.xml");
    EXPECT_EQ(main->lblInfo->text(), "http://host/s.xml");
}

// The label keeps its place and the window its size. The label holds the whole address but shows a
// shortened text with an ellipsis, keeping the start and the file name, and its tool tip gives the
// whole address.
TEST_F(MainWindowTest, ALongFetchedAddressKeepsItsFileNameInSightAndTheLabelItsBounds)
{
    const auto main = makeMain();
    main->show();
    const QSize size = main->size();
    std::string address = "http://scores.example";
    // The address starts at 21 characters and each step adds 31, so six steps give 207. With
    // "/seas.xml" that makes 216 characters.
    while (address.size() < 200)
        address += "/season-2014-conference-week-07";
    address += "/seas.xml";
    ViewerHost& host = *main;
    host.showMainInfo(address);
    // Lets pending layout and resize events be handled before the geometry and shown text are
    // checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(main->lblInfo->geometry(), QRect(6, 5, 508, 18));
    EXPECT_EQ(main->size(), size);
    auto* label = qobject_cast<ElidedLabel*>(main->lblInfo);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(fromQString(label->text()), address);
    const QString shown = label->shownText();
    EXPECT_TRUE(shown.startsWith("http://scores.example/")) << fromQString(shown);
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << fromQString(shown);
    EXPECT_TRUE(shown.endsWith("/seas.xml")) << fromQString(shown);
    EXPECT_EQ(fromQString(toolTipShownFor(*label)), address);
}

} // namespace
