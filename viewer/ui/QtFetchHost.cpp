#include "viewer/ui/QtFetchHost.h"

namespace velmora {

QtFetchHost::QtFetchHost(ShowInfo showInfo, Running running)
    : showInfo_(std::move(showInfo)), running_(std::move(running))
{
}

QtFetchHost::~QtFetchHost()
{
    // Nobody is told: the windows that would be may be gone already.
    busy_.reset();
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
    if (on == busy_.has_value())
        return;
    if (on)
        busy_.emplace(Qt::BusyCursor);
    else
        busy_.reset();
    if (running_)
        running_(on);
}

} // namespace velmora
