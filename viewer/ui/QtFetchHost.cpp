#include "viewer/ui/QtFetchHost.h"

namespace velmora {

QtFetchHost::QtFetchHost(ShowInfo showInfo) : showInfo_(std::move(showInfo)) {}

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
    if (on && !busy_)
        busy_.emplace(Qt::BusyCursor);
    else if (!on)
        busy_.reset();
}

} // namespace velmora
