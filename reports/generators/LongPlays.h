#pragma once

#include "common/GalList.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayRecords.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/ReportValue.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The long plays report: the selected team's plays whose gain reaches the
// threshold, longest first, counted by 10-yard band, by kind and by player,
// and the longest play of the season for each kind, built as a report value.
// Its text form (reports/text/LongPlaysText.h) and its report XML form
// (reports/xml/LongPlaysXml.h) write that value.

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

// What the two forms count and list differently.
struct LongPlaysForm {
    // The band and kind tables count every play of 20 yards or more whatever
    // the threshold, rather than the plays that reach it.
    bool tablesFromTwentyYards = false;
    // Rows of the play list; the plays beyond are tallied only. Negative: all.
    int listedRows = longPlaysListed;
};
inline constexpr LongPlaysForm longPlaysTextForm{false, longPlaysListed};
// The report XML form lists every long play: those beyond its first page go
// to a page of their own.
inline constexpr LongPlaysForm longPlaysXmlForm{true, -1};

// The tables of the value, by name.
inline constexpr std::string_view longPlaysListTable = "long plays";
inline constexpr std::string_view longPlaysByYardsTable = "by yards";
inline constexpr std::string_view longPlaysByTypeTable = "by type";
inline constexpr std::string_view longPlaysByPlayerTable = "by player";
inline constexpr std::string_view longestPlaysTable = "longest";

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

// The report value. One page of two columns:
// - the left column's section "<title threshold>-YARD PLUS PLAYS": the play
//   list (gain, touchdown mark "*" or " ", kind label, player text whole,
//   opponent) and the touchdown note;
// - the right column's sections "LONG PLAYS BY THE NUMBERS" (the by-yards and
//   by-type tables: label, count, touchdowns), "<title threshold>-YARD PLUS BY
//   PLAYER" (player, count, touchdowns, and the kinds R, P, KR, PR, IR, FR),
//   and "LONGEST PLAYS OF THE YEAR", whose subsections each hold one
//   "longest" table: rows of the gain and one or two texts, "None" for none.
// The heading is the context's; the database's playList is left sorted by
// gain.
Report buildLongPlays(const ReportContext& context, int32_t threshold, int32_t titleThreshold,
                      const LongPlaysForm& form);
