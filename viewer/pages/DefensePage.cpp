#include "viewer/pages/DefensePage.h"

namespace velmora::pages {

PageView defensePage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
