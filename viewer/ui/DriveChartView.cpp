/*
 * Draws and lays out the drive chart lists. setDriveChartLook switches a list between text and
 * graphic mode, installing the draw hook and variable item heights only for graphics. The
 * delegate's sizeHint then sizes each row, and paintDriveItem paints a picture as field, ruler,
 * bar and texts, cell by cell. placeDriveChartsAsGraphic shows one team's chart in the visitor's
 * place.
 */
#include "viewer/ui/DriveChartView.h"

#include "platform/qt/Color.h"
#include "platform/qt/Fonts.h"
#include "viewer/ui/ViewerComponents.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <array>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// The graphic list's designed item height; the items measure their own.
constexpr int graphicItemHeight = 43;
// Space kept below the chart list inside pnlDrives.
constexpr int pageBottomGap = 5;

void drawCells(QPainter& painter, const QRect& rect, const pages::DriveText& text, int cell)
{
    painter.setPen(toQColor(text.color));
    // Each character is drawn at x plus i cells, so columns follow the cell width rather than the
    // font's own advance; a space is skipped but still takes its cell.
    for (size_t i = 0; i < text.text.size(); ++i) {
        if (text.text[i] == ' ')
            continue;
        const QRect box(rect.left() + text.x + static_cast<int>(i) * cell, rect.top() + text.y, cell * 2,
                        rect.height() - text.y);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString(QChar(static_cast<unsigned char>(text.text[i]))));
    }
}

} // namespace

QSize DriveChartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!ownerDrawn())
        return ViewerListDelegate::sizeHint(option, index);
    // 4 plus one cell per ruler step; the row height varies by row, which is why graphic mode
    // turns uniform item sizes off.
    const int width = 4 + pages::driveRulerLength * driveCellWidth(option.font);
    return {width, pages::driveGraphicItemHeight(index.row())};
}

int driveCellWidth(const QFont& font)
{
    // Rounded advance of '0', at least 1 so no cell is zero wide.
    return std::max(1, static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')))));
}

void paintDriveItem(QPainter& painter, const QRect& rect, const pages::DriveItemPicture& picture, const QFont& font)
{
    painter.fillRect(rect, toQColor(pages::driveFieldColor));
    painter.setFont(font);
    for (const pages::DriveText& text : picture.ruler)
        drawCells(painter, rect, text, picture.cellWidth);
    if (picture.bar) {
        const pages::DriveBar& bar = *picture.bar;
        // The bar's right and bottom are exclusive; a QRect built from two corners includes both,
        // hence the - 1.
        painter.fillRect(QRect(QPoint(rect.left() + bar.left, rect.top() + bar.top),
                               QPoint(rect.left() + bar.right - 1, rect.top() + bar.bottom - 1)),
                         toQColor(bar.color));
    }
    // Texts come last so they sit on top of the bar.
    for (const pages::DriveText& text : picture.texts)
        drawCells(painter, rect, text, picture.cellWidth);
}

void setDriveChartLook(QListWidget& list, pages::DriveChartMode mode, const DriveTextSize& text,
                       ViewerListDelegate::DrawItem drawItem)
{
    auto* delegate = dynamic_cast<ViewerListDelegate*>(list.itemDelegate());
    const bool graphic = mode == pages::DriveChartMode::Graphic;
    list.setFont(fixedPitchFont(graphic ? pages::driveGraphicFontSize : text.fontSize, true));
    // Text rows share one height; graphic rows each size themselves.
    list.setUniformItemSizes(!graphic);
    if (delegate != nullptr) {
        delegate->setItemHeight(graphic ? graphicItemHeight : text.itemHeight);
        delegate->setDrawItem(graphic ? std::move(drawItem) : ViewerListDelegate::DrawItem{});
    }
    // Re-lays out and repaints so the new heights and drawing take effect at once.
    list.doItemsLayout();
    list.viewport()->update();
}

void placeDriveChartsAsGraphic(ViewerComponents& parts, int side)
{
    // Side 0 is the visitor, any other value the home team.
    const bool home = side != 0;
    const std::array<QWidget*, 3> visitor{parts.lblDrivesVteam, parts.lblDrivesVdrives, parts.lbDrivesVdrives};
    const std::array<QWidget*, 3> homeTeam{parts.lblDrivesHteam, parts.lblDrivesHdrives, parts.lbDrivesHdrives};
    const std::array<QWidget*, 3>& shown = home ? homeTeam : visitor;
    for (QWidget* w : home ? visitor : homeTeam)
        w->hide();
    // The chart takes the places of the visitor's label, heading and list.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->move(shown[i]->x(), visitor[i]->y());
    const QRect visitorHeading = parts.lblDrivesVdrives->geometry();
    // Fills pnlDrives below the visitor heading, less the gap: e.g. panel 400, heading at 30 and
    // 20 high gives 345; a negative result becomes 0.
    const int height = parts.pnlDrives->height() - (visitorHeading.y() + visitorHeading.height()) - pageBottomGap;
    shown[2]->resize(shown[2]->width(), std::max(height, 0));
    for (QWidget* w : shown)
        w->show();
}

} // namespace velmora
