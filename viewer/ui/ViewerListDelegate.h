#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace velmora {

// Draws the lines of the viewer's lists at a fixed item height. A plain list
// gets its whole text in the list's colours; an owner-drawn list hands each
// line to its draw-item handler (the item's row and rectangle, and whether it
// is selected).
class ViewerListDelegate : public QStyledItemDelegate {
public:
    using DrawItem = std::function<void(QPainter& painter, int row, const QRect& rect, bool selected)>;

    ViewerListDelegate(int itemHeight, QObject* parent);
    ViewerListDelegate(int itemHeight, DrawItem drawItem, QObject* parent);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height) { itemHeight_ = height; }
    bool ownerDrawn() const { return static_cast<bool>(drawItem_); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int itemHeight_;
    DrawItem drawItem_;
};

} // namespace velmora
