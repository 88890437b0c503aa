#pragma once

#include "playdb/PlayRecords.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportValue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The down breakdown: for each down and distance to go, how far the
// offence's rushes and passes went and how often they gained a first down or
// scored, on three pages (OVERALL, RUSHING, PASSING), built as a report
// value. The selected team's plays, or every team's when none is selected,
// within the yard-line window. Its text form is reports/text/DownBreakdownText.h.

// The tables of the value, one per down, by name.
inline constexpr std::string_view downTable = "down";

// The counters of one page: plays by down, to-go row and gain column, and
// conversions (a first down or a score) by down and to-go row.
struct DownTable {
    static constexpr int downs = 5;     // 0 to 4; down 0 is counted, never printed
    static constexpr int toGoRows = 11; // row 0 the down's total (All), 1 to 10 the yards to go (10: 10 or more)
    static constexpr int columns = 15;
    static constexpr int col11Plus = 11;   // 11 to 19 yards
    static constexpr int col20Plus = 12;   // 20 yards or more
    static constexpr int colLoss = 13;     // below 0
    static constexpr int colAttempts = 14; // every play of the row

    std::array<std::array<std::array<int32_t, columns>, toGoRows>, downs> plays{};
    std::array<std::array<int32_t, toGoRows>, downs> conversions{};
};

struct DownBreakdownTables {
    DownTable overall;
    DownTable rushing;
    DownTable passing;
};

// The gain column of a play: 0 to 10 for exactly that many yards, then
// 11+, 20+ and Loss.
int downGainColumn(int32_t gain);
// The to-go row: 1 to 10 (10 or more counts as 10); 0 for a to-go below 1,
// which has no row of its own.
int downToGoRow(int32_t toGo);

// Adds one play to its table and to OVERALL: its to-go row (when it has one)
// and its down's All row, under its gain column and attempts; a conversion
// when it gained a first down or scored. A play whose down is not 0 to 4 has
// no place in the tables and is not counted. Counters saturate.
void tallyDownPlay(const PlayRecord& play, DownTable& table, DownTable& overall);
// Selects the plays: the team test (selected team, or every team when none
// is selected), the yard-line window on ball on, then rushes to RUSHING and
// passes that name a passer to PASSING. Every other play is skipped.
DownBreakdownTables collectDownBreakdown(const ReportContext& context);

// One page's section: the title ("OVERALL", ...), one table for each down 1
// to 4 (heads "Down/Gain", "Loss", "0" ... "10", "11+", "20+", "Cnv", "Att";
// rows "<down>-<to go>" for to-go 1 to 10, then the total row "<down>-All",
// each with losses, the columns 0 to 12, conversions and attempts) and the
// conversions note.
ReportSection downTableSection(const std::string& title, const DownTable& table);

// The report value: three pages titled "<team> - Down Breakdown", with the
// yard-line suffix while the window applies, each with one section. Each
// page carries the context's heading.
Report buildDownBreakdown(const ReportContext& context);
