/*
 * Keeps the give-up clocks of one Get: listened advances them, received records this request's
 * byte count and samples it, and giveUpReason reads them. Samples are stamped with the time
 * listened so far in the request.
 */
#include "viewer/TransferWatch.h"

#include "platform/Format.h"

#include <algorithm>

namespace {

// Limits of zero or less are taken as 1 ms.
std::chrono::milliseconds atLeastOneMs(int ms)
{
    return std::chrono::milliseconds(std::max(ms, 1));
}

} // namespace

TransferWatch::TransferWatch(const TransferLimits& limits) : limits_(limits)
{
    startExchange();
}

void TransferWatch::startExchange()
{
    exchange_ = {};
    silence_ = {};
    bytes_ = 0;
    // One sample at zero time and zero bytes, so front() always exists; total_ runs on across
    // requests.
    samples_.assign(1, Sample{Clock::duration{}, 0});
}

void TransferWatch::received(int64_t bytes)
{
    if (bytes != bytes_) {
        bytes_ = bytes;
        silence_ = {};
    }
    // A sample every 1/64 of the window keeps the list short however often
    // the bytes come; the window so seen is at most that much longer.
    const auto window = atLeastOneMs(limits_.slowWindowMs);
    // With the default 30000 ms window a new sample is taken at most every 468 ms of waiting.
    if (exchange_ - samples_.back().at >= std::max<Clock::duration>(window / 64, std::chrono::milliseconds(1)))
        samples_.push_back({exchange_, bytes_});
    // Drops the oldest while the next one is also a window old, so at least one sample stays.
    while (samples_.size() >= 2 && samples_[1].at <= exchange_ - window)
        samples_.pop_front();
}

void TransferWatch::listened(Clock::duration time)
{
    total_ += time;
    exchange_ += time;
    silence_ += time;
}

std::string TransferWatch::giveUpReason() const
{
    if (silence_ > atLeastOneMs(limits_.silenceMs))
        return strFormat("no answer within %d ms", limits_.silenceMs);
    const auto window = atLeastOneMs(limits_.slowWindowMs);
    // Not judged until the request has waited a full window; e.g. 5000 bytes now against 3000 at
    // the front is 2000, under the default 3000.
    if (limits_.slowMinBytes > 0 && exchange_ > window && bytes_ - samples_.front().bytes < limits_.slowMinBytes)
        return strFormat("fewer than %lld bytes in the last %d ms", static_cast<long long>(limits_.slowMinBytes),
                         limits_.slowWindowMs);
    if (total_ > atLeastOneMs(limits_.totalMs))
        return strFormat("no complete answer within %d ms", limits_.totalMs);
    return {};
}
