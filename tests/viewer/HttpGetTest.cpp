/*
 * Tests THttpGet against a LoopbackHttpServer on the local machine. Each test runs in a TempDir,
 * routes canned answers, calls Get with a server URL and checks the outcome, status, error text
 * and redirect count of the HttpGetResult, the body file written, and the request lines the server
 * received. Probe wraps the component with an event pump that counts its calls, so tests can
 * confirm that events keep flowing, and they can replace the pump to simulate long events,
 * quitting or a nested Get. Parameterised tables cover status codes, followed and refused
 * redirects, and encodeHttpAddress on its own; the remaining tests pin the time, size and address
 * limits.
 */
#include "viewer/HttpGet.h"

#include "platform/Files.h"
#include "tests/support/SpecialFileCases.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/LoopbackHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <thread>

namespace {

// The component with a counter on its event pump.
struct Probe {
    THttpGet http;
    int pumps = 0;

    Probe()
    {
        // 5000 ms of silence instead of the 30000 default, so that a hung test ends sooner.
        http.TimeOut = 5000;
        // Returning true lets the transfer go on; a pump that returns false ends it as a quit, as
        // PumpThatReportsQuittingEndsTheTransfer shows.
        http.pumpEvents = [this] {
            ++pumps;
            return true;
        };
    }
};

TEST(HttpGet, OkAnswerWritesTheBodyAndSucceeds)
{
    TempDir dir;
    LoopbackHttpServer server;
    // The answer is held back a little, so Get has to wait and the pump is called at least once.
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "<fbgame/>"), false, 150});
    Probe p;

    const HttpGetResult r = p.http.Get(server.url("/game.xml"));

    EXPECT_EQ(r.outcome, HttpOutcome::Success) << r.error;
    EXPECT_EQ(r.status, 200);
    // Without a Body setting the answer goes to body.htm in the current directory, and no header
    // file is written.
    EXPECT_EQ(readFile("body.htm"), "<fbgame/>");
    EXPECT_GT(p.pumps, 0) << "events must keep flowing while the answer is awaited";
    EXPECT_FALSE(isRegularFile("header.htm"));
    ASSERT_EQ(server.requestLines().size(), 1u);
    // One request, in HTTP/1.0 form, with only the path on the request line.
    EXPECT_EQ(server.requestLines()[0], "GET /game.xml HTTP/1.0");
}

TEST(HttpGet, EmptyBodyStillReplacesTheBodyFile)
{
    TempDir dir;
    // An older body file must be overwritten even by a 204 answer with no body.
    dir.write("body.htm", "an older answer");
    LoopbackHttpServer server;
    server.route("/empty", {LoopbackHttpServer::answer(204, "No Content", "")});
    Probe p;

    EXPECT_EQ(p.http.Get(server.url("/empty")).outcome, HttpOutcome::Success);
    EXPECT_EQ(readFile("body.htm"), "");
}

struct StatusCase {
    const char* name;
    int status;
    HttpOutcome outcome;
};

// Shown as its name in the test list.
void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name;
}

class HttpGetStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(HttpGetStatus, DecidesTheOutcome)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/x", {LoopbackHttpServer::answer(GetParam().status, "Whatever", "answer body")});
    Probe p;

    const HttpGetResult r = p.http.Get(server.url("/x"));

    EXPECT_EQ(r.outcome, GetParam().outcome) << r.error;
    EXPECT_EQ(r.status, GetParam().status);
    // A failing status still writes its body, so the body file always holds the last answer
    // received.
    EXPECT_EQ(readFile("body.htm"), "answer body") << "every answer's body goes to the body file";
}

// The success range ends at 298: 299 fails, as does every 3xx that is not followed, including 303
// and a 301 without a Location.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpGetStatus,
                         ::testing::Values(StatusCase{"ok_200", 200, HttpOutcome::Success},
                                           StatusCase{"partial_206", 206, HttpOutcome::Success},
                                           StatusCase{"highest_success_298", 298, HttpOutcome::Success},
                                           StatusCase{"odd_299", 299, HttpOutcome::ServerFailure},
                                           StatusCase{"see_other_303_is_not_followed", 303, HttpOutcome::ServerFailure},
                                           StatusCase{"redirect_without_location", 301, HttpOutcome::ServerFailure},
                                           StatusCase{"not_found_404", 404, HttpOutcome::ServerFailure},
                                           StatusCase{"server_error_500", 500, HttpOutcome::ServerFailure}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RedirectCase {
    const char* name;
    int status;
    const char* location; // "@" stands for the server's own address
};

// Shown as its name in the test list.
void PrintTo(const RedirectCase& c, std::ostream* os)
{
    *os << c.name;
}

class HttpGetRedirect : public ::testing::TestWithParam<RedirectCase> {};

TEST_P(HttpGetRedirect, BodyOfTheNewLocationArrives)
{
    TempDir dir;
    LoopbackHttpServer server;
    std::string location = GetParam().location;
    // "@/new/game.xml" becomes the server's full URL for that path, which gives an absolute
    // Location.
    if (location.starts_with("@"))
        location = server.url(location.substr(1));
    server.route("/old/game.xml", LoopbackHttpServer::redirect(GetParam().status, location));
    server.route("/new/game.xml", {LoopbackHttpServer::answer(200, "OK", "the new one")});
    Probe p;

    const HttpGetResult r = p.http.Get(server.url("/old/game.xml"));

    EXPECT_EQ(r.outcome, HttpOutcome::Success) << r.error;
    // A single hop is counted, and finalUrl is the absolute new address even when the Location was
    // relative.
    EXPECT_EQ(r.redirects, 1);
    EXPECT_EQ(r.finalUrl, server.url("/new/game.xml"));
    EXPECT_EQ(readFile("body.htm"), "the new one");
    EXPECT_EQ(server.requestLines(),
              (std::vector<std::string>{"GET /old/game.xml HTTP/1.0", "GET /new/game.xml HTTP/1.0"}));
}

// "../new/game.xml" is resolved against /old/game.xml: the base folder /old/ goes up to /, which
// gives /new/game.xml, the same target as the other two forms.
INSTANTIATE_TEST_SUITE_P(Locations, HttpGetRedirect,
                         ::testing::Values(RedirectCase{"moved_301_absolute", 301, "@/new/game.xml"},
                                           RedirectCase{"found_302_root_relative", 302, "/new/game.xml"},
                                           RedirectCase{"multiple_300_relative", 300, "../new/game.xml"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpGet, RedirectLoopStopsAfterTenFollows)
{
    TempDir dir;
    LoopbackHttpServer server;
    // Every answer points back at /loop: one first request plus ten follows makes 11 requests, and
    // the eleventh redirect is refused.
    server.route("/loop", LoopbackHttpServer::redirect(302, "/loop"));
    Probe p;

    const HttpGetResult r = p.http.Get(server.url("/loop"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "more than 10 redirects");
    EXPECT_EQ(r.redirects, 10);
    EXPECT_EQ(server.requests().size(), 11u);
}

// A redirect the fetch will not follow: nothing more is requested.
struct RefusedRedirectCase {
    const char* name;
    int status;
    const char* location;
    const char* error;
};

// Shown as its name in the test list.
void PrintTo(const RefusedRedirectCase& c, std::ostream* os)
{
    *os << c.name;
}

class HttpGetRefusedRedirect : public ::testing::TestWithParam<RefusedRedirectCase> {};

TEST_P(HttpGetRefusedRedirect, IsATransferErrorAfterOneRequest)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/a", LoopbackHttpServer::redirect(GetParam().status, GetParam().location));
    Probe p;

    const HttpGetResult r = p.http.Get(server.url("/a"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, GetParam().error);
    // The refusal happens before the Location is requested, so the server sees only the first
    // request.
    EXPECT_EQ(server.requests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Refused, HttpGetRefusedRedirect,
                         ::testing::Values(RefusedRedirectCase{"ToASecureAddress", 301, "https://127.0.0.1/b",
                                                               "secure connections (https) are not supported"},
                                           RefusedRedirectCase{"HoldingControlCharacters", 302, "/b\x01c",
                                                               "the redirect address holds control characters"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpGet, SecureAddressIsRefusedWithoutConnecting)
{
    TempDir dir;
    LoopbackHttpServer server;
    Probe p;

    // https is refused on its scheme alone; the server must see no request.
    const HttpGetResult r = p.http.Get("https://127.0.0.1:" + std::to_string(server.port()) + "/game.xml");

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "secure connections (https) are not supported");
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpGet, RefusedConnectionIsATransferError)
{
    TempDir dir;
    Probe p;

    // Nothing listens on this port: status stays 0 and no body file is created.
    const HttpGetResult r = p.http.Get("http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/game.xml");

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(isRegularFile("body.htm"));
}

TEST(HttpGet, ServerThatNeverAnswersTimesOut)
{
    TempDir dir;
    LoopbackHttpServer server;
    // This route never answers, so only the 300 ms silence limit set below can end the wait, and
    // its value appears in the error text.
    server.route("/slow", {std::string(), true});
    Probe p;
    p.http.TimeOut = 300;

    const HttpGetResult r = p.http.Get(server.url("/slow"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "no answer within 300 ms");
    EXPECT_GT(p.pumps, 0);
}

// Servers that are never silent for long, yet never done: the overall
// deadline of the Get ends them, redirects included.
TEST(HttpGet, ServersThatKeepTheAnswerComingMeetTheOverallDeadline)
{
    // Every redirect hop is delayed 150 ms, so the loop is never silent for long; within the 400
    // ms deadline only about three hops fit, far below the limit of ten.
    CannedAnswer slowLoop = LoopbackHttpServer::redirect(302, "/answer");
    slowLoop.delayMs = 150;
    const struct {
        const char* name;
        CannedAnswer answer;
    } rows[] = {
        {"a byte now and then", LoopbackHttpServer::drip(20)}, // every byte starts the silence anew
        {"a slow redirect loop", slowLoop},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        LoopbackHttpServer server;
        server.route("/answer", row.answer);
        Probe p;
        // A 2000 ms silence limit never trips here; the 400 ms overall deadline does.
        p.http.TimeOut = 2000;
        p.http.TotalTimeOut = 400;

        const HttpGetResult r = p.http.Get(server.url("/answer"));

        EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
        EXPECT_EQ(r.error, "no complete answer within 400 ms");
        EXPECT_LT(r.redirects, 10) << "the deadline, not the redirect limit, ended it";
    }
}

// A server never silent for long that brings too little: given up after the
// trickle window, well before the overall deadline.
TEST(HttpGet, AServerThatDripsIsGivenUp)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/game.xml", LoopbackHttpServer::drip(20));
    Probe p;
    // A high silence limit and a high overall deadline leave only the trickle rule: fewer than 100
    // bytes within any 300 ms window ends the transfer, and both numbers appear in the error text.
    p.http.TimeOut = 2000;
    p.http.SlowTimeOut = 300;
    p.http.SlowMinBytes = 100;
    p.http.TotalTimeOut = 20000;

    const HttpGetResult r = p.http.Get(server.url("/game.xml"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "fewer than 100 bytes in the last 300 ms");
}

TEST(HttpGet, TheDefaultLimits)
{
    // Silence 30 s, a trickle window of 30 s needing 3000 bytes, an overall 600000 ms (ten
    // minutes), and 64 MiB (67108864 bytes) per answer.
    const THttpGet http;
    EXPECT_EQ(http.TimeOut, 30000);
    EXPECT_EQ(http.SlowTimeOut, 30000);
    EXPECT_EQ(http.SlowMinBytes, 3000);
    EXPECT_EQ(http.TotalTimeOut, 600000);
    EXPECT_EQ(http.MaxBodySize, 64 * 1024 * 1024);
}

// Every answer has the limit, a redirect's too, and so has a header that
// never ends (it is kept in memory).
TEST(HttpGet, AnAnswerPastTheLimitIsATransferError)
{
    // 100 padding lines of 11 + 60 + 2 = 73 bytes each give 7300 header bytes, well past the 2000
    // limit before the blank line would end the header.
    std::string longHeader = "HTTP/1.0 200 OK\r\n";
    for (int i = 0; i < 100; ++i)
        longHeader += "X-Padding: " + std::string(60, 'p') + "\r\n";
    longHeader += "\r\nok";
    const struct {
        const char* name;
        CannedAnswer answer;
    } rows[] = {
        {"a long header", {longHeader}},
        {"a redirect with a long body",
         {LoopbackHttpServer::answer(302, "Found", std::string(3000, 'r'), "Location: /b\r\n")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        LoopbackHttpServer server;
        server.route("/a", row.answer);
        server.route("/b", {LoopbackHttpServer::answer(200, "OK", "b")});
        Probe p;
        p.http.MaxBodySize = 2000;

        const HttpGetResult r = p.http.Get(server.url("/a"));

        EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
        EXPECT_EQ(r.error, "the answer is larger than 2000 bytes");
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

TEST(HttpGet, LongEventsHandledMeanwhileAreNotServerSilence)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/game.xml", {LoopbackHttpServer::answer(200, "OK", "late but there"), false, 50});
    Probe p;
    // Each long event sleeps 300 ms, longer than the 200 ms silence limit; time spent inside the
    // pump must not count as the server being silent.
    p.http.TimeOut = 200;
    int longEvents = 0;
    p.http.pumpEvents = [&] {
        if (longEvents < 2) {
            ++longEvents;
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // a message box held open
        }
        return true;
    };

    const HttpGetResult r = p.http.Get(server.url("/game.xml"));

    EXPECT_EQ(r.outcome, HttpOutcome::Success) << r.error;
    EXPECT_EQ(readFile("body.htm"), "late but there");
}

TEST(HttpGet, PumpThatReportsQuittingEndsTheTransfer)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/slow", {std::string(), true});
    Probe p;
    // Quitting is reported as a transfer error with its own text, and the interrupted flag tells
    // it apart from a network failure.
    p.http.pumpEvents = [] { return false; };

    const HttpGetResult r = p.http.Get(server.url("/slow"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "the program is closing");
    EXPECT_TRUE(r.interrupted);
}

TEST(HttpGet, NestedGetOnTheSameComponentIsRefused)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/outer", {LoopbackHttpServer::answer(200, "OK", "outer"), false, 150});
    server.route("/inner", {LoopbackHttpServer::answer(200, "OK", "inner")});
    Probe p;
    HttpGetResult inner;
    bool nested = false;
    // The first pump call starts a second Get on the same component while the first is still
    // running; it must be refused at once, and the outer transfer must finish undisturbed.
    p.http.pumpEvents = [&] {
        if (!nested) {
            nested = true;
            inner = p.http.Get(server.url("/inner"));
        }
        return true;
    };

    const HttpGetResult outer = p.http.Get(server.url("/outer"));

    EXPECT_EQ(outer.outcome, HttpOutcome::Success) << outer.error;
    EXPECT_EQ(inner.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(inner.error, "another transfer is running");
    EXPECT_EQ(readFile("body.htm"), "outer");
}

TEST(HttpGet, BlanksInTheAddressAreSentEncoded)
{
    TempDir dir;
    LoopbackHttpServer server;
    // The route is registered under the encoded path, so a match proves the blank was sent as %20.
    server.route("/my%20game.xml", {LoopbackHttpServer::answer(200, "OK", "spaced")});
    Probe p;

    const HttpGetResult r = p.http.Get(server.url("/my game.xml"));

    EXPECT_EQ(r.outcome, HttpOutcome::Success) << r.error;
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /my%20game.xml HTTP/1.0"});
}

TEST(HttpGet, AddressWithLineBreaksNeverReachesTheServer)
{
    TempDir dir;
    LoopbackHttpServer server;
    Probe p;

    // The CR LF pairs would inject a header and a second request line; the address must be refused
    // before any connection.
    const HttpGetResult r = p.http.Get(server.url("/a HTTP/1.0\r\nX-Injected: yes\r\n\r\nGET /b"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "the address holds control characters");
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpGet, UnwritableBodyFileIsATransferError)
{
    TempDir dir;
    LoopbackHttpServer server;
    server.route("/x", {LoopbackHttpServer::answer(200, "OK", "body")});
    Probe p;
    // Body names the output file; a path inside a missing folder fails, and the error quotes that
    // path.
    p.http.Body = "no-such-folder/body.htm";

    const HttpGetResult r = p.http.Get(server.url("/x"));

    EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
    EXPECT_EQ(r.error, "cannot write no-such-folder/body.htm");
}

TEST(HttpGet, ASpecialBodyFileIsNeverWrittenInto)
{
    // The body file is replaced by each special-file kind; Get must fail with the same error and
    // leave the special file in place.
    forEachSpecialFile("body.htm", [](const SpecialFile& special) {
        LoopbackHttpServer server;
        server.route("/x", {LoopbackHttpServer::answer(200, "OK", "body")});
        Probe p;
        const HttpGetResult r = p.http.Get(server.url("/x"));
        EXPECT_EQ(r.outcome, HttpOutcome::TransferError);
        EXPECT_EQ(r.error, "cannot write body.htm");
        EXPECT_TRUE(specialFileIsThere(special.kind, "body.htm"));
    });
}

struct AddressCase {
    const char* name;
    const char* address;
    const char* encoded; // nullptr: refused
    const char* error;
};

// Shown as its name in the test list.
void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

class EncodeHttpAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(EncodeHttpAddress, Table)
{
    // The sentinel must be overwritten in every case, with "" on success, so the error is always
    // reset.
    std::string error = "untouched";
    const auto out = encodeHttpAddress(GetParam().address, &error);
    if (GetParam().encoded == nullptr) {
        EXPECT_FALSE(out.has_value());
    } else {
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(*out, GetParam().encoded);
    }
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, EncodeHttpAddress,
    ::testing::Values(AddressCase{"plain", "http://scores.example/g/game.xml", "http://scores.example/g/game.xml", ""},
                      AddressCase{"scheme_in_capitals", "HTTP://h/x", "HTTP://h/x", ""},
                      AddressCase{"inner_blank", "http://h/a b.xml", "http://h/a%20b.xml", ""},
                      AddressCase{"high_byte", "http://h/caf\xE9.xml", "http://h/caf%E9.xml", ""},
                      AddressCase{"already_encoded_kept", "http://h/a%20b", "http://h/a%20b", ""},
                      AddressCase{"carriage_return", "http://h/a\rb", nullptr, "the address holds control characters"},
                      AddressCase{"line_feed", "http://h/a\nb", nullptr, "the address holds control characters"},
                      AddressCase{"tab", "http://h/a\tb", nullptr, "the address holds control characters"},
                      AddressCase{"delete", "http://h/a\x7F", nullptr, "the address holds control characters"},
                      AddressCase{"secure", "https://h/x", nullptr, "secure connections (https) are not supported"},
                      AddressCase{"secure_in_capitals", "HTTPS://h/x", nullptr,
                                  "secure connections (https) are not supported"},
                      AddressCase{"other_scheme", "ftp://h/x", nullptr, "not an http:// address"},
                      AddressCase{"no_host", "http://", nullptr, "not an http:// address"},
                      AddressCase{"empty", "", nullptr, "no address"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
