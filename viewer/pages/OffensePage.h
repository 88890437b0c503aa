#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>
#include <string_view>

namespace velmora::pages {

// The offense page (tbOffense): each team's passing, rushing and receiving
// lists under their headings, each ending with the team's totals, in the
// orders of pass attempts, rush yards and receptions.
PageView offensePage(const GameView& view);

// One team's part of the page: its label, three headings and three lists.
void addTeamOffense(PageView& page, const GameModel& model, int team);

// Rows of the three lists: a player's under his short name, the team's
// totals line under teamTotalsName (PageFormat.h).
std::string passingRow(std::string_view name, const StatLine& line);
std::string rushingRow(std::string_view name, const StatLine& line);
std::string receivingRow(std::string_view name, const StatLine& line);

// Whether a player has figures of the section (any of its block non-zero).
bool hasPassing(const StatLine& line);
bool hasRushing(const StatLine& line);
bool hasReceiving(const StatLine& line);

} // namespace velmora::pages
