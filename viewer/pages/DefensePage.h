#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The defense page (tbDefense): one list per team of its defenders with the
// team's totals.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView defensePage(const GameView& view);

} // namespace velmora::pages
