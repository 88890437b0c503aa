/*
 * Counts the penalties of conference teams into two keyed tallies in one pass, then lays them out
 * as a single table. It has one row per description and a column per conference team.
 * listPenalties fills byDescription and byTeam through findOrAddTally, whose position maps let a
 * later penalty find the tally an earlier one created. penaltySummaryTable then sorts
 * byDescription and reads each row's per-team counts from byTeam through teamPositions.
 */
#include "reports/generators/PenaltySummary.h"

#include "platform/Numbers.h"
#include "playdb/PlayLookups.h"

#include <vector>

namespace {

void addPenalty(PenaltyTally& tally, const PenaltyRecord& penalty)
{
    // Both the count and the yards saturate instead of overflowing.
    bumpCount(tally.count);
    tally.yards = saturatingAdd(tally.yards, penalty.yards);
}

// The conference teams of teamList, in list order: the team columns.
std::vector<int32_t> conferenceColumns(const ReportContext& context)
{
    // The values are positions in teamList, counted over every team so that they stay aligned with
    // the list when non-conference teams are skipped.
    std::vector<int32_t> teams;
    int32_t position = 0;
    for (const TeamRecord& team : context.database->teamList) {
        if (isConferenceTeam(*context.database, team.id))
            teams.push_back(position);
        ++position;
    }
    return teams;
}

} // namespace

int32_t penaltyDescriptionKey(const TformLoadDir& db, const PenaltyRecord& penalty)
{
    // Only keys 1 to nameList.count() - 1 pass; 0, negatives and indexes past the list all become
    // 0, so such penalties share one row.
    return penalty.description > 0 && penalty.description < db.nameList.count() ? penalty.description : 0;
}

void tallyPenaltyCode(PenaltyTallies& tallies, const TformLoadDir& db, const PenaltyRecord& penalty)
{
    // fresh only serves as the new tally when its key is absent; an existing tally keeps the code
    // of the first penalty tallied under it.
    PenaltyTally fresh;
    fresh.code = penalty.code;
    fresh.description = penaltyDescriptionKey(db, penalty);
    addPenalty(findOrAddTally(tallies.byDescription, tallies.descriptionPositions, fresh.description, fresh), penalty);
}

void tallyPenaltyTeam(PenaltyTallies& tallies, const TformLoadDir& db, const PenaltyRecord& penalty)
{
    PenaltyTally fresh;
    fresh.team = penalty.team;
    fresh.code = penalty.code;
    fresh.description = penaltyDescriptionKey(db, penalty);
    addPenalty(
        findOrAddTally(tallies.byTeam, tallies.teamPositions, tallyPairKey(fresh.description, fresh.team), fresh),
        penalty);
}

PenaltyTallies listPenalties(const ReportContext& context)
{
    const TformLoadDir& db = *context.database;
    PenaltyTallies tallies;
    for (const PenaltyRecord& penalty : db.penaltyList) {
        // A team the database does not hold has no id to test.
        if (teamAt(db, penalty.team) == nullptr || !passesConferenceTest(context, penalty.team))
            continue;
        // Every counted penalty goes into both lists, so a description's count equals the sum of
        // its team tallies.
        tallyPenaltyCode(tallies, db, penalty);
        tallyPenaltyTeam(tallies, db, penalty);
    }
    return tallies;
}

int comparePenaltyCodes(const PenaltyTally& left, const PenaltyTally& right)
{
    // For example, 5 penalties for 40 yards sort before 5 for 25, and any count of 6 sorts before
    // both.
    const int byCount = compareDescending(left.count, right.count);
    return byCount != 0 ? byCount : compareDescending(left.yards, right.yards);
}

void sortPenaltyCodes(GalList<PenaltyTally>& list)
{
    sortTallies(list, comparePenaltyCodes);
}

int32_t penaltyTeamCount(const PenaltyTallies& tallies, int32_t team, int32_t description)
{
    const auto at = tallies.teamPositions.find(tallyPairKey(description, team));
    if (at == tallies.teamPositions.end())
        return 0;
    return tallies.byTeam.item(at->second)->count;
}

ReportTable penaltySummaryTable(const ReportContext& context, PenaltyTallies& tallies)
{
    const TformLoadDir& db = *context.database;
    const std::vector<int32_t> teams = conferenceColumns(context);
    ReportTable table;
    table.name = std::string(penaltiesTable);
    // Heads run Total, Yards, one id per conference team, Code, Description; each row below
    // appends its cells in the same order.
    table.heads = {"Total", "Yards"};
    for (const int32_t team : teams)
        table.heads.push_back(teamIdAt(db, team));
    table.heads.push_back("Code");
    table.heads.push_back("Description");

    // Only byDescription is sorted; byTeam keeps the order that teamPositions indexes, so the
    // per-team lookups below still find their tallies.
    sortPenaltyCodes(tallies.byDescription);
    for (const PenaltyTally& tally : tallies.byDescription) {
        ReportRow row;
        row.cells = {reportNumber(tally.count), reportNumber(tally.yards)};
        for (const int32_t team : teams)
            row.cells.push_back(reportNumber(penaltyTeamCount(tallies, team, tally.description)));
        // Description key 0 prints the name at index 0 for the shared row of penalties with no
        // known description.
        row.cells.push_back(nameAt(db, tally.code));
        row.cells.push_back(nameAt(db, tally.description));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Report buildPenaltySummary(const ReportContext& context)
{
    PenaltyTallies tallies = listPenalties(context);
    ReportPage page;
    page.heading = context.heading;
    page.title = "Penalty Summary";
    ReportColumn column;
    column.sections.push_back(ReportSection{"PENALTY SUMMARY", {penaltySummaryTable(context, tallies)}, {}, {}});
    page.bands.push_back(ReportBand{{std::move(column)}});
    return Report{{std::move(page)}};
}
