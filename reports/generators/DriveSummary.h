#pragma once

#include "common/GalList.h"
#include "common/XmlElement.h"
#include "playdb/PlayRecords.h"
#include "reports/generators/ReportValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The drive summary: how often the selected team's drives, and its
// opponents', began after each way of gaining the ball, and at what average
// spot. Unlike the other reports it reads no play database: the game list of
// the data directory names the games, and each game's full game file (root
// fbgame) is read with the DOM parser for its venue and drive elements.

inline constexpr char gameListFile[] = "$games$.fdr";
inline constexpr char gameFileRootTag[] = "fbgame";
inline constexpr char gameFileExtension[] = ".xml";
// A game list line is read up to this many characters; the rest is dropped.
inline constexpr size_t gameListLineWidth = 135;

// What the summary reads of the main window when it runs.
struct DriveSummaryInputs {
    std::string dataDir; // holds the game list and the reports folder
    std::string dbaDir;  // holds the game files
    std::string selectedTeamId;
};

// Where and how a drive began or ended.
struct DrivePoint {
    // Each of the four comma-separated fields of a start or end value is cut to this.
    static constexpr size_t fieldWidth = 11;

    int32_t quarter = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t spot = 0; // yards from the driving team's own goal line
    std::string how;  // the way, with ":" appended ("KO:"); at most fieldWidth + 1
};

// A drive whose file added no venue belongs to no game.
inline constexpr int32_t noDriveGame = -1;

struct DriveRecord {
    int32_t game = noDriveGame; // index in driveGames
    int32_t side = 0;           // 0 visitor, 1 home
    int32_t yards = 0;
    int32_t timeOfPossession = 0; // in seconds
    DrivePoint start;
    DrivePoint end;
    int32_t plays = 0;
};

// One start or end value: how, quarter, clock ("%d:%d") and spot. The split
// stops at the first empty field; the fields after it stay empty.
DrivePoint parseDrivePoint(std::string_view value);
// A time of possession "%d:%d" (minutes, seconds) in seconds.
int32_t parseTimeOfPossession(std::string_view value);

// The game id of a game list line: its text before the first colon (the
// whole line when there is none), trailing blanks removed.
std::string gameIdOfLine(std::string_view line);
// The lines of a game list, each whole (LF or CR LF line ends), trailing
// blanks removed and cut to gameListLineWidth. A missing list gives none.
GalList<std::string> readGameList(const std::string& path);

// Where the summary's lines for the window's log go.
using DriveLog = std::function<void(const std::string& line)>;

// Own (0) and opponent (1) drives of one way of starting, and the sums of
// their start spots.
struct DriveStartCounts {
    std::array<int32_t, 2> counts{};
    std::array<int64_t, 2> spotSums{}; // wide: spots as written may be huge

    void add(const DriveStartCounts& other);
    // The average start spot of a side; 0 without drives.
    double averageSpot(int side) const;
};

// The ways of starting, in the order they are counted (and so logged).
// POSS: drives (overtime possessions) are counted and logged but have no
// row and are not part of All drives.
struct DriveStartKind {
    const char* how;
    const char* label; // of its row; null for none
};
inline constexpr std::array<DriveStartKind, 7> driveStartKinds{{
    {"KO:", "Kickoff"},
    {"PUNT:", "Punt"},
    {"FGA:", "Field goal"},
    {"INT:", "Interception"},
    {"FUMB:", "Fumble"},
    {"DOWNS:", "Downs"},
    {"POSS:", nullptr},
}};
// The rows, in report order, by the how of their kind; All drives follows them.
inline constexpr std::array<const char*, 6> driveSummaryRowKinds{"KO:", "PUNT:", "FGA:", "FUMB:", "INT:", "DOWNS:"};
inline constexpr char allDrivesLabel[] = "All drives";

// The one table of the summary's value.
inline constexpr std::string_view driveSummaryTable = "drive summary";
inline constexpr char driveSummaryTitle[] = "Drive Summary";

// The games and drives read, kept between showings of the window.
class DriveSummary {
public:
    GalList<GameRecord> driveGames; // one per venue element, in reading order
    GalList<DriveRecord> driveList; // one per drive element, in reading order
    int32_t gameCount = 0;          // game list lines handled in the current load

    // Reads the game list of the data directory and, for every line, the game
    // file it names in the play file directory. A file that is missing or
    // malformed gives the parser's message box and adds nothing; so does a
    // game id that is no plain file name (one with a separator, ".", ".."),
    // whose path is not read.
    void LoadGames(const std::string& dataDir, const std::string& dbaDir, const DriveLog& log);
    // Logs the path, then reads the file's venue and drive elements. A path
    // that names no regular file (a folder, a FIFO, a device) is not read and
    // counts as missing.
    void LoadDriveGameFile(const std::string& path, const DriveLog& log);
    // Reads the venue and drive elements of a tree, depth first in document order.
    void walkGameXml(const XmlElement& element);
    void readGameVenue(const XmlElement& element);
    void readGameDrive(const XmlElement& element);

    // The id of the team that had the drive; empty for a drive of no game.
    std::string DriveTeamId(const DriveRecord& drive) const;
    // The drive's team is the given team (a blank id is no team).
    bool IsOwnDrive(const DriveRecord& drive, std::string_view teamId) const;
    // The drive's game has the given team as visitor or home team.
    bool GameInvolvesTeam(const DriveRecord& drive, std::string_view teamId) const;

    // The drives of the team's games that began the given way, each logged
    // as "<game> by <team> on <how> at <spot>".
    DriveStartCounts CountDrives(std::string_view how, std::string_view teamId, const DriveLog& log) const;

    // Frees both lists.
    void free();

private:
    const GameRecord* gameOf(const DriveRecord& drive) const;
};

// The summary's value: the counts of every way of starting, in counting
// order (logging every counted drive), as one page titled "Drive Summary"
// with one table: the label, then the own count and average start spot and
// the opponents' ("%i", "%.1f"), a row per kind and All drives.
Report buildDriveSummary(const DriveSummary& drives, std::string_view teamId, const DriveLog& log);
