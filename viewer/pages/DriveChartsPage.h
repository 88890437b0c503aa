#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <array>
#include <string>

namespace velmora::pages {

// The drive charts page (tbDrives): for each team its label, the heading of
// its mode (" Drive chart" over bars, the column heading over text) and one
// line per drive, in slot order. Every line ends with ten blanks and the
// drive's slot in brackets, by which the graphic chart finds the drive; the
// same lines serve both modes.
PageView driveChartsPage(const GameView& view);

// One team's drive lines (the list lbDrivesVdrives or lbDrivesHdrives).
PageList driveChartLines(const GameView& view, int team);

// The column heading of a list in text mode.
std::string driveChartHeading();

// The modes after a click on a team's labels: a graphic chart goes back to
// text, and both with it; a text chart becomes the one graphic chart.
std::array<DriveChartMode, GameModel::sides> toggledDriveChartModes(std::array<DriveChartMode, GameModel::sides> modes,
                                                                    int side);

// A how text as the reader keeps it (with a ":" appended), up to its first colon.
std::string howText(const std::string& how);

// The drives the model holds: its drive count, kept within the drive list.
int drivesHeld(const GameModel& model);

} // namespace velmora::pages
