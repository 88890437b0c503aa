#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora::pages {

// The team statistics page (tbTeam) for the viewer's teamPeriod: the period
// label, the period buttons the game's quarters call for, and the offense and
// other statistics of both teams side by side. A half is the sum of its two
// quarters. A game without quarter summaries shows its totals and settles
// the period on 0.
PageView teamStatsPage(const GameView& view);

// A pair of statistics lines, visitor then home.
using TeamLines = std::array<StatLine, GameModel::sides>;

// What the page shows of one period: both teams' summaries and lines.
struct PeriodStats {
    std::array<TeamSummary, GameModel::sides> summary;
    TeamLines lines;
};

// Plays from scrimmage of the team's line: rushes and passes, and the times
// sacked when sacks do not count as rushes.
int32_t playsFromScrimmage(int team, const TeamLines& lines, bool sacksCountAsRushes);
// Rushing plus passing yards of the team's line.
int32_t totalOffenseYards(int team, const TeamLines& lines);
// Number and yards of the team's returns of the kinds chosen (RETURN_KICK,
// RETURN_PUNT, RETURN_FUMBLE, RETURN_INTERCEPTION of DisplayText.h, added up).
int32_t returnCount(int team, const TeamLines& lines, int kinds);
int32_t returnYards(int team, const TeamLines& lines, int kinds);

// Both teams' half as the sum of periods first and first + 1 (1 for the
// first half, 3 for the second). The long gains, fumbles, scores and rouges
// of the lines are not summed and stay 0.
PeriodStats sumHalfStats(const GameModel& model, int firstPeriod);

// One row of the two lists: the label padded with dots (or cut) to 20, then
// each team's value right-aligned in 8.
std::string teamStatRow(std::string_view label, std::string_view visitor, std::string_view home);

// The period label's text for a teamPeriod value.
const char* teamPeriodText(int period);

} // namespace velmora::pages
