#include "viewer/pages/ScoringPage.h"

namespace velmora::pages {

PageView scoringPage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
