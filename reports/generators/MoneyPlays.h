#pragma once

#include "reports/generators/PlayBreakdown.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportValue.h"

#include <cstdint>
#include <string>
#include <string_view>

// The money plays reports, built as report values from the play breakdown
// tally (reports/generators/PlayBreakdown.h): the team form lists the money
// rushers and receivers of the selected team (every team when none is)
// overall and on each down, the conference form the leaders of the
// conference teams. The team value feeds both the text form
// (reports/text/MoneyPlaysText.h) and the report XML form
// (reports/xml/MoneyPlaysXml.h).

inline constexpr std::string_view moneyPlaysDefinition =
    "Money plays are defined as plays resulting in first down or a touchdown";

// The tables of the values, by name.
inline constexpr std::string_view moneyRushersTableName = "money rushers";
inline constexpr std::string_view moneyReceiversTableName = "money receivers";
inline constexpr std::string_view moneyRushLeadersTableName = "money rush leaders";
inline constexpr std::string_view moneyCatchLeadersTableName = "money catch leaders";
inline constexpr std::string_view moneyRushPctTableName = "money rush pct";
inline constexpr std::string_view moneyCatchPctTableName = "money catch pct";

// Columns 0 (all downs) to 4.
inline constexpr int moneyColumns = 5;
// Rows of a leader table at most.
inline constexpr int moneyLeaderRows = 10;

// "1ST DOWN" ... "4TH DOWN" for columns 1 to 4; empty for column 0.
std::string moneyColumnTitle(int column);
// The money count in percent of the attempts, "%.2f" (0.00 without attempts).
std::string moneyPercentText(int32_t money, int32_t attempts);

// The team form's tables of one column: every record with a money play
// there, most first, then a TOTALS row over the whole selection. Cells: the
// name, first downs, touchdowns, money plays, attempts (receptions).
ReportTable moneyRushersTable(const ReportContext& context, const PlayBreakdown& breakdown, int column);
ReportTable moneyReceiversTable(const ReportContext& context, const PlayBreakdown& breakdown, int column);

// The conference form's leaders of one column: of the first ten money
// makers, those with a money play. Cells: name, team id, first downs,
// touchdowns, money plays, (rushing: attempts,) percent.
ReportTable moneyRushLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column);
ReportTable moneyCatchLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column);

// The first ten records by money percentage with at least the minimum of
// attempts (receptions), as a section titled with the caption "MONEY
// RUSHING PCT (Minimum <n> attempts)" ("MONEY RECEPTION PCT (Minimum <n>
// receptions)"). Cells: name, team id, first downs, touchdowns, money plays,
// attempts (receptions), percent.
ReportSection moneyRushPctLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column,
                                  int32_t minimum);
ReportSection moneyCatchPctLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column,
                                   int32_t minimum);

// One page; a band per column, each with two columns of one section (the
// column's title, its table): the rushers at the left, the receivers at the
// right. Title: the team name, " - \"Money\" Plays" and the yard-line suffix.
Report buildMoneyTeam(const ReportContext& context, const PlayBreakdown& breakdown);

// Two pages titled "\"Money\" Play Leaders" with the yard-line suffix: the
// leaders of each column side by side (a band per column), then one band of
// one column holding the two percentage lists of column 0.
Report buildMoneyConference(const ReportContext& context, const PlayBreakdown& breakdown, int32_t minRushes,
                            int32_t minReceptions);
