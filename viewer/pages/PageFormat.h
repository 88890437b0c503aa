#pragma once

#include "gamedata/GameModel.h"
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

// The side's player of a uniform, looked up (and a free slot claimed for an
// unknown uniform) as findPlayer does; null when no player of the game wears
// it: the slot was only claimed now, or every slot is taken and the lookup
// fell back to another line. A claimed slot may still hold the name of an
// earlier game's player, so its name is never shown.
const StatLine* playerWearing(int team, std::string_view uniform, GameModel& model);

// The player's full name without trailing blanks; empty for no player.
std::string fullNameOf(const StatLine* player);

// The name shown on a team's totals row.
inline constexpr char teamTotalsName[] = "Team totals";

// One list of players of a statistics page: its heading, which players it
// lists and how a row reads (a player's under his short name, the team's
// totals line under teamTotalsName).
struct PlayerSection {
    const char* heading;
    std::string headingText;
    const char* list;
    bool (*listed)(const StatLine& line);
    std::string (*row)(std::string_view name, const StatLine& line);
};

// The heading, then a row per listed player of the team in the order the
// player arrays stand, then the team's totals row.
void addPlayerSection(PageView& page, const GameModel& model, int team, const PlayerSection& section);

// A figure stored negated (losses), shown as a positive number.
int32_t negated(int32_t stored);

// What a field-goal attempt's result letter shows ("U/I" for a letter not
// known), on the special teams page and the player sheet alike.
const char* fieldGoalResultWord(char result);

} // namespace velmora::pages
