#include "viewer/pages/BoxScoreText.h"

#include "common/GalText.h"
#include "gamedata/DisplayText.h"
#include "gamedata/PlayerLookup.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "viewer/Scoreboard.h"
#include "viewer/pages/TeamStatsPage.h"

#include <algorithm>
#include <array>

namespace velmora::pages {

namespace {

constexpr int statValueWidth = 8;
constexpr int passerRows = 4;
constexpr int namesIndent = 34;
// The score line shows no more periods than its 36 columns hold.
constexpr int32_t scorePeriodsShown = 8;

std::string padded(std::string text, int width)
{
    return GalPadRight(text, width);
}

std::string cut(std::string text, int width)
{
    if (text.size() > static_cast<size_t>(width))
        text.resize(static_cast<size_t>(width));
    return text;
}

std::string rushRcvRow(const StatLine& line, int32_t count, int32_t yards, int td)
{
    return cut(strFormat("%-14.14s %2i-%-3i %2i", playerLabel(line).c_str(), count, yards, td), boxScoreRushRcvWidth);
}

// A statistics value for both teams.
template <class Value> std::string statRow(const char* label, Value value)
{
    return formatStatRow(label, value(0), value(1));
}

const std::string& rowOf(const std::vector<std::string>& rows, int i)
{
    static const std::string none;
    return i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : none;
}

} // namespace

std::string& appendRightColumn(std::string& line, const std::string& right)
{
    GalPadRight(line, boxScoreLeftWidth);
    line += "| ";
    line += right;
    return line;
}

std::string formatPasserLine(const GameModel& model, int team, const StatLine& line)
{
    if (line.passAtt == 0)
        return {};
    return cut(strFormat("%-6.6s %-15.15s %2i-%2i-%2i  %3i %2i %2i", model.teamId(team).c_str(),
                         playerLabel(line).c_str(), line.passAtt, line.passComp, line.passInt, line.passYds,
                         line.passTd, line.passLong),
               boxScorePasserWidth);
}

std::vector<std::string> buildRushRcvLines(const GameModel& model, int team)
{
    std::vector<std::string> rows;
    // A heading, then every player with a count or yards of the kind, in the kind's order.
    auto addKind = [&](const char* heading, PlayerOrder (*order)(const GameModel&, int), int32_t StatLine::*count,
                       int32_t StatLine::*yards, uint8_t StatLine::*td) {
        rows.emplace_back(heading);
        for (const StatLine* p : order(model, team))
            if (p->*count != 0 || p->*yards != 0)
                rows.push_back(rushRcvRow(*p, p->*count, p->*yards, p->*td));
    };
    addKind("----RUSHING---- #-Yds TD", sortByRushYards, &StatLine::rushAtt, &StatLine::rushYds, &StatLine::rushTd);
    rows.emplace_back();
    addKind("---RECEIVING--- #-Yds TD", sortByReceptions, &StatLine::rcvNo, &StatLine::rcvYds, &StatLine::rcvTd);
    return rows;
}

std::string driveLine(const GameModel& model)
{
    const DriveEntry& d =
        model.driveEntries[static_cast<size_t>(std::clamp<int32_t>(model.driveCount, 0, GameModel::driveCapacity))];
    std::string when;
    if (driveGoingOn(d)) {
        when = strFormat("Start %02i:%02i", d.startMin, d.startSec);
    } else {
        const int32_t used = model.driveSeconds(d);
        when = strFormat("Used %02i:%02i", used / 60, used % 60);
    }
    return strFormat("%i-%i %s", d.plays, d.yards, when.c_str());
}

std::string situationLine(const GameModel& model, int which)
{
    const GameSituation& s = model.situation;
    switch (which) {
    case 0:
        return strFormat("Down: %i    Qtr: %i", s.down, s.qtr);
    case 1: {
        const bool goal = int64_t{s.ballOn} + s.togo >= model.gameRules.field;
        return "ToGo: " + (goal ? std::string("G  ") : strFormat("%-3i", s.togo) + "  ") + driveLine(model);
    }
    default:
        return strFormat("Ball: %s", fieldPositionText(s.possession, s.ballOn, model).c_str());
    }
}

std::string scoreLine(const GameModel& model, int team)
{
    team = GameModel::clampSide(team);
    std::string id = model.teamId(team);
    GalTrimRight(id);
    GalPadRightWith(id, 8, '.');
    std::string line = strFormat("%s %s", model.situation.possession == team ? "<*>" : "   ", id.c_str());
    const int32_t periods = std::min(model.situation.qtr, scorePeriodsShown);
    for (int32_t q = 1; q <= periods; ++q)
        line += q < GameModel::periodSlots ? strFormat("%3i", model.lineScore[static_cast<size_t>(team)][q]) : "   ";
    line += strFormat(" -%3i", lineScoreTotal(model, team));
    return line;
}

std::string formatStatRow(const std::string& label, std::string visitor, std::string home)
{
    GalPadRight(GalCenter(visitor, statValueWidth), statValueWidth);
    GalPadRight(GalCenter(home, statValueWidth), statValueWidth);
    return strFormat("%-10s%s %s ", label.c_str(), visitor.c_str(), home.c_str());
}

std::vector<std::string> buildTeamStatsLines(const GameModel& model, bool arenaMode)
{
    const TeamLines totals = model.sumOfPlayers();
    const bool sacksCountAsRushes = model.defaultRules.sackrush != 'N';
    auto total = [&](int team) -> const StatLine& { return totals[static_cast<size_t>(team)]; };
    auto summary = [&](int team) -> const TeamSummary& { return model.teamSummary[static_cast<size_t>(team)]; };
    auto plays = [&](int team) { return playsFromScrimmage(team, totals, sacksCountAsRushes); };
    auto yards = [&](int team) { return totalOffenseYards(team, totals); };
    auto returns = [&](int kinds) {
        return [&totals, kinds](int team) {
            return strFormat("%i-%i", returnCount(team, totals, kinds), returnYards(team, totals, kinds));
        };
    };
    std::vector<std::string> rows;
    rows.push_back(statRow("", [&](int team) { return model.teamId(team); }));
    rows.push_back(statRow("1st Downs", [&](int team) { return strFormat("%i", summary(team).firstDowns); }));
    rows.push_back(
        statRow("Rushes-Yds", [&](int team) { return strFormat("%i-%i", total(team).rushAtt, total(team).rushYds); }));
    rows.push_back(statRow("Pass Yds", [&](int team) { return strFormat("%i", total(team).passYds); }));
    rows.push_back(statRow("Passing", [&](int team) {
        return strFormat("%i-%i-%i", total(team).passComp, total(team).passAtt, total(team).passInt);
    }));
    rows.push_back(statRow("Plays", [&](int team) { return strFormat("%i-%i", plays(team), yards(team)); }));
    rows.push_back(
        statRow("Avg/play", [&](int team) { return strFormat("%.1f", safeRatio(yards(team), plays(team))); }));
    rows.push_back(statRow("Kick ret", returns(RETURN_KICK)));
    rows.push_back(statRow(arenaMode ? "MFG ret" : "Punt ret", returns(RETURN_PUNT)));
    rows.push_back(statRow("Int ret", returns(RETURN_INTERCEPTION)));
    rows.push_back(statRow("Fumb ret", returns(RETURN_FUMBLE)));
    rows.push_back(statRow(
        "Fumb-Lost", [&](int team) { return strFormat("%i-%i", summary(team).fumbles, summary(team).fumblesLost); }));
    rows.push_back(statRow(
        "Penalties", [&](int team) { return strFormat("%i-%i", summary(team).penalties, summary(team).penaltyYds); }));
    if (!arenaMode)
        rows.push_back(statRow("Punts", [&](int team) {
            return strFormat("%i-%.1f", total(team).puntNo, safeRatio(total(team).puntYds, total(team).puntNo));
        }));
    rows.push_back(statRow("Possession", [&](int team) {
        return strFormat("%02i:%02i", summary(team).possessionSeconds / 60, summary(team).possessionSeconds % 60);
    }));
    rows.push_back(statRow(
        "3rd-Dn Eff", [&](int team) { return strFormat("%i/%i", summary(team).thirdConv, summary(team).thirdAtt); }));
    rows.push_back(statRow(
        "4th-Dn Eff", [&](int team) { return strFormat("%i/%i", summary(team).fourthConv, summary(team).fourthAtt); }));
    return rows;
}

std::vector<std::string> writeBoxScoreText(const GameModel& model, bool arenaMode)
{
    // The two of each team with the most attempts, packed from the top.
    std::array<std::string, passerRows> passers;
    size_t filled = 0;
    for (int team = 0; team < GameModel::sides; ++team) {
        const PlayerOrder order = sortByPassAttempts(model, team);
        for (size_t rank = 0; rank < 2; ++rank)
            if (std::string row = formatPasserLine(model, team, *order[rank]); !row.empty())
                passers[filled++] = std::move(row);
    }

    std::vector<std::string> lines;
    lines.reserve(boxScoreLineCount);
    const std::string lefts[] = {situationLine(model, 0), situationLine(model, 1), situationLine(model, 2),
                                 scoreLine(model, 0), scoreLine(model, 1)};
    const std::string rights[] = {"Team   Player          AttCmpInt Yds TD Lg", passers[0], passers[1], passers[2],
                                  passers[3]};
    for (size_t i = 0; i < std::size(lefts); ++i) {
        std::string line = lefts[i];
        lines.push_back(appendRightColumn(line, rights[i]));
    }

    std::string names = padded("", namesIndent) + model.teamName(0);
    lines.push_back(padded(names, boxScoreNamesWidth) + model.teamName(1));

    const std::vector<std::string> visitor = buildRushRcvLines(model, 0);
    const std::vector<std::string> home = buildRushRcvLines(model, 1);
    const std::vector<std::string> stats = buildTeamStatsLines(model, arenaMode);
    for (int i = 0; i < boxScoreRowsPerColumn; ++i) {
        std::string line = padded(rowOf(stats, i), boxScoreStatsWidth) + "| " + rowOf(visitor, i);
        lines.push_back(padded(line, boxScoreVisitorWidth) + "|" + cut(rowOf(home, i), boxScoreRushRcvWidth));
    }
    return lines;
}

bool saveBoxScoreText(const GameView& view, const std::string& path)
{
    std::string text;
    for (const std::string& line : writeBoxScoreText(view.model, view.viewer.arenaMode)) {
        text += line;
        text += '\n';
    }
    // Read back at once and rewritten every refresh: whole, but not synced to the disk.
    return writeFileAtomicallyNoSync(path, text);
}

} // namespace velmora::pages
