#include "gamedata/DisplayText.h"

#include "common/GalText.h"
#include "platform/Format.h"

namespace {

// Folds a position past midfield into the other half.
void fold(int& side, int64_t& yard, const GameModel& model)
{
    const int64_t field = model.gameRules.field;
    if (yard > field / 2) {
        side = 1 - GameModel::clampSide(side);
        yard = field - yard;
    }
}

} // namespace

std::string fieldPositionText(int side, int yard, const GameModel& model)
{
    int64_t y = yard;
    fold(side, y, model);
    const int32_t shown = saturate32(y);
    if (y == model.gameRules.field / 2)
        return strFormat("%i yardline", shown);
    std::string id = model.teamId(side);
    GalTrimRight(id);
    return id + strFormat("%i", shown);
}

std::string fieldPositionCode(int side, int yard, const GameModel& model)
{
    int64_t y = yard;
    fold(side, y, model);
    const char letter = model.teamLetter(side);
    std::string code = letter ? std::string(1, letter) : std::string();
    return code + strFormat("%02i", saturate32(y));
}

const char* pluralSuffix(int n)
{
    return n == 1 || n == -1 ? "" : "s";
}

int teamReturnCount(int team, int kinds, const GameModel& model)
{
    const StatLine& t = model.teamTotals[static_cast<size_t>(GameModel::clampSide(team))];
    int64_t sum = 0;
    if (kinds & RETURN_KICK)
        sum += t.krNo;
    if (kinds & RETURN_PUNT)
        sum += t.prNo;
    if (kinds & RETURN_FUMBLE)
        sum += t.frNo;
    if (kinds & RETURN_INTERCEPTION)
        sum += t.irNo;
    return saturate32(sum);
}

int teamReturnYards(int team, int kinds, const GameModel& model)
{
    const StatLine& t = model.teamTotals[static_cast<size_t>(GameModel::clampSide(team))];
    int64_t sum = 0;
    if (kinds & RETURN_KICK)
        sum += t.krYds;
    if (kinds & RETURN_PUNT)
        sum += t.prYds;
    if (kinds & RETURN_FUMBLE)
        sum += t.frYds;
    if (kinds & RETURN_INTERCEPTION)
        sum += t.irYds;
    return saturate32(sum);
}
