/*
 * Checks WebFetch, which loads an HTTP address into a download target, against a
 * LoopbackHttpServer with scripted answers, in a fresh TempDir per test. Each test routes paths on
 * the server, calls FetchXmlFile, then asserts on four things: the returned FetchResult, the files
 * body.htm, the target and the run's own copy, what FakeHost recorded, and the boxes
 * MessageRecorder caught. A success is expected to leave the body in all three files. A failure
 * keeps the target, ends the status line with "Could not load: <address> (<reason>)" and shows
 * that line in a box only when the report flag is set. Parameterised suites cover failure kinds,
 * size limits and fetches asked for while one is already waiting.
 */
#include "viewer/WebFetch.h"

#include "platform/Files.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/LoopbackHttpServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Outcome = FetchResult::Outcome;

// Records what the fetch does to the windows; an optional hook runs at every pump.
struct FakeHost : WebFetchHost {
    // Every text passed to showFetchInfo, in order; the tests expect the address first, then
    // either the target name or the failure line.
    std::vector<std::string> infos;
    // One entry per setBusyCursor call; a fetch that ran is expected to leave exactly {true,
    // false}.
    std::vector<bool> cursor;
    // Counts pumpEvents calls; a hook can use it to act on a given pump, such as the fifth.
    int pumps = 0;
    // Once set, pumpEvents returns false, which the fetch is expected to end as Outcome::Stopped.
    bool quitting = false;
    std::function<void()> onPump;

    void showFetchInfo(const std::string& text) override { infos.push_back(text); }
    // The count rises before the hook runs, so a hook that checks pumps == 5 acts during the fifth
    // call.
    bool pumpEvents() override
    {
        ++pumps;
        if (onPump)
            onPump();
        return !quitting;
    }
    void setBusyCursor(bool on) override { cursor.push_back(on); }
};

// The own copies of a run whose working copy is "7.xml", in the current folder.
std::string runSeven(const std::string& name)
{
    // With "7.xml" as the working copy, the name "game.xml" becomes the own copy "7.xml.game.xml"
    // that the tests expect.
    return runDownloadFile({}, "7.xml", name);
}

// Members are built in declaration order, so the folder, server, recorder and host all exist
// before fetch, which holds the host.
struct WebFetchTest : ::testing::Test {
    TempDir dir;
    LoopbackHttpServer server;
    MessageRecorder messages;
    FakeHost host;
    WebFetch fetch{host, runSeven};

    // Cuts the wait for a first answer from the 30000 ms default, so a test that goes wrong fails
    // within seconds.
    WebFetchTest() { fetch.timeOutMs = 2000; }
};

TEST_F(WebFetchTest, SuccessCopiesTheBodyOverTheTarget)
{
    dir.write("game.xml", "old game");
    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame>new</fbgame>")});
    const std::string address = server.url("/live/game.xml");

    const FetchResult result = fetch.FetchXmlFile(address, gameDownloadFile, false);

    EXPECT_EQ(result.outcome, Outcome::Downloaded);
    EXPECT_EQ(result.reason, "");
    EXPECT_TRUE(result);
    // result.file names the run's own copy, not the shared target that other runs also write.
    EXPECT_EQ(result.file, "7.xml.game.xml") << "the run reads its own copy";
    EXPECT_EQ(readFile("7.xml.game.xml"), "<fbgame>new</fbgame>");
    EXPECT_EQ(readFile("game.xml"), "<fbgame>new</fbgame>");
    EXPECT_EQ(readFile("body.htm"), "<fbgame>new</fbgame>") << "the body file stays after the fetch";
    // The status line shows the address while waiting, then the target name once the body is in
    // place.
    EXPECT_EQ(host.infos, (std::vector<std::string>{address, "game.xml"}));
    EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));
    EXPECT_FALSE(fetch.httpBusy());
    EXPECT_EQ(fetch.downloadTarget(), "game.xml");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(WebFetchTest, MovedThenOkBringsTheNewLocationsBody)
{
    // The first route answers 301 pointing at the second; the fetch must follow it to get the
    // body.
    server.route("/seas.xml", LoopbackHttpServer::redirect(301, server.url("/2014/seas.xml")));
    server.route("/2014/seas.xml", {LoopbackHttpServer::answer(200, "OK", "<fbseas/>")});

    EXPECT_TRUE(fetch.FetchXmlFile(server.url("/seas.xml"), seasonDownloadFile, true));

    EXPECT_EQ(readFile("seas.xml"), "<fbseas/>");
    EXPECT_TRUE(messages.texts().empty());
}

struct FailureCase {
    const char* name;
    const char* path; // route on the server, or "refused" / "https" for an address made in the test
    bool report;
    const char* reason; // what the status line and the box say after the address
};

// Shown as its name in the test list.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class WebFetchFailure : public WebFetchTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebFetchFailure, EndsAsAFailureReportedOnlyWhenAsked)
{
    // The old content proves below that no failure touches the target.
    dir.write("seas.xml", "old season");
    server.route("/missing", {LoopbackHttpServer::answer(404, "Not Found", "gone")});
    server.route("/broken", {LoopbackHttpServer::answer(500, "Server Error", "oops")});
    // This route is what the time-out cases use; they expect no answer within timeOutMs.
    server.route("/silent", {std::string(), true});
    // Redirects to itself, so only the redirect limit of 10 can end the fetch.
    server.route("/loop", LoopbackHttpServer::redirect(302, "/loop"));
    server.route("/drip", LoopbackHttpServer::drip(20));
    // A million bytes at 50 bytes every 20 ms bring 1000 bytes per 400 ms window, well above the
    // 100-byte minimum, but the whole body would take 400 s, so only the 600 ms total ends it.
    server.route("/steady", LoopbackHttpServer::steady(std::string(1000000, 'x'), 50, 20));
    server.route("/large", {LoopbackHttpServer::answer(200, "OK", std::string(2001, 'x'))});
    // A raw HTTP/1.0 answer with no length, so the size is known only as the bytes arrive.
    server.route("/large-unsized", {"HTTP/1.0 200 OK\r\n\r\n" + std::string(2001, 'x')});
    fetch.timeOutMs = 300;
    fetch.slowTimeOutMs = 400;
    fetch.slowMinBytes = 100;
    fetch.totalTimeOutMs = 600;
    // The long answers announce a million bytes: only the large ones pass the limit.
    const std::string path = GetParam().path;
    // 2001 bytes are one over the 2000-byte limit; the other routes get 2000000, above the steady
    // route's million, so a time limit ends them instead.
    fetch.maxBodySize = path.starts_with("/large") ? 2000 : 2000000;

    std::string address;
    // "refused" points at a loopback port nothing listens on; "https" uses the running server's
    // port, but the scheme alone is expected to end the fetch.
    if (path == "refused")
        address = "http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/seas.xml";
    else if (path == "https")
        address = "https://127.0.0.1:" + std::to_string(server.port()) + "/seas.xml";
    else
        address = server.url(path);

    const FetchResult result = fetch.FetchXmlFile(address, seasonDownloadFile, GetParam().report);

    // Every failure kind ends the same way: NotWritten, no file name, the old target kept and no
    // own copy made.
    EXPECT_EQ(result.outcome, Outcome::NotWritten);
    EXPECT_EQ(result.reason, GetParam().reason);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.file, "");
    EXPECT_EQ(readFile("seas.xml"), "old season");
    EXPECT_FALSE(pathExists("7.xml.seas.xml"));
    EXPECT_FALSE(fetch.httpBusy());
    EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));
    // The status line and the box carry the same text.
    const std::string told = "Could not load: " + address + " (" + GetParam().reason + ")";
    EXPECT_EQ(host.infos, (std::vector<std::string>{address, told})) << "the status line ends with the failure";
    if (GetParam().report)
        EXPECT_EQ(messages.texts(), std::vector<std::string>{told});
    else
        EXPECT_TRUE(messages.texts().empty());
}

// Each failure kind runs with report on and off; the lambda gives each case its name in the test
// list.
INSTANTIATE_TEST_SUITE_P(
    Failures, WebFetchFailure,
    ::testing::Values(
        FailureCase{"not_found_reported", "/missing", true, "status 404"},
        FailureCase{"not_found_silent", "/missing", false, "status 404"},
        FailureCase{"server_error_reported", "/broken", true, "status 500"},
        FailureCase{"server_error_on_the_timer_path", "/broken", false, "status 500"},
        FailureCase{"refused_reported", "refused", true, "cannot connect to the server"},
        FailureCase{"refused_silent", "refused", false, "cannot connect to the server"},
        FailureCase{"secure_reported", "https", true, "secure connections (https) are not supported"},
        FailureCase{"secure_silent", "https", false, "secure connections (https) are not supported"},
        FailureCase{"time_out_reported", "/silent", true, "no answer within 300 ms"},
        FailureCase{"time_out_silent", "/silent", false, "no answer within 300 ms"},
        FailureCase{"redirect_loop_reported", "/loop", true, "more than 10 redirects"},
        FailureCase{"redirect_loop_silent", "/loop", false, "more than 10 redirects"},
        FailureCase{"dripping_answer_reported", "/drip", true, "fewer than 100 bytes in the last 400 ms"},
        FailureCase{"dripping_answer_silent", "/drip", false, "fewer than 100 bytes in the last 400 ms"},
        FailureCase{"steady_answer_past_the_total_reported", "/steady", true, "no complete answer within 600 ms"},
        FailureCase{"steady_answer_past_the_total_silent", "/steady", false, "no complete answer within 600 ms"},
        FailureCase{"large_answer_reported", "/large", true, "the answer is larger than 2000 bytes"},
        FailureCase{"large_answer_silent", "/large", false, "the answer is larger than 2000 bytes"},
        FailureCase{"large_answer_without_length_reported", "/large-unsized", true,
                    "the answer is larger than 2000 bytes"},
        FailureCase{"large_answer_without_length_silent", "/large-unsized", false,
                    "the answer is larger than 2000 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The windows scaled down a hundredfold: 300 ms stand for 30 s, so the old
// overall minute is 600 ms and ten minutes are 6 s. The answer comes ten
// bytes every 20 ms, five times the trickle it must at least bring, and
// takes more than two seconds.
TEST_F(WebFetchTest, ASlowButSteadyAnswerArrivesWhole)
{
    dir.write("game.xml", "old game");
    const std::string body(1200, 's');
    // Ten bytes every 20 ms deliver the 1200 bytes in about 2400 ms.
    server.route("/slow/game.xml", LoopbackHttpServer::steady(body, 10, 20));
    fetch.timeOutMs = 300;
    fetch.slowTimeOutMs = 300;
    fetch.slowMinBytes = 30;
    // The 6000 ms total is well above the roughly 2400 ms the body needs, and each 300 ms window
    // brings about 150 bytes against the 30 required.
    fetch.totalTimeOutMs = 6000;

    const FetchResult result = fetch.FetchXmlFile(server.url("/slow/game.xml"), gameDownloadFile, false);

    // The reason is streamed so that a failure shows which limit ended the fetch.
    EXPECT_EQ(result.outcome, Outcome::Downloaded) << result.reason;
    EXPECT_EQ(readFile("game.xml"), body);
}

struct SizeCase {
    const char* name;
    bool announced;  // the answer names its length
    size_t overBy;   // bytes past the limit
    bool downloaded; // the body reaches the target
};

// Shown as its name in the test list.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class WebFetchSize : public WebFetchTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WebFetchSize, AnAnswerPastTheLimitIsRefusedAndTheTargetKept)
{
    const SizeCase& c = GetParam();
    const size_t limit = 5000;
    dir.write("game.xml", "old game");
    // With a 5000-byte limit, overBy 0 gives exactly 5000 bytes, which pass, and overBy 1 gives
    // 5001, which are refused.
    const std::string body(limit + c.overBy, 'x');
    server.route("/game.xml",
                 {c.announced ? LoopbackHttpServer::answer(200, "OK", body) : "HTTP/1.0 200 OK\r\n\r\n" + body});
    fetch.maxBodySize = static_cast<int64_t>(limit);
    const std::string address = server.url("/game.xml");

    const FetchResult result = fetch.FetchXmlFile(address, gameDownloadFile, false);

    if (c.downloaded) {
        EXPECT_EQ(result.outcome, Outcome::Downloaded) << result.reason;
        EXPECT_EQ(readFile("game.xml"), body);
    } else {
        EXPECT_EQ(result.outcome, Outcome::NotWritten);
        EXPECT_EQ(result.reason, "the answer is larger than 5000 bytes");
        EXPECT_EQ(readFile("game.xml"), "old game");
        // Even the case 4 MiB over leaves at most the limit in body.htm, so the fetch stops taking
        // bytes once it passes the limit.
        EXPECT_LE(readFile("body.htm").size(), limit) << "nothing past the limit is kept";
        EXPECT_EQ(host.infos.back(), "Could not load: " + address + " (the answer is larger than 5000 bytes)");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WebFetchSize,
                         ::testing::Values(SizeCase{"at_the_limit", true, 0, true},
                                           SizeCase{"at_the_limit_without_a_length", false, 0, true},
                                           SizeCase{"one_byte_over", true, 1, false},
                                           SizeCase{"one_byte_over_without_a_length", false, 1, false},
                                           SizeCase{"far_over_without_a_length", false, 4 * 1024 * 1024, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebFetchTest, TheLimitsAreGivenToTheComponent)
{
    // A fresh component shows the defaults: 30 s for a first answer, 3000 bytes per 30 s, ten
    // minutes in total and 64 MiB.
    const WebFetch fresh{host, runSeven};
    EXPECT_EQ(fresh.timeOutMs, 30000);
    EXPECT_EQ(fresh.slowTimeOutMs, 30000);
    EXPECT_EQ(fresh.slowMinBytes, 3000);
    EXPECT_EQ(fresh.totalTimeOutMs, 600000) << "ten minutes";
    EXPECT_EQ(fresh.maxBodySize, 64 * 1024 * 1024);

    // Distinct values for each limit, so a field handed to the wrong place of httpXml would show.
    fetch.timeOutMs = 250;
    fetch.slowTimeOutMs = 5000;
    fetch.slowMinBytes = 7;
    fetch.totalTimeOutMs = 9000;
    fetch.maxBodySize = 1234;
    server.route("/silent", {std::string(), true});

    const FetchResult result = fetch.FetchXmlFile(server.url("/silent"), gameDownloadFile, false);

    // httpXml holds the values after the fetch, so the component hands its limits to it when it
    // fetches.
    EXPECT_EQ(fetch.httpXml.TimeOut, 250);
    EXPECT_EQ(fetch.httpXml.SlowTimeOut, 5000);
    EXPECT_EQ(fetch.httpXml.SlowMinBytes, 7);
    EXPECT_EQ(fetch.httpXml.TotalTimeOut, 9000);
    EXPECT_EQ(fetch.httpXml.MaxBodySize, 1234);
    // The failure reason names the limit that was actually used.
    EXPECT_EQ(result.reason, "no answer within 250 ms");
}

TEST_F(WebFetchTest, QuittingProgramEndsTheFetchSilently)
{
    server.route("/silent", {std::string(), true});
    // The first pump already reports the program closing.
    host.onPump = [this] { host.quitting = true; };

    const FetchResult result = fetch.FetchXmlFile(server.url("/silent"), seasonDownloadFile, true);

    // Stopped shows no box even though report was asked for.
    EXPECT_EQ(result.outcome, Outcome::Stopped);
    EXPECT_EQ(result.reason, "the program is closing");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(fetch.httpBusy());
    EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));
}

TEST_F(WebFetchTest, StopDuringTheWaitEndsTheFetchSilently)
{
    server.route("/silent", {std::string(), true});
    server.route("/seas.xml", {LoopbackHttpServer::answer(200, "OK", "<fbseas/>")});
    // The server stays silent and the time limit is far away, so the stop on the fifth pump is
    // what ends the wait.
    fetch.timeOutMs = 20000; // only the stop can end it in time
    const std::string address = server.url("/silent");
    host.onPump = [this] {
        if (host.pumps == 5)
            fetch.stop(); // the viewer closes, or the program is asked to end
    };

    const FetchResult result = fetch.FetchXmlFile(address, seasonDownloadFile, true);

    EXPECT_EQ(result.outcome, Outcome::Stopped);
    EXPECT_EQ(result.reason, "the fetch was stopped");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(fetch.httpBusy());
    EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));
    // A stopped fetch leaves the target name on the status line, not a failure line.
    EXPECT_EQ(host.infos, (std::vector<std::string>{address, "seas.xml"}));

    // Without the hook, the next fetch must succeed, so the stop affects only the fetch that was
    // running.
    host.onPump = nullptr;
    EXPECT_TRUE(fetch.FetchXmlFile(server.url("/seas.xml"), seasonDownloadFile, true)) << "the stop does not stay";
}

TEST_F(WebFetchTest, StopWhileNoFetchRunsDoesNothing)
{
    server.route("/seas.xml", {LoopbackHttpServer::answer(200, "OK", "<fbseas/>")});
    // A stop with nothing running must not spoil the next fetch.
    fetch.stop();
    EXPECT_TRUE(fetch.FetchXmlFile(server.url("/seas.xml"), seasonDownloadFile, true));
    EXPECT_EQ(readFile("seas.xml"), "<fbseas/>");
}

TEST_F(WebFetchTest, EachFetchTellsItsOwnResult)
{
    server.route("/game.xml", {LoopbackHttpServer::answer(500, "Server Error", "oops")});
    const std::string address = server.url("/game.xml");
    const FetchResult failed = fetch.FetchXmlFile(address, gameDownloadFile, false);
    EXPECT_EQ(failed.outcome, Outcome::NotWritten);
    EXPECT_EQ(failed.reason, "status 500");

    // Routing the same path again gives it the new answer, which the second fetch expects.
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame/>")});
    const FetchResult succeeded = fetch.FetchXmlFile(address, gameDownloadFile, false);
    EXPECT_EQ(succeeded.outcome, Outcome::Downloaded);
    EXPECT_EQ(succeeded.reason, "");
    // The status lines pile up across fetches, each fetch adding its own pair.
    EXPECT_EQ(host.infos,
              (std::vector<std::string>{address, "Could not load: " + address + " (status 500)", address, "game.xml"}));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(WebFetchTest, FailedCopyOverTheTargetIsNoDownload)
{
    std::filesystem::create_directory("seas.xml"); // a target that cannot be replaced by a file
    server.route("/seas.xml", {LoopbackHttpServer::answer(200, "OK", "<fbseas/>")});
    const std::string address = server.url("/seas.xml");

    const FetchResult result = fetch.FetchXmlFile(address, seasonDownloadFile, true);

    EXPECT_EQ(result.outcome, Outcome::NotWritten);
    // The download itself worked; the copy over the target fails, and that counts as nothing
    // written.
    EXPECT_EQ(result.reason, "cannot copy body.htm to seas.xml");
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Could not load: " + address + " (cannot copy body.htm to seas.xml)"});
    // Failing the target copy also means no own copy is made.
    EXPECT_FALSE(pathExists("7.xml.seas.xml")) << "the run reads nothing new, as when it had no copy of its own";
}

TEST_F(WebFetchTest, AnOwnCopyThatCannotBeWrittenIsNoDownload)
{
    // A directory holding a file cannot be replaced by a file, so writing the own copy fails.
    std::filesystem::create_directory("7.xml.game.xml");
    dir.write("7.xml.game.xml/.keep", "");
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame/>")});

    const FetchResult result = fetch.FetchXmlFile(server.url("/game.xml"), gameDownloadFile, false);

    EXPECT_EQ(result.outcome, Outcome::NotWritten);
    // The failing step is named after the own copy, not the shared target.
    EXPECT_EQ(result.reason, "cannot copy body.htm to 7.xml.game.xml");
}

// Two runs in one folder, each fetching its own game: each reads its own
// copy, which nothing of the other's reaches, while the fixed names hold
// the last download whole.
TEST_F(WebFetchTest, RunsSideBySideEachReadTheirOwnDownload)
{
    FakeHost otherHost;
    // A second component with its own host and "8.xml" as its working copy, sharing the folder and
    // the fixed names.
    WebFetch other{otherHost, [](const std::string& name) { return runDownloadFile({}, "8.xml", name); }};
    server.route("/seven/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame>seven</fbgame>")});
    server.route("/eight/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame>eight, a longer game</fbgame>")});

    // Three rounds, so each run fetches again after the other has overwritten the shared files.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const FetchResult seven = fetch.FetchXmlFile(server.url("/seven/game.xml"), gameDownloadFile, false);
        const FetchResult eight = other.FetchXmlFile(server.url("/eight/game.xml"), gameDownloadFile, false);
        ASSERT_TRUE(seven) << seven.reason;
        ASSERT_TRUE(eight) << eight.reason;
        EXPECT_EQ(readFile(seven.file), "<fbgame>seven</fbgame>");
        EXPECT_EQ(readFile(eight.file), "<fbgame>eight, a longer game</fbgame>");
        // The shared target and body.htm hold the later fetch's body, while each own copy keeps
        // its own run's body.
        EXPECT_EQ(readFile("game.xml"), "<fbgame>eight, a longer game</fbgame>");
        EXPECT_EQ(readFile("body.htm"), "<fbgame>eight, a longer game</fbgame>");
    }
}

// The body file shows the last answer's body, also a failure's, and an
// answer that never came leaves it as it was.
TEST_F(WebFetchTest, TheBodyFileShowsTheLastAnswer)
{
    server.route("/missing", {LoopbackHttpServer::answer(404, "Not Found", "gone")});
    EXPECT_FALSE(fetch.FetchXmlFile(server.url("/missing"), gameDownloadFile, false));
    // A failed answer's body still reaches body.htm.
    EXPECT_EQ(readFile("body.htm"), "gone");

    const std::string refused = "http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/game.xml";
    EXPECT_FALSE(fetch.FetchXmlFile(refused, gameDownloadFile, false));
    // A refused connection brings no body, so body.htm keeps the 404 page.
    EXPECT_EQ(readFile("body.htm"), "gone");
}

// The body file and each download target, held by a special file: the
// fetch fails at once as a file that cannot be written, and the special
// file stays as it was.
TEST_F(WebFetchTest, ASpecialFileIsNeverWrittenInto)
{
    for (const char* held : {fetchBodyFile, gameDownloadFile, seasonDownloadFile, careerDownloadFile}) {
        for (const SpecialFile& special : specialFiles) {
            SCOPED_TRACE(std::string(held) + " as " + special.name);
            // A fresh folder and box recorder for each case, so one special file does not carry
            // over to the next.
            TempDir here;
            MessageRecorder boxes;
            makeSpecialFile(special.kind, held);
            // When body.htm is the held file, the fetch goes to seas.xml, so the failure comes
            // from writing the body.
            const std::string target = held == std::string(fetchBodyFile) ? seasonDownloadFile : held;
            server.route("/" + target, {LoopbackHttpServer::answer(200, "OK", "<fbseas/>")});
            const std::string address = server.url("/" + target);
            {
                // The Deadline's scope covers only the fetch, not the checks that follow it.
                const Deadline deadline(std::string("a fetch into ") + special.name);
                EXPECT_FALSE(fetch.FetchXmlFile(address, target, true));
            }
            // A held body file fails at writing body.htm; a held target fails at the copy over it.
            const std::string why =
                held == std::string(fetchBodyFile) ? "cannot write body.htm" : "cannot copy body.htm to " + target;
            EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Could not load: " + address + " (" + why + ")"});
            // The special file must still be there as it was made.
            EXPECT_TRUE(specialFileIsThere(special.kind, held));
        }
    }
}

TEST_F(WebFetchTest, FailedCopyOnTheTimerPathIsSilent)
{
    std::filesystem::create_directory("game.xml");
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame/>")});

    // The copy fails as in the reported case, but with report off no box appears.
    EXPECT_EQ(fetch.FetchXmlFile(server.url("/game.xml"), gameDownloadFile, false).outcome, Outcome::NotWritten);

    EXPECT_TRUE(messages.texts().empty());
}

struct NestedCase {
    const char* name;
    int outerStatus;
    bool outerReport;
    bool nestedReport;
    bool outerDownloads;
    bool outerShowsFailure;
};

// Shown as its name in the test list.
void PrintTo(const NestedCase& c, std::ostream* os)
{
    *os << c.name;
}

class WebFetchNested : public WebFetchTest, public ::testing::WithParamInterface<NestedCase> {};

// A fetch asked for while one runs (a click or a tick handled during the
// wait) is refused and leaves the running fetch's result and report alone.
TEST_P(WebFetchNested, RefusedCallKeepsItsOwnFlags)
{
    const NestedCase& c = GetParam();
    dir.write("car.xml", "old career");
    // The outer route answers with the case's status, so the nested refusals are checked against
    // success, 500 and 404 alike.
    server.route("/game.xml", {LoopbackHttpServer::answer(c.outerStatus, "Status", "<fbgame/>"), false, 150});
    server.route("/car.xml", {LoopbackHttpServer::answer(200, "OK", "<fbcareer/>")});
    const std::string outerAddress = server.url("/game.xml");
    std::vector<FetchResult> nestedResults;
    std::vector<bool> busyDuringPump;
    // Every pump of the outer fetch, the last one after its answer included, asks again.
    host.onPump = [&] {
        busyDuringPump.push_back(fetch.httpBusy());
        nestedResults.push_back(fetch.FetchXmlFile(server.url("/car.xml"), careerDownloadFile, c.nestedReport));
    };

    const FetchResult outer = fetch.FetchXmlFile(outerAddress, gameDownloadFile, c.outerReport);

    EXPECT_EQ(outer.downloaded(), c.outerDownloads);
    // At least two pumps must have run, so at least two nested calls were refused.
    ASSERT_GE(nestedResults.size(), 2u);
    for (const FetchResult& r : nestedResults) {
        EXPECT_EQ(r.outcome, Outcome::NotWritten);
        EXPECT_EQ(r.reason, "another fetch is running");
    }
    for (bool b : busyDuringPump)
        EXPECT_TRUE(b);
    // The career target keeps its old content, since no nested call gets through.
    EXPECT_EQ(readFile("car.xml"), "old career");
    // Only the outer request reaches the server; a refused call sends nothing.
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /game.xml HTTP/1.0"});
    // Only the outer 404 with report on shows a box; a nested call's report flag adds none.
    if (c.outerShowsFailure)
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Could not load: " + outerAddress + " (status 404)"});
    else
        EXPECT_TRUE(messages.texts().empty());
    // The refused calls leave the outer fetch's target in place.
    EXPECT_EQ(fetch.downloadTarget(), "game.xml");
}

INSTANTIATE_TEST_SUITE_P(
    Nesting, WebFetchNested,
    ::testing::Values(NestedCase{"view_click_during_a_timer_fetch_that_succeeds", 200, false, true, true, false},
                      NestedCase{"view_click_during_a_failing_timer_fetch_stays_silent", 500, false, true, false,
                                 false},
                      NestedCase{"tick_during_a_failing_view_fetch_still_reports", 404, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebFetchTest, CallAfterARefusalRunsNormally)
{
    server.route("/a", {LoopbackHttpServer::answer(200, "OK", "first"), false, 100});
    server.route("/b", {LoopbackHttpServer::answer(200, "OK", "second")});
    bool asked = false;
    // Only the first pump asks for /b, and that call is refused while /a is running.
    host.onPump = [&] {
        if (!asked) {
            asked = true;
            fetch.FetchXmlFile(server.url("/b"), careerDownloadFile, true);
        }
    };
    ASSERT_TRUE(fetch.FetchXmlFile(server.url("/a"), seasonDownloadFile, true));
    host.onPump = nullptr;

    // The same call made after the outer fetch returns runs normally, so a refusal leaves no state
    // behind.
    EXPECT_TRUE(fetch.FetchXmlFile(server.url("/b"), careerDownloadFile, true));

    EXPECT_EQ(readFile("seas.xml"), "first");
    EXPECT_EQ(readFile("car.xml"), "second");
}

} // namespace
