#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>

namespace velmora::pages {

// The scoring page (tbScoring): the score by quarter, the column heading and
// one owner-drawn line per scoring play (the team's letter as its mark), a
// long description wrapped onto further lines, the latest scores in view.
PageView scoringPage(const GameView& view);

// The description of one scoring play: the team, the scorer, the distance,
// the kind of score, the passer and the try after it. Players are looked up
// by uniform (a uniform no player of the team wears shows no name).
std::string scoringPlayText(const ScoringPlay& play, const GameModel& model);

// The score-by-quarter block: the period numbers, then each team's score of
// every period played (at most the five the line score keeps) and its total,
// the sum of its five periods.
std::string scoreByQuarterText(const GameModel& model);

// The scoring list's lines drawn for a play: the first with the quarter
// text, clock, first piece, drive and score, then the rest of the wrapped
// description under the description column.
void addScoringLines(PageList& list, const ScoringPlay& play, const char* quarterText, const GameModel& model);

} // namespace velmora::pages
