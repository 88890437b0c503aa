#pragma once

#include "common/GalList.h"
#include "common/XmlEventParser.h"
#include "playdb/LoadDirHost.h"
#include "playdb/PlayRecords.h"
#include "playdb/PositionIndex.h"

#include <cstdint>
#include <string>
#include <string_view>

// Dunmarsh's play database loader: it owns the analysis database (seven
// lists and the interned names) and fills it from the play files of the data
// directory's "dba" folder. It is a window in name only; nothing is shown.
// What it needs of the main window comes through its host.
class TformLoadDir {
public:
    TformLoadDir();
    TformLoadDir(const TformLoadDir&) = delete;
    TformLoadDir& operator=(const TformLoadDir&) = delete;

    // The main window, or whatever stands in for it; not owned. Without one
    // there is no folder to load and the arena rules are off.
    void setHost(const LoadDirHost* host);
    const LoadDirHost& host() const;

    // Clears the database and fills it from every *.xpl file of the host's
    // dba folder, in name order, then reads $conf$.fdr of the data directory.
    // A missing folder leaves the database empty; a folder without play files
    // shows a message. A file that cannot be read raises PlayFileError: the
    // database keeps what was read before it and the conference list is not read.
    void LoadDatabase();
    // Merges one play file of loadDirPath into the database; PlayFileError
    // when it cannot be read.
    void LoadPlayFile(const std::string& name);
    // Frees every record and text of the seven lists.
    void ClearDatabase();
    // The description of a penalty code from the host's penalty code list,
    // or the default when the code is not there.
    std::string penaltyDescription(std::string_view code, std::string_view defaultText) const;

    void gamesParserBeginElement(TXmlEventParser& sender, std::string_view entry);
    void gamesParserEndElement(TXmlEventParser& sender, std::string_view entry);

    // The database. Reports read these lists by position; only the loader
    // and the lookups (PlayLookups.h) add to them.
    GalList<GameRecord> gameList;
    GalList<TeamRecord> teamList;
    GalList<std::string> conferenceList; // lines of $conf$.fdr; team id in columns 1 to 8
    GalList<PlayRecord> playList;
    GalList<std::string> nameList; // interned texts; item 0 the empty text once a load has begun
    GalList<PenaltyRecord> penaltyList;
    GalList<TackleRecord> tackleList;

    // The load's log: the folder of the last load.
    GalList<std::string> memoLog;
    TXmlEventParser gamesParser;
    std::string loadDirPath;
    // These two carry from file to file and from one load to the next.
    std::string currentGameId;
    PlayContext playContext;

private:
    friend int32_t gameIndex(const TformLoadDir& db, std::string_view gameId);
    friend int32_t teamIndex(const TformLoadDir& db, std::string_view teamId);
    friend int32_t nameIndex(TformLoadDir& db, std::string_view text);

    int32_t findGame(std::string_view gameId) const;
    int32_t findTeam(std::string_view teamId) const;
    int32_t internName(std::string_view text);
    void addTeam(const std::string& id, const std::string& name);

    void readVenue(TXmlEventParser& parser);
    void readPlay(TXmlEventParser& parser);
    void readPlayRecord(TXmlEventParser& parser, int32_t type);
    void readContinuation(TXmlEventParser& parser);
    void readPenalty(TXmlEventParser& parser);
    void readTackle(TXmlEventParser& parser);

    const LoadDirHost* host_ = nullptr;
    mutable PositionIndex gameIds_;
    mutable PositionIndex teamIds_;
    PositionIndex names_;
};

extern TformLoadDir formLoadDir;
