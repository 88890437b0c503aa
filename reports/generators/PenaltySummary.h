#pragma once

#include "common/GalList.h"
#include "playdb/PlayRecords.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportValue.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

// The penalty summary: the conference teams' penalties over the whole
// database, one row per description with its count, its yards and each
// conference team's count, built as a report value. Its text form is
// reports/text/PenaltySummaryText.h. Neither the selected team nor the
// yard-line window applies.

// The one table of the value.
inline constexpr std::string_view penaltiesTable = "penalties";

// One description's penalties, or one team's penalties of a description.
struct PenaltyTally {
    int32_t count = 0;
    int32_t team = 0;        // team index; per-team tallies only
    int32_t code = 0;        // name index of the first code tallied under the description
    int32_t description = 0; // name index
    int32_t yards = 0;       // the sum
};

// The two tally lists of one run.
struct PenaltyTallies {
    GalList<PenaltyTally> byDescription; // key: description
    GalList<PenaltyTally> byTeam;        // key: description and team
    std::unordered_map<int64_t, int> descriptionPositions;
    std::unordered_map<int64_t, int> teamPositions;
};

// The description a penalty is tallied under: its own, or the empty one (0)
// when the database holds no such name, so that every penalty without a
// description text is counted in one row.
int32_t penaltyDescriptionKey(const TformLoadDir& db, const PenaltyRecord& penalty);
// Add one penalty (count + 1, its yards added) to its tallies, creating
// each when absent. Counts and yards saturate.
void tallyPenaltyCode(PenaltyTallies& tallies, const TformLoadDir& db, const PenaltyRecord& penalty);
void tallyPenaltyTeam(PenaltyTallies& tallies, const TformLoadDir& db, const PenaltyRecord& penalty);
// The tally pass: every penalty of a conference team, in list order.
// Penalties of other teams, or of a team the database does not hold, are
// not counted.
PenaltyTallies listPenalties(const ReportContext& context);

// Count descending, then yards descending (negative: left first).
int comparePenaltyCodes(const PenaltyTally& left, const PenaltyTally& right);
void sortPenaltyCodes(GalList<PenaltyTally>& list);
// The count of a team's penalties of a description; 0 when it has none.
int32_t penaltyTeamCount(const PenaltyTallies& tallies, int32_t team, int32_t description);

// The table: heads "Total", "Yards", the id of each conference team of
// teamList (whole), "Code", "Description"; one row per description, sorted,
// with its count, yards, each team's count, the code and the description.
ReportTable penaltySummaryTable(const ReportContext& context, PenaltyTallies& tallies);

// The report value: one page titled "Penalty Summary" holding the section
// "PENALTY SUMMARY" with the table, under the context's heading.
Report buildPenaltySummary(const ReportContext& context);
