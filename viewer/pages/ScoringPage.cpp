/*
 * Builds the scoring page: the score-by-quarter label, the column heading and one or more
 * owner-drawn lines per recorded scoring play. scoringPlayText builds each description from the
 * team, the scorer and passer found by uniform, the distance, a kind word chosen from the play's
 * type and how codes, and the try after it. addScoringLines wraps it to the description column and
 * puts the clock, drive and score on the first line. The quarter's name shows only on the first
 * play of each new quarter.
 */
#include "viewer/pages/ScoringPage.h"

#include "common/GalText.h"
#include "gamedata/LineWrapper.h"
#include "gamedata/ViewerLib.h"
#include "platform/Format.h"
#include "viewer/Scoreboard.h"
#include "viewer/pages/PageFormat.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace velmora::pages {

namespace {

// Must match the width written into the first line's format in addScoringLines.
constexpr int descriptionWidth = 53;
constexpr int continuationIndent = 21;
// Lines in view below the top one, so the latest scores show.
constexpr int linesInView = 17;
// Periods the line score keeps.
constexpr int lineScorePeriods = GameModel::periodSlots - 1;

struct HowWord {
    std::string_view how;
    const char* word;
};

// A touchdown's kind by how it was scored (a punt return has its own rule).
constexpr HowWord touchdownWords[] = {
    {"RUSH:", "run"},
    {"PASS:", "pass"},
    {"KO:", "kickoff return"},
    {"NETRCV:", "net recovery"},
    {"INT:", "interception return"},
    {"FUMB:", "fumble recovery"},
    {"FGA:", "missed FG return"},
};

// What a rouge came from.
constexpr HowWord rougeFrom[] = {
    {"KO:", " (kickoff)"},
    {"FGA:", " (FG attempt)"},
    {"PUNT:", " (punt)"},
};

// An unmatched code gives an empty word, so the description shows no kind.
const char* wordFor(std::string_view how, std::span<const HowWord> words)
{
    for (const HowWord& word : words)
        if (word.how == how)
            return word.word;
    return "";
}

// Example: type "TD:" with how "PUNT:" and passer "BK" gives "blocked punt return".
std::string kindWord(const ScoringPlay& play, const GameModel& model)
{
    const std::string_view type = play.type;
    const std::string_view how = play.how;
    if (type == "TD:") {
        if (how == "PUNT:")
            return play.passer == "BK" ? "blocked punt return" : "punt return";
        return wordFor(how, touchdownWords);
    }
    if (type == "FG:")
        return "field goal";
    // Example: default rules with fg 3 give "4-point field goal".
    if (type == "4PT:")
        return strFormat("%i-point field goal", model.defaultRules.fg + 1);
    if (type == "1PT:")
        return std::string("rouge") + wordFor(how, rougeFrom);
    if (type == "SAF:")
        return "safety";
    if (type == "PAT:")
        return "PAT return";
    // A play whose how, not its type, is "1PT:" is still called a rouge.
    if (how == "1PT:")
        return "rouge";
    // Any other pair shows as its raw codes.
    return strFormat("%s %s", play.type.c_str(), play.how.c_str());
}

// What a try that was not good came to.
const char* tryFailureWord(uint8_t patFlags)
{
    // Only a defensive try tells how it ended; any other failed try, or a defensive one of another
    // kind, reads " failed".
    if (patFlags & PAT_DEFENCE) {
        switch (patFlags & PAT_KIND_MASK) {
        case 0:
            return " blocked";
        case 1:
            return " fumbled";
        case 2:
            return " intercepted";
        default:
            break;
        }
    }
    return " failed";
}

} // namespace

std::string scoringPlayText(const ScoringPlay& play, const GameModel& model)
{
    const int team = GameModel::clampSide(play.team);
    std::string text = trimmedRight(model.teamId(team));
    text += " - ";
    text += fullNameOf(playerWearing(team, play.scorer, model));
    // Safeties, rouges and PAT returns carry no distance.
    if (play.type != "SAF:" && play.type != "1PT:" && play.type != "PAT:")
        text += strFormat(" %i yard", play.yards);
    text += ' ';
    text += kindWord(play, model);
    if (play.how == "PASS:") {
        text += " from ";
        text += fullNameOf(playerWearing(team, play.passer, model));
    }
    if (!GalIsBlank(play.patBy)) {
        text += " (";
        text += fullNameOf(playerWearing(team, play.patBy, model));
        text += ' ';
        // The kind bits index the try's type name.
        text += patTypeNames[play.patFlags & PAT_KIND_MASK];
        // Example: a defensive try of kind 0 without the good flag adds " blocked".
        if (!(play.patFlags & PAT_GOOD))
            text += tryFailureWord(play.patFlags);
        text += ')';
    }
    return text;
}

std::string scoreByQuarterText(const GameModel& model)
{
    // Clamped to the periods the line score keeps, so a longer game still prints only those
    // columns.
    const int periods = std::clamp(model.periodsPlayed, 0, lineScorePeriods);
    std::string text = strFormat("%-20s", "Score-by-quarter");
    for (int period = 1; period <= periods; ++period)
        text += strFormat(" %2i", period);
    text += " - Total";
    for (int team = 0; team < GameModel::sides; ++team) {
        const auto& line = model.lineScore[static_cast<size_t>(team)];
        // The CR puts each team's row on its own label line.
        text += '\r';
        text += dotPadded(model.teamName(team), 20);
        for (int period = 1; period <= periods; ++period)
            text += strFormat(" %2i", line[static_cast<size_t>(period)]);
        text += strFormat(" - %3i", lineScoreTotal(model, team));
    }
    return text;
}

void addScoringLines(PageList& list, const ScoringPlay& play, const char* quarterText, const GameModel& model)
{
    const char letter = GameModel::clampSide(play.team) == 0 ? 'V' : 'H';
    // Example: quarter text "" at 4 minutes 5 seconds gives three blanks, a blank and "04:05".
    const std::string time = strFormat("%-3s %02i:%02i", quarterText, int{play.clockMin}, int{play.clockSec});
    const std::string drive = strFormat("%2i-%-3i %02i:%02i", play.plays, play.drive, play.topMin, play.topSec);
    // Example: 14 and 7 give "14-7 ".
    const std::string score = strFormat("%2i-%-2i", int{play.vScore}, int{play.hScore});

    LineWrapper wrapper(descriptionWidth);
    wrapper.append(scoringPlayText(play, model));
    GalList<std::string> pieces;
    wrapper.wrapInto(pieces);
    for (int i = 0; i < pieces.count(); ++i) {
        std::string piece = *pieces.item(i);
        if (i == 0) {
            list.lines.push_back(
                {letter, strFormat("%s %-53.53s %s %s", time.c_str(), piece.c_str(), drive.c_str(), score.c_str())});
        } else {
            // Continuations lose leading blanks and are indented continuationIndent blanks.
            GalTrimLeft(piece);
            list.lines.push_back({letter, strFormat("%*s%s", continuationIndent, "", piece.c_str())});
        }
    }
}

PageView scoringPage(const GameView& view)
{
    const GameModel& model = view.model;
    PageView page;
    page.label("lblScoringLine", scoreByQuarterText(model));
    page.label("lblScoringSummary", strFormat(" %3s %-5s %-*s %-6s %-5s %s", "Qtr", "Time", descriptionWidth,
                                              "Scoring play", "Drive", " TOP ", "Score"));
    PageList& list = page.list("lbScoringSummary");
    const int count = std::clamp(model.scoringPlayCount, 0, GameModel::scoringPlayCapacity);
    int lastQuarter = 0;
    for (int slot = 1; slot <= count; ++slot) {
        const ScoringPlay& play = model.scoringPlays[static_cast<size_t>(slot)];
        const char* quarterText = "";
        // lastQuarter starts at 0, so the first play shows its quarter's name unless its qtr is 0.
        if (play.qtr != lastQuarter) {
            quarterText = quarterName(play.qtr);
            lastQuarter = play.qtr;
        }
        addScoringLines(list, play, quarterText, model);
    }
    // Example: 20 lines with 17 in view give top index 3.
    list.topIndex = std::max(static_cast<int>(list.lines.size()) - linesInView, 0);
    return page;
}

} // namespace velmora::pages
