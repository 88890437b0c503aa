#include "viewer/ui/PageComponents.h"

#include "platform/qt/Encoding.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/ViewerCommandTable.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

namespace {

void setLines(QListWidget& list, const pages::PageList& part)
{
    QScrollBar* down = list.verticalScrollBar();
    QScrollBar* across = list.horizontalScrollBar();
    const int top = down->value();
    const int left = across->value();
    const int row = list.currentRow();
    const bool selected = row >= 0 && list.item(row)->isSelected();
    // Read from the item, as the double-click reads it.
    const std::string current = row >= 0 ? fromQString(list.item(row)->text()) : std::string();

    std::vector<std::string> lines;
    lines.reserve(part.lines.size());
    QStringList items;
    items.reserve(static_cast<qsizetype>(part.lines.size()));
    for (const pages::PageLine& line : part.lines) {
        lines.push_back(line.itemText());
        items.append(toQString(lines.back()));
    }
    list.clear();
    list.addItems(items);
    // The lists scroll by whole lines, so the scroll bar's value is the top
    // line; the range must be worked out now, not when the list next shows.
    list.doItemsLayout();
    if (part.topIndex) {
        down->setValue(*part.topIndex);
        return;
    }
    // The reader's place stays. In a player list the current line is the
    // same player's wherever his line now stands (a list ordered by tackles
    // or yards reorders during a game), so a double-click opens the player
    // the reader picked; in the others it is the same row.
    const int kept = keptRow(lines, row, current, playerListRange(fromQString(list.objectName())));
    if (kept >= 0)
        list.setCurrentRow(kept, selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    // Set after the current line, whose setting scrolls it into view.
    down->setValue(top);
    across->setValue(left);
}

void setMemoLines(QPlainTextEdit& memo, const pages::PageMemo& part)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(part.lines.size()));
    for (const std::string& line : part.lines)
        lines.append(toQString(line));
    const QString text = lines.join('\n');
    // The same text is left as it stands, with the reader's selection.
    if (memo.document()->toRawText() == QString(text).replace('\n', QChar::ParagraphSeparator))
        return;
    QScrollBar* down = memo.verticalScrollBar();
    QScrollBar* across = memo.horizontalScrollBar();
    const int top = down->value();
    const int left = across->value();
    memo.setPlainText(text);
    down->setValue(top);
    across->setValue(left);
}

constexpr char fitTextProperty[] = "fitText";
constexpr char belowProperty[] = "below";
constexpr char gapProperty[] = "belowGap";

} // namespace

void placeFittedLabel(QLabel& label)
{
    if (label.property(fitTextProperty).toBool())
        label.adjustSize();
    const QString below = label.property(belowProperty).toString();
    const QWidget* above = below.isEmpty() ? nullptr : label.window()->findChild<QWidget*>(below);
    if (above != nullptr)
        label.move(label.x(), above->y() + above->height() + label.property(gapProperty).toInt());
}

PageComponents::PageComponents(QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const std::string name = fromQString(widget->objectName());
        if (!name.empty())
            byName_.emplace(name, widget);
    }
}

template <class Component> Component* PageComponents::find(const std::string& name) const
{
    const auto at = byName_.find(name);
    auto* component = at == byName_.end() ? nullptr : qobject_cast<Component*>(at->second);
    if (component == nullptr)
        throw std::logic_error("A page names " + name + ", which the window does not have as a " +
                               Component::staticMetaObject.className());
    return component;
}

void PageComponents::startAtTop() const
{
    for (const auto& [name, widget] : byName_) {
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            list->setCurrentRow(-1);
            list->clearSelection();
            list->verticalScrollBar()->setValue(0);
            list->horizontalScrollBar()->setValue(0);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            memo->moveCursor(QTextCursor::Start);
            memo->verticalScrollBar()->setValue(0);
            memo->horizontalScrollBar()->setValue(0);
        }
    }
}

void PageComponents::apply(const pages::PageView& page) const
{
    for (const pages::PageLabel& part : page.labels) {
        auto* label = find<QLabel>(part.name);
        setLabelText(label, part.text);
        if (!part.below.empty())
            find<QWidget>(part.below);
        // Kept on the label, so that a zoom can fit it again.
        label->setProperty(fitTextProperty, part.fitText);
        label->setProperty(belowProperty, toQString(part.below));
        label->setProperty(gapProperty, part.gap);
        placeFittedLabel(*label);
    }
    for (const pages::PageList& part : page.lists)
        setLines(*find<QListWidget>(part.name), part);
    for (const pages::PageMemo& part : page.memos)
        setMemoLines(*find<QPlainTextEdit>(part.name), part);
    for (const pages::PageVisibility& part : page.visibility)
        find<QWidget>(part.name)->setVisible(part.visible);
}

} // namespace velmora
