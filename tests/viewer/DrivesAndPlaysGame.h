#pragma once

#include "common/GalList.h"
#include "gamedata/GameModel.h"
#include "tests/viewer/HandBuiltGame.h"

#include <string>
#include <string_view>

// A small game put together field by field, as the pages read it: the model
// after a reset, teams VIS "Visitors" (V) and HOME "Homers" (H), and the
// play lists and texts the game reader would keep beside it.
struct DrivesAndPlaysGame : HandBuiltGame {
    DrivesAndPlaysGame()
    {
        model->teams[0].id = "VIS";
        model->teams[0].name = "Visitors";
        model->teams[1].id = "HOME";
        model->teams[1].name = "Homers";
    }

    // Appends a drive in the next slot and gives it back to be filled.
    DriveEntry& addDrive(int team, int32_t startQtr, int32_t startSpot, int32_t endSpot)
    {
        DriveEntry& d = model->driveEntries[static_cast<size_t>(++model->driveCount)];
        d = DriveEntry{};
        d.team = team;
        d.startQtr = startQtr;
        d.endQtr = startQtr;
        d.startSpot = startSpot;
        d.endSpot = endSpot;
        return d;
    }

    // Appends a line of the kind with its text to a quarter's list.
    PlayLine& addPlay(int quarter, char kind, std::string_view text, int team = 0)
    {
        PlayLine line;
        line.kind = kind;
        line.team = team;
        line.textIndex = playTexts.count();
        if (kind == 'p' || kind == 'c')
            line.type = line.first = ' ';
        GalListAddString(playTexts, text);
        playLists[static_cast<size_t>(quarter)].add(line);
        return *playLists[static_cast<size_t>(quarter)].item(playLists[static_cast<size_t>(quarter)].count() - 1);
    }

    // A roster player in the next free slot of a side, the full name first.
    StatLine& addPlayer(int team, std::string_view uniform, std::string_view name, std::string_view shortName)
    {
        return player(team, uniform, shortName, name);
    }
};
