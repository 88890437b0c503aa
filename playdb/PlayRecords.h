#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The records of the analysis database. Records refer to each other by list
// position, never by pointer. Texts are kept no wider than their fields.

// Kinds of play; single bits, so that a report selects plays with a mask.
namespace PlayType {
inline constexpr int32_t rush = 1;
inline constexpr int32_t pass = 2;
inline constexpr int32_t puntReturn = 4;
inline constexpr int32_t kickReturn = 8;
inline constexpr int32_t interceptionReturn = 16;
inline constexpr int32_t fumbleReturn = 32;
inline constexpr int32_t fieldGoal = 64;
inline constexpr int32_t punt = 128;
inline constexpr int32_t penalty = 256;
inline constexpr int32_t fieldGoalReturn = 512;
} // namespace PlayType

// Result of a pass; 0 when absent or unknown.
namespace PassResult {
inline constexpr int32_t none = 0;
inline constexpr int32_t complete = 1;    // COMP
inline constexpr int32_t incomplete = 2;  // INC
inline constexpr int32_t grounded = 3;    // GROUND
inline constexpr int32_t brokenUp = 4;    // BRUP
inline constexpr int32_t dropped = 5;     // DROP
inline constexpr int32_t sacked = 6;      // SACK
inline constexpr int32_t fumbled = 7;     // FUMB
inline constexpr int32_t intercepted = 8; // INT
} // namespace PassResult

// Result of a field-goal attempt; 0 when absent or unknown.
namespace FieldGoalResult {
inline constexpr int32_t none = 0;
inline constexpr int32_t good = 1;            // GOOD
inline constexpr int32_t missed = 2;          // MISSED
inline constexpr int32_t blocked = 3;         // BLOCKED
inline constexpr int32_t returned = 4;        // RETURNED
inline constexpr int32_t fourPointGood = 5;   // 4PTG
inline constexpr int32_t fourPointMissed = 6; // 4PTM
inline constexpr int32_t rouge = 7;           // ROUGE
inline constexpr int32_t netReceived = 8;     // NETRCV
} // namespace FieldGoalResult

// Down and distance class bits; at most one down bit and one class bit.
namespace DownContext {
inline constexpr int32_t firstDown = 0x1;
inline constexpr int32_t secondDown = 0x2;
inline constexpr int32_t thirdDown = 0x4;
inline constexpr int32_t fourthDown = 0x10;
inline constexpr int32_t secondLong = 0x20;   // 2L
inline constexpr int32_t secondMedium = 0x40; // 2M
inline constexpr int32_t secondShort = 0x80;  // 2S
inline constexpr int32_t thirdLong = 0x100;   // 3L
inline constexpr int32_t thirdMedium = 0x200; // 3M
inline constexpr int32_t thirdShort = 0x400;  // 3S
} // namespace DownContext

// The situation of a tackle; one value, not a combination.
namespace TackleContext {
inline constexpr int32_t rush = 1;          // RUSH
inline constexpr int32_t pass = 2;          // PASS
inline constexpr int32_t sack = 4;          // SACK
inline constexpr int32_t kickoff = 16;      // KO, NETRCV
inline constexpr int32_t punt = 32;         // PUNT, FGA
inline constexpr int32_t interception = 64; // INT
inline constexpr int32_t fumble = 128;      // FUMB, OWNFR
inline constexpr int32_t penalty = 512;     // PEN, and the value when none is given
} // namespace TackleContext

struct GameRecord {
    static constexpr size_t idWidth = 8;
    static constexpr size_t dateWidth = 20;
    static constexpr size_t nameWidth = 20;

    int32_t index = 0;  // position in gameList when added
    std::string gameId; // all six texts without trailing blanks
    std::string date;   // as written in the file; never parsed
    std::string visitorId;
    std::string homeId;
    std::string visitorName;
    std::string homeName;
};

struct TeamRecord {
    static constexpr size_t idWidth = 8;
    static constexpr size_t nameWidth = 22;

    int32_t index = 0; // position in teamList when added
    std::string id;
    std::string name; // from the first game that names the team
};

// The situation of a play, copied into every play, penalty and tackle record.
struct PlayContext {
    int32_t game = 0; // gameList position
    int32_t team = 0; // 0 in the context itself; a play keeps its own team here
    int32_t quarter = 0;
    int32_t down = 0;
    int32_t toGo = 0;
    int32_t ballOn = 0;      // 1 to 99 from the offense's own goal line
    int32_t downContext = 0; // DownContext bits
};

struct PlayRecord {
    // A joined name of continued plays ("A+B+C") is cut here.
    static constexpr size_t joinedNameWidth = 135;

    int32_t index = 0; // position in playList when added; kept through a sort
    PlayContext context;
    int32_t type = 0;   // PlayType
    int32_t player = 0; // nameList position of the carrier, receiver or kicker (or the joined name)
    int32_t passer = 0; // nameList position of the passer; passes only
    int32_t result = 0; // PassResult or FieldGoalResult
    int32_t gain = 0;
    int32_t score = 0; // touchdown, a scoring kick, or a punt downed inside the 20
    int32_t first = 0; // gained a first down; continued plays add up, so it may pass 1
};

struct PenaltyRecord {
    int32_t index = 0;
    PlayContext context;     // its team stays 0
    int32_t type = 0;        // always PlayType::penalty once read
    int32_t team = 0;        // the penalised team
    int32_t code = 0;        // nameList position of the code as written
    int32_t description = 0; // nameList position of the upper-case description
    int32_t result = 0;      // character code of the result's first character, 0 for none
    int32_t yards = 0;
    int32_t first = 0;
    int32_t special = 0; // character code of the first character, 0 for none
};

struct TackleRecord {
    int32_t index = 0;
    PlayContext context;       // its team stays 0
    int32_t tackleContext = 0; // TackleContext; PEN when the file gives none
    int32_t team = 0;          // the tackler's team
    int32_t player = 0;
    int32_t sack = 0;
    int32_t tackleForLoss = 0;
    int32_t forcedFumble = 0;
    int32_t assist = 0;
};
