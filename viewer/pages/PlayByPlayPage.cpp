#include "viewer/pages/PlayByPlayPage.h"

namespace velmora::pages {

PageView playByPlayPage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
