#pragma once

#include "common/GalList.h"
#include "common/XmlEventParser.h"
#include "gamedata/GameModel.h"

#include <array>
#include <string>
#include <string_view>

// The key that ties a game player to his season and career lines: the check
// key of a short name cut to the short-name field first, as every stored
// short name is, so a long name keys the same on both sides.
std::string storedCheckKey(std::string_view shortName);

// Velmora's season reader: one season file (root element fbseas) per team,
// read into a list of statistics lines, and the lookup that adds this game's
// figures to a player's season line. A plain class, never shown: the viewer
// and the player sheet use the program's instance.
class TformLoadSeason {
public:
    // A real season holds a few dozen players; a hostile file is cut here.
    static constexpr int maxPlayers = 10000;

    TformLoadSeason();
    ~TformLoadSeason();
    TformLoadSeason(const TformLoadSeason&) = delete;
    TformLoadSeason& operator=(const TformLoadSeason&) = delete;

    TXmlEventParser parserSeason;

    // The season lines by side (0 visitor, 1 home), kept from one view to the next.
    std::array<GalList<StatLine>, 2> seasonLists;

    // Empties the side's list and reads the file into it; true when the whole
    // file was read (the end of fbseas seen). A file that is missing or cannot
    // be read gives false and an empty list; a file cut short keeps the
    // players read up to that point.
    bool LoadSeasonFile(int team, const std::string& path);

    // The side's season line of the game line's player, with this game's
    // figures added, into out; false (out untouched) when the side's list has
    // no line with the same check key.
    bool FindSeasonLine(int team, const StatLine& gameLine, StatLine& out) const;

    // Frees both lists.
    void FormDestroy();

    void parserSeasonBeginElement(TXmlEventParser& sender, std::string_view entry);
    void parserSeasonEndElement(TXmlEventParser& sender, std::string_view entry);

private:
    GalList<StatLine>* current_ = nullptr; // the list of the parse in progress
    bool loaded = false;                   // the end of the root element was seen
    StatLine scratch_;                     // the player being read
};

// The program's season reader.
extern TformLoadSeason formLoadSeason;
