#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>

namespace velmora::pages {

// The defense page (tbDefense): one list per team of its defenders, most
// tackles first, with the team's totals.
PageView defensePage(const GameView& view);

// One team's part of the page: its label, heading and list.
void addTeamDefense(PageView& page, const GameModel& model, int team);

// The heading over each team's list.
std::string defenseHeading();
// A defender's row: uniform, short name, tackles, tackles for loss, forced
// fumbles, recoveries, interceptions, breakups, blocks, sacks and hurries.
std::string defenseRow(const StatLine& player);
// The team's totals row: its totals line without a uniform, the sacks and
// their yards being the opponent's times sacked and yards lost to them.
std::string defenseTotalsRow(const StatLine& totals, const StatLine& opponentTotals);

// Whether a player has defensive figures (any of the section's block non-zero).
bool hasDefense(const StatLine& line);

} // namespace velmora::pages
