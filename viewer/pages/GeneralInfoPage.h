#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>

namespace velmora::pages {

// The general information page (tbSummary): the teams with their records,
// the date, site, times, attendance and weather, the officials and the notes
// (labels sized to their text and stacked one under another), then each
// team's roster in uniform order.
PageView generalInfoPage(const GameView& view);

// One roster line: the uniform in columns 1-2, the name in columns 4-23
// (right-aligned when shorter, cut at 20), then the offensive and defensive
// positions, each left-aligned in 4.
std::string rosterLine(const StatLine& player);

// One team's roster heading and list (players in uniform order; slots
// without a short name are left out).
void addRoster(PageView& page, const GameModel& model, int team);

} // namespace velmora::pages
