#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The play-by-play page (tbPlays) for the viewer's playsQuarter: the quarter
// buttons the game's periods call for, the quarter's heading and one
// owner-drawn line per play, drive start, drive summary, comment and score
// (wrapped texts go on further lines), the latest plays in view.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView playByPlayPage(const GameView& view);

} // namespace velmora::pages
