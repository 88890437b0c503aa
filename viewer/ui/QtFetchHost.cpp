#include "viewer/ui/QtFetchHost.h"

#include <QCursor>
#include <QGuiApplication>

QtFetchHost::QtFetchHost(ShowInfo showInfo, SetDownloaded setDownloaded)
    : showInfo_(std::move(showInfo)), setDownloaded_(std::move(setDownloaded))
{
}

QtFetchHost::~QtFetchHost()
{
    setBusyCursor(false);
}

void QtFetchHost::showFetchInfo(const std::string& text)
{
    if (showInfo_)
        showInfo_(text);
}

bool QtFetchHost::pumpEvents()
{
    return pump_.pumpOnce();
}

void QtFetchHost::setBusyCursor(bool on)
{
    if (on && !cursorSet_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        cursorSet_ = true;
    } else if (!on && cursorSet_) {
        QGuiApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}

void QtFetchHost::setDownloaded(bool value)
{
    if (setDownloaded_)
        setDownloaded_(value);
}
