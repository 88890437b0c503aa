/*
 * Watches the application's events through a filter installed for the pump's lifetime. pumpOnce
 * runs pending events unless a quit was seen, and it returns false once a Quit reached the
 * application or Qt is closing down.
 */
#include "viewer/ui/QtEventPump.h"

#include <QCoreApplication>
#include <QEvent>

namespace velmora {

QtEventPump::QtEventPump()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

QtEventPump::~QtEventPump()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool QtEventPump::pumpOnce()
{
    if (!quitRequested_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents();
    return !quitRequested_ && !QCoreApplication::closingDown();
}

bool QtEventPump::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        quitRequested_ = true;
    return false;
}

} // namespace velmora
