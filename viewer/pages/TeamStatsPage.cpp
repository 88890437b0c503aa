/*
 * Builds the team statistics page from the model's quarter, half or game figures. statsFor picks
 * the period's summaries and lines, with halves from sumHalfStats. addOffenseRows and addOtherRows
 * then turn each row's per-team lambda into a labelled line through RowWriter and teamStatRow,
 * visitor column first. Team indices go through lineOf and other, both using GameModel::clampSide.
 * teamStatsPage also sets the period label and shows only the period buttons the played periods
 * allow.
 */
#include "viewer/pages/TeamStatsPage.h"

#include "gamedata/DisplayText.h"
#include "platform/Format.h"
#include "viewer/pages/PageFormat.h"

#include <algorithm>
#include <type_traits>

namespace velmora::pages {

namespace {

// Width of teamStatRow's dot-padded label; listHeading's %-20s title uses the same width.
constexpr int labelWidth = 20;

// The eight period buttons, left to right.
constexpr const char* periodButtons[] = {"btnTeamTotals", "btnTeam1st", "btnTeam2nd", "btn1stHalf",
                                         "btnTeam3rd",    "btnTeam4th", "btn2ndHalf", "btnTeamOt"};

const StatLine& lineOf(const TeamLines& lines, int team)
{
    // Indexed through GameModel::clampSide, as in other(), so both treat a team value the same
    // way.
    return lines[static_cast<size_t>(GameModel::clampSide(team))];
}

int other(int team)
{
    // The opposing side; rows use it for figures a team earns off the other's line, such as its
    // interceptions and sacks.
    return GameModel::clampSide(team) == 0 ? 1 : 0;
}

template <class T> void addSaturating(T& into, T from)
{
    // uint8_t fields cap at 255 (200 + 100 gives 255); wider fields add in int64_t and go through
    // saturate32.
    if constexpr (std::is_same_v<T, uint8_t>)
        into = static_cast<uint8_t>(std::min(int{into} + int{from}, 255));
    else
        into = saturate32(int64_t{into} + int64_t{from});
}

// The counting fields of a half: neither the long gains, nor the fumbles,
// nor the scores and rouges.
void addHalfFigures(StatLine& into, const StatLine& from)
{
    forEachStatField([&](auto field, StatKind kind) {
        if (kind != StatKind::Count)
            return;
        // The type test means fumbles and fumblesLost are compared only with uint8_t members,
        // where the comparison compiles; both are then skipped.
        if constexpr (std::is_same_v<decltype(field), uint8_t StatLine::*>)
            if (field == &StatLine::fumbles || field == &StatLine::fumblesLost)
                return;
        addSaturating(into.*field, from.*field);
    });
}

std::string number(int64_t value)
{
    return strFormat("%lld", static_cast<long long>(value));
}

// e.g. 12 and 48 give 12-48.
std::string pair(int64_t first, int64_t second)
{
    return strFormat("%lld-%lld", static_cast<long long>(first), static_cast<long long>(second));
}

std::string ratio(double a, double b)
{
    // safeRatio's result with one decimal; callers pass the yards first, then the count.
    return strFormat("%.1f", static_cast<double>(safeRatio(a, b)));
}

PeriodStats statsFor(const GameModel& model, int period)
{
    // 1 to periodSlots - 1 read a quarter's arrays; -1 sums periods 1 and 2, -2 periods 3 and 4; 0
    // and any other value give the game totals.
    if (period >= 1 && period < GameModel::periodSlots)
        return {model.qtrSummary[static_cast<size_t>(period)], model.qtrLines[static_cast<size_t>(period)]};
    if (period == -1 || period == -2)
        return sumHalfStats(model, period == -1 ? 1 : 3);
    return {model.teamSummary, model.teamTotals};
}

// The rows of both lists, each from a value per team.
class RowWriter {
public:
    RowWriter(PageList& list) : list_(list) {}
    // Calls value with 0 for the visitor column, then with 1 for the home column.
    template <class Value> void operator()(std::string_view label, Value value)
    {
        list_.lines.push_back({'\0', teamStatRow(label, value(0), value(1))});
    }

private:
    PageList& list_;
};

void addOffenseRows(PageList& list, const PeriodStats& from, const GameModel& model)
{
    // Any rule value but 'N' counts sacks as rushes, so the plays behind Avg. gain per play then
    // leave passSacks out.
    const bool sacksCountAsRushes = model.defaultRules.sackrush != 'N';
    auto T = [&](int team) -> const TeamSummary& { return from.summary[static_cast<size_t>(team)]; };
    auto S = [&](int team) -> const StatLine& { return lineOf(from.lines, team); };
    RowWriter row(list);
    row("FIRST DOWNS", [&](int t) { return number(T(t).firstDowns); });
    row(" Rushing", [&](int t) { return number(T(t).firstDownsRush); });
    row(" Passing", [&](int t) { return number(T(t).firstDownsPass); });
    row(" Penalty", [&](int t) { return number(T(t).firstDownsPenalty); });
    row("RUSHING ATT-YARDS", [&](int t) { return pair(S(t).rushAtt, S(t).rushYds); });
    row(" Avg. per rush", [&](int t) { return ratio(S(t).rushYds, S(t).rushAtt); });
    // Widened to int64_t so the subtraction, and the negation below, cannot overflow.
    row(" Yds Gained Rushing", [&](int t) { return number(int64_t{S(t).rushYds} - S(t).rushLoss); });
    row(" Yds Lost Rushing", [&](int t) { return number(-int64_t{S(t).rushLoss}); });
    row("PASSING YARDS", [&](int t) { return number(S(t).passYds); });
    row(" Comp-Att-Int", [&](int t) { return strFormat("%i-%i-%i", S(t).passComp, S(t).passAtt, int{S(t).passInt}); });
    row(" Avg. per pass", [&](int t) { return ratio(S(t).passYds, S(t).passAtt); });
    row(" Avg. per completion", [&](int t) { return ratio(S(t).passYds, S(t).passComp); });
    row("TOTAL OFFENSE YARDS", [&](int t) { return number(totalOffenseYards(t, from.lines)); });
    row(" Avg. gain per play", [&](int t) {
        return ratio(totalOffenseYards(t, from.lines), playsFromScrimmage(t, from.lines, sacksCountAsRushes));
    });
    row("FUMBLES NO-LOST", [&](int t) { return pair(T(t).fumbles, T(t).fumblesLost); });
    row("3rd-Down Conversions", [&](int t) { return pair(T(t).thirdConv, T(t).thirdAtt); });
    row("4th-Down Conversions", [&](int t) { return pair(T(t).fourthConv, T(t).fourthAtt); });
    row("Possession Time", [&](int t) {
        const int32_t seconds = T(t).possessionSeconds;
        // e.g. 1865 seconds shows 31:05.
        return strFormat("%02i:%02i", seconds / 60, seconds % 60);
    });
    // The red zone is kept for the game only.
    row("Red-Zone", [&](int t) {
        // Read from the model rather than the period's figures, so every period shows the same
        // game red-zone figures.
        const RedZoneLine& zone = model.redZone[static_cast<size_t>(t)];
        return pair(zone.scores, zone.att);
    });
}

void addOtherRows(PageList& list, const PeriodStats& from, const GameModel& model, bool arenaMode)
{
    // Under netpunttb each touchback's tbspot yards come off the net punt and kickoff figures.
    const bool netOfTouchbacks = ruleIsYes(model.gameRules.netpunttb);
    const int64_t touchbackSpot = model.gameRules.tbspot;
    auto T = [&](int team) -> const TeamSummary& { return from.summary[static_cast<size_t>(team)]; };
    auto S = [&](int team) -> const StatLine& { return lineOf(from.lines, team); };
    auto O = [&](int team) -> const StatLine& { return lineOf(from.lines, other(team)); };
    auto returns = [&](int kinds) {
        // kinds is copied; from is captured by reference, which holds because RowWriter calls the
        // lambda at once.
        return [&from, kinds](int t) {
            return pair(returnCount(t, from.lines, kinds), returnYards(t, from.lines, kinds));
        };
    };
    RowWriter row(list);
    row(arenaMode ? "MFG RETURNS-YARDS" : "PUNT RETURNS-YARDS", returns(RETURN_PUNT));
    row("KICK RETURNS-YARDS", returns(RETURN_KICK));
    row("INTERCEPTIONS-YARDS",
        [&](int t) { return pair(O(t).passInt, returnYards(t, from.lines, RETURN_INTERCEPTION)); });
    row("FUMBLE RETURNS-YARDS", returns(RETURN_FUMBLE));
    row("PENALTIES-YARDS", [&](int t) { return pair(T(t).penalties, T(t).penaltyYds); });
    if (!arenaMode) {
        row("PUNTS-YARDS", [&](int t) { return pair(S(t).puntNo, S(t).puntYds); });
        row(" Avg. per punt", [&](int t) { return ratio(S(t).puntYds, S(t).puntNo); });
        row(" Net per punt", [&](int t) {
            // e.g. 220 punt yards, 40 returned, 1 touchback at tbspot 20 with netpunttb set: net
            // 160, passed with 5 punts.
            int64_t net = int64_t{S(t).puntYds} - O(t).prYds;
            if (netOfTouchbacks)
                net -= S(t).puntTb * touchbackSpot;
            return ratio(static_cast<double>(net), S(t).puntNo);
        });
        row(" Touchbacks", [&](int t) { return number(S(t).puntTb); });
        row(" Inside 20", [&](int t) { return number(S(t).puntInside20); });
        row(" 50+ yards", [&](int t) { return number(S(t).puntPlus50); });
        row(" Fair catches", [&](int t) { return number(S(t).puntFc); });
    }
    row("KICKOFFS-YARDS", [&](int t) { return pair(S(t).koNo, S(t).koYds); });
    row(" Avg. per kickoff", [&](int t) { return ratio(S(t).koYds, S(t).koNo); });
    row(" Net per kickoff", [&](int t) {
        // Same net as for punts, with the other side's kick return yards and the kickoff
        // touchbacks.
        int64_t net = int64_t{S(t).koYds} - O(t).krYds;
        if (netOfTouchbacks)
            net -= S(t).koTb * touchbackSpot;
        return ratio(static_cast<double>(net), S(t).koNo);
    });
    row(" Touchbacks", [&](int t) { return number(S(t).koTb); });
    row("FIELD GOALS", [&](int t) { return pair(S(t).fgMade, S(t).fgAtt); });
    row("PAT KICKS", [&](int t) { return pair(S(t).patKickMade, S(t).patKickAtt); });
    // A team's sacks are the other side's times sacked and yards lost.
    row("SACKS BY-YARDS", [&](int t) { return pair(O(t).passSacks, O(t).passSackYds); });
}

std::string listHeading(const char* title, const GameModel& model)
{
    // Title padded to 20 and the team ids right-aligned in 8, as in teamStatRow, with a space
    // added at both ends.
    return strFormat(" %-20s %8s %8s ", title, model.teamId(0).c_str(), model.teamId(1).c_str());
}

} // namespace

int32_t playsFromScrimmage(int team, const TeamLines& lines, bool sacksCountAsRushes)
{
    const StatLine& line = lineOf(lines, team);
    // e.g. 30 rushes, 25 passes, 3 sacks: 58 plays when sacks are not rushes, else 55.
    int64_t plays = int64_t{line.rushAtt} + line.passAtt;
    if (!sacksCountAsRushes)
        plays += line.passSacks;
    return saturate32(plays);
}

int32_t totalOffenseYards(int team, const TeamLines& lines)
{
    const StatLine& line = lineOf(lines, team);
    // Summed in int64_t, then saturated to int32_t.
    return saturate32(int64_t{line.rushYds} + line.passYds);
}

int32_t returnCount(int team, const TeamLines& lines, int kinds)
{
    // Both delegate to the line-level counters after lineOf picks the team.
    return returnCountOf(lineOf(lines, team), kinds);
}

int32_t returnYards(int team, const TeamLines& lines, int kinds)
{
    return returnYardsOf(lineOf(lines, team), kinds);
}

PeriodStats sumHalfStats(const GameModel& model, int firstPeriod)
{
    // Both periods must be real quarters of the arrays.
    firstPeriod = std::clamp(firstPeriod, 1, GameModel::periodSlots - 2);
    PeriodStats half;
    for (size_t team = 0; team < GameModel::sides; ++team) {
        TeamSummary& summary = half.summary[team];
        StatLine& line = half.lines[team];
        // Adds periods first and first + 1, e.g. 3 and 4; summaries take addSummaryFigures, lines
        // only addHalfFigures' counting fields.
        for (int period = firstPeriod; period <= firstPeriod + 1; ++period) {
            addSummaryFigures(summary, model.qtrSummary[static_cast<size_t>(period)][team]);
            addHalfFigures(line, model.qtrLines[static_cast<size_t>(period)][team]);
        }
    }
    return half;
}

std::string teamStatRow(std::string_view label, std::string_view visitor, std::string_view home)
{
    // Copied because a string_view need not end in the null that %s requires.
    const std::string v(visitor);
    const std::string h(home);
    return strFormat("%-20s %8s %8s", dotPadded(label, labelWidth).c_str(), v.c_str(), h.c_str());
}

const char* teamPeriodText(int period)
{
    switch (period) {
    case 1:
        return "1st quarter";
    case 2:
        return "2nd quarter";
    case 3:
        return "3rd quarter";
    case 4:
        return "4th quarter";
    case 5:
        return "Overtime";
    case -1:
        return "1st Half";
    case -2:
        return "2nd Half";
    // 0 and any value not listed give the totals label, matching statsFor's default for 0.
    default:
        return "GAME TOTALS";
    }
}

PageView teamStatsPage(const GameView& view)
{
    const GameModel& model = view.model;
    PageView page;
    int period = view.viewer.teamPeriod;
    // No quarter summaries: the period is forced to 0, so statsFor gives the totals, and all eight
    // buttons are hidden.
    if (view.summaryCount == 0) {
        period = 0;
        page.teamPeriod = 0;
        page.label("lblTeamQuarter", "GAME TOTALS");
        for (const char* button : periodButtons)
            page.show(button, false);
    } else {
        page.label("lblTeamQuarter", teamPeriodText(period));
        const int played = model.periodsPlayed;
        // e.g. played 3 shows totals, 1st, 2nd, 1st half and 3rd, hiding 4th, 2nd half and OT.
        const bool shown[] = {true, true, played > 1, played > 1, played > 2, played > 3, played > 3, played > 4};
        for (size_t i = 0; i < std::size(periodButtons); ++i)
            page.show(periodButtons[i], shown[i]);
    }

    const PeriodStats from = statsFor(model, period);
    page.label("lblTeamOffense", listHeading("Offense statistics", model));
    addOffenseRows(page.list("lbTeamOffense"), from, model);
    page.label("lblTeamOther", listHeading("Other statistics", model));
    addOtherRows(page.list("lbTeamOther"), from, model, view.viewer.arenaMode);
    return page;
}

} // namespace velmora::pages
