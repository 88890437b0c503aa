#include "viewer/pages/TeamStatsPage.h"

namespace velmora::pages {

PageView teamStatsPage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
