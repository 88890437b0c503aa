#pragma once

#include "gamedata/GameModel.h"

#include <string>
#include <string_view>
#include <vector>

// A player is found by side and uniform; the player arrays stay in the order
// the game file gave.

// The side's line for a uniform (its first two characters, blank-padded to
// two). A uniform not seen before claims the first free slot; with every slot
// taken, the side's "TM" line; with no "TM" line either, the model's scratch
// line (a blank line holding the uniform, outside the player array).
StatLine& findPlayer(int team, std::string_view uniform, GameModel& model);

// The side's first slot whose uniform key is the uniform's, claiming nothing;
// null when no slot has it. An empty uniform finds the first free slot.
const StatLine* lookupPlayer(int team, std::string_view uniform, const GameModel& model);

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

// One side's players in an order: every slot of the side once, pointing into
// the model, which stays as it is.
using PlayerOrder = std::vector<const StatLine*>;

// Each orders all 200 slots of one side by its key; equal keys keep the
// order of the slots, which is the game file's.
PlayerOrder sortByRushYards(const GameModel& model, int team);
PlayerOrder sortByPassAttempts(const GameModel& model, int team);
PlayerOrder sortByReceptions(const GameModel& model, int team);
PlayerOrder sortByPunts(const GameModel& model, int team);
PlayerOrder sortByTackles(const GameModel& model, int team);
PlayerOrder sortByKickReturns(const GameModel& model, int team);
PlayerOrder sortByPuntReturns(const GameModel& model, int team);
PlayerOrder sortByIntReturns(const GameModel& model, int team);
// Numbered uniforms first (by the number they begin with), then "TM", then free slots.
PlayerOrder sortByUniform(const GameModel& model, int team);
