#include "viewer/pages/OffensePage.h"

namespace velmora::pages {

PageView offensePage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
