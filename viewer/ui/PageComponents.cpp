#include "viewer/ui/PageComponents.h"

#include "platform/qt/Encoding.h"
#include "platform/qt/WidgetKit.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <stdexcept>

namespace velmora {

namespace {

void setLines(QListWidget& list, const pages::PageList& part)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(part.lines.size()));
    for (const pages::PageLine& line : part.lines)
        items.append(toQString(line.itemText()));
    list.clear();
    list.addItems(items);
    // The lists scroll by whole lines, so the scroll bar's value is the top
    // line; the range must be worked out now, not when the list next shows.
    list.doItemsLayout();
    list.verticalScrollBar()->setValue(part.topIndex);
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
    for (const pages::PageMemo& part : page.memos) {
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(part.lines.size()));
        for (const std::string& line : part.lines)
            lines.append(toQString(line));
        find<QPlainTextEdit>(part.name)->setPlainText(lines.join('\n'));
    }
    for (const pages::PageVisibility& part : page.visibility)
        find<QWidget>(part.name)->setVisible(part.visible);
}

} // namespace velmora
