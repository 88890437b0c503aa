#pragma once

#include "gamedata/GameModel.h"
#include "viewer/pages/GameView.h"

#include <string>
#include <vector>

namespace velmora::pages {

// The text box score: one page of fixed columns (at most 80 wide, in 23
// lines) that every refresh writes and the stats summary page reads back:
// the live situation and the line score at the top left, the leading
// passers at the top right, the team names, then the team statistics beside
// each team's rushers and receivers. Its team statistics are those of the
// team totals rebuilt from the players, and its scores the sums of the
// periods, both worked out aside: the model is left as it is.

inline constexpr int boxScoreLineCount = 23;
inline constexpr int boxScoreLeftWidth = 36;    // lines 1-5, left of the bar
inline constexpr int boxScoreStatsWidth = 27;   // lines 7-23, the statistics column
inline constexpr int boxScoreVisitorWidth = 55; // lines 7-23, up to the second bar
inline constexpr int boxScoreNamesWidth = 60;   // line 6, up to the home team's name
inline constexpr int boxScorePasserWidth = 42;
inline constexpr int boxScoreRushRcvWidth = 24;
inline constexpr int boxScoreRowsPerColumn = 17;

// Builds the box score in memory and replaces the file (a path, relative to
// the current directory) with it whole; false when the file could not be
// written, which leaves the file of an earlier refresh as it was.
bool saveBoxScoreText(const GameView& view, const std::string& path);

// The 23 lines.
std::vector<std::string> writeBoxScoreText(const GameModel& model, bool arenaMode);

// The line cut or padded to 36, then "| " and the right part.
std::string& appendRightColumn(std::string& line, const std::string& right);

// The passer row of a player line ("%-6.6s %-15.15s %2i-%2i-%2i  %3i %2i %2i",
// at most 42 wide); empty when the player threw no pass.
std::string formatPasserLine(const GameModel& model, int team, const StatLine& line);

// A team's rushing and then receiving rows, each at most 24 wide: the
// players in the order of rushing yards, then of receptions.
std::vector<std::string> buildRushRcvLines(const GameModel& model, int team);

// Situation line 0 (down and quarter), 1 (to go and the current drive) or 2 (the ball).
std::string situationLine(const GameModel& model, int which);

// A team's score line: possession mark, dotted id, the periods up to the
// situation's quarter (blanks past the fifth, which the line score does not
// hold), then the total, the sum of the periods.
std::string scoreLine(const GameModel& model, int team);

// The current drive's short text: plays, yards, and when it started (still
// going on) or the time it used.
std::string driveLine(const GameModel& model);

// The team statistics rows (17, or 16 in arena mode, without punts), from the
// team totals rebuilt from the players and the team summaries.
std::vector<std::string> buildTeamStatsLines(const GameModel& model, bool arenaMode);

// One statistics row: the label in 10, each value centred in 8, "%-10s%s %s ".
std::string formatStatRow(const std::string& label, std::string visitor, std::string home);

} // namespace velmora::pages
