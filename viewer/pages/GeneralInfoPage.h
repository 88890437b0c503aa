#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The general information page (tbSummary): the teams with their records,
// the date, site, times, attendance and weather, the officials and the notes
// (labels sized to their text and stacked one under another), then each
// team's roster in uniform order.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView generalInfoPage(const GameView& view);

} // namespace velmora::pages
