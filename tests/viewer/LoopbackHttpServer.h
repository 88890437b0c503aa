#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// One canned answer of the test server.
struct CannedAnswer {
    std::string raw;     // the whole answer as sent: status line, header, body
    bool silent = false; // read the request, then never answer (until the server stops)
    int delayMs = 0;     // wait this long before answering
    int dripMs = 0;      // send the body dripBytes at a time, this long apart (0: all at once)
    int dripBytes = 1;
};

// A tiny HTTP server on 127.0.0.1 in a thread of its own, for the fetch
// tests: it answers each request by the exact request target with a canned
// answer (404 for every target it does not know), one connection at a time,
// and closes the connection after answering, as HTTP/1.0 does. It stops
// when destroyed; every wait in it is bounded.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(std::string_view path) const;

    void route(const std::string& target, CannedAnswer answer);

    // The request heads received so far, in order, and their first lines.
    std::vector<std::string> requests() const;
    std::vector<std::string> requestLines() const;

    // An answer with a Content-Length and any extra header lines (each ended by "\r\n").
    static std::string answer(int status, std::string_view reason, std::string_view body,
                              std::string_view extraHeaders = "");
    static CannedAnswer redirect(int status, std::string_view location);
    // A 200 answer whose body never ends: one byte every dripMs, until the
    // server stops or the client goes.
    static CannedAnswer drip(int dripMs);
    // A 200 answer of the body, sent `bytes` at a time, `everyMs` apart.
    static CannedAnswer steady(std::string_view body, int bytes, int everyMs);

private:
    void serve();
    void handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, CannedAnswer> routes_;
    std::vector<std::string> requests_;
    std::vector<int> held_; // connections of silent answers, closed at stop
    std::thread thread_;
};

// A loopback port that nothing listens on (bound, then released).
int unusedLoopbackPort();
