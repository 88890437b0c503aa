#pragma once

#include "reports/generators/PlayBreakdown.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportValue.h"

#include <array>
#include <cstdint>
#include <string_view>

// The play breakdown report: each passer, receiver and rusher of the
// selected team (every team when none is) with attempts, results, first
// downs and touchdowns by down and by down-and-distance class, built as a
// report value. Its text form is reports/text/PlayBreakdownText.h.

// The tables of the value, by name.
inline constexpr std::string_view passingByDownTable = "passing by down";
inline constexpr std::string_view passingByClassTable = "passing by class";
inline constexpr std::string_view receivingByDownTable = "receiving by down";
inline constexpr std::string_view receivingByClassTable = "receiving by class";
inline constexpr std::string_view rushingByDownTable = "rushing by down";
inline constexpr std::string_view rushingByClassTable = "rushing by class";

// The record columns each table shows, a group of values per column.
inline constexpr std::array<int, 5> breakdownDownColumns{0, 1, 2, 3, 4};
inline constexpr std::array<int, 6> breakdownClassColumns{
    BreakdownColumn::secondShort, BreakdownColumn::secondMedium, BreakdownColumn::secondLong,
    BreakdownColumn::thirdShort,  BreakdownColumn::thirdMedium,  BreakdownColumn::thirdLong,
};

// The record's share of all targets of the selection in the column, in
// percent, truncated (0 when the selection has no targets there).
int32_t targetSharePct(const PlayerBreakdown& record, const PlayerBreakdown& totals, int column);
// The record's completions in its attempts in the column, in percent,
// truncated (0 without attempts).
int32_t completionPct(const PlayerBreakdown& record, int column);

// The two tables of one statistic: by down, then by class. Each has a row
// for every record whose key in column 0 (completions, receptions, rush
// attempts) is not zero, in the statistic's order, and a TOTALS row. The
// cells: the name, then per column group
// - passing: completions, attempts, completion percent, first downs, touchdowns;
// - receiving: receptions, targets, target share, first downs, touchdowns;
// - rushing: attempts, average gain ("%.1f"), first downs, touchdowns.
ReportSection passingBreakdown(const ReportContext& context, const PlayBreakdown& breakdown);
ReportSection receivingBreakdown(const ReportContext& context, const PlayBreakdown& breakdown);
ReportSection rushingBreakdown(const ReportContext& context, const PlayBreakdown& breakdown);

// Two pages: passing and receiving, then rushing; each with the heading and
// the title "<team name> - Play Breakdown" and the yard-line suffix.
Report buildPlayBreakdown(const ReportContext& context, const PlayBreakdown& breakdown);
