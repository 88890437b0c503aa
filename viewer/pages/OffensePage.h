#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The offense page (tbOffense): each team's passing, rushing and receiving
// lists under their headings, each ending with the team's totals.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView offensePage(const GameView& view);

} // namespace velmora::pages
