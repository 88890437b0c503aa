/*
 * Builds the drive charts page: for each side, a team label, a heading chosen by that side's chart
 * mode, and one text line per drive the side owns. Drive entries are walked from slot 1 to
 * drivesHeld. Every line ends with its slot in brackets so the graphic painter can map an item
 * back to its drive. toggledDriveChartModes leaves at most one side in graphic mode.
 */
#include "viewer/pages/DriveChartsPage.h"

#include "gamedata/DisplayText.h"
#include "platform/Format.h"
#include "viewer/pages/PageFormat.h"

#include <algorithm>
#include <string_view>

namespace velmora::pages {

namespace {

// Indexed by side, 0 for the visitor and 1 for the home team; callers clamp the side first.
constexpr const char* listNames[] = {"lbDrivesVdrives", "lbDrivesHdrives"};
constexpr const char* headingNames[] = {"lblDrivesVdrives", "lblDrivesHdrives"};
constexpr const char* teamLabelNames[] = {"lblDrivesVteam", "lblDrivesHteam"};

// A spot as the field position code, the side letter blanked when the spot
// lies in the team's own half.
std::string spotText(int team, int32_t spot, const GameModel& model)
{
    std::string code = fieldPositionCode(team, spot, model);
    // When the code starts with the team's own letter, that letter is blanked, so a spot in the
    // team's own half shows without a side letter.
    if (!code.empty() && code[0] == model.teamLetter(team))
        code[0] = ' ';
    return code;
}

} // namespace

std::string howText(const std::string& how)
{
    // With no colon, find returns npos and the whole text is kept.
    return how.substr(0, how.find(':'));
}

int drivesHeld(const GameModel& model)
{
    // Clamped so a negative or oversized count from the file never indexes past driveEntries.
    return std::clamp<int32_t>(model.driveCount, 0, GameModel::driveCapacity);
}

std::array<DriveChartMode, GameModel::sides> toggledDriveChartModes(std::array<DriveChartMode, GameModel::sides> modes,
                                                                    int side)
{
    // The clicked side's mode is read before every side is reset to text. A side that was graphic
    // therefore ends up text; otherwise it alone becomes graphic.
    const bool wasGraphic = modes[static_cast<size_t>(GameModel::clampSide(side))] == DriveChartMode::Graphic;
    modes.fill(DriveChartMode::Text);
    if (!wasGraphic)
        modes[static_cast<size_t>(GameModel::clampSide(side))] = DriveChartMode::Graphic;
    return modes;
}

std::string driveChartHeading()
{
    return strFormat(" %3s %-4s %-5s %-11s    to    %-4s %-5s %-11s %5s-%-5s %5s", "Qtr", "Spot", "Time", "Possession",
                     "Spot", "Time", "Drive ended", "Plays", "Yards", "TOP");
}

PageList driveChartLines(const GameView& view, int team)
{
    const GameModel& model = view.model;
    team = GameModel::clampSide(team);
    PageList list;
    list.name = listNames[team];
    int32_t previousQuarter = 0;
    const int held = drivesHeld(model);
    for (int slot = 1; slot <= held; ++slot) {
        const DriveEntry& d = model.driveEntries[static_cast<size_t>(slot)];
        if (d.team != team)
            continue;
        // Only the first drive of each quarter shows the quarter name; later drives print three
        // blanks in that column, which the graphic item copies as its quarter text.
        const char* quarter = d.startQtr != previousQuarter ? quarterName(d.startQtr) : "";
        previousQuarter = d.startQtr;
        // %*s with width 10 and an empty string writes the ten blanks before "[slot]", which
        // driveOfLine parses back.
        list.lines.push_back(
            {'\0',
             strFormat("%3s %4s %02i:%02i on %-8s    to    %4s %02i:%02i on %-8s %4i - %3i  %2i:%02i %*s[%i]", quarter,
                       spotText(team, d.startSpot, model).c_str(), d.startMin, d.startSec, howText(d.startHow).c_str(),
                       spotText(team, d.endSpot, model).c_str(), d.endMin, d.endSec, howText(d.endHow).c_str(), d.plays,
                       d.yards, d.topSeconds / 60, d.topSeconds % 60, 10, "", slot)});
    }
    return list;
}

PageView driveChartsPage(const GameView& view)
{
    PageView page;
    for (int team = 0; team < GameModel::sides; ++team) {
        page.label(teamLabelNames[team], teamLabelText(view.model, team));
        // The mode changes only the heading; the same lines are listed in both modes.
        const bool graphic = view.viewer.driveChartMode[static_cast<size_t>(team)] == DriveChartMode::Graphic;
        page.label(headingNames[team], graphic ? " Drive chart" : driveChartHeading());
        page.lists.push_back(driveChartLines(view, team));
    }
    return page;
}

} // namespace velmora::pages
