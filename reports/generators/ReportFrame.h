#pragma once

#include "common/GalList.h"
#include "platform/Numbers.h"
#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What every report generator shares: the report context taken on entry, the
// team, conference and yard-line tests, the titles, tallies, sorting and the
// report file itself. A generator builds a report value
// (reports/generators/ReportValue.h) from the database and a settings
// snapshot; its forms write that value to the file.

// The context of one run, filled on entry from the database and the snapshot.
struct ReportContext {
    TformLoadDir* database = nullptr;
    // The selected team id with its trailing blanks removed; blank means none.
    std::string selectedTeamId;
    // The yard-line window, read from the controls' snapshot.
    bool entireField = true;
    int32_t yardlineFrom = 0;
    int32_t yardlineTo = 0;
    bool tabStops = false;
    bool arenaRules = false;
    bool canadianRules = false;
    // The first title line of every page, as the snapshot holds it.
    std::string heading;
};

// What every entry takes first: the database, the team copy, the window and
// the heading.
ReportContext makeReportContext(TformLoadDir& database, const ReportSettings& settings);

// --- Record tests ------------------------------------------------------------

enum class TeamTest {
    SelectedOnly,  // no team selected: nothing passes
    SelectedOrAll, // no team selected: every team passes
};

bool isTeamSelected(const ReportContext& context);
// The record's team (an index) has the selected id, exactly.
bool passesTeamTest(const ReportContext& context, int32_t teamIndex, TeamTest mode);
// The record's team is one of the conference list.
bool passesConferenceTest(const ReportContext& context, int32_t teamIndex);
// Entire field, or from <= ball on <= to.
bool passesYardlineWindow(const ReportContext& context, int32_t ballOn);

// A money play, and a conversion of the down breakdown: the play gained a
// first down or scored.
inline bool gainsFirstDownOrScores(const PlayRecord& play)
{
    return play.first != 0 || play.score != 0;
}

// --- Titles ------------------------------------------------------------------

// The team name of a team report's title; the empty text when no team is
// selected (the name lookup of an empty id would give the first team's).
std::string reportTeamName(const ReportContext& context);
// " [Yardlines <from> to <to>]" while the window applies, else "".
std::string yardlineSuffix(const ReportContext& context);

// --- Tallies and sorting -----------------------------------------------------

// The first tally for which the key matches, appended (a copy of the fresh
// record) when there is none.
template <class T, class Match> T& findOrAddTally(GalList<T>& list, Match matches, const T& fresh)
{
    for (T& tally : list) {
        if (matches(tally))
            return tally;
    }
    list.add(fresh);
    return *list.item(list.count() - 1);
}

// One more in a count; a count at the 32-bit limit stays there.
inline void bumpCount(int32_t& counter)
{
    counter = saturatingAdd(counter, 1);
}

// The index key of a pair of ids (a team and a player): the first in the
// high half, the second's 32 bits in the low half, so no two pairs share one.
inline int64_t tallyPairKey(int32_t high, int32_t low)
{
    return (int64_t{high} << 32) | static_cast<uint32_t>(low);
}

// The same through an index of the list's positions by key, for lists of
// thousands of tallies; the index holds while the list is not reordered.
template <class T>
T& findOrAddTally(GalList<T>& list, std::unordered_map<int64_t, int>& positions, int64_t key, const T& fresh)
{
    const auto [at, added] = positions.try_emplace(key, list.count());
    if (added)
        list.add(fresh);
    return *list.item(at->second);
}

// A three-way comparison, largest first: negative when the left key goes
// first. Compared, never subtracted, so extreme values cannot overflow.
inline int compareDescending(int32_t left, int32_t right)
{
    return left > right ? -1 : (left < right ? 1 : 0);
}
inline int compareDescending(double left, double right)
{
    return left > right ? -1 : (left < right ? 1 : 0);
}

// Sorts a list in place by a three-way comparator (negative: left first).
// Ties come in no defined order. Each slot keeps its place in memory.
template <class T, class Compare> void sortTallies(GalList<T>& list, Compare compare)
{
    std::vector<T> items;
    items.reserve(static_cast<size_t>(list.count()));
    for (const T& item : list)
        items.push_back(item);
    std::sort(items.begin(), items.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    int i = 0;
    for (T& item : list)
        item = std::move(items[static_cast<size_t>(i++)]);
}

// Sorts playList by gain unless it is in that order already (a second sort
// would only shuffle equal gains, whose order is not defined).
void ensurePlaysSortedByGain(TformLoadDir& database);

// a / b, 0 when b is 0.
double safeRatio(int32_t a, int32_t b);

// A count as a report cell holds it: its "%i" text.
std::string reportNumber(int32_t value);

// --- The report file ---------------------------------------------------------

// True when a report can be written at the path: its folder exists and is
// writable, and a file already there is a regular one that may be replaced
// (a folder, a FIFO or a device there may not). A generator asks this
// on entry and returns silently when it is false.
bool canWriteReportFile(const std::string& path);
// Puts the complete report in place, or leaves the path as it was.
bool commitReportFile(const std::string& path, std::string_view content);
