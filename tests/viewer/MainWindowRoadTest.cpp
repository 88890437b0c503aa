/*
 * Drives the real main window and viewer along the View road: season and career readers, the
 * viewer's web fetch against a loopback HTTP server, message boxes and a termination signal. The
 * MainWindowRoad fixture builds both windows over a temp folder that is also the current directory
 * and installs them in the globals formMain and formViewer. It empties the four team lists and
 * counts calls to endProgram instead of ending the process. A click on View or Sample returns only
 * once that View is over. Tests therefore act inside it through timers or 20 ms polls on the event
 * loop: they close the viewer, end the run or check state while a fetch waits.
 */
#include "viewer/ui/MainWindow.h"

#include "gamedata/CareerReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/Files.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/TerminationSignal.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/LoopbackHttpServer.h"
#include "viewer/WebFetch.h"
#include "viewer/ui/ViewerWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::formMain;
using velmora::formViewer;
using velmora::TformMain;
using velmora::TformViewer;

// Root of the source tree, taken from the QV_SOURCE_DIR macro. The sample games, the sample season
// and the icon are read from it.
const std::string sourceDir = QV_SOURCE_DIR;

// A career file with a single player, so loading it gives a list count of exactly 1.
const char careerFileText[] = "<fbcar>\n"
                              "<player checkname=\"SMITH,JOE\">\n"
                              " <pass year=\"2013\" gp=\"9\" comp=\"50\"></pass>\n"
                              " <pass year=\"TOTAL\" gp=\"20\" comp=\"120\"></pass>\n"
                              "</player>\n"
                              "</fbcar>\n";

// The View road with the program's own readers and a real viewer whose web
// fetch asks a server on the loopback address.
struct MainWindowRoad : ::testing::Test {
    // Declared before programDir, so it is already built when programDir's initializer calls
    // dir.file.
    TempDir dir;
    MessageRecorder messages;
    LoopbackHttpServer server;
    std::string programDir = dir.file("prog");
    // The windows are owned here, and the globals point at them only while the fixture lives.
    std::unique_ptr<TformMain> main;
    std::unique_ptr<TformViewer> viewer;
    // Game paths that View would have shown, once recordViews is in force.
    std::vector<std::string> viewed;
    // Number of calls to endProgram. A test ends the program exactly when this reaches 1.
    int ended = 0;

    MainWindowRoad()
    {
        // Without this, closing the viewer or the main window as the last visible window would
        // quit the application and its event loop in the middle of a test.
        QApplication::setQuitOnLastWindowClosed(false);
        // Puts the icon in the program directory before the main window is built. That directory
        // is the first place read-only files are looked up.
        dir.write("prog/zelfb.ico", readFile(sourceDir + "/apps/resources/zelfb.ico"));
        // Start takes the program directory and the command-line arguments, here none.
        main = std::make_unique<TformMain>(TformMain::Start{programDir, {}});
        formMain = main.get();
        viewer = std::make_unique<TformViewer>();
        // Ties the viewer to this main window. It must be called again whenever the main window is
        // replaced.
        viewer->setHost(*main);
        // 3000 ms, so a fetch that gets no answer fails within seconds unless a test raises the
        // limit.
        viewer->webFetch().timeOutMs = 3000;
        formViewer = viewer.get();
        // Counts the end instead of letting it end the process, so the test can go on to check
        // state afterwards.
        main->endProgram = [this] { ++ended; };
        // The team lists are globals that keep their entries between tests. They are emptied so
        // each count reflects this test only.
        formLoadSeason.seasonLists[0].free();
        formLoadSeason.seasonLists[1].free();
        formLoadCareer.careerLists[0].free();
        formLoadCareer.careerLists[1].free();
    }
    // The globals are cleared before their objects go, and the viewer is destroyed before the main
    // window it is hosted on.
    ~MainWindowRoad() override
    {
        formViewer = nullptr;
        viewer.reset();
        formMain = nullptr;
        main.reset();
    }

    // This run's own copy of a fixed download name.
    std::string ownCopy(const char* name) const { return runDownloadFile(programDir, main->workFile, name); }

    // Keeps the viewer from showing: the road up to the viewer.
    void recordViews()
    {
        // Records the path instead of showing the viewer, so the click returns as soon as View
        // reaches the viewer.
        main->viewGame = [this](const std::string& path) { viewed.push_back(path); };
    }
    // Closes the viewer once it has shown, so ViewGame returns.
    void closeViewerSoon(int ms = 100)
    {
        // The viewer is the timer's context, so the close is dropped if the viewer has gone by
        // then.
        QTimer::singleShot(ms, viewer.get(), [this] { viewer->close(); });
    }
};

// Only the home box holds an address. The fetch writes "seas.xml" in the current directory and a
// copy for this run, and the copy is what gets read into side 1.
TEST_F(MainWindowRoad, ASeasonAddressIsFetchedAndLoadedForItsSide)
{
    recordViews();
    const std::string season = readFile(sourceDir + "/samples/home.xml");
    server.route("/home.xml", {LoopbackHttpServer::answer(200, "OK", season)});
    main->edSeasonXmlHome->setText(QString::fromStdString(server.url("/home.xml")));
    main->edXmlFile->setText("/g/game.xml");
    main->btnView->click();

    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(readFile("seas.xml"), season);
    EXPECT_EQ(readFile(ownCopy(seasonDownloadFile)), season) << "the season read is the run's own copy";
    EXPECT_GT(formLoadSeason.seasonLists[1].count(), 0);
    EXPECT_EQ(formLoadSeason.seasonLists[0].count(), 0) << "the empty visitor path loads nothing";
    // The label shows the name of the last fetch target when the fetch ends.
    EXPECT_EQ(main->lblInfo->text(), "seas.xml") << "the fetch ends with the target's name";
    EXPECT_EQ(viewed, (std::vector<std::string>{"/g/game.xml"}));
}

// The visitor career downloads and loads one player. The home career's 404 comes only from the
// fetch's own message, because the career step adds none.
TEST_F(MainWindowRoad, ACareerAddressIsFetchedAndLoadedSilently)
{
    recordViews();
    server.route("/car.xml", {LoopbackHttpServer::answer(200, "OK", careerFileText)});
    main->edCareerXmlVis->setText(QString::fromStdString(server.url("/car.xml")));
    main->edCareerXmlHome->setText(QString::fromStdString(server.url("/missing.xml")));
    main->edXmlFile->setText("/g/game.xml");
    main->btnView->click();

    EXPECT_EQ(readFile("car.xml"), careerFileText);
    EXPECT_EQ(formLoadCareer.careerLists[0].count(), 1);
    EXPECT_EQ(formLoadCareer.careerLists[1].count(), 0);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Could not load: " + server.url("/missing.xml") + " (status 404)"}))
        << "the fetch reports its failure; the career step adds nothing";
}

// A 404 gives two boxes, the fetch's own and the season step's. The existing "seas.xml" is kept,
// no copy for this run is written, and View still reaches the game.
TEST_F(MainWindowRoad, ASeasonAnsweredWith404IsReportedTwiceAndKeepsTheOldFile)
{
    recordViews();
    dir.write("seas.xml", "old season");
    main->edSeasonXmlVis->setText(QString::fromStdString(server.url("/gone.xml")));
    main->edXmlFile->setText("/g/game.xml");
    main->btnView->click();

    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Could not load: " + server.url("/gone.xml") + " (status 404)",
                                        "Unable to locate season file " + server.url("/gone.xml")}));
    EXPECT_EQ(readFile("seas.xml"), "old season");
    EXPECT_FALSE(pathExists(ownCopy(seasonDownloadFile)));
    EXPECT_EQ(viewed, (std::vector<std::string>{"/g/game.xml"})) << "the view goes on without the season";
}

TEST_F(MainWindowRoad, ASeasonOnARefusedPortIsReported)
{
    recordViews();
    // No server listens on that port, so the connection is refused.
    const std::string address = "http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/s.xml";
    main->edSeasonXmlHome->setText(QString::fromStdString(address));
    main->btnView->click();

    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Could not load: " + address + " (cannot connect to the server)",
                                        "Unable to locate season file " + address}));
    // The game box is empty, so the season step runs but nothing is viewed.
    EXPECT_TRUE(viewed.empty()) << "no game path: nothing viewed";
}

// A View (its button, Enter or Sample) waits for the viewer's fetch under
// way: one started inside the fetch's wait would hold that fetch up, and its
// own fetches would be refused.
TEST_F(MainWindowRoad, AViewDuringTheTimersFetchIsHeldBackUntilItEnds)
{
    // The game's route is set so that its answer has not arrived when the 100 ms timer fires, as
    // the heldBack check requires.
    recordViews();
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame></fbgame>"), false, 600});
    server.route("/home.xml", {LoopbackHttpServer::answer(200, "OK", readFile(sourceDir + "/samples/home.xml"))});
    main->edSeasonXmlHome->setText(QString::fromStdString(server.url("/home.xml")));
    main->edXmlFile->setText("/g/game.xml");
    main->show();
    bool heldBack = false;
    // Inside the fetch's wait, each way of starting a View is tried: the button, Enter in the game
    // box, the Sample action and the Sample slot itself.
    QTimer::singleShot(100, main.get(), [this, &heldBack] {
        heldBack = main->viewHeldBack() && !main->btnView->isEnabled() && !main->Sample1->isEnabled();
        main->btnView->click();
        QTest::keyClick(main->edXmlFile, Qt::Key_Return);
        main->Sample1->trigger();
        main->Sample1Click();
    });
    // Called as the viewer's own timer would call it. Its wait runs the event loop, and that is
    // what lets the timer above fire.
    const bool timerFetchResult = viewer->FetchXmlFile(server.url("/game.xml"), "game.xml", false).downloaded();

    EXPECT_TRUE(timerFetchResult);
    EXPECT_TRUE(heldBack);
    EXPECT_TRUE(messages.texts().empty());
    // The only request is the game's, so none of the four held-back Views fetched its season.
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /game.xml HTTP/1.0"});
    EXPECT_TRUE(viewed.empty());

    // Once the fetch has ended, View is no longer held back, and a click fetches and loads the
    // home season.
    EXPECT_FALSE(main->viewHeldBack());
    EXPECT_TRUE(main->btnView->isEnabled());
    EXPECT_TRUE(main->Sample1->isEnabled());
    main->btnView->click();
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_GT(formLoadSeason.seasonLists[1].count(), 0);
    EXPECT_EQ(viewed, (std::vector<std::string>{"/g/game.xml"}));
}

// SIGTERM reaches the main window as endRun.
TEST_F(MainWindowRoad, EndingDuringASeasonFetchEndsItAtOnceAndLoadsNothingMore)
{
    recordViews();
    server.route("/v.xml", {std::string(), true}); // accepts and never answers
    viewer->webFetch().timeOutMs = 20000;          // only the end can stop it in time
    main->edSeasonXmlVis->setText(QString::fromStdString(server.url("/v.xml")));
    main->edSeasonXmlHome->setText(QString::fromStdString(server.url("/h.xml")));
    main->edCareerXmlVis->setText(QString::fromStdString(server.url("/c.xml")));
    main->edXmlFile->setText("/g/game.xml");
    main->show();
    // The end comes once the server holds the request.
    QTimer waitForRequest;
    waitForRequest.setInterval(20);
    QObject::connect(&waitForRequest, &QTimer::timeout, [this, &waitForRequest] {
        if (!server.requests().empty()) {
            waitForRequest.stop();
            main->endRun();
        }
    });
    waitForRequest.start();
    {
        // The Deadline names the step and a 10 s limit for the click inside this scope.
        const Deadline deadline("a season fetch when the program ends", std::chrono::seconds(10));
        main->btnView->click();
    }

    // Nothing was written, and the home season and the visitor career were never requested after
    // the end.
    EXPECT_FALSE(pathExists(ownCopy(seasonDownloadFile)));
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /v.xml HTTP/1.0"}) << "nothing more is fetched";
    EXPECT_TRUE(messages.texts().empty()) << "a fetch ended so reports nothing, nor does the missing season";
    EXPECT_TRUE(viewed.empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowRoad, ASeasonAnswerPastTheLimitIsReportedAndKeepsTheOldFile)
{
    recordViews();
    dir.write("seas.xml", "old season");
    // With a limit of 1000, a body of 1001 bytes is one byte too many and is refused. The limit
    // appears in the message.
    viewer->webFetch().maxBodySize = 1000;
    server.route("/big.xml", {LoopbackHttpServer::answer(200, "OK", std::string(1001, 'b'))});
    main->edSeasonXmlVis->setText(QString::fromStdString(server.url("/big.xml")));
    main->edXmlFile->setText("/g/game.xml");
    main->btnView->click();

    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Could not load: " + server.url("/big.xml") +
                                                              " (the answer is larger than 1000 bytes)",
                                                          "Unable to locate season file " + server.url("/big.xml")}));
    EXPECT_EQ(readFile("seas.xml"), "old season");
    EXPECT_FALSE(pathExists(ownCopy(seasonDownloadFile)));
}

// The viewer's own timer fetches the web game; the viewer is closed while
// that fetch waits on the server. The main window is back at once, holding
// View back, while the fetch goes on to bring the game; then View works.
TEST_F(MainWindowRoad, AFetchUnderWayWhenTheViewerClosesWritesTheGameWithTheMainWindowBack)
{
    const std::string game = readFile(sourceDir + "/samples/fbgame.xml");
    server.route("/live.xml", {LoopbackHttpServer::answer(200, "OK", game), false, 1500});
    main->edXmlFile->setText(QString::fromStdString(server.url("/live.xml")));
    main->show();
    bool closedWhileFetching = false;
    bool backAtOnce = false;
    bool heldBack = false;
    bool secondViewerShown = false;
    QTimer poll;
    poll.setInterval(20);
    // Acts once, as soon as the viewer is shown and its fetch is busy: it closes the viewer while
    // the fetch is still under way.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (closedWhileFetching || !viewer->isVisible() || !viewer->webFetch().httpBusy())
            return;
        closedWhileFetching = true;
        viewer->close();
        // Runs on the next turn of the loop after the close. At that point the main window should
        // be back and enabled while the fetch is still busy and has not written "game.xml".
        QTimer::singleShot(0, main.get(), [&] {
            backAtOnce =
                main->isVisible() && main->isEnabled() && viewer->webFetch().httpBusy() && !pathExists("game.xml");
            heldBack = !main->btnView->isEnabled() && !main->Sample1->isEnabled();
            main->btnView->click(); // held back: no second viewer inside the fetch's wait
            secondViewerShown = viewer->isVisible();
        });
    });
    poll.start();
    // Closes the viewer after 20 s if the poll never did, so the click cannot wait forever.
    QTimer::singleShot(20000, viewer.get(), [this] { viewer->close(); }); // a safety net
    // Returns only after the fetch that was under way has ended, which is why the file and the
    // busy state are checked afterwards.
    main->btnView->click();
    poll.stop();

    EXPECT_TRUE(closedWhileFetching);
    EXPECT_TRUE(backAtOnce) << "the main window waited for the fetch";
    EXPECT_TRUE(heldBack);
    EXPECT_FALSE(secondViewerShown);
    EXPECT_EQ(readFile("game.xml"), game) << "the fetch under way finished";
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /live.xml HTTP/1.0"});
    EXPECT_FALSE(viewer->webFetch().httpBusy());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->btnView->isEnabled());
    EXPECT_TRUE(main->Sample1->isEnabled());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(messages.texts().empty());

    // View works again once the fetch has ended.
    const std::string sample = programDir + "/samples/fbgame.xml";
    dir.write("prog/samples/fbgame.xml", game);
    main->edXmlFile->setText(QString::fromStdString(sample));
    const int reloads = viewer->reloadCount;
    QTimer::singleShot(100, viewer.get(), [&] {
        secondViewerShown = viewer->isVisible();
        viewer->close();
    });
    main->btnView->click();
    EXPECT_TRUE(secondViewerShown);
    EXPECT_EQ(viewer->gamePath, sample);
    EXPECT_EQ(viewer->reloadCount, reloads + 1);
    EXPECT_TRUE(main->isVisible());
}

// While the View waits on the fetch that was under way when its viewer
// closed, the main window's close, Exit and a termination request each end
// the program at once: the fetch stops, the window goes, the working copy
// with it.
class MainWindowEndsDuringTheWait : public MainWindowRoad,
                                    public ::testing::WithParamInterface<std::pair<const char*, void (*)(TformMain&)>> {
};

TEST_P(MainWindowEndsDuringTheWait, EndsTheProgramAtOnce)
{
    server.route("/live.xml", {std::string(), true}); // accepts and never answers
    viewer->webFetch().timeOutMs = 20000;             // only the end can stop it in time
    main->edXmlFile->setText(QString::fromStdString(server.url("/live.xml")));
    main->show();
    bool backWhileFetching = false;
    QTimer poll;
    poll.setInterval(20);
    // Waits until the viewer is shown, its fetch is busy and the server holds the request. It then
    // closes the viewer and, on the next turn of the loop, ends the main window in the case's way.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!viewer->isVisible() || !viewer->webFetch().httpBusy() || server.requests().empty())
            return;
        poll.stop();
        viewer->close();
        QTimer::singleShot(0, main.get(), [&] {
            backWhileFetching = main->isVisible() && viewer->webFetch().httpBusy();
            GetParam().second(*main);
        });
    });
    poll.start();
    {
        const Deadline deadline(std::string("the wait on the fetch when the main window ends by ") + GetParam().first,
                                std::chrono::seconds(10));
        main->btnView->click();
    }

    EXPECT_TRUE(backWhileFetching);
    EXPECT_FALSE(viewer->webFetch().httpBusy());
    EXPECT_FALSE(pathExists("game.xml"));
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(ended, 1);
    // Ending during the wait removes this run's working copy from the program directory, as Exit
    // does.
    EXPECT_FALSE(pathExists(programDir + "/" + main->workFile)) << "the working copy was left behind";
    EXPECT_TRUE(messages.texts().empty());
}

// The three ways the main window can end: its own close, the Exit menu action and endRun, which a
// termination signal reaches.
INSTANTIATE_TEST_SUITE_P(
    Ways, MainWindowEndsDuringTheWait,
    ::testing::Values(std::pair<const char*, void (*)(TformMain&)>{"Close", [](TformMain& m) { m.close(); }},
                      std::pair<const char*, void (*)(TformMain&)>{"Exit", [](TformMain& m) { m.Exit1->trigger(); }},
                      std::pair<const char*, void (*)(TformMain&)>{"Termination", [](TformMain& m) { m.endRun(); }}),
    [](const auto& info) { return std::string(info.param.first); });

// SIGTERM reaches the main window as endRun; here while the viewer's fetch
// waits on a server that never answers.
TEST_F(MainWindowRoad, EndingWhileTheViewersFetchWaitsStopsIt)
{
    server.route("/live.xml", {std::string(), true}); // accepts and never answers
    viewer->webFetch().timeOutMs = 20000;             // only the end can stop it in time
    main->edXmlFile->setText(QString::fromStdString(server.url("/live.xml")));
    main->show();
    QTimer poll;
    poll.setInterval(20);
    // Ends the run while the viewer's fetch is busy and the request has arrived. The viewer is
    // still open at that moment.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (viewer->webFetch().httpBusy() && !server.requests().empty()) {
            poll.stop();
            main->endRun();
        }
    });
    poll.start();
    {
        const Deadline deadline("the viewer's fetch when the program ends", std::chrono::seconds(10));
        main->btnView->click();
    }

    EXPECT_FALSE(viewer->webFetch().httpBusy());
    EXPECT_FALSE(pathExists("game.xml"));
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(messages.texts().empty());
}

// Started with a web address: closing the viewer ends the program, and the
// fetch under way with it.
TEST_F(MainWindowRoad, ClosingTheCommandLinesViewerStopsItsFetch)
{
    server.route("/live.xml", {std::string(), true}); // accepts and never answers
    viewer->webFetch().timeOutMs = 20000;             // only the close can stop it in time
    // formViewer is cleared while the first main window is destroyed and a new one is built with
    // the address as its argument. The viewer is then hosted again, because its old host is gone.
    formViewer = nullptr;
    main = std::make_unique<TformMain>(TformMain::Start{programDir, {server.url("/live.xml")}});
    formMain = main.get();
    formViewer = viewer.get();
    viewer->setHost(*main);
    // The new window has its own endProgram, so it is counted again.
    main->endProgram = [this] { ++ended; };
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (viewer->isVisible() && viewer->webFetch().httpBusy() && !server.requests().empty()) {
            poll.stop();
            viewer->close();
        }
    });
    poll.start();
    {
        const Deadline deadline("the fetch of the command line's viewer", std::chrono::seconds(10));
        // FormPaint starts the View of the command line's address. The poll closes the viewer once
        // the fetch waits.
        main->FormPaint();
    }

    EXPECT_FALSE(viewer->webFetch().httpBusy());
    EXPECT_FALSE(pathExists("game.xml"));
    // viewerEndsProgram is set only while that View runs and is cleared once it is over.
    EXPECT_FALSE(main->viewerEndsProgram) << "only while that View runs";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(MainWindowRoad, EndingWhileTheMissingGameBoxIsOpenEndsTheProgramWhenItCloses)
{
    std::vector<std::string> boxes;
    // setMessageSink returns the sink it replaces, which is put back once the click is over.
    const MessageSink previous = setMessageSink([&](const MessageRequest& request) {
        boxes.push_back(request.text);
        // endRun is called while the box is open, but the program may end only after View has
        // returned.
        main->endRun(); // the termination arrives while the box is open
        EXPECT_EQ(ended, 0) << "the program ends once the View has returned";
        return MsgResult::Ok;
    });
    bool viewerShown = false;
    // Would close the viewer at once if it opened. viewerShown must stay false, because a missing
    // game stops the View before the viewer shows.
    QTimer::singleShot(0, viewer.get(), [&] {
        viewerShown = viewer->isVisible();
        viewer->close(); // were the viewer shown, it would wait for this
    });
    main->edXmlFile->setText(QString::fromStdString(dir.file("nothing.xml")));
    main->show();
    main->btnView->click();
    setMessageSink(previous);

    EXPECT_EQ(boxes, (std::vector<std::string>{"Could not find the game file " + dir.file("nothing.xml")}));
    EXPECT_FALSE(viewerShown);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(ended, 1) << "one request to end is enough";
    EXPECT_FALSE(main->isVisible());
}

// The program's boxes as it shows them, real and modal; their texts recorded.
struct RealBoxes {
    // Installs the Qt box sink, takes it back by setting an empty sink, and then wraps it so each
    // text is recorded before the real modal box is shown.
    RealBoxes()
    {
        installQtMessageSink();
        const MessageSink qtBox = setMessageSink({});
        setMessageSink([this, qtBox](const MessageRequest& request) {
            texts.push_back(request.text);
            return qtBox(request);
        });
    }
    ~RealBoxes() { setMessageSink({}); }
    // The sink's lambda captures this, so a copy would leave the sink pointing at the original.
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;
    std::vector<std::string> texts;
};

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    // The counter watches the window through an event filter. It must outlive the window's use in
    // the test.
    explicit ShowCounter(QWidget& window) { window.installEventFilter(this); }
    int shows = 0;

protected:
    // Counts Show events only and returns false, so the window still handles every event.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// SIGTERM while a box or dialog is open, after a game was shown (so its
// working copy and box score file exist); the files are named in the test's
// folder.
struct EndWhileOpenCase {
    const char* name;
    const char* game;   // the game box's text
    const char* season; // the visitor's season box
    // The button to click, given as a pointer to a TformMain member, so one table covers View and
    // Browse.
    QPushButton* TformMain::*button;
    const char* openText; // the box's text or the dialog's title, up to the file it names
    const char* openFile; // that file; empty: none
    bool isBox;           // a message box of the program's
};

// Two boxes on the View road and one file dialog. Each case's file names are joined to the test's
// folder at run time.
const std::vector<EndWhileOpenCase> endWhileOpenCases = {
    {"TheMissingGameFileBoxAtViewGame", "nothing.xml", "", &TformMain::btnView, "Could not find the game file ",
     "nothing.xml", true},
    {"TheSeasonFileBoxOnTheViewRoad", "prog/samples/fbgame.xml", "gone.xml", &TformMain::btnView,
     "Unable to locate season file ", "gone.xml", true},
    {"TheBrowseFileDialog", "", "", &TformMain::btnBrowseGame, "Select XML file", "", false},
};

struct EndWhileOpen : MainWindowRoad, ::testing::WithParamInterface<EndWhileOpenCase> {};

TEST_P(EndWhileOpen, ClosesItAndEndsTheProgramAsExitDoes)
{
    const EndWhileOpenCase& c = GetParam();
    // A first Sample View, with its viewer closed at once, creates the working copy and the box
    // score file that ending must later remove.
    dir.write("prog/samples/fbgame.xml", readFile(sourceDir + "/samples/fbgame.xml"));
    dir.write("prog/samples/home.xml", readFile(sourceDir + "/samples/home.xml"));
    main->show();
    QTimer::singleShot(0, viewer.get(), [this] { viewer->close(); });
    main->Sample1Click();
    const std::string workingCopy = programDir + "/" + main->workFile;
    const std::string boxScore = main->workFile + ".txt";
    ASSERT_TRUE(pathExists(workingCopy));
    ASSERT_TRUE(pathExists(boxScore));

    // An empty name stays empty, so the box is cleared rather than pointing at the test's folder.
    const auto inDir = [this](const char* name) { return *name ? dir.file(name) : std::string(); };
    main->edXmlFile->setText(QString::fromStdString(inDir(c.game)));
    main->edSeasonXmlVis->setText(QString::fromStdString(inDir(c.season)));
    const std::string expectedOpen = c.openText + inDir(c.openFile);

    RealBoxes boxes;
    const ShowCounter viewerShows(*viewer);
    int requests = 0;
    // Counts each termination request and passes it to the main window, while there is one.
    const TerminationSignal termination([&requests] {
        ++requests;
        if (formMain != nullptr)
            formMain->endRun();
    });
    // The signal goes once the box or dialog is open; whatever is open after
    // the request was handled is counted and hidden, so a failure waits for no click.
    QPointer<QWidget> open;
    std::string openText;
    bool raised = false;
    int leftOpen = 0;
    QTimer poll;
    poll.setInterval(10);
    // The first time a modal widget is visible, records its text (a box's text or a dialog's
    // title) and raises SIGTERM once. Anything modal or a visible viewer seen after a request has
    // been handled is counted and hidden, so a failure does not wait for a click.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!raised && modal != nullptr && modal->isVisible()) {
            open = modal;
            const auto* box = qobject_cast<QMessageBox*>(modal);
            openText = box != nullptr ? box->text().toStdString() : modal->windowTitle().toStdString();
            raised = true;
            std::raise(SIGTERM);
        } else if (requests > 0 && (modal != nullptr || viewer->isVisible())) {
            ++leftOpen;
            if (modal != nullptr)
                modal->hide();
            viewer->hide();
        }
    });
    poll.start();
    (main.get()->*c.button)->click();
    poll.stop();

    EXPECT_EQ(openText, expectedOpen);
    EXPECT_EQ(requests, 1);
    // The QPointer is null only when the widget has been deleted, not merely hidden.
    EXPECT_TRUE(open.isNull()) << "the box or dialog is gone: its loop returned";
    EXPECT_EQ(leftOpen, 0) << "nothing stayed open or opened after the request";
    EXPECT_EQ(boxes.texts, c.isBox ? std::vector<std::string>{expectedOpen} : std::vector<std::string>{});
    EXPECT_EQ(viewerShows.shows, 0) << "the viewer does not open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ended, 1) << "the program's end is called once";
    // Both files of the first View are gone, as they would be after Exit.
    EXPECT_FALSE(pathExists(workingCopy));
    EXPECT_FALSE(pathExists(boxScore));
}

INSTANTIATE_TEST_SUITE_P(Cases, EndWhileOpen, ::testing::ValuesIn(endWhileOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowRoad, TheSampleGameIsShownAndTheMainWindowComesBack)
{
    dir.write("prog/samples/fbgame.xml", readFile(sourceDir + "/samples/fbgame.xml"));
    dir.write("prog/samples/home.xml", readFile(sourceDir + "/samples/home.xml"));
    main->show();
    bool copySeen = false;
    bool mainHidden = false;
    // At 100 ms the viewer is showing: the working copy must exist in the program directory and
    // the main window must be hidden.
    QTimer::singleShot(100, viewer.get(), [&] {
        copySeen = pathExists(programDir + "/" + main->workFile);
        mainHidden = !main->isVisible();
        viewer->close();
    });
    main->Sample1Click();

    EXPECT_TRUE(messages.texts().empty()) << (messages.texts().empty() ? "" : messages.texts()[0]);
    EXPECT_TRUE(copySeen) << "the working copy lies in the program directory";
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(viewer->lblBoardVisid->text().isEmpty());
    EXPECT_FALSE(viewer->lblBoardHomeid->text().isEmpty());
    EXPECT_GT(formLoadSeason.seasonLists[1].count(), 0) << "the sample loads the home season";
    EXPECT_EQ(viewer->gamePath, programDir + "/samples/fbgame.xml");

    // Closing the main window removes the working copy and calls the end once.
    main->close();
    EXPECT_FALSE(pathExists(programDir + "/" + main->workFile));
    EXPECT_EQ(ended, 1);
}

// A lookup file naming an address makes that address the game. The viewer follows it as its remote
// source and shows this run's own copy of the game download.
TEST_F(MainWindowRoad, ALookupFileNamingAnAddressFollowsTheWebSource)
{
    const std::string address = server.url("/live.xml");
    const std::string lookup = dir.write("live.txt", address + "\r\n");
    main->edXmlFile->setText(QString::fromStdString("@" + lookup));
    closeViewerSoon();
    main->btnView->click();

    EXPECT_EQ(main->gameFile, address);
    EXPECT_EQ(viewer->live.remoteGameUrl, address);
    EXPECT_EQ(viewer->gamePath, ownCopy(gameDownloadFile));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(MainWindowRoad, AMissingGameIsReportedByTheViewer)
{
    main->edXmlFile->setText(QString::fromStdString(dir.file("nothing.xml")));
    closeViewerSoon();
    main->btnView->click();
    // The missing file is reported by the viewer, not the main window, with the full path as
    // typed.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Could not find the game file " + dir.file("nothing.xml")}));
}

} // namespace
