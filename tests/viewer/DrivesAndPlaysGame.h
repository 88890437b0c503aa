#pragma once

#include "common/GalList.h"
#include "gamedata/GameModel.h"
#include "viewer/pages/GameView.h"

#include <memory>
#include <string>
#include <string_view>

// A small game put together field by field, as the pages read it: the model
// after a reset, teams VIS "Visitors" (V) and HOME "Homers" (H), and the
// play lists and texts the game reader would keep beside it.
struct DrivesAndPlaysGame {
    DrivesAndPlaysGame()
    {
        model->gameReset(RESET_ALL);
        model->teams[0].id = "VIS";
        model->teams[0].name = "Visitors";
        model->teams[1].id = "HOME";
        model->teams[1].name = "Homers";
    }

    velmora::pages::GameView view() { return velmora::pages::GameView{*model, playLists, playTexts, {}, 0, viewer}; }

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

    // A roster player in the next free slot of a side.
    StatLine& addPlayer(int team, std::string_view uniform, std::string_view name, std::string_view shortName)
    {
        for (StatLine& slot : model->players[static_cast<size_t>(team)]) {
            if (slot.uniform != "  ")
                continue;
            storePadded(slot.uniform, uniform, StatLine::uniformWidth);
            storePadded(slot.name, name, StatLine::nameWidth);
            storePadded(slot.shortName, shortName, StatLine::shortNameWidth);
            return slot;
        }
        return model->scratchLine;
    }

    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    velmora::pages::PlayLists playLists;
    GalList<std::string> playTexts;
    velmora::pages::ViewerState viewer;
};
