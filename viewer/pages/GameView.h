#pragma once

#include "common/GalList.h"
#include "gamedata/GameModel.h"
#include "viewer/Scoreboard.h"

#include <array>
#include <cstdint>
#include <string>

class TformLoadGame;

namespace velmora::pages {

// How a team's drive chart shows its drives: a line of text each, or a bar
// over the field each.
enum class DriveChartMode { Text, Graphic };

// What the pages read of the viewer.
struct ViewerState {
    bool arenaMode = false; // arena rules in force for the game shown
    int teamPeriod = 0;     // the Team page: 0 totals, 1-5 a quarter, -1/-2 a half
    int playsQuarter = 1;   // the play-by-play page: 1 to 5 (5 overtime)
    std::array<DriveChartMode, GameModel::sides> driveChartMode{DriveChartMode::Text, DriveChartMode::Text};
};

// The loader's play-by-play lists, one per quarter number.
using PlayLists = std::array<GalList<PlayLine>, GameModel::periodSlots>;

// The game as the pages read it: the model, what the game reader keeps beside
// it, and the viewer's state, all read-only. A page lists players in an order
// of its own and builds its sums aside, so what it shows never depends on
// which page was filled before it.
struct GameView {
    const GameModel& model;
    const PlayLists& playLists;
    const GalList<std::string>& playTexts;
    LiveSituation live;
    int32_t summaryCount = 0; // quarter summaries the file held
    ViewerState viewer;

    // The text of a play line; an empty text for an index outside playTexts.
    const std::string& playText(const PlayLine& line) const;
};

// The loaded game of a reader, with the viewer's state.
GameView gameViewOf(TformLoadGame& loader, const ViewerState& viewer);

} // namespace velmora::pages
