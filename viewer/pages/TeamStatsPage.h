#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The team statistics page (tbTeam) for the viewer's teamPeriod: the period
// label, the period buttons the game's quarters call for, and the offense and
// other statistics of both teams side by side.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView teamStatsPage(const GameView& view);

} // namespace velmora::pages
