#pragma once

#include "common/GalList.h"
#include "playdb/PlayRecords.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportValue.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

// The tackles report: the selected team's tacklers (every team's when none
// is selected) counted by the situation of the tackle, in tables ordered by
// count on three pages, built as a report value. Its text form is
// reports/text/TacklesText.h. The yard-line window does not apply.

// The tables of the value, by name.
inline constexpr std::string_view tacklesAllTable = "all tackles";
inline constexpr std::string_view tacklesByKindTable = "by kind"; // rushing, passing, kickoff and punt returns
inline constexpr std::string_view tacklesSpecialTable = "special teams";

// One (team, player) pair's tackles; also the column totals.
struct TackleTally {
    int32_t team = 0;   // team index
    int32_t player = 0; // name index
    int32_t total = 0;
    int32_t sack = 0;
    int32_t rush = 0;
    int32_t pass = 0;
    int32_t kickoff = 0;
    int32_t punt = 0;
    int32_t interception = 0;
    int32_t fumble = 0;
    int32_t forcedFumble = 0;
    int32_t other = 0;
};

// The tallies of one run and their totals.
struct TackleTallies {
    GalList<TackleTally> tacklers;
    TackleTally totals;
    std::unordered_map<int64_t, int> positions;
};

// Adds one tackle to its pair's tally (created when absent) and to the
// totals: the total, and exactly one column: forced fumble when the tackle
// forced one, else its context's column (rush, pass, sack, kickoff, punt,
// interception, fumble), else other. Counters saturate.
void tallyTackler(TackleTallies& tallies, const TackleRecord& tackle);
// Every tackle of the selected team, or of every team when none is selected.
TackleTallies collectTackles(const ReportContext& context);

// Kickoff plus punt, saturating.
int32_t specialTeamsTackles(const TackleTally& tally);

// Descending comparators (negative: left first) and the in-place sorts;
// tacklers of equal keys come out in no defined order.
int compareTacklersByTotal(const TackleTally& left, const TackleTally& right);
int compareTacklersByRush(const TackleTally& left, const TackleTally& right);
int compareTacklersByPass(const TackleTally& left, const TackleTally& right);
int compareTacklersBySpecial(const TackleTally& left, const TackleTally& right);
int compareTacklersByKickoff(const TackleTally& left, const TackleTally& right);
int compareTacklersByPunt(const TackleTally& left, const TackleTally& right);
void sortTacklersByTotal(GalList<TackleTally>& list);
void sortTacklersByRush(GalList<TackleTally>& list);
void sortTacklersByPass(GalList<TackleTally>& list);
void sortTacklersBySpecial(GalList<TackleTally>& list);
void sortTacklersByKickoff(GalList<TackleTally>& list);
void sortTacklersByPunt(GalList<TackleTally>& list);

// The sections, each a title and one table whose rows are the tacklers with
// a count in it, sorted, then "TOTALS" (a total row):
// - all tackles: "ALL TACKLES"; Player, Total, Rush, Pass, Sack, KO, Punt
//   (arena rules: MFG), Int, Fumb, FF, Other;
// - rushing, passing, kickoff returns, punt returns: "RUSHING TACKLES",
//   "PASSING TACKLES", "KICKOFF RETURN TACKLES", "PUNT RETURN TACKLES" (arena
//   rules: "MFG RETURN TACKLES"); Player, No.;
// - special teams: "SPECIAL TEAMS TACKLES"; Player, Total (kickoff plus
//   punt), KO, Punt (arena rules: MFG).
// Each sorts the tally list for its table.
ReportSection allTacklesTable(const ReportContext& context, TackleTallies& tallies);
ReportSection rushingTacklesTable(const ReportContext& context, TackleTallies& tallies);
ReportSection passingTacklesTable(const ReportContext& context, TackleTallies& tallies);
ReportSection specialTeamsTacklesTable(const ReportContext& context, TackleTallies& tallies);
ReportSection kickoffReturnTacklesTable(const ReportContext& context, TackleTallies& tallies);
ReportSection puntReturnTacklesTable(const ReportContext& context, TackleTallies& tallies);

// The report value: three pages titled "<team> - Tackles Breakdown": all
// tackles; rushing beside passing; special teams above kickoff returns
// beside punt returns. A page band of two columns sets its tables side by
// side. Each page carries the context's heading.
Report buildTackles(const ReportContext& context);
