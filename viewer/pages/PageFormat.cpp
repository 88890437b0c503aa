/*
 * Holds small formatters the statistics pages share, plus addPlayerSection, which turns a
 * PlayerSection's function pointers into a heading and a list ending in the team totals row.
 */
#include "viewer/pages/PageFormat.h"

#include "common/GalText.h"
#include "platform/Format.h"

namespace velmora::pages {

std::string dotPadded(std::string_view text, int width)
{
    std::string padded(text);
    return GalPadRightWith(padded, width, '.');
}

std::string trimmedRight(std::string_view text)
{
    std::string trimmed(text);
    return GalTrimRight(trimmed);
}

std::string teamLabelText(const GameModel& model, int team)
{
    return strFormat(" %s ", model.teamName(team).c_str());
}

const StatLine* playerWearing(int team, std::string_view uniform, const GameModel& model)
{
    const StatLine* line = lookupPlayer(team, uniform, model);
    // A blank short name counts the same as no slot, so a leftover name from an earlier game is
    // never returned.
    if (line == nullptr || GalIsBlank(line->shortName))
        return nullptr;
    return line;
}

std::string fullNameOf(const StatLine* player)
{
    return player ? trimmedRight(player->name) : std::string();
}

void addPlayerSection(PageView& page, const GameModel& model, int team, const PlayerSection& section)
{
    page.label(section.heading, section.headingText);
    PageList& list = page.list(section.list);
    // The side is clamped only for indexing teamTotals; order still receives team as given.
    const auto t = static_cast<size_t>(GameModel::clampSide(team));
    for (const StatLine* player : section.order(model, team))
        if (section.listed(*player))
            list.lines.push_back({'\0', section.row(player->shortName, *player)});
    // The totals row is appended even when no player qualifies.
    list.lines.push_back({'\0', section.row(teamTotalsName, model.teamTotals[t])});
}

int32_t negated(int32_t stored)
{
    // Negation is done in 64 bits and then saturated, so INT32_MIN does not overflow.
    return saturate32(-int64_t{stored});
}

const char* fieldGoalResultWord(char result)
{
    switch (result) {
    case 'G':
        return "Good";
    case 'B':
        return "Blocked";
    case 'R':
        return "Returned";
    case 'M':
    // Both 'M' and 'V' show as Missed.
    case 'V':
        return "Missed";
    case '4':
        return "Good (4pt)";
    case '1':
        return "Rouge";
    default:
        return "U/I";
    }
}

} // namespace velmora::pages
