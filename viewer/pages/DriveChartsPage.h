#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

namespace velmora::pages {

// The drive charts page (tbDrives): one line per drive of each team, in the
// team's drive chart mode (the heading differs). Every line ends with the
// drive's slot in brackets, by which the graphic chart finds the drive.
// Not filled yet: the value is empty, so the page keeps what it shows.
PageView driveChartsPage(const GameView& view);

} // namespace velmora::pages
