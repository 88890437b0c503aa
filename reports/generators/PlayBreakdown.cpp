/*
 * Tallies rushing and passing plays into one counter record per (team, player) pair. Each counter
 * is a block of columns: column 0 for every play, columns 1 to 4 for the downs, and one more for
 * the down-and-distance class. collectPlayerBreakdown filters playList by the selected team, the
 * yard-line window and, in the conference form, the conference, and routes each play to the rusher
 * tally or to the receiver and passer tallies. It then sums every record into breakdownTotals. The
 * sort functions return pointer orders over breakdownList, so the list must not change while an
 * order is in use.
 */
#include "reports/generators/PlayBreakdown.h"

#include "platform/Numbers.h"
#include "playdb/PlayLookups.h"

#include <algorithm>
#include <limits>

namespace {

// The columns a play counts in besides column 0: its down (1 to 4) and its
// down-and-distance class; -1 for none. Any other down counts in column 0 only.
struct PlayColumns {
    // The down doubles as the column index, so downs 1 to 4 land in columns 1 to 4.
    int down = -1;
    int distanceClass = -1;
};

PlayColumns columnsOf(const PlayRecord& play)
{
    PlayColumns columns;
    if (play.context.down >= 1 && play.context.down <= 4)
        columns.down = play.context.down;
    // A later class bit replaces an earlier one.
    static constexpr std::pair<int32_t, int> classes[] = {
        {DownContext::secondLong, BreakdownColumn::secondLong},
        {DownContext::secondMedium, BreakdownColumn::secondMedium},
        {DownContext::secondShort, BreakdownColumn::secondShort},
        {DownContext::thirdLong, BreakdownColumn::thirdLong},
        {DownContext::thirdMedium, BreakdownColumn::thirdMedium},
        {DownContext::thirdShort, BreakdownColumn::thirdShort},
    };
    // For example, a play with both the secondShort and thirdLong bits set counts under thirdLong
    // only.
    for (const auto& [bit, column] : classes) {
        if ((play.context.downContext & bit) != 0)
            columns.distanceClass = column;
    }
    return columns;
}

void add(PlayerBreakdown& record, BreakdownBlock block, const PlayColumns& columns, int32_t amount)
{
    BreakdownCounts& counts = record[block];
    // Column 0 always takes the amount. A play with both a down and a class adds it to three
    // columns of the block.
    counts[BreakdownColumn::total] = saturatingAdd(counts[BreakdownColumn::total], amount);
    if (columns.down >= 0)
        counts[static_cast<size_t>(columns.down)] = saturatingAdd(counts[static_cast<size_t>(columns.down)], amount);
    if (columns.distanceClass >= 0) {
        const auto c = static_cast<size_t>(columns.distanceClass);
        counts[c] = saturatingAdd(counts[c], amount);
    }
}

enum class PassCount {
    none,
    complete,
    missed,
};

PassCount passCountOf(const PlayRecord& play)
{
    // A completion counts as complete and the four listed misses count as missed; any other result
    // leaves the pass uncounted for both receiver and passer.
    switch (play.result) {
    case PassResult::complete:
        return PassCount::complete;
    case PassResult::incomplete:
    case PassResult::brokenUp:
    case PassResult::dropped:
    case PassResult::intercepted:
        return PassCount::missed;
    default:
        return PassCount::none;
    }
}

} // namespace

int32_t PlayerBreakdown::at(BreakdownBlock block, int column) const
{
    // Out-of-range columns read as 0, so callers may pass any column.
    if (column < 0 || column >= BreakdownColumn::count)
        return 0;
    return (*this)[block][static_cast<size_t>(column)];
}

int32_t PlayerBreakdown::targets(int column) const
{
    // Misses count as targets too: 6 receptions and 4 missed targets give 10.
    return saturatingAdd(at(BreakdownBlock::receptions, column), at(BreakdownBlock::missedTargets, column));
}

int32_t PlayerBreakdown::passAttempts(int column) const
{
    return saturatingAdd(at(BreakdownBlock::completions, column), at(BreakdownBlock::incompletions, column));
}

PlayerBreakdown& PlayBreakdown::recordOf(int32_t team, int32_t player)
{
    // A new pair is stored with the list count before the add, which is exactly the index the new
    // record then takes.
    const auto [it, added] = positions_.try_emplace(tallyPairKey(team, player), breakdownList.count());
    if (added) {
        PlayerBreakdown fresh;
        fresh.team = team;
        fresh.player = player;
        breakdownList.add(fresh);
    }
    return *breakdownList.item(it->second);
}

void PlayBreakdown::sumTotals()
{
    // The reset comes first, so a second call does not double the totals.
    breakdownTotals = PlayerBreakdown{};
    for (const PlayerBreakdown& record : breakdownList) {
        for (size_t block = 0; block < record.counters.size(); ++block) {
            for (size_t column = 0; column < record.counters[block].size(); ++column) {
                int32_t& sum = breakdownTotals.counters[block][column];
                sum = saturatingAdd(sum, record.counters[block][column]);
            }
        }
    }
}

int32_t moneyValue(const PlayRecord& play)
{
    return gainsFirstDownOrScores(play) ? 1 : 0;
}

void tallyRusher(PlayBreakdown& breakdown, const PlayRecord& play)
{
    PlayerBreakdown& record = breakdown.recordOf(play.context.team, play.player);
    const PlayColumns columns = columnsOf(play);
    add(record, BreakdownBlock::rushAttempts, columns, 1);
    add(record, BreakdownBlock::rushYards, columns, play.gain);
    // first and score are added as the play holds them, while moneyValue adds at most 1 per play.
    add(record, BreakdownBlock::rushFirstDowns, columns, play.first);
    add(record, BreakdownBlock::rushTouchdowns, columns, play.score);
    add(record, BreakdownBlock::moneyRushes, columns, moneyValue(play));
}

namespace {

// What a counted pass adds to its receiver's or its passer's record.
struct PassRole {
    BreakdownBlock complete; // receptions, completions
    BreakdownBlock missed;   // missed targets, incompletions
    BreakdownBlock yards;
    BreakdownBlock firstDowns;
    BreakdownBlock touchdowns;
    bool money; // passers have no money count
};

// Receivers and passers fill parallel blocks from the same play; only receivers add money
// receptions.
constexpr PassRole receiverRole{BreakdownBlock::receptions,          BreakdownBlock::missedTargets,
                                BreakdownBlock::receivingYards,      BreakdownBlock::receivingFirstDowns,
                                BreakdownBlock::receivingTouchdowns, true};
constexpr PassRole passerRole{BreakdownBlock::completions,       BreakdownBlock::incompletions,
                              BreakdownBlock::passingYards,      BreakdownBlock::passingFirstDowns,
                              BreakdownBlock::passingTouchdowns, false};

void tallyPass(PlayBreakdown& breakdown, const PlayRecord& play, int32_t player, const PassRole& role)
{
    // The record is created before the result test, so a player whose passes all have uncounted
    // results still has a record of zeros in the list and in every order.
    PlayerBreakdown& record = breakdown.recordOf(play.context.team, player);
    const PassCount counted = passCountOf(play);
    if (counted == PassCount::none)
        return;
    const PlayColumns columns = columnsOf(play);
    // A completion adds 1 to the complete block and a counted miss adds 1 to the missed block.
    // Yards, first downs and touchdowns are added for both, as the play records them.
    add(record, counted == PassCount::complete ? role.complete : role.missed, columns, 1);
    add(record, role.yards, columns, play.gain);
    add(record, role.firstDowns, columns, play.first);
    add(record, role.touchdowns, columns, play.score);
    if (role.money)
        add(record, BreakdownBlock::moneyReceptions, columns, moneyValue(play));
}

} // namespace

void tallyReceiver(PlayBreakdown& breakdown, const PlayRecord& play)
{
    tallyPass(breakdown, play, play.player, receiverRole);
}

void tallyPasser(PlayBreakdown& breakdown, const PlayRecord& play)
{
    tallyPass(breakdown, play, play.passer, passerRole);
}

PlayBreakdown collectPlayerBreakdown(const ReportContext& context, BreakdownForm form)
{
    PlayBreakdown breakdown;
    for (const PlayRecord& play : context.database->playList) {
        if (!passesTeamTest(context, play.context.team, TeamTest::SelectedOrAll))
            continue;
        if (!passesYardlineWindow(context, play.context.ballOn))
            continue;
        if (form == BreakdownForm::conference && !passesConferenceTest(context, play.context.team))
            continue;
        // A play with both the rush and the pass bit counts as a rush only.
        if ((play.type & PlayType::rush) != 0) {
            tallyRusher(breakdown, play);
        } else if ((play.type & PlayType::pass) != 0) {
            // Player 0 or passer 0 is not tallied, but the other role of the same pass still is.
            if (play.player != 0)
                tallyReceiver(breakdown, play);
            if (play.passer != 0)
                tallyPasser(breakdown, play);
        }
    }
    // Totals are summed once, after the last play, so they cover every record that the TOTALS rows
    // read.
    breakdown.sumTotals();
    return breakdown;
}

// --- Orderings -------------------------------------------------------------------

int compareRushers(const PlayerBreakdown& left, const PlayerBreakdown& right)
{
    // These three orders read column 0, all plays; equal counts keep breakdownList order through
    // the stable sort in sortedBy.
    return compareDescending(left.at(BreakdownBlock::rushAttempts, 0), right.at(BreakdownBlock::rushAttempts, 0));
}

int compareReceivers(const PlayerBreakdown& left, const PlayerBreakdown& right)
{
    return compareDescending(left.at(BreakdownBlock::receptions, 0), right.at(BreakdownBlock::receptions, 0));
}

int comparePassers(const PlayerBreakdown& left, const PlayerBreakdown& right)
{
    return compareDescending(left.at(BreakdownBlock::completions, 0), right.at(BreakdownBlock::completions, 0));
}

int compareMoneyRushers(const PlayerBreakdown& left, const PlayerBreakdown& right, int column)
{
    return compareDescending(left.at(BreakdownBlock::moneyRushes, column),
                             right.at(BreakdownBlock::moneyRushes, column));
}

int compareMoneyReceivers(const PlayerBreakdown& left, const PlayerBreakdown& right, int column)
{
    return compareDescending(left.at(BreakdownBlock::moneyReceptions, column),
                             right.at(BreakdownBlock::moneyReceptions, column));
}

int compareRatiosDescending(int32_t a, int32_t b, int32_t c, int32_t d)
{
    // As fractions with a positive divisor; a zero divisor is the ratio 0.
    auto fraction = [](int32_t n, int32_t m) -> std::pair<int64_t, int64_t> {
        if (m == 0)
            return {0, 1};
        // A negative divisor flips both signs, so cross-multiplying keeps the order.
        return m < 0 ? std::pair<int64_t, int64_t>{-static_cast<int64_t>(n), -static_cast<int64_t>(m)}
                     : std::pair<int64_t, int64_t>{n, m};
    };
    const auto [ln, ld] = fraction(a, b);
    const auto [rn, rd] = fraction(c, d);
    // Both products stay within 2^62.
    const int64_t left = ln * rd;
    const int64_t right = rn * ld;
    // For example, 3/8 against 2/5 gives 3*5 = 15 and 2*8 = 16; the right ratio is larger, so 1
    // puts it first.
    return left > right ? -1 : (left < right ? 1 : 0);
}

namespace {

int compareMoneyPct(const PlayerBreakdown& left, const PlayerBreakdown& right, BreakdownBlock money,
                    BreakdownBlock attempts, int column)
{
    const int byRatio = compareRatiosDescending(left.at(money, column), left.at(attempts, column),
                                                right.at(money, column), right.at(attempts, column));
    // Equal ratios fall back to the money count, so 4 of 8 ranks above 2 of 4.
    return byRatio != 0 ? byRatio : compareDescending(left.at(money, column), right.at(money, column));
}

template <class Compare> BreakdownOrder sortedBy(const PlayBreakdown& breakdown, Compare compare)
{
    BreakdownOrder order;
    order.reserve(static_cast<size_t>(breakdown.breakdownList.count()));
    for (const PlayerBreakdown& record : breakdown.breakdownList)
        order.push_back(&record);
    // Being stable, the sort keeps ties in breakdownList order, which is the order in which the
    // pairs were first met in playList.
    std::stable_sort(order.begin(), order.end(),
                     [&](const PlayerBreakdown* a, const PlayerBreakdown* b) { return compare(*a, *b) < 0; });
    return order;
}

} // namespace

int compareMoneyRushPct(const PlayerBreakdown& left, const PlayerBreakdown& right, int column)
{
    return compareMoneyPct(left, right, BreakdownBlock::moneyRushes, BreakdownBlock::rushAttempts, column);
}

int compareMoneyCatchPct(const PlayerBreakdown& left, const PlayerBreakdown& right, int column)
{
    return compareMoneyPct(left, right, BreakdownBlock::moneyReceptions, BreakdownBlock::receptions, column);
}

BreakdownOrder sortRushers(const PlayBreakdown& breakdown)
{
    return sortedBy(breakdown, compareRushers);
}

BreakdownOrder sortReceivers(const PlayBreakdown& breakdown)
{
    return sortedBy(breakdown, compareReceivers);
}

BreakdownOrder sortPassers(const PlayBreakdown& breakdown)
{
    return sortedBy(breakdown, comparePassers);
}

BreakdownOrder sortMoneyRushers(const PlayBreakdown& breakdown, int column)
{
    // The lambda binds the column, so one comparator shape serves every column.
    return sortedBy(breakdown, [column](const PlayerBreakdown& l, const PlayerBreakdown& r) {
        return compareMoneyRushers(l, r, column);
    });
}

BreakdownOrder sortMoneyReceivers(const PlayBreakdown& breakdown, int column)
{
    return sortedBy(breakdown, [column](const PlayerBreakdown& l, const PlayerBreakdown& r) {
        return compareMoneyReceivers(l, r, column);
    });
}

BreakdownOrder sortMoneyRushPct(const PlayBreakdown& breakdown, int column)
{
    return sortedBy(breakdown, [column](const PlayerBreakdown& l, const PlayerBreakdown& r) {
        return compareMoneyRushPct(l, r, column);
    });
}

BreakdownOrder sortMoneyCatchPct(const PlayBreakdown& breakdown, int column)
{
    return sortedBy(breakdown, [column](const PlayerBreakdown& l, const PlayerBreakdown& r) {
        return compareMoneyCatchPct(l, r, column);
    });
}
