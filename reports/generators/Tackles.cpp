/*
 * Counts the tackles of the selected team (or every team) per (team, player) pair and turns the
 * counts into the sections of a three-page report value. collectTackles walks the database's
 * tackle list and hands each kept tackle to tallyTackler, which bumps the pair's tally and the
 * shared totals. Each section function first sorts the one shared tacklers list by its own key and
 * then builds its table from that order through tacklersSection. So each table has to be built
 * right after its own sort, before the next sort reorders the list; buildTackles keeps that order.
 */
#include "reports/generators/Tackles.h"

#include "platform/Format.h"
#include "platform/Numbers.h"
#include "playdb/PlayLookups.h"

#include <functional>

namespace {

// The one column a tackle counts in besides the total.
int32_t& tackleColumn(TackleTally& tally, const TackleRecord& tackle)
{
    // The forced-fumble test comes first, so a tackle that forced a fumble counts only under FF
    // and never in its context column. For example, a rush tackle with forcedFumble set adds to
    // total and forcedFumble but not to rush. Each tackle lands in exactly one column, so the
    // columns of a row add up to its total.
    if (tackle.forcedFumble != 0)
        return tally.forcedFumble;
    switch (tackle.tackleContext) {
    case TackleContext::rush:
        return tally.rush;
    case TackleContext::pass:
        return tally.pass;
    case TackleContext::sack:
        return tally.sack;
    case TackleContext::kickoff:
        return tally.kickoff;
    case TackleContext::punt:
        return tally.punt;
    case TackleContext::interception:
        return tally.interception;
    case TackleContext::fumble:
        return tally.fumble;
    default:
        return tally.other;
    }
}

// Under arena rules only the heading changes; the numbers still come from the punt counter.
std::string puntHead(const ReportContext& context)
{
    return context.arenaRules ? "MFG" : "Punt";
}

// A table of the tacklers with a count in it, then TOTALS from the totals.
using TacklerCells = std::function<std::vector<std::string>(const TackleTally&)>;

// Every row starts with the player's name, followed by the cells that cells() gives for that
// tally. The shown predicate drops tacklers with nothing to report in this table. The same cells()
// is then applied to the totals, so the TOTALS row lines up with the other rows column for column.
ReportSection tacklersSection(const ReportContext& context, const TackleTallies& tallies, std::string title,
                              std::string_view name, std::vector<std::string> heads,
                              const std::function<bool(const TackleTally&)>& shown, const TacklerCells& cells)
{
    // emptyText is left empty because the TOTALS row is always appended, so the table is never
    // without rows.
    ReportTable table{std::string(name), std::move(heads), {}, {}};
    for (const TackleTally& tally : tallies.tacklers) {
        if (!shown(tally))
            continue;
        std::vector<std::string> row{nameAt(*context.database, tally.player)};
        for (std::string& cell : cells(tally))
            row.push_back(std::move(cell));
        table.rows.push_back(ReportRow{std::move(row), false});
    }
    // The TOTALS row is added even when no tackler passed the shown test, and it is flagged total
    // so that a form can set it apart.
    std::vector<std::string> totals{"TOTALS"};
    for (std::string& cell : cells(tallies.totals))
        totals.push_back(std::move(cell));
    table.rows.push_back(ReportRow{std::move(totals), true});
    return ReportSection{std::move(title), {std::move(table)}, {}, {}};
}

// "Player", "No." and one count.
ReportSection oneCountSection(const ReportContext& context, const TackleTallies& tallies, std::string title,
                              int32_t TackleTally::*count)
{
    // The pointer-to-member lets one helper serve the rushing, passing, kickoff and punt tables.
    // All four share the tacklesByKindTable name, so a form lays them out alike. A tackler whose
    // chosen count is zero gets no row.
    return tacklersSection(
        context, tallies, std::move(title), tacklesByKindTable, {"Player", "No."},
        [count](const TackleTally& t) { return t.*count != 0; },
        [count](const TackleTally& t) { return std::vector<std::string>{reportNumber(t.*count)}; });
}

} // namespace

void tallyTackler(TackleTallies& tallies, const TackleRecord& tackle)
{
    // fresh supplies the team and player for a tally that does not exist yet; the key of the pair
    // picks an existing tally through the positions map.
    TackleTally fresh;
    fresh.team = tackle.team;
    fresh.player = tackle.player;
    TackleTally& tally =
        findOrAddTally(tallies.tacklers, tallies.positions, tallyPairKey(tackle.team, tackle.player), fresh);
    // Four counters move for every tackle: the pair's total and one column, and the same two in
    // the totals. So totals.total grows with each tackle counted.
    bumpCount(tally.total);
    bumpCount(tallies.totals.total);
    bumpCount(tackleColumn(tally, tackle));
    bumpCount(tackleColumn(tallies.totals, tackle));
}

// Only tackles that pass the SelectedOrAll team test are tallied.
TackleTallies collectTackles(const ReportContext& context)
{
    TackleTallies tallies;
    for (const TackleRecord& tackle : context.database->tackleList) {
        if (passesTeamTest(context, tackle.team, TeamTest::SelectedOrAll))
            tallyTackler(tallies, tackle);
    }
    return tallies;
}

int32_t specialTeamsTackles(const TackleTally& tally)
{
    // For example, 3 kickoff and 2 punt tackles give 5.
    return saturatingAdd(tally.kickoff, tally.punt);
}

int compareTacklersByTotal(const TackleTally& left, const TackleTally& right)
{
    return compareDescending(left.total, right.total);
}

int compareTacklersByRush(const TackleTally& left, const TackleTally& right)
{
    return compareDescending(left.rush, right.rush);
}

int compareTacklersByPass(const TackleTally& left, const TackleTally& right)
{
    return compareDescending(left.pass, right.pass);
}

int compareTacklersBySpecial(const TackleTally& left, const TackleTally& right)
{
    // The key is the sum, so a tackler with 3 kickoff tackles ranks level with one who has 1
    // kickoff and 2 punt tackles.
    return compareDescending(specialTeamsTackles(left), specialTeamsTackles(right));
}

int compareTacklersByKickoff(const TackleTally& left, const TackleTally& right)
{
    return compareDescending(left.kickoff, right.kickoff);
}

int compareTacklersByPunt(const TackleTally& left, const TackleTally& right)
{
    return compareDescending(left.punt, right.punt);
}

void sortTacklersByTotal(GalList<TackleTally>& list)
{
    sortTallies(list, compareTacklersByTotal);
}

void sortTacklersByRush(GalList<TackleTally>& list)
{
    sortTallies(list, compareTacklersByRush);
}

void sortTacklersByPass(GalList<TackleTally>& list)
{
    sortTallies(list, compareTacklersByPass);
}

void sortTacklersBySpecial(GalList<TackleTally>& list)
{
    sortTallies(list, compareTacklersBySpecial);
}

void sortTacklersByKickoff(GalList<TackleTally>& list)
{
    sortTallies(list, compareTacklersByKickoff);
}

void sortTacklersByPunt(GalList<TackleTally>& list)
{
    sortTallies(list, compareTacklersByPunt);
}

ReportSection allTacklesTable(const ReportContext& context, TackleTallies& tallies)
{
    // The list is sorted by total just before the table reads it; the order of the heads below
    // matches the order of the cells, with Player first.
    sortTacklersByTotal(tallies.tacklers);
    return tacklersSection(
        context, tallies, "ALL TACKLES", tacklesAllTable,
        {"Player", "Total", "Rush", "Pass", "Sack", "KO", puntHead(context), "Int", "Fumb", "FF", "Other"},
        [](const TackleTally& t) { return t.total != 0; },
        [](const TackleTally& t) {
            return std::vector<std::string>{reportNumber(t.total),        reportNumber(t.rush),
                                            reportNumber(t.pass),         reportNumber(t.sack),
                                            reportNumber(t.kickoff),      reportNumber(t.punt),
                                            reportNumber(t.interception), reportNumber(t.fumble),
                                            reportNumber(t.forcedFumble), reportNumber(t.other)};
        });
}

ReportSection rushingTacklesTable(const ReportContext& context, TackleTallies& tallies)
{
    sortTacklersByRush(tallies.tacklers);
    return oneCountSection(context, tallies, "RUSHING TACKLES", &TackleTally::rush);
}

ReportSection passingTacklesTable(const ReportContext& context, TackleTallies& tallies)
{
    sortTacklersByPass(tallies.tacklers);
    return oneCountSection(context, tallies, "PASSING TACKLES", &TackleTally::pass);
}

ReportSection specialTeamsTacklesTable(const ReportContext& context, TackleTallies& tallies)
{
    sortTacklersBySpecial(tallies.tacklers);
    return tacklersSection(
        context, tallies, "SPECIAL TEAMS TACKLES", tacklesSpecialTable, {"Player", "Total", "KO", puntHead(context)},
        [](const TackleTally& t) { return t.kickoff != 0 || t.punt != 0; },
        [](const TackleTally& t) {
            return std::vector<std::string>{reportNumber(specialTeamsTackles(t)), reportNumber(t.kickoff),
                                            reportNumber(t.punt)};
        });
}

ReportSection kickoffReturnTacklesTable(const ReportContext& context, TackleTallies& tallies)
{
    sortTacklersByKickoff(tallies.tacklers);
    return oneCountSection(context, tallies, "KICKOFF RETURN TACKLES", &TackleTally::kickoff);
}

ReportSection puntReturnTacklesTable(const ReportContext& context, TackleTallies& tallies)
{
    sortTacklersByPunt(tallies.tacklers);
    // Under arena rules only the title changes; the rows still come from the punt counter.
    return oneCountSection(context, tallies, context.arenaRules ? "MFG RETURN TACKLES" : "PUNT RETURN TACKLES",
                           &TackleTally::punt);
}

Report buildTackles(const ReportContext& context)
{
    TackleTallies tallies = collectTackles(context);
    // Every page gets this same title, and the page lambda also copies the context's heading onto
    // each one.
    const std::string title = strFormat("%s - Tackles Breakdown", reportTeamName(context).c_str());
    auto page = [&](std::vector<ReportBand> bands) { return ReportPage{context.heading, title, std::move(bands)}; };
    auto column = [](ReportSection section) { return ReportColumn{{std::move(section)}}; };

    Report report;
    report.pages.push_back(page({ReportBand{{column(allTacklesTable(context, tallies))}}}));
    // Each column is named and built in turn, so every sort runs and its table is built before the
    // next sort reorders the shared list.
    ReportColumn rushing = column(rushingTacklesTable(context, tallies));
    ReportColumn passing = column(passingTacklesTable(context, tallies));
    report.pages.push_back(page({ReportBand{{std::move(rushing), std::move(passing)}}}));
    ReportColumn special = column(specialTeamsTacklesTable(context, tallies));
    ReportColumn kickoff = column(kickoffReturnTacklesTable(context, tallies));
    ReportColumn punt = column(puntReturnTacklesTable(context, tallies));
    // The third page has two bands: special teams alone, then kickoff returns beside punt returns.
    report.pages.push_back(page({ReportBand{{std::move(special)}}, ReportBand{{std::move(kickoff), std::move(punt)}}}));
    return report;
}
