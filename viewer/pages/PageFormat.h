#pragma once

#include "gamedata/GameModel.h"
#include "gamedata/PlayerLookup.h"
#include "viewer/pages/PageView.h"

#include <string>
#include <string_view>

namespace velmora::pages {

// Small texts the statistics pages share.

// The text padded with dots to the width, or cut to it ("FIRST DOWNS.........").
std::string dotPadded(std::string_view text, int width);

// The text without its trailing blanks.
std::string trimmedRight(std::string_view text);

// A team's label over its lists: " %s " with the team name.
std::string teamLabelText(const GameModel& model, int team);

// The side's player of a uniform (its first slot of that uniform key); null
// when no player of the game wears it: no slot has the uniform, or the slot
// has no short name (a slot without a player of this game may still hold an
// earlier game's name, so its name is never shown).
const StatLine* playerWearing(int team, std::string_view uniform, const GameModel& model);

// The player's full name without trailing blanks; empty for no player.
std::string fullNameOf(const StatLine* player);

// The name shown on a team's totals row.
inline constexpr char teamTotalsName[] = "Team totals";

// One list of players of a statistics page: its heading, the order it lists
// them in, which players it lists and how a row reads (a player's under his
// short name, the team's totals line under teamTotalsName).
struct PlayerSection {
    const char* heading;
    std::string headingText;
    const char* list;
    PlayerOrder (*order)(const GameModel& model, int team);
    bool (*listed)(const StatLine& line);
    std::string (*row)(std::string_view name, const StatLine& line);
};

// The heading, then a row per listed player of the team in the section's
// order, then the team's totals row.
void addPlayerSection(PageView& page, const GameModel& model, int team, const PlayerSection& section);

// A figure stored negated (losses), shown as a positive number.
int32_t negated(int32_t stored);

// What a field-goal attempt's result letter shows ("U/I" for a letter not
// known), on the special teams page and the player sheet alike.
const char* fieldGoalResultWord(char result);

} // namespace velmora::pages
