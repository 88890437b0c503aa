#pragma once

#include "gamedata/GameModel.h"

// Both team lines made the sums of their players, as in a file whose team
// lines agree with its players.
inline void teamTotalsFromPlayers(GameModel& model)
{
    model.teamTotals = model.sumOfPlayers();
}
