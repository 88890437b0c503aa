/*
 * Turns the game model and the reader's live situation into the viewer's caption and scoreboard
 * texts: liveSituationOf copies the live fields off the loader, and scoreboardTexts builds each
 * text from the model and that situation through the small helpers here. None of them keeps state.
 */
#include "viewer/Scoreboard.h"

#include "common/GalText.h"
#include "gamedata/DisplayText.h"
#include "gamedata/GameReader.h"
#include "platform/Format.h"

#include <algorithm>

LiveSituation liveSituationOf(const TformLoadGame& loader)
{
    LiveSituation live;
    live.lastPlayText = loader.lastPlayText;
    live.down = loader.down;
    live.togo = loader.togo;
    live.spotText = loader.spotText;
    live.possTeam = loader.possTeam;
    live.timeoutsLeft = loader.timeoutsLeft;
    return live;
}

std::string viewerCaption(const GameModel& model)
{
    const GameHeader& h = model.gameHeader;
    return strFormat("%s vs %s, %s at %s (%s)", model.teamName(0).c_str(), model.teamName(1).c_str(), h.date.c_str(),
                     h.location.c_str(), h.stadium.c_str());
}

int32_t lineScoreTotal(const GameModel& model, int side)
{
    // The side is clamped first, so any int picks one of the two totals.
    return model.lineScoreTotals()[static_cast<size_t>(GameModel::clampSide(side))];
}

std::string ballOnText(const GameModel& model, const std::string& spotText)
{
    // An empty or one-character spot leaves only the id and the blank.
    const int side = !spotText.empty() && spotText[0] == 'V' ? 0 : 1;
    // "H12" gives side 1 and yard "12", so the home id, a blank and "12"; "V" alone gives the
    // visitor id and a blank.
    const std::string yard = spotText.size() > 1 ? spotText.substr(1) : std::string();
    return model.teamId(side) + " " + yard;
}

bool driveGoingOn(const DriveEntry& drive)
{
    return GalIsBlank(drive.endHow) || drive.endHow[0] == ':';
}

std::string lastDriveText(const GameModel& model)
{
    if (model.driveCount <= 0)
        return {};
    // A count above driveCapacity reads the entry at driveCapacity.
    const auto index = static_cast<size_t>(std::min<int32_t>(model.driveCount, GameModel::driveCapacity));
    const DriveEntry& drive = model.driveEntries[index];
    std::string text = strFormat("%i plays, %i yards", drive.plays, drive.yards);
    if (driveGoingOn(drive)) {
        const std::string code = fieldPositionCode(drive.team, drive.startSpot, model);
        // A code beginning with 'V' names the visitor's side, anything else the home team's, as in
        // ballOnText.
        const int side = !code.empty() && code[0] == 'V' ? 0 : 1;
        text += strFormat(", from %s %s at %i:%02i", model.teamId(side).c_str(), code.c_str(), drive.startMin,
                          drive.startSec);
    } else {
        // Time of possession in seconds shown as minutes and two-digit seconds: 125 gives "2:05".
        text += strFormat(", used %i:%02i", drive.topSeconds / 60, drive.topSeconds % 60);
    }
    return text;
}

std::string timeoutsLeftText(const GameModel& model, int32_t left)
{
    // More periods played than the rules' quarters means overtime, which shows no count.
    if (model.periodsPlayed > model.gameRules.qtrs)
        return {};
    return strFormat("TOL:%i", std::max<int32_t>(left, 0));
}

ScoreboardTexts scoreboardTexts(const GameModel& model, const LiveSituation& live)
{
    ScoreboardTexts t;
    t.caption = viewerCaption(model);
    t.visId = model.teamId(0);
    t.homeId = model.teamId(1);
    t.vScore = strFormat("%i", lineScoreTotal(model, 0));
    t.hScore = strFormat("%i", lineScoreTotal(model, 1));
    t.qtr = strFormat("%i", model.periodsPlayed);
    t.lastPlay = live.lastPlayText;
    // A down below 1 leaves down, to go and ball on empty; a togo of 0 shows "G".
    if (live.down >= 1) {
        t.down = strFormat("%i", live.down);
        t.toGo = live.togo == 0 ? std::string("G") : strFormat("%i", live.togo);
        t.ballOn = ballOnText(model, live.spotText);
    }
    // Only possTeam 0 marks the visitor; every other value, the default 1 included, marks the home
    // side.
    if (live.possTeam == 0) {
        t.vHasBall = possessionLeftMark;
        t.hHasBall = " ";
    } else {
        t.vHasBall = " ";
        t.hHasBall = possessionRightMark;
    }
    t.drive = lastDriveText(model);
    t.vTol = timeoutsLeftText(model, live.timeoutsLeft[0]);
    t.hTol = timeoutsLeftText(model, live.timeoutsLeft[1]);
    return t;
}
