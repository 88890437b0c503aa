/*
 * Builds the defense page: for each side, a team label, a column heading and a list of defender
 * rows in tackle order, closed by a totals row. defensePage fills the visitor (side 0) and then
 * the home side (1) through addTeamDefense. That function keeps only players that pass hasDefense
 * and formats each one through the shared row formatter. Player rows take sacks from the player's
 * own sack fields, while the totals row takes them from the opponent's times sacked.
 */
#include "viewer/pages/DefensePage.h"

#include "gamedata/PlayerLookup.h"
#include "gamedata/ViewerLib.h"
#include "platform/Format.h"
#include "viewer/pages/PageFormat.h"

namespace velmora::pages {

namespace {

// The arguments in row fill these sixteen conversions in order; the two %4.1f/%-3i pairs are
// tackles for loss and sacks, each a float count over positive yards.
constexpr char rowFormat[] = "%-2s %-15s %4i %4i %4i %4.1f/%-3i %3i %2i-%-2i %2i-%-3i %3i %3i %4.1f/%-3i %3i";

// Solo plus half the assisted, in single precision.
float withHalfAssists(int32_t solo, int32_t assisted)
{
    // Example: 3 solo and 1 assisted give 3.5.
    return static_cast<float>(solo) + static_cast<float>(assisted) / 2.0f;
}

std::string row(const char* uniform, const char* name, const StatLine& l, float sacks, int32_t sackYards)
{
    // Total tackles are summed in 64 bits and passed through saturate32, so two large stored
    // counts cannot overflow int. Tackle-for-loss yards go through negated because losses are
    // stored negated.
    return strFormat(rowFormat, uniform, name, l.tackSolo, l.tackAst, saturate32(int64_t{l.tackSolo} + l.tackAst),
                     static_cast<double>(withHalfAssists(l.tflSolo, l.tflAst)), negated(l.tflYds), int{l.defFf},
                     int{l.defFr}, l.frYds, int{l.defInt}, l.irYds, int{l.brup}, int{l.defBlkd},
                     static_cast<double>(sacks), sackYards, int{l.qbh});
}

} // namespace

bool hasDefense(const StatLine& l)
{
    // Any non-zero field here lists the player, including fields such as defSaf and frNo that the
    // row does not print.
    return GalIsNonZeroFields(l.tackSolo, l.tackAst, l.tflSolo, l.tflAst, l.tflYds, l.sackSolo, l.sackAst, l.sackYds,
                              l.brup, l.qbh, l.defInt, l.defFr, l.defSaf, l.defBlkd, l.defFf, l.frNo, l.frYds, l.frLong,
                              l.frTd, l.irNo, l.irYds, l.irLong, l.irTd);
}

std::string defenseHeading()
{
    return strFormat(" %-2s %-15s %4s %4s %4s %8s %3s %5s %6s %3s %3s %8s %3s", "##", "Player", "Solo", "Ast", "Tot",
                     "TFL/Yds", "FF", "FR-Yd", " Int  ", "PBU", "Blk", "Sack/Yds", "QBH");
}

std::string defenseRow(const StatLine& player)
{
    return row(player.uniform.c_str(), player.shortName.c_str(), player,
               withHalfAssists(player.sackSolo, player.sackAst), negated(player.sackYds));
}

std::string defenseTotalsRow(const StatLine& totals, const StatLine& opponentTotals)
{
    return row("", teamTotalsName, totals, static_cast<float>(opponentTotals.passSacks), opponentTotals.passSackYds);
}

void addTeamDefense(PageView& page, const GameModel& model, int team)
{
    // Clamped first so the name choices and the teamTotals index below both stay within the two
    // sides.
    team = GameModel::clampSide(team);
    const bool visitor = team == 0;
    page.label(visitor ? "lblDefenseVteam" : "lblDefenseHteam", teamLabelText(model, team));
    page.label(visitor ? "lblDefenseVdefense" : "lblDefenseHdefense", defenseHeading());
    PageList& list = page.list(visitor ? "lbDefenseVdefense" : "lbDefenseHdefense");
    for (const StatLine* player : sortByTackles(model, team))
        if (hasDefense(*player))
            list.lines.push_back({'\0', defenseRow(*player)});
    // The other side's totals are passed so that its times sacked become this defense's sacks.
    list.lines.push_back(
        {'\0', defenseTotalsRow(model.teamTotals[static_cast<size_t>(team)], model.teamTotals[visitor ? 1u : 0u])});
}

PageView defensePage(const GameView& view)
{
    PageView page;
    addTeamDefense(page, view.model, 0);
    addTeamDefense(page, view.model, 1);
    return page;
}

} // namespace velmora::pages
