#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The special teams page (tbSpecial): each team's punting (hidden in arena
// mode), punt, kick and interception returns and field-goal attempts.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView specialTeamsPage(const GameView& view);

} // namespace velmora::pages
