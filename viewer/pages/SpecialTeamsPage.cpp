/*
 * Builds the special teams page for both sides, visitor first. Each side gets its team label, then
 * punting, punt return, kick return and interception sections through addPlayerSection with a
 * sort, a gate and a row formatter, and then its field-goal attempts. The component names differ
 * only by V or H, chosen by the side. The gates, the punting row and fieldGoalRow are public and
 * also serve the player sheet's sections and field-goal list.
 */
#include "viewer/pages/SpecialTeamsPage.h"

#include "gamedata/PlayerLookup.h"
#include "gamedata/ViewerLib.h"
#include "platform/Format.h"
#include "viewer/pages/PageFormat.h"

#include <algorithm>

namespace velmora::pages {

namespace {

std::string returnHeading(const char* kind)
{
    return strFormat(" %-15s No. Yds  Avg. TD Long ", kind);
}

// The name is copied into a string so %s gets a terminated text. Example: 3 returns for 45 yards
// show an average of 15.0.
std::string returnRow(std::string_view name, int32_t count, int32_t yards, uint8_t td, uint8_t longest)
{
    const std::string shown(name);
    return strFormat("%-15s %3i %3i %5.1f %2i %4i", shown.c_str(), count, yards,
                     static_cast<double>(safeRatio(yards, count)), int{td}, int{longest});
}

// The kicker's short name; blank when no player of the team wears the uniform.
std::string kickerName(int team, const std::string& uniform, const GameModel& model)
{
    const StatLine* kicker = playerWearing(team, uniform, model);
    // A uniform no player of the side wears gives an empty name, not a failure.
    return kicker ? kicker->shortName : std::string();
}

} // namespace

bool hasPunting(const StatLine& l)
{
    // Blocked punts, touchbacks and fair catches also open the section, though the row does not
    // print them.
    return GalIsNonZeroFields(l.puntNo, l.puntYds, l.puntLong, l.puntBlkd, l.puntTb, l.puntFc, l.puntPlus50,
                              l.puntInside20);
}

bool hasPuntReturns(const StatLine& l)
{
    return GalIsNonZeroFields(l.prNo, l.prYds, l.prLong, l.prTd);
}

bool hasKickReturns(const StatLine& l)
{
    return GalIsNonZeroFields(l.krNo, l.krYds, l.krLong, l.krTd);
}

bool hasInterceptionReturns(const StatLine& l)
{
    return GalIsNonZeroFields(l.irNo, l.irYds, l.irLong, l.irTd);
}

std::string puntingRow(std::string_view name, const StatLine& l)
{
    const std::string shown(name);
    // The last two columns are punts inside the 20 and of 50 yards or more.
    return strFormat("%-15s %3i %3i %4.1f %2i %3i %3i", shown.c_str(), l.puntNo, l.puntYds,
                     static_cast<double>(safeRatio(l.puntYds, l.puntNo)), int{l.puntLong}, int{l.puntInside20},
                     int{l.puntPlus50});
}

std::string puntReturnRow(std::string_view name, const StatLine& l)
{
    return returnRow(name, l.prNo, l.prYds, l.prTd, l.prLong);
}

std::string kickReturnRow(std::string_view name, const StatLine& l)
{
    return returnRow(name, l.krNo, l.krYds, l.krTd, l.krLong);
}

std::string interceptionReturnRow(std::string_view name, const StatLine& l)
{
    return returnRow(name, l.irNo, l.irYds, l.irTd, l.irLong);
}

std::string fieldGoalRow(std::string_view kicker, const FieldGoalAttempt& attempt)
{
    const std::string shown(kicker);
    // Example: a distance of 41 prints "41 yds - " then the result word.
    return strFormat("%-15s %s %02i:%02i %2i yds - %s", shown.c_str(), quarterName(attempt.qtr), int{attempt.clockMin},
                     int{attempt.clockSec}, int{attempt.distance}, fieldGoalResultWord(attempt.result));
}

void addTeamSpecialTeams(PageView& page, const GameModel& model, int team, bool arenaMode)
{
    // Clamped so the V/H choice and every lookup use a valid side.
    team = GameModel::clampSide(team);
    const bool visitor = team == 0;
    page.label(visitor ? "lblSpecialVteam" : "lblSpecialHteam", teamLabelText(model, team));

    const char* puntingHeading = visitor ? "lblSpecialVpunting" : "lblSpecialHpunting";
    const char* puntingList = visitor ? "lbSpecialVpunting" : "lbSpecialHpunting";
    addPlayerSection(page, model, team,
                     {puntingHeading, strFormat(" %-15s No. Yds Avg. Lg I20 50+ ", "Punting"), puntingList, sortByPunts,
                      hasPunting, puntingRow});
    // In arena mode the punting heading and list are hidden; the punt return section is then
    // headed MFG returns.
    page.show(puntingHeading, !arenaMode);
    page.show(puntingList, !arenaMode);

    addPlayerSection(page, model, team,
                     {visitor ? "lblSpecialVpret" : "lblSpecialHpret",
                      returnHeading(arenaMode ? "MFG returns" : "Punt returns"),
                      visitor ? "lbSpecialVpret" : "lbSpecialHpret", sortByPuntReturns, hasPuntReturns, puntReturnRow});
    addPlayerSection(page, model, team,
                     {visitor ? "lblSpecialVkret" : "lblSpecialHkret", returnHeading("Kick returns"),
                      visitor ? "lbSpecialVkret" : "lbSpecialHkret", sortByKickReturns, hasKickReturns, kickReturnRow});
    addPlayerSection(page, model, team,
                     {visitor ? "lblSpecialViret" : "lblSpecialHiret", returnHeading("Interceptions"),
                      visitor ? "lbSpecialViret" : "lbSpecialHiret", sortByIntReturns, hasInterceptionReturns,
                      interceptionReturnRow});

    // The heading keeps the caption the layout gave it.
    PageList& attempts = page.list(visitor ? "lbSpecialVfga" : "lbSpecialHfga");
    const int count = std::clamp(model.fgAttemptCount, 0, GameModel::fgAttemptCapacity);
    for (int slot = 1; slot <= count; ++slot) {
        const FieldGoalAttempt& attempt = model.fgAttempts[static_cast<size_t>(slot)];
        // Only attempts whose team equals the side are listed, each with the kicker's short name
        // from that side's players.
        if (attempt.team == team)
            attempts.lines.push_back({'\0', fieldGoalRow(kickerName(team, attempt.kicker, model), attempt)});
    }
}

PageView specialTeamsPage(const GameView& view)
{
    PageView page;
    // The visitor is side 0 and fills the V components, then the home side fills the H ones.
    addTeamSpecialTeams(page, view.model, 0, view.viewer.arenaMode);
    addTeamSpecialTeams(page, view.model, 1, view.viewer.arenaMode);
    return page;
}

} // namespace velmora::pages
