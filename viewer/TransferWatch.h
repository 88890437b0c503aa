#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

// When a transfer is given up. All three clocks run only while the fetch
// waits on the server, not while the events it pumps are handled.
struct TransferLimits {
    int silenceMs = 30000;       // no byte at all for this long
    int slowWindowMs = 30000;    // the last this-long brought fewer than slowMinBytes
    int64_t slowMinBytes = 3000; // 0 or less: a slow server is never given up for it
    int totalMs = 600000;        // the whole Get, redirects included, however steadily the bytes come
};

// The limits every fetch starts with, unless its settings say otherwise.
inline constexpr TransferLimits defaultTransferLimits{};

// The clocks of one Get: silence, which every byte starts anew; a server
// that drips, seen over a window that slides with the transfer; and the
// whole Get, which nothing resets. Each new request (a redirect followed)
// starts the first two anew.
class TransferWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit TransferWatch(const TransferLimits& limits);

    // A new request of the Get begins.
    void startExchange();
    // The bytes (header and body) this request has received so far.
    void received(int64_t bytes);
    // Time spent waiting on the server.
    void listened(Clock::duration time);
    // Why the transfer is given up; empty while it may go on.
    std::string giveUpReason() const;

private:
    struct Sample {
        Clock::duration at;
        int64_t bytes;
    };

    TransferLimits limits_;
    Clock::duration total_{};
    Clock::duration exchange_{}; // waited in this request
    Clock::duration silence_{};
    int64_t bytes_ = 0;
    // Byte counts of this request a little apart, the oldest the last one
    // taken at least a window ago: what the window brought is the
    // difference to it.
    std::deque<Sample> samples_;
};
