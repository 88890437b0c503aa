/*
 * Builds the player sheet: finds the side's player by uniform, then fills the statistics memo from
 * two tables of sections and the plays memo from every quarter's play texts. Each section pairs a
 * gate with a heading and a line formatter. addSection shows a section when its gate passes on the
 * game or season line, then prints the game line and whichever season and career lines the readers
 * found. The field goals sit between the two tables: the player's attempts in this game, then his
 * season and career totals. A sheet with no findable player keeps the window's captions and gets
 * empty memos.
 */
#include "viewer/pages/PlayerSheetPage.h"

#include "common/GalText.h"
#include "gamedata/CareerReader.h"
#include "gamedata/PlayerLookup.h"
#include "gamedata/SeasonReader.h"
#include "gamedata/ViewerLib.h"
#include "platform/Format.h"
#include "viewer/pages/DefensePage.h"
#include "viewer/pages/OffensePage.h"
#include "viewer/pages/PageFormat.h"
#include "viewer/pages/SpecialTeamsPage.h"

#include <algorithm>
#include <cstdint>

namespace velmora::pages {

namespace {

using Line = const StatLine&;

// Summed in 64 bits, so five 32-bit yard totals cannot overflow. Under arena mode the punt return
// column is headed MFG.
int64_t allPurposeYards(Line l)
{
    return int64_t{l.rushYds} + l.rcvYds + l.prYds + l.krYds + l.irYds;
}

// One section of the statistics: its gate (shown when any of these figures
// is non-zero in the game line or the season line), its heading and lines,
// and for the starred ones the yards its yds/game lines divide by games.
struct Section {
    const char* title;
    // Run on the game line and the season line; either passing shows the section.
    bool (*gate)(Line);
    std::string (*heading)(const char* title, bool arenaMode);
    std::string (*line)(const char* label, Line);
    // Left null for sections with no yds/game figure; addSection then appends nothing after the
    // season and career lines.
    int64_t (*yards)(Line) = nullptr;
};

std::string returnsHeading(const char* title, bool)
{
    return strFormat("%-15s No. Yds   Avg  TD Long ", title);
}

// The member pointers choose the return family one instantiation prints, so punt, kick,
// interception and fumble returns share one format. Avg is yards over number through safeRatio.
template <int32_t StatLine::*no, int32_t StatLine::*yds, uint8_t StatLine::*td, uint8_t StatLine::*lng>
std::string returnsLine(const char* label, Line l)
{
    return strFormat("%-15s %3i %3i %5.1f %3i %4i", label, l.*no, l.*yds, safeRatio(l.*yds, l.*no), l.*td, l.*lng);
}

template <int32_t StatLine::*no, int32_t StatLine::*yds, uint8_t StatLine::*td, uint8_t StatLine::*lng>
bool returnsGate(Line l)
{
    return GalIsNonZeroFields(l.*no, l.*yds, l.*td, l.*lng);
}

template <int32_t StatLine::*no, int32_t StatLine::*yds, uint8_t StatLine::*td, uint8_t StatLine::*lng>
Section returnsSection(const char* title)
{
    // No yards function is given, so return sections get no yds/game figure.
    return {title, returnsGate<no, yds, td, lng>, returnsHeading, returnsLine<no, yds, td, lng>};
}

// Printed in this order, all before the field goals.
const Section sectionsBeforeFieldGoals[] = {
    {"PASSING", hasPassing,
     [](const char* title, bool) { return strFormat("%-15s Comp Att  Int Yards  TD Long Sacked-Yards", title); },
     [](const char* label, Line l) {
         return strFormat("%-15s %4i %4i %3i %5i %3i %4i %6i-%-5i", label, l.passComp, l.passAtt, l.passInt, l.passYds,
                          l.passTd, l.passLong, l.passSacks, l.passSackYds);
     },
     [](Line l) { return int64_t{l.passYds}; }},
    {"RUSHING", hasRushing, [](const char* title, bool) { return strFormat("%-15s Att  Yds  TD Long  Avg ", title); },
     [](const char* label, Line l) {
         return strFormat("%-15s %3i %4i %3i %4i %4.1f", label, l.rushAtt, l.rushYds, l.rushTd, l.rushLong,
                          safeRatio(l.rushYds, l.rushAtt));
     },
     [](Line l) { return int64_t{l.rushYds}; }},
    {"RECEIVING", hasReceiving,
     [](const char* title, bool) { return strFormat("%-15s No.  Yds  TD Long  Avg ", title); },
     [](const char* label, Line l) {
         return strFormat("%-15s %3i %4i %3i %4i %4.1f", label, l.rcvNo, l.rcvYds, l.rcvTd, l.rcvLong,
                          safeRatio(l.rcvYds, l.rcvNo));
     },
     [](Line l) { return int64_t{l.rcvYds}; }},
    returnsSection<&StatLine::prNo, &StatLine::prYds, &StatLine::prTd, &StatLine::prLong>("PUNT RETURNS"),
    returnsSection<&StatLine::krNo, &StatLine::krYds, &StatLine::krTd, &StatLine::krLong>("KICK RETURNS"),
    returnsSection<&StatLine::irNo, &StatLine::irYds, &StatLine::irTd, &StatLine::irLong>("INTERCEPTIONS"),
    returnsSection<&StatLine::frNo, &StatLine::frYds, &StatLine::frTd, &StatLine::frLong>("FUMBLE RETURNS"),
    {"PUNTING", hasPunting,
     [](const char* title, bool) { return strFormat("%-15s No.   Yds   Avg Long Inside20 50+Yards ", title); },
     [](const char* label, Line l) {
         return strFormat("%-15s %3i %5i %5.1f %4i %8i %8i", label, l.puntNo, l.puntYds, safeRatio(l.puntYds, l.puntNo),
                          l.puntLong, l.puntInside20, l.puntPlus50);
     }},
    {"ALL-PURPOSE", [](Line l) { return allPurposeYards(l) != 0; },
     [](const char* title, bool arenaMode) {
         // In arena mode the third column is headed " MFG", matching the special teams page's "MFG
         // returns".
         return strFormat("%-15s Rush  Rcv %s KRet IRet Total ", title, arenaMode ? " MFG" : "PRet");
     },
     [](const char* label, Line l) {
         return strFormat("%-15s %4i %4i %4i %4i %4i %5lli", label, l.rushYds, l.rcvYds, l.prYds, l.krYds, l.irYds,
                          static_cast<long long>(allPurposeYards(l)));
     },
     allPurposeYards},
    {"FUMBLES", [](Line l) { return GalIsNonZeroFields(l.fumbles, l.fumblesLost); },
     [](const char* title, bool) { return strFormat("%-15s  No. Lost ", title); },
     [](const char* label, Line l) { return strFormat("%-15s %4i %4i", label, l.fumbles, l.fumblesLost); }},
    {"PAT ATTEMPTS",
     [](Line l) {
         return GalIsNonZeroFields(l.patKickAtt, l.patRushAtt, l.patRcvAtt, l.patPassAtt, l.patPassMade, l.patRetfAtt,
                                   l.patRetkAtt, l.patRcvMade);
     },
     [](const char* title, bool) { return strFormat("%-15s  Kick   Rush Pass  Rcv ", title); },
     [](const char* label, Line l) {
         // Each try kind prints as made-attempted, e.g. 2 of 3 kicks as "  2-3  "; receptions have
         // only a made count.
         return strFormat("%-15s %3i-%-3i %2i-%i %2i-%i %3i", label, l.patKickMade, l.patKickAtt, l.patRushMade,
                          l.patRushAtt, l.patPassMade, l.patPassAtt, l.patRcvMade);
     }},
};

// Printed after the field goals.
const Section sectionsAfterFieldGoals[] = {
    {"KICKOFFS", [](Line l) { return GalIsNonZeroFields(l.koNo, l.koYds, l.koOb, l.koTb); },
     [](const char* title, bool) { return strFormat("%-15s No.  Yds   Avg TB OB", title); },
     [](const char* label, Line l) {
         return strFormat("%-15s %3i %4i %5.1f %2i %2i", label, l.koNo, l.koYds, safeRatio(l.koYds, l.koNo), l.koTb,
                          l.koOb);
     }},
    {"DEFENSE", hasDefense,
     [](const char* title, bool) {
         return strFormat("%-15s %4s %4s %4s %8s %3s %5s %6s %4s %4s %8s %3s", title, "Solo", "Ast", "Tot", "TFL/Yds",
                          "FF", "FR-Yd", " Int  ", "BrUp", "Blkd", "Sack/Yds", "QBH");
     },
     [](const char* label, Line l) {
         // Half an assisted tackle or sack each; the loss yards are kept negated.
         const float tfl = static_cast<float>(l.tflSolo) + static_cast<float>(l.tflAst) / 2.0f;
         // Example: sackSolo 2 and sackAst 3 give 2 + 1.5 = 3.5 sacks.
         const float sacks = static_cast<float>(l.sackSolo) + static_cast<float>(l.sackAst) / 2.0f;
         // Tackle totals are summed in 64 bits. Example: tflYds stored as -12 prints as 12 after
         // the negation.
         return strFormat("%-15s %4i %4i %4lli %4.1f/%-3lli %3i %2i-%-2i %2i-%-3i %4i %4i %4.1f/%-3lli %3i", label,
                          l.tackSolo, l.tackAst, static_cast<long long>(int64_t{l.tackSolo} + l.tackAst), tfl,
                          -static_cast<long long>(l.tflYds), l.defFf, l.defFr, l.frYds, l.defInt, l.irYds, l.brup,
                          l.defBlkd, sacks, -static_cast<long long>(l.sackYds), l.qbh);
     }},
};

// What the statistics are built from: the game line and, when the lists
// hold the player, his season and career lines (this game included).
struct Lines {
    // A reference: the Lines must not outlive the game line handed to playerStatsLines.
    const StatLine& game;
    // Read by the gates in addSection and addFieldGoals whether or not seasonFound is set; printed
    // only when it is.
    StatLine season;
    bool seasonFound = false;
    StatLine career;
    bool careerFound = false;
};

void addSection(std::vector<std::string>& out, const Section& s, const Lines& lines, bool arenaMode)
{
    // A figure only the career line has does not open a section.
    if (!s.gate(lines.game) && !s.gate(lines.season))
        return;
    out.push_back(s.heading(s.title, arenaMode));
    out.push_back(s.line("  Game", lines.game));
    auto withYardsPerGame = [&](const char* label, const StatLine& l) {
        std::string text = s.line(label, l);
        if (s.yards)
            text += strFormat("  %.1f yds/game", safeRatio(static_cast<double>(s.yards(l)), l.gp));
        return text;
    };
    if (lines.seasonFound)
        out.push_back(withYardsPerGame("  Season", lines.season));
    if (lines.careerFound)
        out.push_back(withYardsPerGame("  Career", lines.career));
    // A blank line closes each shown section.
    out.emplace_back();
}

// An attempt is the player's when it is his side's and its kicker has his
// uniform key: the lookup gives one line per key on a side.
bool kickedBy(const FieldGoalAttempt& attempt, int team, const StatLine& player)
{
    // clampSide puts an out-of-range attempt team on a side, so it compares with the side the
    // caller clamped.
    return GameModel::clampSide(attempt.team) == team && uniformKey(attempt.kicker) == uniformKey(player.uniform);
}

void addFieldGoals(std::vector<std::string>& out, const GameModel& model, int team, const Lines& lines)
{
    int listed = 0;
    // Clamped to the array's capacity; slots are read from 1, so slot 0 is never used.
    const int32_t attempts = std::clamp<int32_t>(model.fgAttemptCount, 0, GameModel::fgAttemptCapacity);
    for (int32_t slot = 1; slot <= attempts; ++slot) {
        const FieldGoalAttempt& a = model.fgAttempts[static_cast<size_t>(slot)];
        // Matched against the game line's uniform, not the season line's.
        if (!kickedBy(a, team, lines.game))
            continue;
        out.push_back(fieldGoalRow("FG attempt", a));
        ++listed;
    }
    // With no attempts in this game and no season attempts the block is left out; otherwise the
    // season and career totals follow even when this game had none.
    if (listed == 0 && lines.season.fgAtt == 0)
        return;
    // Example: fgMade 5, fgAtt 7 and fgLong 48 give "5 of 7, longest 48 yards" after the label.
    auto summary = [](const char* label, const StatLine& l) {
        return strFormat(" %-15s %i of %i, longest %i yards", label, l.fgMade, l.fgAtt, l.fgLong);
    };
    if (lines.seasonFound)
        out.push_back(summary("  Season", lines.season));
    if (lines.careerFound)
        out.push_back(summary("  Career", lines.career));
    // The closing blank line comes only after listed attempts, so season totals alone run into the
    // next section.
    if (listed > 0)
        out.emplace_back();
}

// A line that names nobody: a free slot's, or one without any name.
bool namesNoPlayer(const StatLine& line)
{
    return GalIsBlank(line.uniform) || (GalIsBlank(line.name) && GalIsBlank(line.shortName));
}

// An empty part matches nothing, so a player without a short name is matched by his name alone.
bool contains(const std::string& text, const std::string& part)
{
    return !part.empty() && text.find(part) != std::string::npos;
}

} // namespace

std::vector<std::string> playerStatsLines(const GameView& view, const PlayerHistory& history, int team,
                                          const StatLine& line)
{
    Lines lines{line, {}, false, {}, false};
    // Both lookups go by side and game line; a found line replaces the empty one.
    lines.seasonFound = history.seasons.FindSeasonLine(team, line, lines.season);
    lines.careerFound = history.careers.FindCareerLine(team, line, lines.career);
    const bool arenaMode = view.viewer.arenaMode;
    std::vector<std::string> out;
    for (const Section& s : sectionsBeforeFieldGoals)
        addSection(out, s, lines, arenaMode);
    // The side is clamped again because the attempts' sides are compared with it.
    addFieldGoals(out, view.model, GameModel::clampSide(team), lines);
    for (const Section& s : sectionsAfterFieldGoals)
        addSection(out, s, lines, arenaMode);
    return out;
}

std::vector<std::string> playerPlaysLines(const GameView& view, const StatLine& line)
{
    // Trailing blanks are cut so a padded name field can still match inside a play's text.
    const std::string name = trimmedRight(line.name);
    const std::string shortName = trimmedRight(line.shortName);
    std::vector<std::string> out;
    // Plays of quarter numbers past the lists' last file under it: no further quarter has a list.
    const int32_t quarters = std::min<int32_t>(view.model.periodsPlayed, GameModel::periodSlots - 1);
    for (int32_t q = 1; q <= quarters; ++q) {
        // Every quarter played gets its heading, even when none of its plays names the player.
        out.push_back(strFormat("%s quarter", quarterName(q)));
        for (const PlayLine& play : view.playLists[static_cast<size_t>(q)]) {
            const std::string& text = view.playText(play);
            // Matching is by substring of the trimmed names.
            if (contains(text, name) || contains(text, shortName))
                out.push_back(strFormat("  %i-%-2i %3.3s %s", play.down, play.togo, play.spot.c_str(), text.c_str()));
        }
    }
    return out;
}

PlayerSheet playerSheetPage(const GameView& view, const PlayerHistory& history, int team, std::string_view uniform)
{
    // Clamped first, so the lookup, the season and career searches and the field goals all use a
    // valid side.
    team = GameModel::clampSide(team);
    PlayerSheet sheet;
    PageView& page = sheet.page;
    // An empty uniform would find a free slot; a uniform no slot has names
    // nobody either (a blank line with no name).
    const StatLine* line = GalIsBlank(uniform) ? nullptr : lookupPlayer(team, uniform, view.model);
    // A missing player and one that names nobody both get the window's captions and empty memos.
    if (line == nullptr || namesNoPlayer(*line)) {
        sheet.caption = playerSheetCaption;
        page.label("lblGameStats", gameStatsCaption);
        page.memo("memoStats");
        page.label("lblPlays", gamePlaysCaption);
        page.memo("memoPlays");
        return sheet;
    }
    // The caption and both labels share the "#uniform - name" form, with the name as stored.
    const char* uni = line->uniform.c_str();
    const char* name = line->name.c_str();
    sheet.caption = strFormat("#%s - %s", uni, name);
    page.label("lblGameStats", strFormat("Game statistics for #%s - %s", uni, name));
    page.memo("memoStats").lines = playerStatsLines(view, history, team, *line);
    page.label("lblPlays", strFormat("Plays involving #%s - %s", uni, name));
    page.memo("memoPlays").lines = playerPlaysLines(view, *line);
    return sheet;
}

} // namespace velmora::pages
