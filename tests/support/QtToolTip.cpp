#include "tests/support/QtToolTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

QString toolTipShownFor(QWidget& widget)
{
    const QPoint at = widget.rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    // A widget without a tip ignores the event; the tip of another may still be fading.
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}
