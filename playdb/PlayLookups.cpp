/*
 * Answers the reports' questions over the loader's lists. Ids are cut to their field width and
 * looked up through the loader's indexes, misses become position 0, and out-of-range positions
 * give the shared empty text or null. It also labels play types, reorders plays by gain and
 * matches team ids against the conference list.
 */
#include "playdb/PlayLookups.h"

#include "playdb/FieldText.h"

#include <algorithm>
#include <vector>

namespace {

// Static, so the references returned for a miss stay valid for the program's whole run.
const std::string emptyText;

constexpr size_t conferenceIdWidth = 8;

} // namespace

int32_t gameIndex(const TformLoadDir& db, std::string_view gameId)
{
    // A miss becomes 0, the same as the first game, so callers cannot tell the two apart.
    return std::max(db.findGame(fieldKey(gameId, GameRecord::idWidth)), 0);
}

int32_t teamIndex(const TformLoadDir& db, std::string_view teamId)
{
    return std::max(db.findTeam(fieldKey(teamId, TeamRecord::idWidth)), 0);
}

int32_t nameIndex(TformLoadDir& db, std::string_view text)
{
    return db.internName(text);
}

const std::string& nameAt(const TformLoadDir& db, int32_t index)
{
    const std::string* text = db.nameList.item(index);
    return text ? *text : emptyText;
}

const std::string& teamIdAt(const TformLoadDir& db, int32_t index)
{
    const TeamRecord* team = db.teamList.item(index);
    return team ? team->id : emptyText;
}

const std::string& teamNameAt(const TformLoadDir& db, int32_t index)
{
    const TeamRecord* team = db.teamList.item(index);
    return team ? team->name : emptyText;
}

const GameRecord* gameAt(const TformLoadDir& db, int32_t index)
{
    return db.gameList.item(index);
}

const TeamRecord* teamAt(const TformLoadDir& db, int32_t index)
{
    return db.teamList.item(index);
}

const TeamRecord* opponentOf(const TformLoadDir& db, const GameRecord* game, std::string_view teamId)
{
    if (game == nullptr)
        return nullptr;
    // With visitor TIGERS and home HAWKS, TIGERS yields the HAWKS record, and HAWKS or any other
    // id yields the TIGERS record. An opponent id not in teamList resolves to team 0.
    const std::string_view id = fieldKey(teamId, GameRecord::idWidth);
    const std::string& other = id == game->visitorId ? game->homeId : game->visitorId;
    return teamAt(db, teamIndex(db, other));
}

const char* playTypeLabel(const TformLoadDir& db, int32_t type)
{
    switch (type) {
    case PlayType::rush:
        return "Rush";
    case PlayType::pass:
        return "Pass";
    case PlayType::puntReturn:
        // Under arena rules there are no punts: this is a missed field goal's return.
        return db.host().isArenaRules() ? "MFG" : "PR";
    case PlayType::kickReturn:
        return "KR";
    case PlayType::interceptionReturn:
        return "INT";
    case PlayType::fumbleReturn:
        return "FR";
    case PlayType::fieldGoal:
        return "FG";
    case PlayType::punt:
        return "Punt";
    case PlayType::fieldGoalReturn:
        return "FGR";
    default:
        return "-";
    }
}

void sortPlaysByGain(TformLoadDir& db)
{
    // The records are sorted as values and written back, so each slot keeps
    // its place in memory.
    std::vector<PlayRecord> plays;
    plays.reserve(static_cast<size_t>(db.playList.count()));
    for (const PlayRecord& play : db.playList)
        plays.push_back(play);
    std::sort(plays.begin(), plays.end(), [](const PlayRecord& a, const PlayRecord& b) { return a.gain > b.gain; });
    for (int32_t i = 0; i < db.playList.count(); ++i)
        *db.playList.item(i) = plays[static_cast<size_t>(i)];
}

bool isConferenceTeam(const TformLoadDir& db, std::string_view teamId)
{
    // "ABC" becomes "ABC" plus five blanks and "ABCDEFGHIJ" becomes "ABCDEFGH"; lines shorter than
    // eight characters never match.
    std::string key(cutField(teamId, conferenceIdWidth));
    key.resize(conferenceIdWidth, ' ');
    for (const std::string& line : db.conferenceList)
        if (line.size() >= conferenceIdWidth && line.compare(0, conferenceIdWidth, key) == 0)
            return true;
    return false;
}
