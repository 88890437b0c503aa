#pragma once

#include "viewer/Scoreboard.h"

#include <string>

class QLabel;

namespace velmora {

struct ViewerComponents;

// A label's text as the viewer shows it: a CR breaks the line.
void setLabelText(QLabel* label, const std::string& text);

// The scoreboard's labels from their texts. The possession marks "3" and
// "4" draw as triangles in the symbol font; where it is missing, arrows take
// their place (the designed mark stays in the label's "designedText").
void showScoreboard(ViewerComponents& parts, const ScoreboardTexts& board);

} // namespace velmora
