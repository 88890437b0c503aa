#pragma once

#include "common/GalList.h"
#include "common/XmlEventParser.h"
#include "gamedata/GameModel.h"

#include <array>
#include <string>
#include <string_view>

// A player's career totals as the career file gives them: the year text of
// the element read last ("TOTAL" for a kept record), then the figures.
struct CareerRecord {
    static constexpr size_t yearWidth = 11;

    std::string year;
    StatLine line;
};

// Velmora's career reader: one career file per team, of which it keeps each
// player's totals, and the lookup that adds this game's figures to them. The
// season reader's near twin. A plain class, never shown: the viewer and the
// player sheet use the program's instance.
class TformLoadCareer {
public:
    // A real career file holds a few dozen players; a hostile file is cut here.
    static constexpr int maxPlayers = 10000;

    TformLoadCareer();
    ~TformLoadCareer();
    TformLoadCareer(const TformLoadCareer&) = delete;
    TformLoadCareer& operator=(const TformLoadCareer&) = delete;

    // Element names may hold underscores ("rush_detail" is not "rush").
    TXmlEventParser parserCareer;

    // The career records by side (0 visitor, 1 home), kept from one view to the next.
    std::array<GalList<CareerRecord>, 2> careerLists;

    // Empties the side's list and reads the file into it. Nothing tells
    // whether the file was whole: a missing or unreadable file leaves the list
    // empty, a file cut short the players completed up to that point.
    void LoadCareerFile(int team, const std::string& path);

    // The game line's player's career totals with this game's figures added,
    // into out (names, uniform, games started and scoring counts empty);
    // false (out untouched) when the side has no "TOTAL" record with the same
    // check key.
    bool FindCareerLine(int team, const StatLine& gameLine, StatLine& out) const;

    // Frees both lists.
    void FormDestroy();

    void parserCareerBeginElement(TXmlEventParser& sender, std::string_view entry);
    void parserCareerEndElement(TXmlEventParser& sender, std::string_view entry);

private:
    GalList<CareerRecord>* current_ = nullptr; // the list of the parse in progress
    CareerRecord scratch_;                     // the player being read
};

// The program's career reader.
extern TformLoadCareer formLoadCareer;
