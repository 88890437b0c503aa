/*
 * Supplies the game model's text-width helpers, saturating arithmetic, rule-name table, and the
 * model's reset, totals and clock methods. gameReset clears parts of the model chosen by flag,
 * copies the first 19 defaults into the game rules, folds RESET_GAME into RESET_SITUATION, and
 * then hands both sides to teamReset. Clearing, adding and summing statistics lines all go through
 * forEachStatField, so they follow the one field list in the header. 32-bit sums saturate, and
 * byte sums saturate or wrap as the caller asks.
 */
#include "gamedata/GameModel.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <limits>
#include <type_traits>

const std::array<const char*, 7> quarterNames = {"   ", "1st", "2nd", "3rd", "4th", "OT ", "OT2"};
const std::array<const char*, 4> patTypeNames = {"kick", "rush", "pass", "drop-kick"};

// Order matters: the first 19 entries pair by index with the constructor's defaults, and
// ReadRules, the constructor and gameReset all reach each GameRules field through these member
// pointers.
const std::array<GameRuleName, gameRuleCount> gameRuleNames = {{
    {"qtrs", &GameRules::qtrs, false},
    {"minutes", &GameRules::minutes, false},
    {"downs", &GameRules::downs, false},
    {"yds", &GameRules::yds, false},
    {"kospot", &GameRules::kospot, false},
    {"tbspot", &GameRules::tbspot, false},
    {"patspot", &GameRules::patspot, false},
    {"safspot", &GameRules::safspot, false},
    {"td", &GameRules::td, false},
    {"fg", &GameRules::fg, false},
    {"pat", &GameRules::pat, false},
    {"patx", &GameRules::patx, false},
    {"saf", &GameRules::saf, false},
    {"defpat", &GameRules::defpat, false},
    {"rouge", &GameRules::rouge, false},
    {"field", &GameRules::field, false},
    {"sackrush", &GameRules::sackrush, true},
    {"fgaplay", &GameRules::fgaplay, true},
    {"fumbncaa", &GameRules::fumbncaa, true},
    {"toh", &GameRules::toh, false},
    {"netpunttb", &GameRules::netpunttb, true},
}};

std::string cutToWidth(std::string_view text, size_t width)
{
    return std::string(text.substr(0, std::min(text.size(), width)));
}

void storeField(std::string& field, std::string_view value, size_t width)
{
    field.assign(value.substr(0, std::min(value.size(), width)));
}

void storePadded(std::string& field, std::string_view value, size_t width)
{
    // After the cut the text has at most width characters, so resize only pads: "Home" at width 20
    // gets 16 trailing blanks.
    storeField(field, value, width);
    field.resize(width, ' ');
}

int32_t saturate32(int64_t value)
{
    // 3,000,000,000 comes back as 2,147,483,647, and anything below INT32_MIN as INT32_MIN.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const char* quarterName(int32_t qtr)
{
    return qtr >= 0 && qtr < static_cast<int32_t>(quarterNames.size()) ? quarterNames[static_cast<size_t>(qtr)]
                                                                       : quarterNames[0];
}

bool ruleIsYes(int32_t value)
{
    // Zero and the character 'N' are no; 1, 'Y' and any other value are yes.
    return value != 0 && value != 'N';
}

float safeRatio(double a, double b)
{
    if (b == 0)
        return 0.0f;
    return static_cast<float>(a / b);
}

namespace {

template <class T> void addInto(T& into, T from, ByteSum bytes)
{
    if constexpr (std::is_same_v<T, uint8_t>) {
        // Byte sums are done in int: 200 + 100 = 300 gives 255 when saturating and 44 when
        // wrapping (300 - 256). Wider fields add in 64 bits and saturate.
        const int sum = int{into} + int{from};
        into = bytes == ByteSum::Saturate ? static_cast<uint8_t>(std::min(sum, 255)) : static_cast<uint8_t>(sum);
    } else {
        into = saturate32(int64_t{into} + int64_t{from});
    }
}

} // namespace

void clearStatFigures(StatLine& line)
{
    forEachStatField([&](auto field, StatKind) { line.*field = 0; });
}

void addStatFigures(StatLine& into, const StatLine& from, ByteSum bytes, bool withScoring)
{
    forEachStatField([&](auto field, StatKind kind) {
        switch (kind) {
        case StatKind::Long:
            // A long field is a single best play, so 45 and 62 give 62, never 107.
            into.*field = std::max(into.*field, from.*field);
            break;
        case StatKind::Scoring:
            if (withScoring)
                addInto(into.*field, from.*field, bytes);
            break;
        case StatKind::Count:
            addInto(into.*field, from.*field, bytes);
            break;
        }
    });
}

void addSummaryFigures(TeamSummary& into, const TeamSummary& from)
{
    // The fields are listed by hand rather than through a visitor, so a member added to
    // TeamSummary must be added here as well.
    constexpr ByteSum bytes = ByteSum::Saturate;
    addInto(into.firstDowns, from.firstDowns, bytes);
    addInto(into.firstDownsRush, from.firstDownsRush, bytes);
    addInto(into.firstDownsPass, from.firstDownsPass, bytes);
    addInto(into.firstDownsPenalty, from.firstDownsPenalty, bytes);
    addInto(into.penalties, from.penalties, bytes);
    addInto(into.penaltyYds, from.penaltyYds, bytes);
    addInto(into.thirdAtt, from.thirdAtt, bytes);
    addInto(into.thirdConv, from.thirdConv, bytes);
    addInto(into.fourthAtt, from.fourthAtt, bytes);
    addInto(into.fourthConv, from.fourthConv, bytes);
    addInto(into.fumbles, from.fumbles, bytes);
    addInto(into.fumblesLost, from.fumblesLost, bytes);
    addInto(into.yds, from.yds, bytes);
    addInto(into.possessionSeconds, from.possessionSeconds, bytes);
}

GameModel::GameModel()
{
    // The defaults of the first 19 rules, in rule order.
    static constexpr std::array<int32_t, defaultRuleCount> defaults = {4, 15, 4, 10, 35, 20,  98,  20,  6,  3,
                                                                       1, 2,  2, 2,  1,  100, 'Y', 'Y', 'Y'};
    // Only defaultRules is filled: value i goes to gameRuleNames[i], giving qtrs 4, minutes 15,
    // downs 4, yds 10, field 100, and 'Y' for sackrush, fgaplay and fumbncaa. gameRules stays zero
    // until gameReset copies these in.
    for (int i = 0; i < defaultRuleCount; ++i)
        defaultRules.*gameRuleNames[static_cast<size_t>(i)].field = defaults[static_cast<size_t>(i)];
}

int GameModel::clampQuarter(int32_t qtr)
{
    return std::clamp<int32_t>(qtr, 0, periodSlots - 1);
}

int GameModel::clampSide(int32_t side)
{
    return side == 0 ? 0 : 1;
}

void GameModel::gameReset(int flags)
{
    if (flags & RESET_GAME) {
        teams = {};
        scoringPlayCount = 0;
        fgAttemptCount = 0;
        driveCount = 0;
        gameHeader = GameHeader{};
        periodsPlayed = 0;
        gameRules = GameRules{};
        teams[0].letter = 'V';
        teams[1].letter = 'H';
        gameHeader.postseason = "N";
        notes = {};
        // Copies only the first 19 rules; toh and netpunttb keep the zero that GameRules{} above
        // gave them.
        for (int i = 0; i < defaultRuleCount; ++i) {
            const auto field = gameRuleNames[static_cast<size_t>(i)].field;
            gameRules.*field = defaultRules.*field;
        }
        // defaultRules.qtrs may have been set by the previous load's line score, so the period
        // count carries from the last game into the new one.
        periodsPlayed = defaultRules.qtrs;
        flags |= RESET_SITUATION;
    }
    if (flags & RESET_SITUATION) {
        situation.qtr = 1;
        situation.possession = 0;
        // The ball starts at the default kickoff spot, first down with the default yards to go,
        // and possession on side 0.
        situation.ballOn = defaultRules.kospot;
        situation.down = 1;
        situation.togo = defaultRules.yds;
    }
    if (flags & RESET_STATS) {
        driveCount = 0;
        scoringPlayCount = 0;
        fgAttemptCount = 0;
        driveEntries.fill(DriveEntry{});
        scoringPlays.fill(ScoringPlay{});
        fgAttempts.fill(FieldGoalAttempt{});
        for (auto& quarter : qtrSummary)
            quarter.fill(TeamSummary{});
        for (auto& quarter : qtrLines)
            quarter.fill(StatLine{});
        // The first drive slot gets the quarter's full length as its start minute, 15 with the
        // defaults.
        driveEntries[1].startMin = defaultRules.minutes;
    }
    // Both sides always go to teamReset with the same flags; RESET_TEAMS and RESET_PLAYERS act
    // only there.
    teamReset(0, flags);
    teamReset(1, flags);
}

void GameModel::teamReset(int team, int flags)
{
    team = clampSide(team);
    const auto t = static_cast<size_t>(team);
    if (flags & RESET_TEAMS) {
        teams[t].id = team == 0 ? "VIS     " : "HOME    ";
        storePadded(teams[t].name, team == 0 ? "Visitor" : "Home", TeamEntry::nameWidth);
    }
    if (flags & RESET_STATS) {
        teamSummary[t] = TeamSummary{};
        lineScore[t].fill(0);
        teamTotals[t] = StatLine{};
        teamTotals[t].shortName = "Totals...";
        for (auto& slot : players[t])
            clearStatFigures(slot);
    }
    if (flags & RESET_PLAYERS) {
        redZone[t] = RedZoneLine{};
        // The whole identity goes, so nothing of an earlier game shows in a later one.
        for (auto& slot : players[t]) {
            // A blank uniform and short name at full width mark the slot free again for ReadDnp's
            // search.
            slot.shortName.assign(StatLine::shortNameWidth, ' ');
            slot.uniform.assign(StatLine::uniformWidth, ' ');
            slot.name.clear();
            slot.playerClass.clear();
            slot.code.clear();
            slot.startPos.clear();
            slot.offPos.clear();
            slot.defPos.clear();
            slot.gp = 0;
            slot.gs = 0;
        }
    }
}

char GameModel::teamLetter(int team) const
{
    return teams[static_cast<size_t>(clampSide(team))].letter;
}

const std::string& GameModel::teamId(int team) const
{
    return teams[static_cast<size_t>(clampSide(team))].id;
}

const std::string& GameModel::teamName(int team) const
{
    return teams[static_cast<size_t>(clampSide(team))].name;
}

std::array<int32_t, GameModel::sides> GameModel::lineScoreTotals() const
{
    std::array<int32_t, sides> totals{};
    for (size_t t = 0; t < sides; ++t) {
        int64_t sum = 0;
        // Slot 0, the final score, is skipped: periods 7, 3, 0, 10, 9 give 29 whatever slot 0
        // holds.
        for (size_t q = 1; q < periodSlots; ++q)
            sum += lineScore[t][q];
        totals[t] = saturate32(sum);
    }
    return totals;
}

std::array<StatLine, GameModel::sides> GameModel::sumOfPlayers() const
{
    // Starting from a copy of teamTotals keeps each side's identity fields; the figures are then
    // cleared and rebuilt from all 200 slots, empty ones included.
    std::array<StatLine, sides> totals = teamTotals;
    for (size_t t = 0; t < sides; ++t) {
        StatLine& total = totals[t];
        clearStatFigures(total);
        total.shortName = "Totals...";
        for (const auto& slot : players[t])
            addStatFigures(total, slot, ByteSum::Saturate, true);
    }
    return totals;
}

int32_t GameModel::teamPlays(int team) const
{
    const StatLine& total = teamTotals[static_cast<size_t>(clampSide(team))];
    int64_t plays = int64_t{total.rushAtt} + total.passAtt;
    // Sacks count as plays only when the default sackrush is 'N': 30 rushes, 25 passes and 3 sacks
    // give 58, otherwise 55.
    if (defaultRules.sackrush == 'N')
        plays += total.passSacks;
    return saturate32(plays);
}

int32_t GameModel::teamYards(int team) const
{
    const StatLine& total = teamTotals[static_cast<size_t>(clampSide(team))];
    return saturate32(int64_t{total.rushYds} + total.passYds);
}

int32_t GameModel::clockValue(int32_t qtr, int32_t min, int32_t sec) const
{
    // With 15-minute quarters, 12:30 of the first quarter gives 30 + 60 * (12 + 15 * 4) = 4350;
    // each later quarter lowers the value by 900.
    return saturate32(int64_t{sec} + 60 * (int64_t{min} + int64_t{defaultRules.minutes} * (5 - int64_t{qtr})));
}

int32_t GameModel::driveSeconds(const DriveEntry& drive) const
{
    // A drive from 12:30 to 9:10 of the first quarter gives 4350 - 4150 = 200 seconds; a
    // difference of zero or less gives 0.
    const int64_t seconds = int64_t{clockValue(drive.startQtr, drive.startMin, drive.startSec)} -
                            clockValue(drive.endQtr, drive.endMin, drive.endSec);
    return seconds > 0 ? static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max())) : 0;
}

void GameModel::setSituation(int32_t possession, int32_t down, int32_t togo, std::string_view spot)
{
    situation.possession = possession;
    situation.down = down;
    situation.togo = togo;
    // For "H35" the yard is 35, and the spot is home's when its first character matches the home
    // side's letter; any other letter, or an empty spot, means side 0.
    const int32_t yard = spot.size() > 1 ? leadingInt(spot.substr(1)) : 0;
    const int spotSide = !spot.empty() && spot[0] == teamLetter(1) ? 1 : 0;
    // ballOn is counted from the possessing team's own goal: visitors holding the ball at H35 on a
    // 100-yard field are at 65.
    situation.ballOn = spotSide == possession ? yard : saturate32(int64_t{gameRules.field} - yard);
}
