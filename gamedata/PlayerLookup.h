#pragma once

#include "gamedata/GameModel.h"

#include <string>
#include <string_view>

// A player is found by side and uniform, never by slot: the pages sort the
// player arrays in place.

// The side's line for a uniform (its first two characters, blank-padded to
// two). A uniform not seen before claims the first free slot; with every slot
// taken, the side's "TM" line; with no "TM" line either, the model's scratch
// line (a blank line holding the uniform, outside the player array).
StatLine& findPlayer(int team, std::string_view uniform, GameModel& model);

// The uniform key findPlayer compares: the first two characters, blank-padded.
std::string uniformKey(std::string_view uniform);

// Turns a name, in place, into its 15-character check key: upper case, last
// name first, then "," and the first name, blank-padded. Ties a game player
// to his season and career lines.
std::string& makeCheckName(std::string& text);
// The check key of a name, leaving the name alone.
std::string checkNameOf(std::string_view name);

// The short name, or the uniform when the short name is blank.
const std::string& playerLabel(const StatLine& line);

// Each sorts players[0] and then players[1] in place, all 200 slots. Ties come
// out in no defined order.
void sortByRushYards(GameModel& model);
void sortByPassAttempts(GameModel& model);
void sortByReceptions(GameModel& model);
void sortByPunts(GameModel& model);
void sortByTackles(GameModel& model);
void sortByKickReturns(GameModel& model);
void sortByPuntReturns(GameModel& model);
void sortByIntReturns(GameModel& model);
// Numbered uniforms first (by the number they begin with), then "TM", then free slots.
void sortByUniform(GameModel& model);
