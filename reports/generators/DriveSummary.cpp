/*
 * Builds the drive summary from game files. LoadGames reads the game list, and for each plain game
 * id walks that game's XML with an explicit stack, adding a GameRecord to driveGames for each
 * venue element and a DriveRecord to driveList for each drive element. LoadDriveGameFile then ties
 * every drive the file added to the first venue the file added. DriveTeamId, IsOwnDrive and
 * GameInvolvesTeam read that link through gameOf. buildDriveSummary calls CountDrives once per way
 * of starting and lays the counts out as one table. The lists keep their contents between calls
 * until LoadGames frees them, so the counts reflect the most recent load.
 */
#include "reports/generators/DriveSummary.h"

#include "common/GalText.h"
#include "common/ValueParts.h"
#include "common/XmlDomParser.h"
#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "playdb/FieldText.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

std::string_view valueOf(const XmlElement& element, int index)
{
    // A missing value reads as an empty view, so callers can compare and parse it without checking
    // first.
    return xmlAttributeValue(element, index).value_or(std::string_view());
}

int32_t clampToInt32(int64_t value)
{
    // Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, and anything below the
    // int32 minimum becomes that minimum.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool isNamed(const XmlElement& element, std::string_view name)
{
    const XmlText elementName = xmlElementName(element);
    // ASCII case is ignored, so "Venue" and "VENUE" both match "venue". An element with no name
    // matches nothing.
    return elementName && asciiEqualsNoCase(*elementName, name);
}

// A team id as it compares with a stored id: a blank one is no team.
std::optional<std::string_view> teamKey(std::string_view teamId)
{
    if (GalIsBlank(teamId))
        return std::nullopt;
    // Keyed at GameRecord::idWidth, the width storedField uses for the stored visitor and home
    // ids, so IsOwnDrive and GameInvolvesTeam compare both sides in one form.
    return fieldKey(teamId, GameRecord::idWidth);
}

// A game id that names a file of the play file directory itself: no
// separator, no "." or ".." (the whole id, having no separator, is its only
// part) and no zero byte, which would end the name early. An empty id names
// the file ".xml" there.
bool isPlainGameId(std::string_view id)
{
    // The set is built with an explicit length of 2 so the zero byte is in it. Built from the
    // literal alone, it would stop at that byte and hold only "/".
    return id.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos && id != "." && id != "..";
}

} // namespace

DrivePoint parseDrivePoint(std::string_view value)
{
    // The value is split into at most four fields, each cut to fieldWidth: "PUNT,2,7:30,20" gives
    // how "PUNT", quarter 2, clock "7:30" and spot 20.
    const auto fields = splitParts<4>(value, DrivePoint::fieldWidth);
    DrivePoint point;
    // The appended colon makes how match the driveStartKinds entries, such as "PUNT:", that
    // CountDrives compares it with.
    point.how = std::string(fields[0]) + ":";
    point.quarter = leadingInt(fields[1]);
    // Both parts start at 0, so any part the scan leaves unset reads as zero. "7:30" gives minutes
    // 7 and seconds 30.
    int32_t clock[2] = {0, 0};
    scanInts(fields[2], ':', clock, 2);
    point.minutes = clock[0];
    point.seconds = clock[1];
    point.spot = leadingInt(fields[3]);
    return point;
}

int32_t parseTimeOfPossession(std::string_view value)
{
    int32_t clock[2] = {0, 0};
    scanInts(value, ':', clock, 2);
    // Widening to 64 bits before multiplying keeps large minute values from overflowing: "5:30"
    // gives 5 * 60 + 30 = 330, and minutes near the int32 maximum give a product that is clamped,
    // not wrapped.
    return clampToInt32(int64_t{clock[0]} * 60 + clock[1]);
}

std::string gameIdOfLine(std::string_view line)
{
    // With no colon, find gives npos and substr keeps the whole line, so "G101" and "G101 : Home
    // vs Away" both give "G101" once trimmed.
    std::string id(line.substr(0, line.find(':')));
    return GalTrimRight(id);
}

GalList<std::string> readGameList(const std::string& path)
{
    // A file that cannot be read gives an empty text, and so an empty list.
    GalList<std::string> lines = GalSplitLines(readWholeFile(path).value_or(""));
    for (std::string& line : lines) {
        GalTrimRight(line);
        // Trimming happens before the cut, so the width limit is applied to the already-trimmed
        // text.
        line.resize(std::min(line.size(), gameListLineWidth));
    }
    return lines;
}

void DriveStartCounts::add(const DriveStartCounts& other)
{
    // Counts and spot sums are added side by side, so own drives only ever add to own drives and
    // opponents' to opponents'. buildDriveSummary uses this to build All drives.
    for (size_t side = 0; side < counts.size(); ++side) {
        counts[side] += other.counts[side];
        spotSums[side] += other.spotSums[side];
    }
}

double DriveStartCounts::averageSpot(int side) const
{
    const auto at = static_cast<size_t>(side);
    // A side with no drives averages 0.0 instead of dividing by zero. Spots 20 and 35 give 55 / 2
    // = 27.5. side must be 0 or 1, since it indexes the two-entry arrays.
    return counts[at] == 0 ? 0.0 : static_cast<double>(spotSums[at]) / static_cast<double>(counts[at]);
}

void DriveSummary::LoadGames(const std::string& dataDir, const std::string& dbaDir, const DriveLog& log)
{
    const GalList<std::string> lines = readGameList(pathJoin(dataDir, gameListFile));
    // Freeing first keeps a second load from appending to the games and drives of the first.
    free();
    gameCount = 0;
    for (const std::string& line : lines) {
        const std::string id = gameIdOfLine(line);
        const std::string path = pathJoin(dbaDir, id + gameFileExtension);
        if (isPlainGameId(id)) {
            LoadDriveGameFile(path, log);
        } else {
            // A file outside the play file directory is not read: it is missing there.
            log(path);
            // This branch gives the parser's message box for the path and adds no game or drive.
            xmlParseFileContentChecked(path, std::nullopt, gameFileRootTag);
        }
        // Every line counts, including those whose file added nothing, so gameCount is the number
        // of list lines handled, not the number of games read.
        ++gameCount;
    }
}

void DriveSummary::LoadDriveGameFile(const std::string& path, const DriveLog& log)
{
    log(path);
    // The list sizes before the walk mark where this file's games and drives begin.
    const int firstGame = driveGames.count();
    const int firstDrive = driveList.count();
    walkGameXml(xmlOpenFileChecked(path, gameFileRootTag));
    // Every drive of a file belongs to the game its file added, wherever the
    // venue stands.
    const int32_t game = driveGames.count() > firstGame ? firstGame : noDriveGame;
    for (int i = firstDrive; i < driveList.count(); ++i)
        driveList.item(i)->game = game;
}

void DriveSummary::walkGameXml(const XmlElement& element)
{
    // An explicit stack: a file nested deeper than the call stack allows is still read.
    std::vector<XmlElement> pending{element};
    while (!pending.empty()) {
        // Moving out of the back before popping avoids copying the element.
        const XmlElement current = std::move(pending.back());
        pending.pop_back();
        if (isNamed(current, "venue"))
            readGameVenue(current);
        else if (isNamed(current, "drive"))
            readGameDrive(current);
        // Children are pushed last to first so the first child is popped next: A, B and C are
        // pushed as C, B, A and visited as A, B, C, which is document order. A venue or drive
        // nested inside another element is still visited.
        for (int i = xmlChildCount(current) - 1; i >= 0; --i)
            pending.push_back(xmlChildAt(current, i));
    }
}

void DriveSummary::readGameVenue(const XmlElement& element)
{
    GameRecord game;
    // The index is the count before adding, which is the position the record takes in driveGames.
    game.index = driveGames.count();
    for (int i = 0; i < xmlAttributeCount(element); ++i) {
        const std::string_view name = xmlAttributeName(element, i).value_or(std::string_view());
        const std::string_view value = valueOf(element, i);
        // Attribute names compare case-sensitively, unlike element names. Unknown attributes are
        // ignored, and a repeated one overwrites the earlier value.
        if (name == "gameid")
            game.gameId = storedField(value, GameRecord::idWidth);
        else if (name == "date")
            game.date = storedField(value, GameRecord::dateWidth);
        else if (name == "visid")
            game.visitorId = storedField(value, GameRecord::idWidth);
        else if (name == "homeid")
            game.homeId = storedField(value, GameRecord::idWidth);
        else if (name == "visname")
            game.visitorName = storedField(value, GameRecord::nameWidth);
        else if (name == "homename")
            game.homeName = storedField(value, GameRecord::nameWidth);
    }
    driveGames.add(std::move(game));
}

void DriveSummary::readGameDrive(const XmlElement& element)
{
    // The game stays noDriveGame here; LoadDriveGameFile sets it after the whole file is walked.
    DriveRecord drive;
    for (int i = 0; i < xmlAttributeCount(element); ++i) {
        const std::string_view name = xmlAttributeName(element, i).value_or(std::string_view());
        const std::string_view value = valueOf(element, i);
        // Only a value starting with uppercase 'V' makes a visitor drive. Any other value that is
        // present, even an empty one, makes it a home drive, while a drive with no vh attribute
        // keeps side 0.
        if (name == "vh")
            drive.side = value.starts_with('V') ? 0 : 1;
        else if (name == "start")
            drive.start = parseDrivePoint(value);
        else if (name == "end")
            drive.end = parseDrivePoint(value);
        else if (name == "plays")
            drive.plays = leadingInt(value);
        else if (name == "yards")
            drive.yards = leadingInt(value);
        else if (name == "top")
            drive.timeOfPossession = parseTimeOfPossession(value);
    }
    driveList.add(std::move(drive));
}

const GameRecord* DriveSummary::gameOf(const DriveRecord& drive) const
{
    return driveGames.item(drive.game);
}

std::string DriveSummary::DriveTeamId(const DriveRecord& drive) const
{
    const GameRecord* game = gameOf(drive);
    if (game == nullptr)
        return {};
    // Side 0 takes the visitor id; any other side takes the home id.
    return drive.side == 0 ? game->visitorId : game->homeId;
}

bool DriveSummary::IsOwnDrive(const DriveRecord& drive, std::string_view teamId) const
{
    const std::optional<std::string_view> key = teamKey(teamId);
    // A blank team id gives no key, so no drive counts as its own.
    return key && gameOf(drive) != nullptr && DriveTeamId(drive) == *key;
}

bool DriveSummary::GameInvolvesTeam(const DriveRecord& drive, std::string_view teamId) const
{
    const std::optional<std::string_view> key = teamKey(teamId);
    const GameRecord* game = gameOf(drive);
    // Either id matching is enough, so both teams' drives in a game qualify; CountDrives then
    // splits them with IsOwnDrive.
    return key && game != nullptr && (game->visitorId == *key || game->homeId == *key);
}

DriveStartCounts DriveSummary::CountDrives(std::string_view how, std::string_view teamId, const DriveLog& log) const
{
    DriveStartCounts found;
    for (const DriveRecord& drive : driveList) {
        // how must match exactly, colon included, so "KO:" matches only drives parsed from a "KO"
        // start.
        if (!GameInvolvesTeam(drive, teamId) || drive.start.how != how)
            continue;
        // With team "A" selected, a home drive by B in a game of A at B that starts
        // "KO,1,15:00,25" adds 1 to counts[1] and 25 to spotSums[1].
        const size_t side = IsOwnDrive(drive, teamId) ? 0 : 1;
        ++found.counts[side];
        found.spotSums[side] += drive.start.spot;
        // Each counted drive is logged when it is found, so within one way of starting the log
        // follows driveList order.
        log(strFormat("%i by %s on %s at %i", drive.game, DriveTeamId(drive).c_str(), drive.start.how.c_str(),
                      drive.start.spot));
    }
    return found;
}

void DriveSummary::free()
{
    // gameCount is left unchanged here; LoadGames resets it itself.
    driveGames.free();
    driveList.free();
}

Report buildDriveSummary(const DriveSummary& drives, std::string_view teamId, const DriveLog& log)
{
    // All seven kinds are counted, POSS: included, so every counted drive is logged even though
    // POSS: gets no row. Logging runs in driveStartKinds order.
    std::array<DriveStartCounts, driveStartKinds.size()> kinds;
    for (size_t i = 0; i < driveStartKinds.size(); ++i)
        kinds[i] = drives.CountDrives(driveStartKinds[i].how, teamId, log);

    const auto row = [](const char* label, const DriveStartCounts& counts) {
        // The own side fills the first count and average, the opponents the second: own kickoffs
        // at 20, 25 and 30 give "3" and "25.0".
        return ReportRow{{label, strFormat("%i", counts.counts[0]), strFormat("%.1f", counts.averageSpot(0)),
                          strFormat("%i", counts.counts[1]), strFormat("%.1f", counts.averageSpot(1))},
                         false};
    };
    ReportTable table{std::string(driveSummaryTable), {"Obtained", "#", "Avg", "#", "Avg"}, {}, ""};
    DriveStartCounts all;
    for (const char* how : driveSummaryRowKinds) {
        // Rows follow driveSummaryRowKinds, where FUMB: comes before INT:, not the counting order.
        // Every entry there is one of driveStartKinds, so the search always finds a kind that has
        // a label.
        const auto kind = std::find_if(driveStartKinds.begin(), driveStartKinds.end(),
                                       [how](const DriveStartKind& k) { return std::string_view(k.how) == how; });
        const DriveStartCounts& counts = kinds[static_cast<size_t>(kind - driveStartKinds.begin())];
        table.rows.push_back(row(kind->label, counts));
        // All drives sums only the six row kinds, so POSS: drives stay out of it.
        all.add(counts);
    }
    table.rows.push_back(row(allDrivesLabel, all));
    // Only the All drives row is marked as a total.
    table.rows.back().total = true;

    ReportSection section;
    section.tables.push_back(std::move(table));
    ReportPage page;
    page.title = driveSummaryTitle;
    page.bands.push_back(ReportBand{{ReportColumn{{std::move(section)}}}});
    return Report{{std::move(page)}};
}
