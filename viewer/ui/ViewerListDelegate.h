#pragma once

#include "viewer/Colors.h"

#include <QStyledItemDelegate>
#include <functional>
#include <utility>

class QListWidget;

namespace velmora {

// Draws the lines of the viewer's lists at a fixed item height. A plain list
// gets its whole text in the list's colours; an owner-drawn list hands each
// line to its draw-item handler (the item's row and rectangle, and whether it
// is selected).
class ViewerListDelegate : public QStyledItemDelegate {
public:
    using DrawItem = std::function<void(QPainter& painter, int row, const QRect& rect, bool selected)>;

    ViewerListDelegate(int itemHeight, QObject* parent);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height) { itemHeight_ = height; }
    bool ownerDrawn() const { return static_cast<bool>(drawItem_); }
    // Hands every line to the handler from now on.
    void setDrawItem(DrawItem drawItem) { drawItem_ = std::move(drawItem); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int itemHeight_;
    DrawItem drawItem_;
};

// The fixed line height of a list drawn by this delegate; 0 for another list.
int listItemHeight(const QListWidget* list);
void setListItemHeight(QListWidget* list, int height);

// One line of an owner-drawn list: filled with the colours its first
// character (the mark) picks, and its text from the second character drawn 2
// pixels in, at the top. A row the list does not have draws as an empty
// line in the list's own colours.
void drawMarkedLine(const QListWidget& list, MarkedList kind, const ViewerPalette& palette, QPainter& painter,
                    int index, const QRect& rect, bool selected);

} // namespace velmora
