#pragma once

#include "common/GalList.h"
#include "playdb/PlayRecords.h"
#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The long plays report: the selected team's plays whose gain reaches the
// threshold, longest first, counted by 10-yard band, by kind and by player,
// and the longest play of the season for each kind. Its report XML twin
// (reports/xml/LongPlaysXml.h) shares the records and rules below.

// The seven kinds listed as long plays (field goals and punts appear only in
// the longest plays sections).
inline constexpr int32_t longPlayKinds = PlayType::rush | PlayType::pass | PlayType::puntReturn | PlayType::kickReturn |
                                         PlayType::interceptionReturn | PlayType::fumbleReturn |
                                         PlayType::fieldGoalReturn;

// Flags of the list operations.
inline constexpr int longFlagPasser = 2;  // show the passer of a pass ("from")
inline constexpr int longFlagScoring = 4; // scoring plays only

// Rows of the play list in the text form; the rest are tallied only.
inline constexpr int longPlaysListed = 75;

// One (team, player) pair's long plays.
struct LongPlayTally {
    int32_t team = 0;   // team index
    int32_t player = 0; // name index (a joined name for merged plays)
    int32_t count = 0;
    int32_t touchdowns = 0;
    int32_t rush = 0;
    int32_t pass = 0;
    int32_t puntReturn = 0;
    int32_t kickReturn = 0;
    int32_t interceptionReturn = 0;
    int32_t fumbleReturn = 0;
    int32_t fieldGoalReturn = 0;
};

// The TOTAL row: the counters of every player's tally added up.
LongPlayTally longPlayersTotal(const GalList<LongPlayTally>& list);

// Count descending, then touchdowns descending (negative: left first).
int compareLongPlayers(const LongPlayTally& left, const LongPlayTally& right);
void sortLongPlayers(GalList<LongPlayTally>& list);
// Adds one play to its pair's tally, creating the tally when absent. Kinds
// outside the seven change only count and touchdowns.
void tallyLongPlayer(GalList<LongPlayTally>& list, int32_t team, int32_t player, int32_t kind, int32_t score);

// The band and kind counters of one run.
struct LongPlayCounts {
    static constexpr int bandSlots = 21;
    static constexpr int kindSlots = 8; // slots 1 to 7 used

    std::array<int32_t, bandSlots> bandCount{};
    std::array<int32_t, bandSlots> bandTouchdowns{};
    std::array<int32_t, kindSlots> kindCount{};
    std::array<int32_t, kindSlots> kindTouchdowns{};

    void add(int32_t gain, int32_t kind, int32_t score);
};

// The band of a gain: its tens, truncated. Anything that has no printed band
// (a loss of 10 or more, 200 yards or more) goes to the unprinted slot 20.
int longPlayBand(int32_t gain);
// Slot 1 to 7 of a listed kind; 0 for any other.
int longPlayKindSlot(int32_t kind);

// The top band of the by-yards table: 10, 5 under arena rules, 11 under
// Canadian rules (which win when both are set).
int longPlaysTopBand(const ReportContext& context);
// "100+" for the top band, else "20-29".
std::string longPlaysBandLabel(int band, int topBand);
// "Rushing" ... "Other" for the kind slots 1 to 7.
std::string longPlaysKindLabel(int slot, const ReportContext& context);
// The by-player head of the punt return column: "PR", under arena rules "FG".
std::string longPlaysPuntReturnHead(const ReportContext& context);

// The player of a play, and for a pass with the passer flag " from " and the passer.
std::string longPlayerText(const TformLoadDir& db, const PlayRecord& play, int flags);
// The other team of the play's game, and the game's date; empty texts when
// the game record is missing.
std::string opponentName(const TformLoadDir& db, const PlayRecord& play);
std::string gameDate(const TformLoadDir& db, const PlayRecord& play);

// One longest plays section of the report.
struct LongestSection {
    int32_t mask = 0;
    int flags = 0;
};
// The sections in report order; the field-goal return section only with
// some field-goal return counted, it and the punt section not under arena rules.
std::vector<LongestSection> longestPlaysSections(const ReportContext& context, int32_t fieldGoalReturnsCounted);
// The section title: "Rushing", "Passing Touchdown", "Field Goal", ...
std::string longestPlaysTitleText(int32_t mask, int flags, const ReportContext& context);
// The plays of a section: the first `count` of the selected team's plays in
// the mask (scoring only with flag 4), largest gain first, and every further
// one tied with the last. Sorts playList by gain.
std::vector<const PlayRecord*> selectLongestPlays(const ReportContext& context, int32_t mask, int count, int flags);

// The entry: writes the report to the path, complete, or leaves the path as it
// was when it cannot be written there. The title threshold comes from
// [Analysis] LongThresh, read at every run; the selection uses `threshold`.
// Leaves playList sorted by gain.
void longPlaysReport(TformLoadDir& database, const std::string& path, int32_t threshold,
                     const ReportSettings& settings);
