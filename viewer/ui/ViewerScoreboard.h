#pragma once

#include "viewer/Scoreboard.h"

namespace velmora {

struct ViewerComponents;

// The scoreboard's labels from their texts. The possession marks "3" and
// "4" draw as triangles in the symbol font; where it is missing, arrows take
// their place (the designed mark stays in the label's "designedText").
void showScoreboard(ViewerComponents& parts, const ScoreboardTexts& board);

} // namespace velmora
