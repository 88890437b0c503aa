#pragma once

#include "viewer/Colors.h"

#include <optional>

class QWidget;

namespace velmora {

struct ViewerComponents;

// The sizes the drive charts' lists start with in text mode.
struct DriveTextSize {
    int itemHeight = 16;
    int fontSize = 8;
};

// Makes the viewer's components inside the window, each named and placed at
// its bounds: the scoreboard across the top, the status line along the
// bottom, the nine pages between. The owner-drawn lists (lbPlays,
// lbScoringSummary) get their line height here and their draw handlers from
// the window.
void buildViewerLayout(QWidget& window, ViewerComponents& parts, const DriveTextSize& driveText);

// The drive charts in text mode: the visitor's list the given number of
// lines high, the home team's label, heading and list under it.
void placeDriveChartsAsText(ViewerComponents& parts, int itemHeight);

// The pages in the viewer's colours: the page panels and their labels and
// owner-drawn lists on the page colour, each team's headings and lists in
// its colours, the Team page and the scoring headings white on black.
void colourViewerPages(ViewerComponents& parts, const ViewerPalette& palette);

// A widget's background (filled) and font colour; either may stay as it is.
void colourWidget(QWidget* widget, std::optional<TColor> back, std::optional<TColor> font);

} // namespace velmora
