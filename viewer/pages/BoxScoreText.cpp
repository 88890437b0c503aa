/*
 * Builds the text box score line by line from the game model. The first five lines pair a
 * situation or score line on the left with a passer row on the right, and the sixth holds the team
 * names. The last seventeen put a team statistics row beside each team's rushing and receiving
 * rows. Statistics come from a table of rows, each with a function that formats one team's value
 * from a TeamStatsSource holding the totals rebuilt from the players. saveBoxScoreText joins the
 * lines with newlines and writes them to one file.
 */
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
    // Only ever shortens; a text within the width comes back unchanged.
    if (text.size() > static_cast<size_t>(width))
        text.resize(static_cast<size_t>(width));
    return text;
}

std::string rushRcvRow(const StatLine& line, int32_t count, int32_t yards, int td)
{
    // The fields add up to exactly 24 columns (14 + 1 + 2 + 1 + 3 + 1 + 2), so a count or yards
    // that outgrows its field pushes the row past 24 and the cut drops its trailing characters.
    return cut(strFormat("%-14.14s %2i-%-3i %2i", playerLabel(line).c_str(), count, yards, td), boxScoreRushRcvWidth);
}

// What the team statistics are worked out from.
struct TeamStatsSource {
    const GameModel& model;
    TeamLines totals; // rebuilt from the players
    // Taken from the default rules' sackrush flag and passed to playsFromScrimmage.
    bool sacksCountAsRushes;

    const StatLine& total(int team) const { return totals[static_cast<size_t>(team)]; }
    const TeamSummary& summary(int team) const { return model.teamSummary[static_cast<size_t>(team)]; }
    int32_t plays(int team) const { return playsFromScrimmage(team, totals, sacksCountAsRushes); }
    int32_t yards(int team) const { return totalOffenseYards(team, totals); }
};

// A team's returns of the kinds: "count-yards".
template <int kinds> std::string returnsOf(const TeamStatsSource& s, int team)
{
    return strFormat("%i-%i", returnCount(team, s.totals, kinds), returnYards(team, s.totals, kinds));
}

// Two of a team's summary figures with a mark between ("3-1", "4/9").
template <auto first, auto second, char mark> std::string summaryPair(const TeamStatsSource& s, int team)
{
    const TeamSummary& summary = s.summary(team);
    return strFormat("%i%c%i", summary.*first, mark, summary.*second);
}

// One team statistics row: its label and a team's value.
struct TeamStatRow {
    const char* label;
    std::string (*value)(const TeamStatsSource& source, int team);
    bool inArena = true;              // shown in arena mode
    const char* arenaLabel = nullptr; // the label there, where it differs
};

// The table's order is the statistics column's order. The first row's empty label puts the team
// ids on top as a heading; arena mode drops Punts and relabels punt returns.
constexpr TeamStatRow teamStatRows[] = {
    {"", [](const TeamStatsSource& s, int team) { return s.model.teamId(team); }},
    {"1st Downs", [](const TeamStatsSource& s, int team) { return strFormat("%i", s.summary(team).firstDowns); }},
    {"Rushes-Yds", [](const TeamStatsSource& s,
                      int team) { return strFormat("%i-%i", s.total(team).rushAtt, s.total(team).rushYds); }},
    {"Pass Yds", [](const TeamStatsSource& s, int team) { return strFormat("%i", s.total(team).passYds); }},
    {"Passing",
     [](const TeamStatsSource& s, int team) {
         // Completions come first here, while the passer rows lead with attempts.
         return strFormat("%i-%i-%i", s.total(team).passComp, s.total(team).passAtt, s.total(team).passInt);
     }},
    {"Plays", [](const TeamStatsSource& s, int team) { return strFormat("%i-%i", s.plays(team), s.yards(team)); }},
    {"Avg/play",
     [](const TeamStatsSource& s, int team) { return strFormat("%.1f", safeRatio(s.yards(team), s.plays(team))); }},
    {"Kick ret", returnsOf<RETURN_KICK>},
    {"Punt ret", returnsOf<RETURN_PUNT>, true, "MFG ret"},
    {"Int ret", returnsOf<RETURN_INTERCEPTION>},
    {"Fumb ret", returnsOf<RETURN_FUMBLE>},
    {"Fumb-Lost", summaryPair<&TeamSummary::fumbles, &TeamSummary::fumblesLost, '-'>},
    {"Penalties", summaryPair<&TeamSummary::penalties, &TeamSummary::penaltyYds, '-'>},
    {"Punts",
     [](const TeamStatsSource& s, int team) {
         // Count, then average yards per punt to one decimal: 4 punts for 170 yards gives
         // "4-42.5".
         return strFormat("%i-%.1f", s.total(team).puntNo, safeRatio(s.total(team).puntYds, s.total(team).puntNo));
     },
     false},
    {"Possession",
     [](const TeamStatsSource& s, int team) {
         // 1845 seconds gives "30:45".
         return strFormat("%02i:%02i", s.summary(team).possessionSeconds / 60, s.summary(team).possessionSeconds % 60);
     }},
    {"3rd-Dn Eff", summaryPair<&TeamSummary::thirdConv, &TeamSummary::thirdAtt, '/'>},
    {"4th-Dn Eff", summaryPair<&TeamSummary::fourthConv, &TeamSummary::fourthAtt, '/'>},
};
// The statistics column has a line for each row and no more.
static_assert(std::ssize(teamStatRows) == boxScoreRowsPerColumn);

const std::string& rowOf(const std::vector<std::string>& rows, int i)
{
    static const std::string none;
    // Rows past the end of a shorter column read as an empty string, so every column fills all 17
    // lines; the static keeps the returned reference valid after the call.
    return i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)] : none;
}

} // namespace

std::string& appendRightColumn(std::string& line, const std::string& right)
{
    // The caller's line is padded in place, so the returned reference is that same line with the
    // bar and the right part added.
    GalPadRight(line, boxScoreLeftWidth);
    line += "| ";
    line += right;
    return line;
}

std::string formatPasserLine(const GameModel& model, int team, const StatLine& line)
{
    // The empty result lets writeBoxScoreText skip a player who threw no pass and move the next
    // passer up.
    if (line.passAtt == 0)
        return {};
    // The fixed fields total 42 columns, so the cut only bites when a number outgrows its field;
    // the numbers run attempts, completions, interceptions, matching the heading.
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
        // The heading takes one of the 17 rows; writeBoxScoreText drops any row past the 17th.
        rows.emplace_back(heading);
        for (const StatLine* p : order(model, team))
            if (p->*count != 0 || p->*yards != 0)
                rows.push_back(rushRcvRow(*p, p->*count, p->*yards, p->*td));
    };
    addKind("----RUSHING---- #-Yds TD", sortByRushYards, &StatLine::rushAtt, &StatLine::rushYds, &StatLine::rushTd);
    // An empty row separates rushing from receiving.
    rows.emplace_back();
    addKind("---RECEIVING--- #-Yds TD", sortByReceptions, &StatLine::rcvNo, &StatLine::rcvYds, &StatLine::rcvTd);
    return rows;
}

std::string driveLine(const GameModel& model)
{
    // driveCount is clamped into 0..driveCapacity before it indexes the entries.
    const DriveEntry& d =
        model.driveEntries[static_cast<size_t>(std::clamp<int32_t>(model.driveCount, 0, GameModel::driveCapacity))];
    std::string when;
    if (driveGoingOn(d)) {
        when = strFormat("Start %02i:%02i", d.startMin, d.startSec);
    } else {
        // A finished drive shows the time it used: 185 seconds gives "Used 03:05".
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
        // The sum is taken in 64 bits. When the ball spot plus the distance reaches the field
        // length, "G" replaces the distance: ballOn 92 and togo 8 on a field of 100 qualify.
        const bool goal = int64_t{s.ballOn} + s.togo >= model.gameRules.field;
        return "ToGo: " + (goal ? std::string("G  ") : strFormat("%-3i", s.togo) + "  ") + driveLine(model);
    }
    default:
        return strFormat("Ball: %s", fieldPositionText(s.possession, s.ballOn, model).c_str());
    }
}

std::string scoreLine(const GameModel& model, int team)
{
    // The side is clamped before it indexes lineScore.
    team = GameModel::clampSide(team);
    std::string id = model.teamId(team);
    GalTrimRight(id);
    GalPadRightWith(id, 8, '.');
    std::string line = strFormat("%s %s", model.situation.possession == team ? "<*>" : "   ", id.c_str());
    // At most eight periods are shown, whatever the quarter; a period at or past periodSlots gets
    // blanks because lineScore has no slot for it.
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
    // sumOfPlayers builds the totals into the source, so the model is not changed; sacks count as
    // rushes unless sackrush is 'N'.
    const TeamStatsSource source{model, model.sumOfPlayers(), model.defaultRules.sackrush != 'N'};
    std::vector<std::string> rows;
    for (const TeamStatRow& row : teamStatRows) {
        // Arena mode skips the rows not marked inArena, which leaves 16 rows; rowOf then gives the
        // last line an empty statistics cell.
        if (arenaMode && !row.inArena)
            continue;
        const char* label = arenaMode && row.arenaLabel != nullptr ? row.arenaLabel : row.label;
        // Side 0 is the visitor and side 1 the home team, matching the column order.
        rows.push_back(formatStatRow(label, row.value(source, 0), row.value(source, 1)));
    }
    return rows;
}

std::vector<std::string> writeBoxScoreText(const GameModel& model, bool arenaMode)
{
    // The two of each team with the most attempts, packed from the top.
    std::array<std::string, passerRows> passers;
    // Counts only non-empty rows; with two ranks for each of two sides, it cannot pass passerRows.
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
    // An unfilled passer slot leaves the right column blank after the bar.
    const std::string rights[] = {"Team   Player          AttCmpInt Yds TD Lg", passers[0], passers[1], passers[2],
                                  passers[3]};
    // lefts and rights both hold five entries, one for each of the first five lines.
    for (size_t i = 0; i < std::size(lefts); ++i) {
        std::string line = lefts[i];
        lines.push_back(appendRightColumn(line, rights[i]));
    }

    // The visitor's name starts after 34 blanks, and the home name follows padding to 60.
    std::string names = padded("", namesIndent) + model.teamName(0);
    lines.push_back(padded(names, boxScoreNamesWidth) + model.teamName(1));

    const std::vector<std::string> visitor = buildRushRcvLines(model, 0);
    const std::vector<std::string> home = buildRushRcvLines(model, 1);
    const std::vector<std::string> stats = buildTeamStatsLines(model, arenaMode);
    // Exactly boxScoreRowsPerColumn lines follow the six above, giving 23; rushing or receiving
    // rows beyond the 17th are not written.
    for (int i = 0; i < boxScoreRowsPerColumn; ++i) {
        std::string line = padded(rowOf(stats, i), boxScoreStatsWidth) + "| " + rowOf(visitor, i);
        // The home rows are cut to 24 here; the visitor rows were already cut by rushRcvRow or are
        // headings of exactly 24.
        lines.push_back(padded(line, boxScoreVisitorWidth) + "|" + cut(rowOf(home, i), boxScoreRushRcvWidth));
    }
    return lines;
}

bool saveBoxScoreText(const GameView& view, const std::string& path)
{
    std::string text;
    // Each line ends with a newline, the last one too.
    for (const std::string& line : writeBoxScoreText(view.model, view.viewer.arenaMode)) {
        text += line;
        text += '\n';
    }
    // Read back at once and rewritten every refresh: whole, but not synced to the disk.
    return writeFileAtomicallyNoSync(path, text);
}

} // namespace velmora::pages
