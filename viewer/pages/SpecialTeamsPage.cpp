#include "viewer/pages/SpecialTeamsPage.h"

namespace velmora::pages {

PageView specialTeamsPage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
