#include "viewer/TransferWatch.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace std::chrono_literals;

// A server's pace: every stepMs of waiting brings bytesPerStep more, after
// the first `burst` bytes at once.
struct WatchCase {
    const char* name;
    int64_t burst;
    int64_t bytesPerStep;
    int stepMs;
    int redirectAtMs;   // a new request of the Get begins then; 0: none
    int expectGiveUpMs; // when it is given up (to one step); 0: not within the run
    const char* reason;
};

// Shown as its name in the test list.
void PrintTo(const WatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransferWatchPace : public ::testing::TestWithParam<WatchCase> {};

// Limits: no byte for 300 ms, fewer than 100 bytes in the last 1000 ms, or
// 5000 ms in all. The run lasts 8000 ms of waiting.
TEST_P(TransferWatchPace, GivesUpWhenAClockRunsOut)
{
    const WatchCase& c = GetParam();
    TransferWatch watch(TransferLimits{300, 1000, 100, 5000});
    int64_t bytes = c.burst;
    int givenUpAt = 0;
    std::string reason;
    for (int at = 0; at <= 8000; at += 10) {
        if (c.redirectAtMs != 0 && at == c.redirectAtMs) {
            watch.startExchange();
            bytes = 0;
        }
        if (at > 0 && c.stepMs > 0 && at % c.stepMs == 0)
            bytes += c.bytesPerStep;
        watch.received(bytes);
        reason = watch.giveUpReason();
        if (!reason.empty()) {
            givenUpAt = at;
            break;
        }
        watch.listened(10ms);
    }
    if (c.expectGiveUpMs == 0) {
        EXPECT_EQ(reason, "");
    } else {
        EXPECT_EQ(reason, c.reason);
        EXPECT_NEAR(givenUpAt, c.expectGiveUpMs, c.stepMs > 0 ? c.stepMs : 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paces, TransferWatchPace,
    ::testing::Values(
        WatchCase{"nothing_at_all", 0, 0, 0, 0, 310, "no answer within 300 ms"},
        WatchCase{"a_byte_every_100_ms", 0, 1, 100, 0, 1010, "fewer than 100 bytes in the last 1000 ms"},
        WatchCase{"ninety_bytes_a_second", 0, 9, 100, 0, 1010, "fewer than 100 bytes in the last 1000 ms"},
        WatchCase{"a_burst_then_a_trickle", 5000, 1, 100, 0, 1010, "fewer than 100 bytes in the last 1000 ms"},
        WatchCase{"steady_and_just_enough", 0, 11, 100, 0, 5010, "no complete answer within 5000 ms"},
        WatchCase{"steady_and_plenty", 0, 1000, 50, 0, 5010, "no complete answer within 5000 ms"},
        // A redirect starts the trickle count anew: the last second before
        // it does not count against the new request.
        WatchCase{"a_trickle_redirected", 0, 1, 100, 900, 1910, "fewer than 100 bytes in the last 1000 ms"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransferWatch, ATrickleRuleOfNoBytesIsOff)
{
    TransferWatch watch(TransferLimits{300, 1000, 0, 5000});
    int64_t bytes = 0;
    for (int at = 0; at < 4000; at += 10) {
        bytes += at % 100 == 0 ? 1 : 0;
        watch.received(bytes);
        ASSERT_EQ(watch.giveUpReason(), "") << at;
        watch.listened(10ms);
    }
}

TEST(TransferWatch, TheWholeGetIsCountedAcrossItsRequests)
{
    TransferWatch watch(TransferLimits{300, 1000, 1, 1000});
    int64_t bytes = 0;
    for (int at = 0; at < 600; at += 10) {
        watch.received(++bytes);
        watch.listened(10ms);
    }
    watch.startExchange();
    watch.received(1);
    EXPECT_EQ(watch.giveUpReason(), "");
    watch.listened(450ms);
    watch.received(2);
    EXPECT_EQ(watch.giveUpReason(), "no complete answer within 1000 ms");
}

} // namespace
