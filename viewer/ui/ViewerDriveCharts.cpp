// The drive charts page's switch between text and bars: a click on a team's
// label or heading, the layout of the two lists in each mode and the
// drawing of a graphic item.
#include "viewer/ui/ViewerWindow.h"

#include "gamedata/GameReader.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/pages/DriveChartsPage.h"
#include "viewer/ui/DriveChartView.h"
#include "viewer/ui/ViewerLayout.h"

#include <QLabel>
#include <QListWidget>

namespace velmora {

// Each team's two labels, its name and its heading, share one handler. A click on either toggles
// that side: the visitor's labels toggle side 0 and the home team's side 1.
void TformViewer::wireDriveCharts()
{
    for (QLabel* label : {lblDrivesVteam, lblDrivesVdrives})
        whenClicked(*label, [this] { lblDrivesVdrivesClick(); });
    for (QLabel* label : {lblDrivesHteam, lblDrivesHdrives})
        whenClicked(*label, [this] { lblDrivesHdrivesClick(); });
    // A chart of bars reaches down to the page's bottom, however tall the window.
    whenResized(*pnlDrives, [this] { placeDriveCharts(); });
}

void TformViewer::lblDrivesVdrivesClick()
{
    ToggleDriveChartMode(0);
}

void TformViewer::lblDrivesHdrivesClick()
{
    ToggleDriveChartMode(1);
}

void TformViewer::ToggleDriveChartMode(int side)
{
    // Any value other than 0 counts as the home side, so the index into the two-entry
    // driveChartMode always stays in range.
    side = side == 0 ? 0 : 1;
    // The new modes are stored first. showDriveChartModes then applies each list's look and
    // layout, and the refill last draws the lines in the new mode.
    driveChartMode = pages::toggledDriveChartModes(driveChartMode, side);
    showDriveChartModes();
    FillDriveCharts();
}

void TformViewer::showDriveChartModes()
{
    // Both lists share the zoom's text item height and font size; setDriveChartLook is given each
    // list's mode and its own draw handler.
    const DriveTextSize text{driveTextItemHeight, driveTextFontSize};
    setDriveChartLook(*lbDrivesVdrives, driveChartMode[0], text,
                      [this](QPainter& painter, int row, const QRect& rect, bool selected) {
                          lbDrivesVdrivesDrawItem(painter, row, rect, selected);
                      });
    setDriveChartLook(*lbDrivesHdrives, driveChartMode[1], text,
                      [this](QPainter& painter, int row, const QRect& rect, bool selected) {
                          lbDrivesHdrivesDrawItem(painter, row, rect, selected);
                      });
    // Placing runs after both looks are set, so the layout sees the final modes of both sides.
    placeDriveCharts();
}

void TformViewer::placeDriveCharts()
{
    // The home side's graphic mode decides the layout first. When home is Graphic, the layout is
    // side 1, graphic. Otherwise it is side 0, graphic only if the visitor is Graphic. For
    // example, visitor Graphic and home Text give side 0, graphic; both Text give side 0, text.
    const int side = driveChartMode[1] == pages::DriveChartMode::Graphic ? 1 : 0;
    LayoutDriveCharts(side, driveChartMode[static_cast<size_t>(side)] == pages::DriveChartMode::Graphic);
}

void TformViewer::LayoutDriveCharts(int side, bool graphic)
{
    if (graphic) {
        // This returns before the show loop, so in graphic mode the shown code leaves each
        // widget's visibility to placeDriveChartsAsGraphic.
        placeDriveChartsAsGraphic(*this, side);
        return;
    }
    // Text mode shows all six widgets again, undoing any the graphic layout may have hidden, then
    // restacks them at the text heights.
    for (QWidget* w : std::initializer_list<QWidget*>{lblDrivesVteam, lblDrivesVdrives, lbDrivesVdrives, lblDrivesHteam,
                                                      lblDrivesHdrives, lbDrivesHdrives})
        w->show();
    placeDriveChartsAsText(*this, driveTextItemHeight);
}

void TformViewer::lbDrivesVdrivesDrawItem(QPainter& painter, int index, const QRect& rect, bool /*selected*/)
{
    DrawDriveBar(*lbDrivesVdrives, painter, index, rect);
}

void TformViewer::lbDrivesHdrivesDrawItem(QPainter& painter, int index, const QRect& rect, bool /*selected*/)
{
    DrawDriveBar(*lbDrivesHdrives, painter, index, rect);
}

void TformViewer::DrawDriveBar(const QListWidget& list, QPainter& painter, int index, const QRect& rect)
{
    const QListWidgetItem* item = list.item(index);
    // A row with no item yields an empty line rather than a null dereference.
    const std::string line = item ? fromQString(item->text()) : std::string();
    const QFont font = list.font();
    // The cell width comes from the list's own font, so the bars follow the zoom's font size.
    paintDriveItem(painter, rect, pages::driveItemPicture(loader_->model(), line, index, driveCellWidth(font)), font);
}

} // namespace velmora
