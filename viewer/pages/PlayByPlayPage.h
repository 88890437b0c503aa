#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>

namespace velmora::pages {

// The play-by-play page (tbPlays) for the viewer's playsQuarter: the quarter
// buttons the game's periods call for, the quarter's heading and one
// owner-drawn line per play, drive start, drive summary, comment and score
// (wrapped texts go on further lines), the latest plays in view.
PageView playByPlayPage(const GameView& view);

// The lines of one period's plays (lbPlays), the latest in view. A quarter
// number outside the play lists files under the nearest list (above 5 the
// overtime's), as the game reader files such plays.
PageList quarterPlayLines(const GameView& view, int quarter);

// The play-by-play heading: " %s Quarter " with the quarter's name (blanks
// for a number without one).
std::string quarterPlaysHeading(int quarter);

// A play's three marks: "r" or "P" for a rush or pass, "*" for a penalty
// that was not declined, "1" for a first down; each a blank unless set.
std::string playMarks(const PlayLine& play, const std::string& text);

// The wrapping width of a play's description.
inline constexpr int playTextWidth = 67;
// The lines the play list shows at once: the top line keeps the last in view.
inline constexpr int playLinesInView = 19;

} // namespace velmora::pages
