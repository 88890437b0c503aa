#pragma once

#include "common/GalList.h"
#include "playdb/PlayRecords.h"
#include "reports/generators/ReportFrame.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The tally behind the play breakdown and the two money plays reports: every
// rush and pass of the selection added to the record of its player, counted
// by down and by down-and-distance class. A money play is a rush or pass that
// gains a first down or scores a touchdown.

// The columns of every counter block.
namespace BreakdownColumn {
inline constexpr int total = 0;
// 1 to 4: the downs.
inline constexpr int secondLong = 5;   // 2L
inline constexpr int secondMedium = 6; // 2M
inline constexpr int secondShort = 7;  // 2S
inline constexpr int thirdLong = 8;    // 3L
inline constexpr int thirdMedium = 9;  // 3M
inline constexpr int thirdShort = 10;  // 3S
inline constexpr int count = 11;
} // namespace BreakdownColumn

// The counter blocks, one per statistic.
enum class BreakdownBlock : int {
    rushAttempts,
    rushYards,
    rushFirstDowns,
    rushTouchdowns,
    receptions,
    receivingYards,
    missedTargets, // passes to the player that were incomplete, broken up, dropped or intercepted
    receivingFirstDowns,
    receivingTouchdowns,
    completions,
    incompletions,
    passingYards,
    passingFirstDowns,
    passingTouchdowns,
    moneyRushes,
    moneyReceptions,
    count,
};

using BreakdownCounts = std::array<int32_t, BreakdownColumn::count>;

// One player of one team. A player who rushes, catches and throws for the
// team has one record holding all three.
struct PlayerBreakdown {
    int32_t team = 0;   // team index of the plays
    int32_t player = 0; // name index
    std::array<BreakdownCounts, static_cast<size_t>(BreakdownBlock::count)> counters{};

    BreakdownCounts& operator[](BreakdownBlock block) { return counters[static_cast<size_t>(block)]; }
    const BreakdownCounts& operator[](BreakdownBlock block) const { return counters[static_cast<size_t>(block)]; }
    // The counter of a column; 0 for a column outside the block.
    int32_t at(BreakdownBlock block, int column) const;

    // Receptions and missed targets.
    int32_t targets(int column) const;
    // Completions and incompletions.
    int32_t passAttempts(int column) const;
};

// Which plays are collected: the team form takes the selected team (every
// team when none is), the conference form every conference team.
enum class BreakdownForm {
    team,
    conference,
};

// The records of one run, in order of first appearance, and their sums.
class PlayBreakdown {
public:
    PlayBreakdown() = default;
    PlayBreakdown(PlayBreakdown&&) = default;
    PlayBreakdown& operator=(PlayBreakdown&&) = default;

    GalList<PlayerBreakdown> breakdownList;
    // Team and player 0; every counter the sum over breakdownList.
    PlayerBreakdown breakdownTotals;

    // The record of the pair, appended with zeros when it is not there yet.
    PlayerBreakdown& recordOf(int32_t team, int32_t player);
    // Recomputes breakdownTotals from the records.
    void sumTotals();

private:
    // (team, player) -> position in breakdownList, so that a play finds its
    // record without searching the list.
    std::unordered_map<int64_t, int32_t> positions_;
};

// The money value of a play: 1 when it gained a first down or scored.
int32_t moneyValue(const PlayRecord& play);

// Add one play to the record of its rusher, receiver or passer, creating it
// when absent (before the result is looked at: a sacked pass still makes
// records of zeros). Only completions and the four missed results (INC,
// BRUP, DROP, INT) are counted; a grounded, sacked or fumbled pass adds nothing.
void tallyRusher(PlayBreakdown& breakdown, const PlayRecord& play);
void tallyReceiver(PlayBreakdown& breakdown, const PlayRecord& play);
void tallyPasser(PlayBreakdown& breakdown, const PlayRecord& play);

// Every rush and pass of the database's playList that passes the form's
// tests (team, yard-line window, and for the conference form the conference
// list), tallied in list order; then the totals.
PlayBreakdown collectPlayerBreakdown(const ReportContext& context, BreakdownForm form);

// The entry of a report on this tally: nothing when the report cannot be
// written at the path; else the plays collected and the text that
// render(breakdown) gives put in place whole.
template <class Render>
bool writeBreakdownReport(const ReportContext& context, BreakdownForm form, const std::string& path, Render render)
{
    if (!canWriteReportFile(path))
        return false;
    const PlayBreakdown breakdown = collectPlayerBreakdown(context, form);
    return commitReportFile(path, render(breakdown));
}

// --- Orderings -----------------------------------------------------------------

// The records in the order of a table, largest key first. The list itself
// keeps its order of first appearance, and records whose keys are all equal
// come in that order, so every run gives the same table.
using BreakdownOrder = std::vector<const PlayerBreakdown*>;

// Three-way comparisons, negative when the left record goes first.
int compareRushers(const PlayerBreakdown& left, const PlayerBreakdown& right);   // rushAttempts, column 0
int compareReceivers(const PlayerBreakdown& left, const PlayerBreakdown& right); // receptions, column 0
int comparePassers(const PlayerBreakdown& left, const PlayerBreakdown& right);   // completions, column 0
int compareMoneyRushers(const PlayerBreakdown& left, const PlayerBreakdown& right, int column);
int compareMoneyReceivers(const PlayerBreakdown& left, const PlayerBreakdown& right, int column);
// moneyRushes / rushAttempts (0 without attempts), compared exactly; equal
// ratios by moneyRushes.
int compareMoneyRushPct(const PlayerBreakdown& left, const PlayerBreakdown& right, int column);
// moneyReceptions / receptions, the same way.
int compareMoneyCatchPct(const PlayerBreakdown& left, const PlayerBreakdown& right, int column);

// a / b against c / d, exactly (a ratio with a zero divisor is 0); negative
// when a / b is the larger.
int compareRatiosDescending(int32_t a, int32_t b, int32_t c, int32_t d);

BreakdownOrder sortRushers(const PlayBreakdown& breakdown);
BreakdownOrder sortReceivers(const PlayBreakdown& breakdown);
BreakdownOrder sortPassers(const PlayBreakdown& breakdown);
BreakdownOrder sortMoneyRushers(const PlayBreakdown& breakdown, int column);
BreakdownOrder sortMoneyReceivers(const PlayBreakdown& breakdown, int column);
BreakdownOrder sortMoneyRushPct(const PlayBreakdown& breakdown, int column);
BreakdownOrder sortMoneyCatchPct(const PlayBreakdown& breakdown, int column);
