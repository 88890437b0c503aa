#pragma once

#include "viewer/pages/DriveChartBars.h"
#include "viewer/pages/GameView.h"
#include "viewer/ui/ViewerLayout.h"
#include "viewer/ui/ViewerListDelegate.h"

class QFont;
class QListWidget;
class QPainter;
class QRect;
class QWidget;

namespace velmora {

struct ViewerComponents;

// The drive charts' lists: plain lines in text mode; owner-drawn items of
// two heights in graphic mode (the first one carries the ruler).
class DriveChartDelegate : public ViewerListDelegate {
public:
    using ViewerListDelegate::ViewerListDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The width of one character cell of a fixed-pitch font, in whole pixels:
// what a yard of the graphic chart takes.
int driveCellWidth(const QFont& font);

// Draws one item of a graphic chart into its rectangle: the field, the
// ruler, the bar and the texts, each text character in its own cell so it
// stays over its yard.
void paintDriveItem(QPainter& painter, const QRect& rect, const pages::DriveItemPicture& picture, const QFont& font);

// A drive list in a mode: its font size, item height and drawing (drawItem
// draws the graphic items; the text mode draws plain lines).
void setDriveChartLook(QListWidget& list, pages::DriveChartMode mode, const DriveTextSize& text,
                       ViewerListDelegate::DrawItem drawItem);

// The page with one graphic chart: the other team's label, heading and list
// hidden, the chart's at the top and down to the page's bottom.
void placeDriveChartsAsGraphic(ViewerComponents& parts, int side);

} // namespace velmora
