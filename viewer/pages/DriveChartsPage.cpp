#include "viewer/pages/DriveChartsPage.h"

namespace velmora::pages {

PageView driveChartsPage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
