/*
 * Builds the displayed texts for field positions and plurals, and sums return counts or yards over
 * a bit set of return kinds. Both position forms first fold a yard past midfield into the other
 * side's half, so the yard shown is never more than half the field.
 */
#include "gamedata/DisplayText.h"

#include "common/GalText.h"
#include "platform/Format.h"

namespace {

// Folds a position past midfield into the other half.
void fold(int& side, int64_t& yard, const GameModel& model)
{
    const int64_t field = model.gameRules.field;
    // Example: with a 100-yard field, side 0 at yard 65 becomes side 1 at yard 35; yard 50 stays
    // as it is and is shown as midfield.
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
    // y is 64-bit here, and it is saturated to 32 bits for the %i format.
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
    // A zero letter leaves the code as only the two-digit yard.
    std::string code = letter ? std::string(1, letter) : std::string();
    return code + strFormat("%02i", saturate32(y));
}

const char* pluralSuffix(int n)
{
    return n == 1 || n == -1 ? "" : "s";
}

namespace {

// Each kind of return and its figures.
struct ReturnFields {
    int kind;
    int32_t StatLine::*count;
    int32_t StatLine::*yards;
};
constexpr ReturnFields returnKinds[] = {
    {RETURN_KICK, &StatLine::krNo, &StatLine::krYds},
    {RETURN_PUNT, &StatLine::prNo, &StatLine::prYds},
    {RETURN_FUMBLE, &StatLine::frNo, &StatLine::frYds},
    {RETURN_INTERCEPTION, &StatLine::irNo, &StatLine::irYds},
};

// figure selects either the count or the yards member of each ReturnFields entry. Example: kinds
// RETURN_KICK | RETURN_PUNT (3) adds krNo and prNo. The sum is kept in 64 bits and saturated, so
// large figures cannot overflow.
int sumOfReturns(const StatLine& line, int kinds, int32_t StatLine::*ReturnFields::*figure)
{
    int64_t sum = 0;
    for (const ReturnFields& kind : returnKinds)
        if (kinds & kind.kind)
            sum += line.*(kind.*figure);
    return saturate32(sum);
}

} // namespace

int returnCountOf(const StatLine& line, int kinds)
{
    return sumOfReturns(line, kinds, &ReturnFields::count);
}

int returnYardsOf(const StatLine& line, int kinds)
{
    return sumOfReturns(line, kinds, &ReturnFields::yards);
}
