#pragma once

#include "playdb/PlayFileLoader.h"
#include "playdb/PlayRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

// The lookups the reports use, each over the database held by the loader.
// Lists are searched from the front and the first match wins. Ids longer
// than their field are cut as the loader stores them, so a long id finds its
// record; ids that fit compare exactly (case and blanks count).

// Position of the first game with the id; 0 when none (as for the first game).
int32_t gameIndex(const TformLoadDir& db, std::string_view gameId);
// Position of the first team with the id; 0 when none (as for the first team).
int32_t teamIndex(const TformLoadDir& db, std::string_view teamId);
// Position of the text in nameList, appended when it is not there yet.
int32_t nameIndex(TformLoadDir& db, std::string_view text);

// The interned text; the empty text for a position outside the list
// (negative ones included), so callers can always format it.
const std::string& nameAt(const TformLoadDir& db, int32_t index);
// A team's id and name; the empty text when the position is out of range.
const std::string& teamIdAt(const TformLoadDir& db, int32_t index);
const std::string& teamNameAt(const TformLoadDir& db, int32_t index);
// The record at a position, or null when out of range.
const GameRecord* gameAt(const TformLoadDir& db, int32_t index);
const TeamRecord* teamAt(const TformLoadDir& db, int32_t index);

// The other team of a game: its home team when the id is the visitor's,
// else its visitor (also for an id of neither team). Null for no game, or
// when the database holds no team.
const TeamRecord* opponentOf(const TformLoadDir& db, const GameRecord* game, std::string_view teamId);

// The label of a kind of play ("Rush", "Pass", "PR" or under arena rules
// "MFG", ...); "-" for anything else. Never null.
const char* playTypeLabel(const TformLoadDir& db, int32_t type);

// Reorders playList in place, largest gain first; equal gains in no defined
// order. Each record keeps its load position in index.
void sortPlaysByGain(TformLoadDir& db);

// True when a line of the conference list begins with the id blank-padded
// (or cut) to exactly eight characters.
bool isConferenceTeam(const TformLoadDir& db, std::string_view teamId);
