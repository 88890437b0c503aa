#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Velmora's one in-memory picture of the game being viewed. Sides are index 0
// (visitor, letter V) and 1 (home) everywhere. Records refer to each other by
// index; texts are single-byte std::strings kept no wider than their fixed
// fields (storeField cuts them on the way in).

// The text cut to at most width characters.
std::string cutToWidth(std::string_view text, size_t width);
// Stores a value in a fixed-width text field: cut to the width, never padded.
void storeField(std::string& field, std::string_view value, size_t width);
// Stores a value cut to the width and blank-padded to it ("%-*s" that never overruns).
void storePadded(std::string& field, std::string_view value, size_t width);

struct TeamEntry {
    static constexpr size_t idWidth = 8;
    static constexpr size_t nameWidth = 20;

    char letter = 0;  // "V" or "H" after a reset; then the first character of the team's vh
    std::string id;   // team abbreviation
    std::string name; // team name

    bool operator==(const TeamEntry&) const = default;
};

// One statistics line: a player, a team total, a team's quarter, a season item
// or the tail of a career record. Everything from rushAtt on is the statistics
// block (forEachStatField lists it).
struct StatLine {
    static constexpr size_t shortNameWidth = 15;
    static constexpr size_t nameWidth = 20;
    static constexpr size_t uniformWidth = 2;
    static constexpr size_t classWidth = 4;
    static constexpr size_t codeWidth = 3;
    static constexpr size_t posWidth = 4;

    std::string shortName; // shortname, or checkname when shortname is blank; "Totals..." on a team total
    std::string name;
    std::string uniform; // two blanks: a free slot; "TM": the team's own line
    uint8_t gp = 0;
    uint8_t gs = 0;
    std::string playerClass;
    std::string code;
    std::string startPos;
    std::string offPos;
    std::string defPos;

    int32_t rushAtt = 0, rushYds = 0;
    int32_t rushLoss = 0; // stored negated
    uint8_t rushTd = 0, rushLong = 0;
    int32_t rcvNo = 0, rcvYds = 0;
    uint8_t rcvLong = 0, rcvTd = 0;
    int32_t passAtt = 0, passComp = 0, passYds = 0, passSackYds = 0;
    uint8_t passLong = 0, passInt = 0, passTd = 0, passSacks = 0;
    int32_t tackSolo = 0, tackAst = 0;
    uint8_t tflSolo = 0, tflAst = 0;
    int32_t tflYds = 0; // stored negated
    int32_t sackSolo = 0, sackAst = 0;
    int32_t sackYds = 0; // stored negated
    uint8_t brup = 0, qbh = 0, defInt = 0;
    uint8_t defFr = 0, defSaf = 0, defBlkd = 0, defFf = 0;
    int32_t koNo = 0, koYds = 0;
    uint8_t koOb = 0, koTb = 0;
    int32_t puntNo = 0, puntYds = 0;
    uint8_t puntLong = 0, puntBlkd = 0, puntTb = 0, puntFc = 0, puntPlus50 = 0, puntInside20 = 0;
    uint8_t fgAtt = 0, fgMade = 0, fgLong = 0, fgBlkd = 0;
    int32_t patKickAtt = 0;
    uint8_t patRushAtt = 0, patRcvAtt = 0, patPassAtt = 0, patPassMade = 0, patRetfAtt = 0, patRetkAtt = 0;
    int32_t krNo = 0, krYds = 0;
    uint8_t krLong = 0, krTd = 0;
    int32_t prNo = 0, prYds = 0;
    uint8_t prLong = 0, prTd = 0;
    int32_t frNo = 0, frYds = 0;
    uint8_t frLong = 0, frTd = 0;
    int32_t irNo = 0, irYds = 0;
    uint8_t irLong = 0, irTd = 0;
    uint8_t fumbles = 0, fumblesLost = 0;
    int32_t patKickMade = 0;
    uint8_t scoreTd = 0, scoreFg = 0, scoreSaf = 0;
    uint8_t patRushMade = 0;
    uint8_t patRcvMade = 0;
    uint8_t patRetkMade = 0;
    uint8_t patRetfMade = 0;
    uint8_t rouges = 0;

    bool operator==(const StatLine&) const = default;
};

// How a field of the statistics block combines when lines are added.
enum class StatKind {
    Count,   // summed
    Long,    // one of the nine long fields: the larger value is kept
    Scoring, // scoring td, fg, saf, rouge: summed into team totals, not part of a season merge
};

// Calls visit(&StatLine::field, StatKind) once for every field of the
// statistics block, in record order.
template <class Visit> constexpr void forEachStatField(Visit&& visit)
{
    using K = StatKind;
    visit(&StatLine::rushAtt, K::Count);
    visit(&StatLine::rushYds, K::Count);
    visit(&StatLine::rushLoss, K::Count);
    visit(&StatLine::rushTd, K::Count);
    visit(&StatLine::rushLong, K::Long);
    visit(&StatLine::rcvNo, K::Count);
    visit(&StatLine::rcvYds, K::Count);
    visit(&StatLine::rcvLong, K::Long);
    visit(&StatLine::rcvTd, K::Count);
    visit(&StatLine::passAtt, K::Count);
    visit(&StatLine::passComp, K::Count);
    visit(&StatLine::passYds, K::Count);
    visit(&StatLine::passSackYds, K::Count);
    visit(&StatLine::passLong, K::Long);
    visit(&StatLine::passInt, K::Count);
    visit(&StatLine::passTd, K::Count);
    visit(&StatLine::passSacks, K::Count);
    visit(&StatLine::tackSolo, K::Count);
    visit(&StatLine::tackAst, K::Count);
    visit(&StatLine::tflSolo, K::Count);
    visit(&StatLine::tflAst, K::Count);
    visit(&StatLine::tflYds, K::Count);
    visit(&StatLine::sackSolo, K::Count);
    visit(&StatLine::sackAst, K::Count);
    visit(&StatLine::sackYds, K::Count);
    visit(&StatLine::brup, K::Count);
    visit(&StatLine::qbh, K::Count);
    visit(&StatLine::defInt, K::Count);
    visit(&StatLine::defFr, K::Count);
    visit(&StatLine::defSaf, K::Count);
    visit(&StatLine::defBlkd, K::Count);
    visit(&StatLine::defFf, K::Count);
    visit(&StatLine::koNo, K::Count);
    visit(&StatLine::koYds, K::Count);
    visit(&StatLine::koOb, K::Count);
    visit(&StatLine::koTb, K::Count);
    visit(&StatLine::puntNo, K::Count);
    visit(&StatLine::puntYds, K::Count);
    visit(&StatLine::puntLong, K::Long);
    visit(&StatLine::puntBlkd, K::Count);
    visit(&StatLine::puntTb, K::Count);
    visit(&StatLine::puntFc, K::Count);
    visit(&StatLine::puntPlus50, K::Count);
    visit(&StatLine::puntInside20, K::Count);
    visit(&StatLine::fgAtt, K::Count);
    visit(&StatLine::fgMade, K::Count);
    visit(&StatLine::fgLong, K::Long);
    visit(&StatLine::fgBlkd, K::Count);
    visit(&StatLine::patKickAtt, K::Count);
    visit(&StatLine::patRushAtt, K::Count);
    visit(&StatLine::patRcvAtt, K::Count);
    visit(&StatLine::patPassAtt, K::Count);
    visit(&StatLine::patPassMade, K::Count);
    visit(&StatLine::patRetfAtt, K::Count);
    visit(&StatLine::patRetkAtt, K::Count);
    visit(&StatLine::krNo, K::Count);
    visit(&StatLine::krYds, K::Count);
    visit(&StatLine::krLong, K::Long);
    visit(&StatLine::krTd, K::Count);
    visit(&StatLine::prNo, K::Count);
    visit(&StatLine::prYds, K::Count);
    visit(&StatLine::prLong, K::Long);
    visit(&StatLine::prTd, K::Count);
    visit(&StatLine::frNo, K::Count);
    visit(&StatLine::frYds, K::Count);
    visit(&StatLine::frLong, K::Long);
    visit(&StatLine::frTd, K::Count);
    visit(&StatLine::irNo, K::Count);
    visit(&StatLine::irYds, K::Count);
    visit(&StatLine::irLong, K::Long);
    visit(&StatLine::irTd, K::Count);
    visit(&StatLine::fumbles, K::Count);
    visit(&StatLine::fumblesLost, K::Count);
    visit(&StatLine::patKickMade, K::Count);
    visit(&StatLine::scoreTd, K::Scoring);
    visit(&StatLine::scoreFg, K::Scoring);
    visit(&StatLine::scoreSaf, K::Scoring);
    visit(&StatLine::patRushMade, K::Count);
    visit(&StatLine::patRcvMade, K::Count);
    visit(&StatLine::patRetkMade, K::Count);
    visit(&StatLine::patRetfMade, K::Count);
    visit(&StatLine::rouges, K::Scoring);
}

// What a byte-wide field does when a sum passes 255.
enum class ByteSum {
    Wrap,     // keeps the low eight bits
    Saturate, // stops at 255
};

// Zeroes the statistics block; the identity fields stay.
void clearStatFigures(StatLine& line);
// Adds from's statistics block into into's: sums, the larger value for the
// long fields; the scoring fields only when withScoring is set (else into's
// stay). 32-bit sums saturate instead of overflowing.
void addStatFigures(StatLine& into, const StatLine& from, ByteSum bytes, bool withScoring);

struct TeamSummary {
    int32_t firstDowns = 0, firstDownsRush = 0, firstDownsPass = 0, firstDownsPenalty = 0;
    int32_t penalties = 0, penaltyYds = 0;
    int32_t thirdAtt = 0, thirdConv = 0, fourthAtt = 0, fourthConv = 0;
    uint8_t fumbles = 0, fumblesLost = 0;
    int32_t yds = 0;
    int32_t possessionSeconds = 0; // misc top as minutes * 60 + seconds

    bool operator==(const TeamSummary&) const = default;
};

// Adds from's figures into into's, every field summed: 32-bit sums saturate
// instead of overflowing, byte sums stop at 255.
void addSummaryFigures(TeamSummary& into, const TeamSummary& from);

struct RedZoneLine {
    int32_t points = 0;
    uint8_t att = 0, scores = 0, tdRush = 0, tdPass = 0, fgMade = 0, endFga = 0, endDowns = 0, endInt = 0, endFumb = 0,
            endHalf = 0, endGame = 0;

    bool operator==(const RedZoneLine&) const = default;
};

// patFlags of a scoring play.
inline constexpr uint8_t PAT_KIND_MASK = 0x03; // 0 kick, 1 rush, 2 pass, 3 drop-kick
inline constexpr uint8_t PAT_GOOD = 0x10;
inline constexpr uint8_t PAT_FAILED = 0x20;
inline constexpr uint8_t PAT_DEFENCE = 0x40; // blocked, intercepted or fumbled

struct ScoringPlay {
    static constexpr size_t typeWidth = 8; // the value and its ":"
    static constexpr size_t howWidth = 8;
    static constexpr size_t uniformWidth = 2;

    int32_t team = 0;
    int32_t yards = 0;
    uint8_t vScore = 0, hScore = 0; // score after the play
    uint8_t qtr = 0;
    uint8_t clockMin = 0, clockSec = 0;
    uint8_t patFlags = 0;
    std::string type;                                     // attribute text followed by ":"
    std::string how;                                      // attribute text followed by ":", empty when blank
    std::string scorer, passer, patBy;                    // uniforms
    int32_t plays = 0, drive = 0, topMin = 0, topSec = 0; // the scoring drive

    bool operator==(const ScoringPlay&) const = default;
};

struct FieldGoalAttempt {
    static constexpr size_t uniformWidth = 2;

    int32_t team = 0;
    uint8_t qtr = 0, clockMin = 0, clockSec = 0, distance = 0;
    char result = 0;    // G good, B blocked, R returned, M missed, 4 four-pointer good, 1 single, V net recovery
    std::string kicker; // uniform

    bool operator==(const FieldGoalAttempt&) const = default;
};

struct DriveEntry {
    static constexpr size_t startHowWidth = 15;
    static constexpr size_t endHowWidth = 12;

    int32_t team = 0, yards = 0, topSeconds = 0;
    int32_t startQtr = 0, startMin = 0, startSec = 0, startSpot = 0;
    std::string startHow; // with ":" appended
    int32_t endQtr = 0, endMin = 0, endSec = 0, endSpot = 0;
    std::string endHow; // with ":" appended
    uint8_t plays = 0;

    bool operator==(const DriveEntry&) const = default;
};

// The rules of this game, one value per rule. The flag rules (sackrush,
// fgaplay, fumbncaa, netpunttb) hold the character 'Y' or 'N' after a reset
// and 1 or 0 once a rules element gave them: ask ruleIsYes.
struct GameRules {
    int32_t qtrs = 0, minutes = 0, downs = 0, yds = 0, kospot = 0, tbspot = 0, patspot = 0, safspot = 0;
    int32_t td = 0, fg = 0, pat = 0, patx = 0, saf = 0, defpat = 0, rouge = 0, field = 0;
    int32_t sackrush = 0, fgaplay = 0, fumbncaa = 0;
    int32_t toh = 0, netpunttb = 0;

    bool operator==(const GameRules&) const = default;
};

// One rule by its rules attribute name; the first 19 are the ones with defaults.
struct GameRuleName {
    const char* name;
    int32_t GameRules::*field;
    bool isFlag;
};
inline constexpr int defaultRuleCount = 19;
inline constexpr int gameRuleCount = 21;
extern const std::array<GameRuleName, gameRuleCount> gameRuleNames;

// A flag rule reads as yes when it holds 1 or the character 'Y'; 0 and the
// character 'N' (what a reset copies from a default set to "N") read as no.
bool ruleIsYes(int32_t value);

struct GameHeader {
    static constexpr size_t dateWidth = 12;
    static constexpr size_t locationWidth = 20;
    static constexpr size_t stadiumWidth = 21;
    static constexpr size_t shortWidth = 8; // startTime, endTime, duration, temperature, wind
    static constexpr size_t weatherWidth = 20;
    static constexpr size_t officialWidth = 20;
    static constexpr size_t postseasonWidth = 2;
    static constexpr size_t recordWidth = 6;
    static constexpr size_t teamCodeWidth = 5;
    static constexpr size_t schedNoteWidth = 1;

    std::string date, location, stadium;
    int32_t attendance = 0;
    std::string startTime, endTime, duration, temperature, wind;
    std::string weather;
    // referee, umpire, linesman, line judge, back judge, field judge, side judge, scorer
    std::array<std::string, 8> officials;
    int32_t gameFlags = 0;  // GAME_LEAGUE, GAME_NEUTRAL, GAME_NIGHT
    std::string postseason; // "N" after a reset
    std::array<std::string, 2> teamRecords;
    std::array<std::string, 2> teamCodes;
    std::string schedNote;
    std::array<std::array<uint8_t, 3>, 2> confRecord{}; // wins, losses, ties per team

    bool operator==(const GameHeader&) const = default;
};

inline constexpr int32_t GAME_LEAGUE = 1;
inline constexpr int32_t GAME_NEUTRAL = 2;
inline constexpr int32_t GAME_NIGHT = 4;

struct GameSituation {
    int32_t qtr = 0;
    int32_t possession = 0;
    int32_t ballOn = 0; // yards from the possessing team's own goal line
    int32_t down = 0;
    int32_t togo = 0;

    bool operator==(const GameSituation&) const = default;
};

// One entry of the game loader's per-quarter play-by-play lists.
struct PlayLine {
    static constexpr size_t spotWidth = 3;

    int32_t kind = 0;      // 'p' play, '>' drive start, '<' drive summary, 'c' comment, 's' score
    int32_t team = 0;      // side of the play's context or of the drive start
    int32_t textIndex = 0; // index of the text in the loader's playTexts
    int32_t down = 0, togo = 0;
    std::string spot; // side letter and yard, before the play
    std::array<int32_t, 2> playId{};
    int32_t type = 0;  // type letter; a blank by default on plays and comments
    int32_t first = 0; // first-down mark; a blank by default on plays and comments
    uint8_t score = 0; // 1 when the play scored
};

// Reset flags, tested in the order GAME, SITUATION, STATS, then per team.
inline constexpr int RESET_PLAYERS = 1;
inline constexpr int RESET_STATS = 2;
inline constexpr int RESET_TEAMS = 4;
inline constexpr int RESET_GAME = 8;
inline constexpr int RESET_SITUATION = 0x10;
inline constexpr int RESET_ALL = RESET_PLAYERS | RESET_STATS | RESET_TEAMS | RESET_GAME | RESET_SITUATION;

// "   ", "1st", "2nd", "3rd", "4th", "OT ", "OT2", by quarter 0 to 6.
extern const std::array<const char*, 7> quarterNames;
// "kick", "rush", "pass", "drop-kick", by the PAT kind bits.
extern const std::array<const char*, 4> patTypeNames;

// A 64-bit intermediate brought back into the 32-bit range, saturating.
int32_t saturate32(int64_t value);

// The name of a quarter number for display: quarterNames[qtr], or three
// blanks for a number outside 0 to 6.
const char* quarterName(int32_t qtr);

// a / b in single precision; 0 when b is 0.
float safeRatio(double a, double b);

class GameModel {
public:
    static constexpr int sides = 2;
    static constexpr int playerSlots = 200;
    static constexpr int periodSlots = 6;          // quarter numbers 0 to 5
    static constexpr int scoringPlayCapacity = 40; // records, in slots 1 to 40
    static constexpr int fgAttemptCapacity = 40;
    static constexpr int driveCapacity = 60;
    static constexpr int noteCount = 4;
    static constexpr size_t noteWidth = 81;

    GameModel();

    // Field by field; the pages leave a model equal to what it was.
    bool operator==(const GameModel&) const = default;

    std::array<TeamEntry, sides> teams;
    std::array<std::array<StatLine, playerSlots>, sides> players;
    // Each team's own line as the file gives it (the team element's
    // statistics before its players), not the sum of its players: that is
    // sumOfPlayers, which the box score's team figures use.
    std::array<StatLine, sides> teamTotals;
    std::array<std::array<StatLine, sides>, periodSlots> qtrLines; // [quarter][side]; 0 is scratch
    std::array<TeamSummary, sides> teamSummary;
    std::array<std::array<TeamSummary, sides>, periodSlots> qtrSummary;
    std::array<RedZoneLine, sides> redZone;
    std::array<std::array<int32_t, periodSlots>, sides> lineScore{}; // [side][0] final, [1..5] periods
    int32_t periodsPlayed = 0;

    std::array<ScoringPlay, scoringPlayCapacity + 1> scoringPlays; // slot 0 stays empty
    int32_t scoringPlayCount = 0;                                  // last slot used
    std::array<FieldGoalAttempt, fgAttemptCapacity + 1> fgAttempts;
    int32_t fgAttemptCount = 0;
    std::array<DriveEntry, driveCapacity + 1> driveEntries;
    int32_t driveCount = 0;

    GameHeader gameHeader;
    std::array<std::string, noteCount> notes;
    GameRules gameRules;
    // Defaults of the first 19 rules; not reset: the periods entry and the
    // sackrush flag carry from one load into the next reset.
    GameRules defaultRules;
    GameSituation situation;
    // What findPlayer gives when a side has no slot and no "TM" line left.
    StatLine scratchLine;

    void gameReset(int flags);
    void teamReset(int team, int flags);

    char teamLetter(int team) const;
    const std::string& teamId(int team) const;
    const std::string& teamName(int team) const;

    // Periods 1 to 5 of each team's line score summed (saturating); the
    // stored final scores stay as the file gave them.
    std::array<int32_t, sides> lineScoreTotals() const;
    // Each side's players added up into one line named "Totals..." (the long
    // fields their maxima, byte sums stopping at 255); teamTotals, the
    // file's own team lines, stay as they are.
    std::array<StatLine, sides> sumOfPlayers() const;
    int32_t teamPlays(int team) const;
    int32_t teamYards(int team) const;
    // A number that falls as the game runs (the default minutes per quarter).
    int32_t clockValue(int32_t qtr, int32_t min, int32_t sec) const;
    int32_t driveSeconds(const DriveEntry& drive) const;
    // spot: side letter and yard number ("H35").
    void setSituation(int32_t possession, int32_t down, int32_t togo, std::string_view spot);

    // The model's slot for a side and quarter number, quarter numbers above 5
    // filed under 5 and below 0 under 0, so an index never leaves the arrays.
    static int clampQuarter(int32_t qtr);
    static int clampSide(int32_t side);
};

// The one model Velmora shows.
extern GameModel gameModel;
