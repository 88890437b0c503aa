#pragma once

#include "viewer/TransferWatch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How one Get ended.
enum class HttpOutcome {
    Success,       // the server answered with a status below 299
    ServerFailure, // the server answered with an error (or another status we do not follow)
    TransferError, // no answer could be had: bad or secure address, no host, refused, time-out,
                   // dripping server, deadline passed, answer too large, too many redirects, body
                   // file not writable, program quitting or fetch stopped
};

struct HttpGetResult {
    HttpOutcome outcome = HttpOutcome::TransferError;
    int status = 0;           // status of the last answer, 0 when none came
    std::string finalUrl;     // the address of the last request made
    std::string error;        // what went wrong, for TransferError
    int redirects = 0;        // Location answers followed
    bool interrupted = false; // the event pump asked to stop (the program is quitting, or the fetch was stopped)

    explicit operator bool() const { return outcome == HttpOutcome::Success; }
};

// The viewer's HTTP component: one blocking HTTP/1.0 GET of an address, its
// body written to the file `Body`. It waits on libcurl's multi interface and
// calls `pumpEvents` between waits (at least every `pumpIntervalMs`), so the
// program's windows keep working meanwhile; no thread is started.
//
// Answers: 300 to 302 with a Location are followed (at most `maxRedirects`
// times); a status below 299 is a success once the body is complete; every
// other status a server failure. Only plain
// "http" addresses are fetched; "https" and every other scheme end as a
// transfer error, as do addresses holding control characters. Blanks and
// bytes above 127 in an address are sent percent-encoded, never raw.
//
// A transfer that does not come is given up: after `TimeOut` without a byte,
// when the last `SlowTimeOut` brought fewer than `SlowMinBytes` (a server
// that drips), or after `TotalTimeOut` for the whole Get, redirects
// included. The clocks count only the time spent waiting on the server, not
// the events handled meanwhile. An answer whose body (or header) would pass
// `MaxBodySize` bytes is stopped there, a transfer error.
class THttpGet {
public:
    // Handles pending window events once; returns false when the program is
    // quitting, which ends the transfer as a transfer error.
    using PumpEvents = std::function<bool()>;

    // 64 MB: far above any game, season or career file.
    static constexpr int64_t defaultMaxBodySize = int64_t{64} * 1024 * 1024;

    std::string Body = "body.htm";                 // file that receives every answer's body (replaced per answer)
    std::string Header;                            // named by the fetch; no header file is written
    int TimeOut = defaultTransferLimits.silenceMs; // milliseconds without any byte before giving up
    int SlowTimeOut = defaultTransferLimits.slowWindowMs;      // milliseconds in which SlowMinBytes must come
    int64_t SlowMinBytes = defaultTransferLimits.slowMinBytes; // 0 or less: a slow server is never given up for it
    int TotalTimeOut = defaultTransferLimits.totalMs;          // milliseconds one Get may wait, redirects included
    int64_t MaxBodySize = defaultMaxBodySize;                  // bytes an answer may bring
    int Port = 0;                                              // 0: the address decides (80 when it names none)
    int maxRedirects = 10;
    int pumpIntervalMs = 20;

    PumpEvents pumpEvents;

    THttpGet();
    ~THttpGet();
    THttpGet(const THttpGet&) = delete;
    THttpGet& operator=(const THttpGet&) = delete;

    // Fetches the address; returns when the transfer has ended. A Get called
    // while this one waits (from a pumped event) is a transfer error.
    HttpGetResult Get(const std::string& address);

    // The response header lines of the last answer, as received.
    const std::string& responseHeader() const { return responseHeader_; }

private:
    std::string responseHeader_;
    bool inGet_ = false;
};

// An address made safe for a request line: blanks and bytes above 127 are
// percent-encoded; nothing when the address holds other control characters
// (CR, LF, tab, NUL, DEL ...), is empty, or is not an absolute "http://"
// address (compared without regard to letter case). `error` tells why.
std::optional<std::string> encodeHttpAddress(std::string_view address, std::string* error = nullptr);
