/*
 * Builds the stats summary page: checks the file's place, lets the optional writer save it, then
 * copies each line read back into the memo.
 */
#include "viewer/pages/StatsSummaryPage.h"

#include "common/GalText.h"
#include "viewer/LiveFollow.h"

namespace velmora::pages {

PageView statsSummaryPage(const GameView& /*view*/, const BoxScoreFile& file)
{
    PageView page;
    // Made first, so every early return still gives an empty memo.
    PageMemo& memo = page.memo("memoStatsSummary");
    if (!pathInsideWritableDirs(file.name, file.programDir, file.currentDir))
        return page;
    if (file.save)
        file.save(file.name);
    GalList<std::string> lines;
    if (GalReadLines(file.name, lines) != 0)
        return page;
    memo.lines.reserve(static_cast<size_t>(lines.count()));
    for (int i = 0; i < lines.count(); ++i)
        memo.lines.push_back(*lines.item(i));
    return page;
}

} // namespace velmora::pages
