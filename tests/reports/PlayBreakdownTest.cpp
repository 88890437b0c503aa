/*
 * Tests the per-player play breakdown. tallyRusher, tallyReceiver and tallyPasser add one play to
 * a record keyed by team and player. Each record fills counter blocks in which column 0 holds all
 * downs, columns 1 to 4 the down, and higher columns the down-context class. sumTotals adds the
 * records into breakdownTotals. Further groups check collecting from a loaded database, the exact
 * ratio comparison behind the percentage orderings, the sort functions' tie-breaks, and truncated
 * percentages.
 */
#include "reports/generators/PlayBreakdown.h"

#include "platform/Format.h"
#include "reports/generators/PlayBreakdownReport.h"
#include "tests/reports/CaseName.h"
#include "tests/reports/LongPlaysFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using reportcases::operator<<;

// nonZero indexes this array by block number, so its order must follow the BreakdownBlock values.
// The static_assert stops the build if the two counts differ.
constexpr const char* blockNames[] = {
    "rushAttempts",        "rushYards",         "rushFirstDowns", "rushTouchdowns",
    "receptions",          "receivingYards",    "missedTargets",  "receivingFirstDowns",
    "receivingTouchdowns", "completions",       "incompletions",  "passingYards",
    "passingFirstDowns",   "passingTouchdowns", "moneyRushes",    "moneyReceptions",
};
static_assert(std::size(blockNames) == static_cast<size_t>(BreakdownBlock::count));

// The counters of a record that are not zero: "rushAttempts 0:1 2:1 7:1", a
// block to a line; "" for a record of zeros.
std::string nonZero(const PlayerBreakdown& record)
{
    std::string text;
    // Each block gives one line, with each non-zero column written as " column:value". Blocks
    // without one are left out, and newlines go only between lines, so a record of zeros gives "".
    for (size_t block = 0; block < record.counters.size(); ++block) {
        std::string line;
        for (size_t column = 0; column < record.counters[block].size(); ++column) {
            if (record.counters[block][column] != 0)
                line += strFormat(" %zu:%d", column, record.counters[block][column]);
        }
        if (!line.empty())
            text += std::string(text.empty() ? "" : "\n") + blockNames[block] + line;
    }
    return text;
}

// Unused fields stay zero. first and score are counts, not flags, so a value of 2 is tallied as 2.
PlayRecord makePlay(int32_t type, int32_t down, int32_t downContext, int32_t player, int32_t passer = 0,
                    int32_t result = 0, int32_t gain = 0, int32_t first = 0, int32_t score = 0)
{
    PlayRecord play;
    play.type = type;
    play.context.down = down;
    play.context.downContext = downContext;
    play.player = player;
    play.passer = passer;
    play.result = result;
    play.gain = gain;
    play.first = first;
    play.score = score;
    return play;
}

struct TallyCase {
    const char* name;
    PlayRecord play;
    std::vector<std::string> records; // nonZero of each record, in order
};

class Tally : public testing::TestWithParam<TallyCase> {};

TEST_P(Tally, CountsInTheRightColumnsOfItsBlocks)
{
    const TallyCase& c = GetParam();
    PlayBreakdown breakdown;
    // Rushes go to the rusher only. Every other play goes to the receiver and then the passer,
    // which is why pass cases list the receiver's record before the passer's.
    if (c.play.type == PlayType::rush) {
        tallyRusher(breakdown, c.play);
    } else {
        tallyReceiver(breakdown, c.play);
        tallyPasser(breakdown, c.play);
    }
    // One string per record, in the order the records were made.
    std::vector<std::string> records;
    for (const PlayerBreakdown& record : breakdown.breakdownList)
        records.push_back(nonZero(record));
    EXPECT_EQ(records, c.records);
}

// Distinct player numbers give a pass two records, so the order of the records shows which side
// each counter went to.
constexpr int32_t rec = 1;
constexpr int32_t qb = 2;

// Column 0 counts every play and columns 1 to 4 the down; downs outside 1 to 4 add to column 0
// only. A class bit adds its own column: secondShort is 7, thirdMedium 9 and thirdShort 10, and
// with two bits set only the later class counts. A first down or a score makes the play exactly
// one money play, whatever its counts.
INSTANTIATE_TEST_SUITE_P(
    PlayBreakdown, Tally,
    testing::Values(
        TallyCase{"FirstDownRush",
                  makePlay(PlayType::rush, 1, DownContext::firstDown, rec, 0, 0, 4),
                  {"rushAttempts 0:1 1:1\nrushYards 0:4 1:4"}},
        TallyCase{"SecondAndShortRush",
                  makePlay(PlayType::rush, 2, DownContext::secondDown | DownContext::secondShort, rec, 0, 0, 3, 1),
                  {"rushAttempts 0:1 2:1 7:1\nrushYards 0:3 2:3 7:3\nrushFirstDowns 0:1 2:1 7:1\n"
                   "moneyRushes 0:1 2:1 7:1"}},
        TallyCase{"ALaterClassBitWins",
                  makePlay(PlayType::rush, 3, DownContext::secondLong | DownContext::thirdShort, rec, 0, 0, 1),
                  {"rushAttempts 0:1 3:1 10:1\nrushYards 0:1 3:1 10:1"}},
        TallyCase{"NoDown", makePlay(PlayType::rush, 0, 0, rec, 0, 0, 5), {"rushAttempts 0:1\nrushYards 0:5"}},
        TallyCase{"DownFiveWithAClass",
                  makePlay(PlayType::rush, 5, DownContext::thirdMedium, rec, 0, 0, 2),
                  {"rushAttempts 0:1 9:1\nrushYards 0:2 9:2"}},
        TallyCase{"DownTwelve", makePlay(PlayType::rush, 12, 0, rec, 0, 0, 2), {"rushAttempts 0:1\nrushYards 0:2"}},
        TallyCase{"NegativeDown", makePlay(PlayType::rush, -1, 0, rec, 0, 0, 2), {"rushAttempts 0:1\nrushYards 0:2"}},
        TallyCase{"HugeDown",
                  makePlay(PlayType::rush, std::numeric_limits<int32_t>::max(), 0, rec, 0, 0, 2),
                  {"rushAttempts 0:1\nrushYards 0:2"}},
        // A continued play's flags add up; it is still one money play.
        TallyCase{"ContinuedRushScoringTwice",
                  makePlay(PlayType::rush, 1, 0, rec, 0, 0, 30, 2, 2),
                  {"rushAttempts 0:1 1:1\nrushYards 0:30 1:30\nrushFirstDowns 0:2 1:2\nrushTouchdowns 0:2 1:2\n"
                   "moneyRushes 0:1 1:1"}},
        TallyCase{"Completion",
                  makePlay(PlayType::pass, 4, 0, rec, qb, PassResult::complete, 12, 0, 1),
                  {"receptions 0:1 4:1\nreceivingYards 0:12 4:12\nreceivingTouchdowns 0:1 4:1\nmoneyReceptions 0:1 4:1",
                   "completions 0:1 4:1\npassingYards 0:12 4:12\npassingTouchdowns 0:1 4:1"}},
        // An interception is a missed target and an incompletion, its gain and flags counted.
        TallyCase{
            "Interception",
            makePlay(PlayType::pass, 1, 0, rec, qb, PassResult::intercepted, 3, 1),
            {"receivingYards 0:3 1:3\nmissedTargets 0:1 1:1\nreceivingFirstDowns 0:1 1:1\nmoneyReceptions 0:1 1:1",
             "incompletions 0:1 1:1\npassingYards 0:3 1:3\npassingFirstDowns 0:1 1:1"}},
        TallyCase{"BrokenUp",
                  makePlay(PlayType::pass, 2, 0, rec, qb, PassResult::brokenUp),
                  {"missedTargets 0:1 2:1", "incompletions 0:1 2:1"}},
        TallyCase{"Dropped",
                  makePlay(PlayType::pass, 3, 0, rec, qb, PassResult::dropped),
                  {"missedTargets 0:1 3:1", "incompletions 0:1 3:1"}},
        TallyCase{"Incomplete",
                  makePlay(PlayType::pass, 1, 0, rec, qb, PassResult::incomplete),
                  {"missedTargets 0:1 1:1", "incompletions 0:1 1:1"}},
        // Passes that are not counted still make records, of zeros.
        TallyCase{"Sacked", makePlay(PlayType::pass, 1, 0, rec, qb, PassResult::sacked, -7, 1, 1), {"", ""}},
        TallyCase{"Grounded", makePlay(PlayType::pass, 1, 0, rec, qb, PassResult::grounded, 0, 1), {"", ""}},
        TallyCase{"Fumbled", makePlay(PlayType::pass, 1, 0, rec, qb, PassResult::fumbled, 5, 1), {"", ""}},
        TallyCase{"NoResult", makePlay(PlayType::pass, 1, 0, rec, qb, PassResult::none, 5, 1), {"", ""}},
        TallyCase{"UnknownResult", makePlay(PlayType::pass, 1, 0, rec, qb, 9, 5, 1), {"", ""}}),
    reportcases::caseName);

TEST(PlayBreakdownRecords, OnePerTeamAndPlayerInOrderOfFirstAppearance)
{
    PlayBreakdown breakdown;
    // Records are keyed by team and player. Player 5 of team 0 and player 5 of team 1 stay apart,
    // and player 0 still gets a record.
    auto rush = [&](int32_t team, int32_t player) {
        PlayRecord play = makePlay(PlayType::rush, 1, 0, player, 0, 0, 1);
        play.context.team = team;
        tallyRusher(breakdown, play);
    };
    rush(0, 5);
    rush(1, 5);
    rush(0, 3);
    rush(0, 5);
    rush(2, 0);
    // With no team set, the catch joins record 0/5 and the completion joins 0/3, the record made
    // by player 3's rush.
    PlayRecord catchByFive = makePlay(PlayType::pass, 1, 0, 5, 3, PassResult::complete, 9);
    tallyReceiver(breakdown, catchByFive);
    tallyPasser(breakdown, catchByFive);
    std::vector<std::string> records;
    for (const PlayerBreakdown& r : breakdown.breakdownList)
        records.push_back(strFormat("%d/%d: %d rushes, %d catches, %d completions", r.team, r.player,
                                    r.at(BreakdownBlock::rushAttempts, 0), r.at(BreakdownBlock::receptions, 0),
                                    r.at(BreakdownBlock::completions, 0)));
    // One record holds a player's rushes, catches and passes for his team.
    EXPECT_EQ(records, (std::vector<std::string>{
                           "0/5: 2 rushes, 1 catches, 0 completions", "1/5: 1 rushes, 0 catches, 0 completions",
                           "0/3: 1 rushes, 0 catches, 1 completions", "2/0: 1 rushes, 0 catches, 0 completions"}));
    // The totals add every record block by block: 5 one-yard rushes, plus the 9-yard pass counted
    // once as a reception and once as a completion.
    breakdown.sumTotals();
    EXPECT_EQ(nonZero(breakdown.breakdownTotals),
              "rushAttempts 0:5 1:5\nrushYards 0:5 1:5\nreceptions 0:1 1:1\nreceivingYards 0:9 1:9\n"
              "completions 0:1 1:1\npassingYards 0:9 1:9");
}

TEST(PlayBreakdownRecords, CountersStayAtTheirLimit)
{
    PlayBreakdown breakdown;
    for (int i = 0; i < 2; ++i)
        tallyRusher(breakdown, makePlay(PlayType::rush, 1, 0, rec, 0, 0, std::numeric_limits<int32_t>::max()));
    breakdown.sumTotals();
    EXPECT_EQ(breakdown.breakdownTotals.at(BreakdownBlock::rushYards, 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(breakdown.breakdownTotals.at(BreakdownBlock::rushAttempts, 0), 2);
    // A column outside the block reads as 0.
    EXPECT_EQ(breakdown.breakdownTotals.at(BreakdownBlock::rushAttempts, BreakdownColumn::count), 0);
    EXPECT_EQ(breakdown.breakdownTotals.at(BreakdownBlock::rushAttempts, -1), 0);
}

// The passes go to their receiver and their passer, each only when named.
class PlayBreakdownCollect : public LongPlaysFixture {};

TEST_F(PlayBreakdownCollect, APassCountsForTheNamedOnes)
{
    std::string elements(venueG1);
    // The first pass names only a receiver and the second only a passer. The punt and the kick
    // return, first down included, make no record, so exactly two are collected.
    elements += play("pass", "team=\"T1\" name=\"Jones\" gain=\"5\" result=\"COMP\"");
    elements += play("pass", "team=\"T1\" qbname=\"Brown\" gain=\"6\" result=\"COMP\"");
    elements += play("punt", "team=\"T1\" name=\"Punter\" gain=\"40\" first=\"Y\"");
    elements += play("kret", "team=\"T2\" name=\"Runner\" gain=\"30\"");
    writePlayFile("g1.xpl", elements);
    loader.LoadDatabase();
    settings.selectedTeamId = "";
    const PlayBreakdown breakdown = collectPlayerBreakdown(makeReportContext(loader, settings), BreakdownForm::team);
    ASSERT_EQ(breakdown.breakdownList.count(), 2);
    EXPECT_EQ(nameAt(loader, breakdown.breakdownList.item(0)->player), "Jones");
    EXPECT_EQ(nonZero(*breakdown.breakdownList.item(0)), "receptions 0:1 1:1\nreceivingYards 0:5 1:5");
    EXPECT_EQ(nameAt(loader, breakdown.breakdownList.item(1)->player), "Brown");
    EXPECT_EQ(nonZero(*breakdown.breakdownList.item(1)), "completions 0:1 1:1\npassingYards 0:6 1:6");
}

// --- Orderings --------------------------------------------------------------------

struct RatioCase {
    const char* name;
    int32_t a, b, c, d;
    int expected; // negative: a / b first
};

class RatioOrder : public testing::TestWithParam<RatioCase> {};

TEST_P(RatioOrder, ComparesExactly)
{
    const RatioCase& r = GetParam();
    // Swapping the two ratios must flip the sign, so each case is checked in both orders.
    EXPECT_EQ(compareRatiosDescending(r.a, r.b, r.c, r.d), r.expected);
    EXPECT_EQ(compareRatiosDescending(r.c, r.d, r.a, r.b), -r.expected);
}

constexpr int32_t most = std::numeric_limits<int32_t>::max();

// Cross products settle each case: 16×33 = 528 beats 17×31 = 527, and 19×37 = 703 beats 26×27 =
// 702. A zero divisor reads as a ratio of 0. Near the limit, most×(most−2) is one less than
// (most−1)², products past 32 bits. most/2 = 1073741823 is exactly half of most−1.
INSTANTIATE_TEST_SUITE_P(PlayBreakdown, RatioOrder,
                         testing::Values(RatioCase{"LessThanAThousandthApart", 16, 31, 17, 33, -1},
                                         RatioCase{"AThousandthApart", 19, 27, 26, 37, -1},
                                         RatioCase{"EqualRatios", 3, 4, 6, 8, 0},
                                         RatioCase{"ZeroDivisorsAreZero", 5, 0, 0, 7, 0},
                                         RatioCase{"ZeroDivisorBelowAnyShare", 5, 0, 1, most, 1},
                                         RatioCase{"NearTheLimit", most, most - 1, most - 1, most - 2, 1},
                                         RatioCase{"Halves", 1, 2, most / 2, most - 1, 0},
                                         RatioCase{"AboveOne", 3, 2, 1, 1, -1}),
                         reportcases::caseName);

// Records of one team with the given money rushes in the given attempts, in this order.
PlayBreakdown rushers(const std::vector<std::pair<int32_t, int32_t>>& moneyInAttempts)
{
    // Players are numbered from 1 in list order. Each attempt is a 1-yard rush on 1st down, and
    // the first money attempts carry a first down.
    PlayBreakdown breakdown;
    int32_t player = 1;
    for (const auto& [money, attempts] : moneyInAttempts) {
        for (int32_t i = 0; i < attempts; ++i)
            tallyRusher(breakdown, makePlay(PlayType::rush, 1, 0, player, 0, 0, 1, i < money ? 1 : 0));
        ++player;
    }
    return breakdown;
}

std::vector<int32_t> playersOf(const BreakdownOrder& order)
{
    // Reads the player of each record in the order the sort returns. Team is left out, as these
    // tests use one team.
    std::vector<int32_t> players;
    for (const PlayerBreakdown* record : order)
        players.push_back(record->player);
    return players;
}

TEST(PlayBreakdownOrder, MoneyPercentagesExactlyThenByCountThenAsTheyAppeared)
{
    // 1: 3 of 4, 2: 16 of 31, 3: 6 of 8, 4: 17 of 33, 5: 0 of 2, 6: 3 of 4, 7: 0 of 1, 8: a catch, no rush.
    PlayBreakdown breakdown = rushers({{3, 4}, {16, 31}, {6, 8}, {17, 33}, {0, 2}, {3, 4}, {0, 1}});
    tallyReceiver(breakdown, makePlay(PlayType::pass, 1, 0, 8, 0, PassResult::complete, 5, 1));
    // Players 3 and 1 both make 75%, and 3's 6 money rushes put it ahead of 1's 3; 1 and 6 tie
    // fully and keep their order. 16 of 31 ranks above 17 of 33. Players 5, 7 and 8 share 0 and
    // keep their order, including 8, who has no rush.
    const std::vector<int32_t> expected{3, 1, 6, 2, 4, 5, 7, 8};
    EXPECT_EQ(playersOf(sortMoneyRushPct(breakdown, 0)), expected);
    // The same on every run.
    for (int run = 0; run < 20; ++run)
        ASSERT_EQ(playersOf(sortMoneyRushPct(breakdown, 0)), expected);
    // The list itself keeps the order the players appeared in.
    EXPECT_EQ(breakdown.breakdownList.item(0)->player, 1);
    // Ordered by money count (17, 16, 6, 3, 3, then the zeros). sortRushers gives the same order
    // for this data.
    EXPECT_EQ(playersOf(sortMoneyRushers(breakdown, 0)), (std::vector<int32_t>{4, 2, 3, 1, 6, 5, 7, 8}));
    EXPECT_EQ(playersOf(sortRushers(breakdown)), (std::vector<int32_t>{4, 2, 3, 1, 6, 5, 7, 8}));
}

TEST(PlayBreakdownOrder, CatchPercentagesCountMissedTargetsInTheMoney)
{
    PlayBreakdown breakdown;
    // 1: a catch, and a missed target with a first down: 1 money play in 1
    // reception; 2: two catches, both first downs: 2 in 2.
    tallyReceiver(breakdown, makePlay(PlayType::pass, 1, 0, 1, 0, PassResult::complete, 5));
    // An incomplete pass with a first down adds a missed target and a money reception, but no
    // reception.
    tallyReceiver(breakdown, makePlay(PlayType::pass, 1, 0, 1, 0, PassResult::incomplete, 0, 1));
    tallyReceiver(breakdown, makePlay(PlayType::pass, 1, 0, 2, 0, PassResult::complete, 5, 1));
    tallyReceiver(breakdown, makePlay(PlayType::pass, 1, 0, 2, 0, PassResult::complete, 5, 1));
    EXPECT_EQ(breakdown.breakdownList.item(0)->at(BreakdownBlock::moneyReceptions, 0), 1);
    // Both players make 100%, 1 of 1 and 2 of 2; player 2 leads by count.
    EXPECT_EQ(playersOf(sortMoneyCatchPct(breakdown, 0)), (std::vector<int32_t>{2, 1}));
    // In column 1, the 1st-down column, player 2 has 2 money catches against player 1's 1.
    EXPECT_EQ(playersOf(sortMoneyReceivers(breakdown, 1)), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(playersOf(sortReceivers(breakdown)), (std::vector<int32_t>{2, 1}));
}

// --- Percentages ----------------------------------------------------------------------

struct PercentCase {
    const char* name;
    int32_t part, whole;
    int32_t share;
};

class TruncatedPercent : public testing::TestWithParam<PercentCase> {};

TEST_P(TruncatedPercent, OfTargetsAndOfAttempts)
{
    const PercentCase& p = GetParam();
    PlayerBreakdown record, totals;
    // Only the totals' missedTargets is set, in column 2, so the share here is the record's
    // receptions out of that figure, as a whole percent.
    record[BreakdownBlock::receptions][2] = p.part;
    totals[BreakdownBlock::missedTargets][2] = p.whole;
    EXPECT_EQ(targetSharePct(record, totals, 2), p.share);
    // completionPct divides completions by completions plus incompletions, here part out of part
    // plus (whole − part).
    record[BreakdownBlock::completions][3] = p.part;
    record[BreakdownBlock::incompletions][3] = p.whole - p.part;
    EXPECT_EQ(completionPct(record, 3), p.share);
}

// The fraction is cut, not rounded: 2 of 3 gives 66, not 67, and 0 of 0 gives 0.
INSTANTIATE_TEST_SUITE_P(PlayBreakdown, TruncatedPercent,
                         testing::Values(PercentCase{"ThreeOfTen", 3, 10, 30}, PercentCase{"OneOfThree", 1, 3, 33},
                                         PercentCase{"TwoOfThree", 2, 3, 66},
                                         PercentCase{"TwentyNineOfAHundred", 29, 100, 29},
                                         PercentCase{"All", 7, 7, 100}, PercentCase{"None", 0, 0, 0}),
                         reportcases::caseName);

} // namespace
