/*
 * Turns a filled play breakdown into the money plays report values. Each table walks one of the
 * breakdown's sorted orders for a column and renders each kept record through moneyRow, whose
 * cells are chosen by a MoneyCells. A MoneyRole picks the rushing or the receiving blocks and
 * orderings, so each public builder is one shared routine called with rushing or receiving. The
 * team report puts the rushers and receivers of columns 0 to 4 side by side, one band per column.
 * The conference report does the same with the top-ten leaders and adds a page of percentage lists
 * for column 0.
 */
#include "reports/generators/MoneyPlays.h"

#include "platform/Format.h"
#include "playdb/PlayLookups.h"

namespace {

// What a rushing or a receiving table reads of a record.
struct MoneyRole {
    BreakdownBlock firstDowns;
    BreakdownBlock touchdowns;
    BreakdownBlock money;
    BreakdownBlock attempts; // rush attempts, receptions
    // The two orderings of the breakdown for one column: by money count, for the rusher, receiver
    // and leader tables, and by money percentage, for the percentage lists.
    BreakdownOrder (*byMoney)(const PlayBreakdown&, int);
    BreakdownOrder (*byPercent)(const PlayBreakdown&, int);
};

// Rushing divides money rushes by rush attempts; receiving below divides money receptions by
// receptions, so its percentage is of catches, not of targets.
constexpr MoneyRole rushing{BreakdownBlock::rushFirstDowns,
                            BreakdownBlock::rushTouchdowns,
                            BreakdownBlock::moneyRushes,
                            BreakdownBlock::rushAttempts,
                            sortMoneyRushers,
                            sortMoneyRushPct};
constexpr MoneyRole receiving{BreakdownBlock::receivingFirstDowns,
                              BreakdownBlock::receivingTouchdowns,
                              BreakdownBlock::moneyReceptions,
                              BreakdownBlock::receptions,
                              sortMoneyReceivers,
                              sortMoneyCatchPct};

// Which cells a row carries after the name.
struct MoneyCells {
    bool team = false;    // the team id
    bool attempts = true; // the attempts (receptions)
    bool percent = false; // the money percentage
};

// Cells go name, optional team id, first downs, touchdowns, money plays, optional attempts,
// optional percent, in that order; each caller's heads must follow the same order and the same
// choice of cells. total marks the TOTALS row.
ReportRow moneyRow(const ReportContext& context, const MoneyRole& role, const std::string& name,
                   const PlayerBreakdown& record, int column, const MoneyCells& cells, bool total)
{
    ReportRow row{{name}, total};
    if (cells.team)
        row.cells.push_back(teamIdAt(*context.database, record.team));
    row.cells.push_back(reportNumber(record.at(role.firstDowns, column)));
    row.cells.push_back(reportNumber(record.at(role.touchdowns, column)));
    row.cells.push_back(reportNumber(record.at(role.money, column)));
    if (cells.attempts)
        row.cells.push_back(reportNumber(record.at(role.attempts, column)));
    if (cells.percent)
        row.cells.push_back(moneyPercentText(record.at(role.money, column), record.at(role.attempts, column)));
    return row;
}

std::string playerName(const ReportContext& context, const PlayerBreakdown& record)
{
    return nameAt(*context.database, record.player);
}

ReportTable moneyTable(const ReportContext& context, const PlayBreakdown& breakdown, const MoneyRole& role, int column,
                       std::string_view name, std::vector<std::string> heads)
{
    ReportTable table{std::string(name), std::move(heads), {}, {}};
    // Default cells are attempts without team or percent, matching the five team-form heads.
    const MoneyCells cells;
    for (const PlayerBreakdown* record : role.byMoney(breakdown, column)) {
        // Records with no money play in this column are left out, but the TOTALS row still sums
        // every record of the selection, the left-out ones included.
        if (record->at(role.money, column) != 0)
            table.rows.push_back(moneyRow(context, role, playerName(context, *record), *record, column, cells, false));
    }
    // breakdownTotals is filled by sumTotals at the end of collectPlayerBreakdown, so the
    // breakdown must come from there.
    table.rows.push_back(moneyRow(context, role, "TOTALS", breakdown.breakdownTotals, column, cells, true));
    return table;
}

ReportTable leaderTable(const ReportContext& context, const PlayBreakdown& breakdown, const MoneyRole& role, int column,
                        std::string_view name, std::vector<std::string> heads, const MoneyCells& cells)
{
    ReportTable table{std::string(name), std::move(heads), {}, {}};
    const BreakdownOrder order = role.byMoney(breakdown, column);
    // Only the first moneyLeaderRows records of the order are looked at. Money counters only grow
    // by 0 or 1 per play, so zeros sort last, and dropping them never lets a lower-ranked record
    // in.
    for (size_t i = 0; i < order.size() && i < static_cast<size_t>(moneyLeaderRows); ++i) {
        if (order[i]->at(role.money, column) != 0)
            table.rows.push_back(
                moneyRow(context, role, playerName(context, *order[i]), *order[i], column, cells, false));
    }
    return table;
}

ReportSection percentLeaders(const ReportContext& context, const PlayBreakdown& breakdown, const MoneyRole& role,
                             int column, int32_t minimum, std::string caption, std::string_view name,
                             std::vector<std::string> heads)
{
    ReportTable table{std::string(name), std::move(heads), {}, {}};
    const MoneyCells cells{true, true, true};
    for (const PlayerBreakdown* record : role.byPercent(breakdown, column)) {
        // Unlike leaderTable, the cap counts kept rows: players under the minimum are passed over,
        // and later ones can still fill the ten.
        if (table.rows.size() >= static_cast<size_t>(moneyLeaderRows))
            break;
        // With minimum 0, records with no attempts qualify too, and their ratio compares as 0.
        if (record->at(role.attempts, column) >= minimum)
            table.rows.push_back(moneyRow(context, role, playerName(context, *record), *record, column, cells, false));
    }
    // The table sits in a subsection titled with the caption, inside a section titled with the
    // column title, which is empty for column 0.
    ReportSection captioned;
    captioned.title = std::move(caption);
    captioned.tables.push_back(std::move(table));
    ReportSection section;
    section.title = moneyColumnTitle(column);
    section.sections.push_back(std::move(captioned));
    return section;
}

// A column of one section: the column's title and the table.
ReportColumn titled(int column, ReportTable table)
{
    ReportSection section;
    section.title = moneyColumnTitle(column);
    section.tables.push_back(std::move(table));
    ReportColumn reportColumn;
    reportColumn.sections.push_back(std::move(section));
    return reportColumn;
}

// Two columns side by side.
ReportBand sideBySide(ReportColumn left, ReportColumn right)
{
    ReportBand band;
    band.columns.push_back(std::move(left));
    band.columns.push_back(std::move(right));
    return band;
}

} // namespace

std::string moneyColumnTitle(int column)
{
    // Columns 1 to 4 are the downs; column 0 (all downs) and any other value get an empty title.
    switch (column) {
    case 1:
        return "1ST DOWN";
    case 2:
        return "2ND DOWN";
    case 3:
        return "3RD DOWN";
    case 4:
        return "4TH DOWN";
    default:
        return {};
    }
}

std::string moneyPercentText(int32_t money, int32_t attempts)
{
    // safeRatio gives the fraction, shown in percent with two decimals. For example, 3 money plays
    // of 8 attempts gives 37.50.
    return strFormat("%.2f", safeRatio(money, attempts) * 100.0);
}

ReportTable moneyRushersTable(const ReportContext& context, const PlayBreakdown& breakdown, int column)
{
    return moneyTable(context, breakdown, rushing, column, moneyRushersTableName,
                      {"MONEY RUSHERS", "1st", "TD", "No.", "Att"});
}

ReportTable moneyReceiversTable(const ReportContext& context, const PlayBreakdown& breakdown, int column)
{
    return moneyTable(context, breakdown, receiving, column, moneyReceiversTableName,
                      {"MONEY RECEPTIONS", "1st", "TD", "No.", "Rec"});
}

ReportTable moneyRushLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column)
{
    // Team, attempts and percent are all on, so the seven heads match the seven cells.
    return leaderTable(context, breakdown, rushing, column, moneyRushLeadersTableName,
                       {"MONEY RUSHERS", "Team", "1st", "TD", "No.", "Att", "Pct"}, MoneyCells{true, true, true});
}

ReportTable moneyCatchLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column)
{
    // Receiving leaders drop the receptions cell, so their six heads have no Rec column; the
    // reception percentage list below keeps it.
    return leaderTable(context, breakdown, receiving, column, moneyCatchLeadersTableName,
                       {"MONEY RECEPTIONS", "Team", "1st", "TD", "No.", "Pct"}, MoneyCells{true, false, true});
}

ReportSection moneyRushPctLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column,
                                  int32_t minimum)
{
    // The caption carries the minimum: for 20 it reads "Minimum 20 attempts".
    return percentLeaders(context, breakdown, rushing, column, minimum,
                          strFormat("MONEY RUSHING PCT (Minimum %i attempts)", minimum), moneyRushPctTableName,
                          {"Player", "Team", "1st", "TD", "No.", "Att", "Pct"});
}

ReportSection moneyCatchPctLeaders(const ReportContext& context, const PlayBreakdown& breakdown, int column,
                                   int32_t minimum)
{
    return percentLeaders(context, breakdown, receiving, column, minimum,
                          strFormat("MONEY RECEPTION PCT (Minimum %i receptions)", minimum), moneyCatchPctTableName,
                          {"Player", "Team", "1st", "TD", "No.", "Rec", "Pct"});
}

Report buildMoneyTeam(const ReportContext& context, const PlayBreakdown& breakdown)
{
    // Each of the five bands is one breakdown column, all downs first, with the rushers left and
    // the receivers right.
    ReportPage page{context.heading, reportTeamName(context) + " - \"Money\" Plays" + yardlineSuffix(context), {}};
    for (int column = 0; column < moneyColumns; ++column) {
        page.bands.push_back(sideBySide(titled(column, moneyRushersTable(context, breakdown, column)),
                                        titled(column, moneyReceiversTable(context, breakdown, column))));
    }
    Report report;
    report.pages.push_back(std::move(page));
    return report;
}

Report buildMoneyConference(const ReportContext& context, const PlayBreakdown& breakdown, int32_t minRushes,
                            int32_t minReceptions)
{
    // Both pages share this title.
    const std::string title = "\"Money\" Play Leaders" + yardlineSuffix(context);
    ReportPage leaders{context.heading, title, {}};
    for (int column = 0; column < moneyColumns; ++column) {
        leaders.bands.push_back(sideBySide(titled(column, moneyRushLeaders(context, breakdown, column)),
                                           titled(column, moneyCatchLeaders(context, breakdown, column))));
    }
    ReportColumn lists;
    // The percentage lists read only column 0, all downs; the per-down leaders appear only on the
    // first page.
    lists.sections.push_back(moneyRushPctLeaders(context, breakdown, 0, minRushes));
    lists.sections.push_back(moneyCatchPctLeaders(context, breakdown, 0, minReceptions));
    ReportPage percentages{context.heading, title, {}};
    // One band holding one column, so the two percentage sections stack one above the other rather
    // than side by side.
    percentages.bands.emplace_back();
    percentages.bands.back().columns.push_back(std::move(lists));
    Report report;
    report.pages.push_back(std::move(leaders));
    report.pages.push_back(std::move(percentages));
    return report;
}
