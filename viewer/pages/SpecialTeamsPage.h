#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>
#include <string_view>

namespace velmora::pages {

// The special teams page (tbSpecial): each team's punting (hidden in arena
// mode), punt, kick and interception returns, each with the team's totals,
// and its field-goal attempts in the order they were kicked. The lists are in
// the orders of punts and of each kind of return; a kicker's uniform that no
// player of the team wears shows a blank name.
PageView specialTeamsPage(const GameView& view);

// One team's part of the page.
void addTeamSpecialTeams(PageView& page, const GameModel& model, int team, bool arenaMode);

// Rows of the lists: a player's under his short name, the team's totals line
// under teamTotalsName (PageFormat.h).
std::string puntingRow(std::string_view name, const StatLine& line);
std::string puntReturnRow(std::string_view name, const StatLine& line);
std::string kickReturnRow(std::string_view name, const StatLine& line);
std::string interceptionReturnRow(std::string_view name, const StatLine& line);

// A field-goal attempt's row: the kicker's short name, the quarter, the clock,
// the distance and the result. A quarter with no name shows three blanks.
std::string fieldGoalRow(std::string_view kicker, const FieldGoalAttempt& attempt);

// Whether a player has figures of the section (any of its block non-zero).
bool hasPunting(const StatLine& line);
bool hasPuntReturns(const StatLine& line);
bool hasKickReturns(const StatLine& line);
bool hasInterceptionReturns(const StatLine& line);

} // namespace velmora::pages
