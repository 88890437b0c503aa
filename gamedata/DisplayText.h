#pragma once

#include "gamedata/GameModel.h"

#include <string>

// Texts the pages, the text box score and the game reader share.

// The long form of a field position (a side and a yard from that side's own
// goal line): "%i yardline" at midfield, else the team id without trailing
// blanks followed by the yard ("VIS35").
std::string fieldPositionText(int side, int yard, const GameModel& model);
// The short form: side letter and two-digit yard ("H35").
std::string fieldPositionCode(int side, int yard, const GameModel& model);

// "" for 1 and -1, "s" for every other number.
const char* pluralSuffix(int n);

// Kinds of return, as bits.
inline constexpr int RETURN_KICK = 1;
inline constexpr int RETURN_PUNT = 2;
inline constexpr int RETURN_FUMBLE = 4;
inline constexpr int RETURN_INTERCEPTION = 8;

// Sums over the chosen kinds of a statistics line (saturating).
int returnCountOf(const StatLine& line, int kinds);
int returnYardsOf(const StatLine& line, int kinds);
