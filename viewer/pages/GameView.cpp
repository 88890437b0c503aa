/*
 * Gathers a reader's loaded game and the viewer state into a GameView, and resolves play text
 * indexes against the loaded texts.
 */
#include "viewer/pages/GameView.h"

#include "gamedata/GameReader.h"

namespace velmora::pages {

const std::string& GameView::playText(const PlayLine& line) const
{
    // A function-local static, so the returned reference stays valid when the index is out of
    // range.
    static const std::string none;
    const std::string* text = playTexts.item(line.textIndex);
    return text ? *text : none;
}

GameView gameViewOf(TformLoadGame& loader, const ViewerState& viewer)
{
    return GameView{loader.model(),          loader.playLists,    loader.playTexts,
                    liveSituationOf(loader), loader.summaryCount, viewer};
}

} // namespace velmora::pages
