/*
 * Builds the offense page from three player sections per side: passing, rushing and receiving.
 * Each section bundles a heading, a sort order, a has-figures test and a row formatter.
 * addPlayerSection turns each one into a heading, a row per qualifying player and a totals row.
 * The visitor side is filled before the home side.
 */
#include "viewer/pages/OffensePage.h"

#include "gamedata/PlayerLookup.h"
#include "gamedata/ViewerLib.h"
#include "platform/Format.h"
#include "viewer/pages/PageFormat.h"

namespace velmora::pages {

bool hasPassing(const StatLine& l)
{
    // Sack fields count too, so a player who was only sacked is still listed.
    return GalIsNonZeroFields(l.passAtt, l.passComp, l.passYds, l.passSackYds, l.passLong, l.passInt, l.passTd,
                              l.passSacks);
}

bool hasRushing(const StatLine& l)
{
    return GalIsNonZeroFields(l.rushAtt, l.rushYds, l.rushLoss, l.rushTd, l.rushLong);
}

bool hasReceiving(const StatLine& l)
{
    return GalIsNonZeroFields(l.rcvNo, l.rcvYds, l.rcvLong, l.rcvTd);
}

std::string passingRow(std::string_view name, const StatLine& l)
{
    // The view is copied into a string so c_str gives a terminated name for %s.
    const std::string shown(name);
    // Printed as completions-attempts-interceptions, matching the C-A-I heading.
    return strFormat("%-15s %2i-%-2i-%-2i %3i %2i %4i", shown.c_str(), l.passComp, l.passAtt, int{l.passInt}, l.passYds,
                     int{l.passTd}, int{l.passLong});
}

std::string rushingRow(std::string_view name, const StatLine& l)
{
    const std::string shown(name);
    // Average per carry is safeRatio of yards over attempts, shown with one decimal; for example,
    // 45 yards on 10 carries shows 4.5.
    return strFormat("%-15s %3i %3i %2i %4i %4.1f", shown.c_str(), l.rushAtt, l.rushYds, int{l.rushTd}, int{l.rushLong},
                     static_cast<double>(safeRatio(l.rushYds, l.rushAtt)));
}

std::string receivingRow(std::string_view name, const StatLine& l)
{
    const std::string shown(name);
    return strFormat("%-15s %3i %3i %2i %4i %4.1f", shown.c_str(), l.rcvNo, l.rcvYds, int{l.rcvTd}, int{l.rcvLong},
                     static_cast<double>(safeRatio(l.rcvYds, l.rcvNo)));
}

void addTeamOffense(PageView& page, const GameModel& model, int team)
{
    // The side is compared after clamping, so any team value that clamps to 1 picks the home
    // names.
    const bool visitor = GameModel::clampSide(team) == 0;
    page.label(visitor ? "lblOffenseVteam" : "lblOffenseHteam", teamLabelText(model, team));
    addPlayerSection(page, model, team,
                     {visitor ? "lblOffenseVpassing" : "lblOffenseHpassing",
                      strFormat(" %-15s  C-A-I   Yds TD Long ", "Passing"),
                      visitor ? "lbOffenseVpassing" : "lbOffenseHpassing", sortByPassAttempts, hasPassing, passingRow});
    addPlayerSection(page, model, team,
                     {visitor ? "lblOffenseVrushing" : "lblOffenseHrushing",
                      strFormat(" %-15s Att Yds TD Long Avg. ", "Rushing"),
                      visitor ? "lbOffenseVrushing" : "lbOffenseHrushing", sortByRushYards, hasRushing, rushingRow});
    addPlayerSection(page, model, team,
                     {visitor ? "lblOffenseVrcv" : "lblOffenseHrcv",
                      strFormat(" %-15s No. Yds TD Long Avg. ", "Receiving"),
                      visitor ? "lbOffenseVrcv" : "lbOffenseHrcv", sortByReceptions, hasReceiving, receivingRow});
}

PageView offensePage(const GameView& view)
{
    PageView page;
    addTeamOffense(page, view.model, 0);
    addTeamOffense(page, view.model, 1);
    return page;
}

} // namespace velmora::pages
