#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <string>
#include <string_view>
#include <vector>

class TformLoadCareer;
class TformLoadSeason;

namespace velmora::pages {

// The player sheet (formPlayer): one player's game, season-to-date and
// career lines section by section, his field-goal attempts, and the plays of
// every quarter whose text names him. The player is found again by side and
// uniform at every fill (a reload may have put him in another slot).
struct PlayerSheet {
    std::string caption; // "#%s - %s": the window's caption when the sheet is shown
    // lblGameStats, memoStats, lblPlays, memoPlays.
    PageView page;
};

// Where a player's season and career lines come from.
struct PlayerHistory {
    const TformLoadSeason& seasons;
    const TformLoadCareer& careers;
};

// The sheet of the side's player with that uniform. An empty uniform names
// no player (a list line without one): the sheet then shows no player, its
// captions as the window is made and both memos empty; so does a player
// without a name or short name, which every play would seem to name.
PlayerSheet playerSheetPage(const GameView& view, const PlayerHistory& history, int team, std::string_view uniform);

// The statistics memo's lines of a player line.
std::vector<std::string> playerStatsLines(const GameView& view, const PlayerHistory& history, int team,
                                          const StatLine& line);
// The plays memo's lines: each quarter's name, then the entries whose text
// holds the player's name or short name.
std::vector<std::string> playerPlaysLines(const GameView& view, const StatLine& line);

// The captions of a sheet that shows no player.
inline constexpr char playerSheetCaption[] = "Player stats";
inline constexpr char gameStatsCaption[] = "Game statistics:";
inline constexpr char gamePlaysCaption[] = "Game plays:";

} // namespace velmora::pages
