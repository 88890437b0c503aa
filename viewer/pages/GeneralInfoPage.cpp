#include "viewer/pages/GeneralInfoPage.h"

namespace velmora::pages {

PageView generalInfoPage(const GameView& /*view*/)
{
    return {};
}

} // namespace velmora::pages
