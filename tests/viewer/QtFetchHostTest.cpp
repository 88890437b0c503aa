/*
 * Runs real fetches through the Qt host against a local HTTP server and checks what the user sees
 * during and after the wait. It checks that the event loop keeps running, that a busy cursor is
 * set and taken off again, which failures raise a box, and that quitting the application ends a
 * wait. Each test gets a fresh fixture whose host appends its info texts to a list.
 */
#include "viewer/ui/QtFetchHost.h"

#include "tests/support/QtBoxCursor.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/LoopbackHttpServer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using velmora::QtFetchHost;

struct QtFetch : ::testing::Test {
    TempDir dir;
    LoopbackHttpServer server;
    MessageRecorder messages;
    std::vector<std::string> infos;
    QtFetchHost host{[this](const std::string& t) { infos.push_back(t); }};
    // Declared after host, so host is already built when fetch takes it, since members are built
    // in declaration order.
    WebFetch fetch{host, [](const std::string& name) { return runDownloadFile({}, "7.xml", name); }};
};

TEST_F(QtFetch, TimersKeepTickingWhileTheAnswerIsAwaited)
{
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame/>"), false, 400});
    int ticks = 0;
    bool busySeenByTick = false;
    bool cursorSeenByTick = false;
    QTimer timer;
    timer.setInterval(20);
    // The ticks run only if the fetch serves events while it waits, so more than three 20 ms ticks
    // show the wait did not block. Each flag stays true once any tick saw it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        busySeenByTick = busySeenByTick || fetch.httpBusy();
        cursorSeenByTick = cursorSeenByTick || QGuiApplication::overrideCursor() != nullptr;
    });
    timer.start();

    const FetchResult result = fetch.FetchXmlFile(server.url("/game.xml"), gameDownloadFile, false);

    EXPECT_EQ(result.outcome, FetchResult::Outcome::Downloaded) << result.reason;
    EXPECT_GT(ticks, 3);
    EXPECT_TRUE(busySeenByTick);
    EXPECT_TRUE(cursorSeenByTick);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the default cursor is back";
    EXPECT_EQ(infos, (std::vector<std::string>{server.url("/game.xml"), "game.xml"}));
    EXPECT_EQ(readFile("game.xml"), "<fbgame/>");
}

TEST_F(QtFetch, CursorComesBackAfterAFailure)
{
    // Nothing listens on that port, so the connection fails; with the last argument false, no
    // message is recorded.
    const FetchResult result =
        fetch.FetchXmlFile("http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/x", gameDownloadFile, false);

    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(result.outcome, FetchResult::Outcome::NotWritten);
    EXPECT_TRUE(messages.texts().empty());
}

// The failure box of a season or career fetch waits under the normal cursor.
TEST_F(QtFetch, TheFailureBoxShowsTheNormalCursor)
{
    using Box = BoxCursorRecorder::Box;
    const BoxCursorRecorder boxes;
    EXPECT_FALSE(fetch.FetchXmlFile(server.url("/missing.xml"), seasonDownloadFile, true));
    EXPECT_EQ(boxes.boxes(),
              (std::vector<Box>{{"Could not load: " + server.url("/missing.xml") + " (status 404)", Qt::ArrowCursor}}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtFetch, QuitDuringTheWaitEndsTheFetchAsAFailure)
{
    server.route("/silent", {std::string(), true});
    fetch.timeOutMs = 20000; // only the quit can end it in time
    FetchResult result{FetchResult::Outcome::Downloaded, {}, {}};
    bool returned = false;
    // The fetch starts inside the loop that exec runs, and the quit is queued first so it lands
    // during the fetch's own wait. The result starts as Downloaded, so the Stopped check shows the
    // fetch really returned.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(100, [] { QCoreApplication::quit(); });
        result = fetch.FetchXmlFile(server.url("/silent"), seasonDownloadFile, true);
        returned = true;
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); }); // a safety net, never reached when all is well

    const int code = QApplication::exec();

    // Code 1 would mean the safety net fired, so the quit did not end the wait within ten seconds.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(returned);
    EXPECT_EQ(result.outcome, FetchResult::Outcome::Stopped);
    EXPECT_EQ(result.reason, "the program is closing");
    EXPECT_TRUE(messages.texts().empty()) << "no failure box while the program quits";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
