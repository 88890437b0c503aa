#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The scoring page (tbScoring): the score by quarter, the column heading and
// one owner-drawn line per scoring play (the team's letter as its mark), a
// long description wrapped onto further lines, the latest scores in view.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView scoringPage(const GameView& view);

} // namespace velmora::pages
