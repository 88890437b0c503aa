/*
 * Paints the viewer's list rows at one fixed height. The delegate either hands each row to an
 * installed draw-item handler or draws the row's display text itself in the list's palette, and
 * sizeHint gives every row the same stored height. The free helpers read and change a list's
 * height through its delegate and lay the list out again. drawMarkedLine is the handler body for
 * lists whose lines begin with a one-character mark that picks the colours and font.
 */
#include "viewer/ui/ViewerListDelegate.h"

#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"

#include <QListWidget>
#include <QPainter>

namespace velmora {

ViewerListDelegate::ViewerListDelegate(int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight)
{
}

void ViewerListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // Saved and restored around the row, so pen, font or clip changes made by a handler do not
    // carry over to the next row.
    painter->save();
    if (drawItem_) {
        drawItem_(*painter, index.row(), option.rect, selected);
    } else {
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        // Text starts 2 pixels in and stays at the top, so a row taller than its font keeps the
        // same empty space below the text.
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}

QSize ViewerListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only the width follows the font. With itemHeight_ 16, every row is 16 high whatever font the
    // list has.
    const int width = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4;
    return {width, itemHeight_};
}

int listItemHeight(const QListWidget* list)
{
    // A null list, or a list whose delegate is not a ViewerListDelegate, gives 0.
    const auto* delegate = list ? dynamic_cast<const ViewerListDelegate*>(list->itemDelegate()) : nullptr;
    return delegate ? delegate->itemHeight() : 0;
}

void setListItemHeight(QListWidget* list, int height)
{
    auto* delegate = list ? dynamic_cast<ViewerListDelegate*>(list->itemDelegate()) : nullptr;
    if (delegate == nullptr)
        return;
    delegate->setItemHeight(height);
    // Without this the view keeps the old row positions until its next layout, so lines would
    // overlap or leave gaps.
    list->doItemsLayout();
}

void drawMarkedLine(const QListWidget& list, MarkedList kind, const ViewerPalette& palette, QPainter& painter,
                    int index, const QRect& rect, bool selected)
{
    const QListWidgetItem* item = list.item(index);
    // A row past the list's end gives empty text, so the mark looks up as '\0'.
    const std::string text = item ? fromQString(item->text()) : std::string();
    const MarkedLineStyle style = markedLineStyle(text.empty() ? '\0' : text[0], kind, palette);
    const QPalette& own = list.palette();
    QColor back = own.color(selected ? QPalette::Highlight : QPalette::Base);
    QColor fore = own.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // When listColors is set the list's own palette stays, selection highlight included. Otherwise
    // the style's colours replace both, selected or not.
    if (!style.listColors) {
        back = toQColor(style.back);
        fore = toQColor(style.text);
    }
    QFont font = list.font();
    if (style.boldItalic) {
        font.setBold(true);
        font.setItalic(true);
    }
    painter.fillRect(rect, back);
    painter.setPen(fore);
    painter.setFont(font);
    // The mark itself is never drawn. A one-character line shows only its fill.
    const QString shown = text.size() > 1 ? toQString(std::string_view(text).substr(1)) : QString();
    painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

} // namespace velmora
