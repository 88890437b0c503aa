/*
 * Turns a collected PlayBreakdown into a two-page report value, with passing and receiving on the
 * first page and rushing on the second. Each statistic is a Statistic constant that bundles its
 * heads, listing key, ordering function, cell filler and table names. statisticSection sorts the
 * records once and builds a by-down table and a by-class table from that one order. A row is the
 * player's name followed by one group of cells per shown column, and every table ends with a
 * TOTALS row drawn from breakdownTotals.
 */
#include "reports/generators/PlayBreakdownReport.h"

#include "platform/Format.h"
#include "playdb/PlayLookups.h"

#include <cmath>
#include <span>
#include <string>

namespace {

// ratio x 100 held in single precision, then truncated: 29 of 100 is 29.
int32_t truncatedPercent(int32_t part, int32_t whole)
{
    // The double is narrowed to float before truncation, which absorbs tiny binary errors: 0.29 x
    // 100 in double is just under 29 and would truncate to 28, but the nearest float is 29.0.
    const float percent = static_cast<float>(safeRatio(part, whole) * 100.0);
    return static_cast<int32_t>(std::trunc(percent));
}

// The cells of one statistic for one record and one column.
using GroupCells = void (*)(std::vector<std::string>& cells, const PlayerBreakdown& record,
                            const PlayerBreakdown& totals, int column);

// The totals argument goes unused because completion percent uses only the record's own attempts.
// For example, 7 completions and 3 incompletions give 7, 10, 70.
void passingCells(std::vector<std::string>& cells, const PlayerBreakdown& r, const PlayerBreakdown&, int c)
{
    cells.push_back(reportNumber(r.at(BreakdownBlock::completions, c)));
    cells.push_back(reportNumber(r.passAttempts(c)));
    cells.push_back(reportNumber(completionPct(r, c)));
    cells.push_back(reportNumber(r.at(BreakdownBlock::passingFirstDowns, c)));
    cells.push_back(reportNumber(r.at(BreakdownBlock::passingTouchdowns, c)));
}

void receivingCells(std::vector<std::string>& cells, const PlayerBreakdown& r, const PlayerBreakdown& totals, int c)
{
    cells.push_back(reportNumber(r.at(BreakdownBlock::receptions, c)));
    cells.push_back(reportNumber(r.targets(c)));
    // This is a share of the selection's targets in the same column, so 6 of 24 gives 25. The
    // TOTALS row passes totals as the record, which makes its share 100, or 0 where the column has
    // no targets.
    cells.push_back(reportNumber(targetSharePct(r, totals, c)));
    cells.push_back(reportNumber(r.at(BreakdownBlock::receivingFirstDowns, c)));
    cells.push_back(reportNumber(r.at(BreakdownBlock::receivingTouchdowns, c)));
}

void rushingCells(std::vector<std::string>& cells, const PlayerBreakdown& r, const PlayerBreakdown&, int c)
{
    cells.push_back(reportNumber(r.at(BreakdownBlock::rushAttempts, c)));
    // Average gain per rush with one decimal, so 45 yards on 10 attempts prints "4.5". A column
    // without attempts prints "0.0" rather than dividing by zero.
    cells.push_back(
        strFormat("%.1f", safeRatio(r.at(BreakdownBlock::rushYards, c), r.at(BreakdownBlock::rushAttempts, c))));
    cells.push_back(reportNumber(r.at(BreakdownBlock::rushFirstDowns, c)));
    cells.push_back(reportNumber(r.at(BreakdownBlock::rushTouchdowns, c)));
}

// The number of captions must equal the number of cells that the cell function pushes per column
// (5 for passing and receiving, 4 for rushing), or the heads and cells of a table fall out of
// line.
struct Statistic {
    const char* name;                  // the first head: "PASSING"
    std::vector<const char*> captions; // the heads of one column group
    BreakdownBlock key;                // a record is listed when this is not zero in column 0
    BreakdownOrder (*order)(const PlayBreakdown&);
    GroupCells cells;
    std::string_view byDown;
    std::string_view byClass;
};

const Statistic passing{"PASSING",
                        {"Cmp", "Att", "Pct", "1st", "TD"},
                        BreakdownBlock::completions,
                        sortPassers,
                        passingCells,
                        passingByDownTable,
                        passingByClassTable};
const Statistic receiving{"RECEIVING",
                          {"Rec", "Att", "Pct", "1st", "TD"},
                          BreakdownBlock::receptions,
                          sortReceivers,
                          receivingCells,
                          receivingByDownTable,
                          receivingByClassTable};
const Statistic rushing{"RUSHING",    {"Att", "Avg", "1st", "TD"}, BreakdownBlock::rushAttempts, sortRushers,
                        rushingCells, rushingByDownTable,          rushingByClassTable};

ReportRow statisticRow(const Statistic& statistic, const std::string& name, const PlayerBreakdown& record,
                       const PlayerBreakdown& totals, std::span<const int> columns, bool total)
{
    // The row starts with the name cell, and each column then appends its group after it. The flag
    // marks the TOTALS row.
    ReportRow row{{name}, total};
    for (const int column : columns)
        statistic.cells(row.cells, record, totals, column);
    return row;
}

ReportTable statisticTable(const ReportContext& context, const PlayBreakdown& breakdown, const Statistic& statistic,
                           std::string_view name, std::span<const int> columns, const BreakdownOrder& order)
{
    // The heads are the statistic name followed by the captions, repeated once per column group.
    // For passing by down this gives 1 + 5 x 5 = 26 heads, matching the 26 cells of each row.
    ReportTable table{std::string(name), {statistic.name}, {}, {}};
    for (size_t group = 0; group < columns.size(); ++group)
        table.heads.insert(table.heads.end(), statistic.captions.begin(), statistic.captions.end());
    const PlayerBreakdown& totals = breakdown.breakdownTotals;
    for (const PlayerBreakdown* record : order) {
        // The filter always tests column 0, even in the by-class table. Records of zeros, or of
        // another role only, drop out, while a player with attempts only on first down still gets
        // a by-class row of zeros.
        if (record->at(statistic.key, 0) == 0)
            continue;
        table.rows.push_back(
            statisticRow(statistic, nameAt(*context.database, record->player), *record, totals, columns, false));
    }
    // The TOTALS row is added even when no record passed the filter.
    table.rows.push_back(statisticRow(statistic, "TOTALS", totals, totals, columns, true));
    return table;
}

ReportSection statisticSection(const ReportContext& context, const PlayBreakdown& breakdown, const Statistic& statistic)
{
    // Both tables use the one order, so they list the same players in the same sequence.
    const BreakdownOrder order = statistic.order(breakdown);
    ReportSection section;
    section.tables.push_back(
        statisticTable(context, breakdown, statistic, statistic.byDown, breakdownDownColumns, order));
    section.tables.push_back(
        statisticTable(context, breakdown, statistic, statistic.byClass, breakdownClassColumns, order));
    return section;
}

// A page of one column holding the sections; moved in, not copied.
ReportPage columnPage(const ReportContext& context, const std::string& title, std::vector<ReportSection> sections)
{
    // The page holds one band with one column, and the sections are stacked in the order given.
    ReportPage page{context.heading, title, {}};
    ReportColumn column;
    column.sections = std::move(sections);
    page.bands.emplace_back();
    page.bands.back().columns.push_back(std::move(column));
    return page;
}

} // namespace

int32_t targetSharePct(const PlayerBreakdown& record, const PlayerBreakdown& totals, int column)
{
    return truncatedPercent(record.targets(column), totals.targets(column));
}

int32_t completionPct(const PlayerBreakdown& record, int column)
{
    return truncatedPercent(record.at(BreakdownBlock::completions, column), record.passAttempts(column));
}

ReportSection passingBreakdown(const ReportContext& context, const PlayBreakdown& breakdown)
{
    return statisticSection(context, breakdown, passing);
}

ReportSection receivingBreakdown(const ReportContext& context, const PlayBreakdown& breakdown)
{
    return statisticSection(context, breakdown, receiving);
}

ReportSection rushingBreakdown(const ReportContext& context, const PlayBreakdown& breakdown)
{
    return statisticSection(context, breakdown, rushing);
}

Report buildPlayBreakdown(const ReportContext& context, const PlayBreakdown& breakdown)
{
    // With no team selected, the name is empty and the title begins " - Play Breakdown".
    const std::string title =
        strFormat("%s - Play Breakdown", reportTeamName(context).c_str()) + yardlineSuffix(context);
    std::vector<ReportSection> passes;
    passes.push_back(passingBreakdown(context, breakdown));
    passes.push_back(receivingBreakdown(context, breakdown));
    std::vector<ReportSection> rushes;
    rushes.push_back(rushingBreakdown(context, breakdown));
    Report report;
    // Passing and receiving share the first page, and rushing has the second.
    report.pages.push_back(columnPage(context, title, std::move(passes)));
    report.pages.push_back(columnPage(context, title, std::move(rushes)));
    return report;
}
