#pragma once

#include "gamedata/GameModel.h"

#include <array>
#include <cstdint>
#include <string>

class TformLoadGame;

// The live situation the game reader keeps beside the model.
struct LiveSituation {
    std::string lastPlayText;
    int32_t down = 0;
    int32_t togo = 0;
    std::string spotText; // side letter and yard ("H12")
    int32_t possTeam = 1;
    std::array<int32_t, 2> timeoutsLeft{3, 3};
};

// The reader's live situation after a load.
LiveSituation liveSituationOf(const TformLoadGame& loader);

// Possession marks as the symbol font draws them: "3" a left-pointing and
// "4" a right-pointing triangle.
inline constexpr char possessionLeftMark[] = "3";
inline constexpr char possessionRightMark[] = "4";

// Every text of the viewer's caption and scoreboard.
struct ScoreboardTexts {
    std::string caption;
    std::string visId, homeId;
    std::string vScore, hScore;
    std::string qtr;
    std::string lastPlay;
    std::string down, toGo, ballOn;
    std::string vHasBall, hHasBall;
    std::string drive;
    std::string vTol, hTol;
};

// "%s vs %s, %s at %s (%s)": visitor, home, date, location, stadium.
std::string viewerCaption(const GameModel& model);
// A team's score: the sum of its periods 1 to 5.
int32_t lineScoreTotal(const GameModel& model, int side);
// The ball-on text: the id of the side whose letter begins the spot text
// ("V" the visitor, anything else the home team), a blank and the yard part.
std::string ballOnText(const GameModel& model, const std::string& spotText);
// Whether a drive is still going on: the reader appends ":" to every end it
// reads, so an end without a how ("" or ":") is one not ended yet.
bool driveGoingOn(const DriveEntry& drive);
// The last drive's text; empty when no drive was read.
std::string lastDriveText(const GameModel& model);
// "TOL:" and the timeouts left (never below 0); empty in overtime.
std::string timeoutsLeftText(const GameModel& model, int32_t left);

ScoreboardTexts scoreboardTexts(const GameModel& model, const LiveSituation& live);
