/*
 * Answers the viewer's command questions from fixed tables: which action a key means, which
 * character range names the player in a list, and where a list's selection lands when its lines
 * are replaced. keptRow finds the selected player again through namePartOf and the range
 * playerListRange gives.
 */
#include "viewer/ViewerCommandTable.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct HotKeyRow {
    char key;
    HotKey action;
};

constexpr HotKeyRow hotKeys[] = {
    {'!', {HotKeyCommand::TogglePanels}},
    {'+', {HotKeyCommand::ZoomIn}},
    {'=', {HotKeyCommand::ZoomIn}},
    {'-', {HotKeyCommand::ZoomOut}},
    {'C', {HotKeyCommand::ShowPage, ViewerPage::Scoring}},
    {'D', {HotKeyCommand::ShowPage, ViewerPage::Defense}},
    {'E', {HotKeyCommand::ShowPage, ViewerPage::Special}},
    {'G', {HotKeyCommand::ShowPage, ViewerPage::Summary}},
    {'O', {HotKeyCommand::ShowPage, ViewerPage::Offense}},
    {'P', {HotKeyCommand::ShowPage, ViewerPage::Plays}},
    {'S', {HotKeyCommand::ShowPage, ViewerPage::Stats}},
    {'T', {HotKeyCommand::ShowPage, ViewerPage::Team}},
    {'V', {HotKeyCommand::ShowPage, ViewerPage::Drives}},
};

} // namespace

HotKey hotKeyFor(char key)
{
    // Rows hold upper-case keys, so 'c' and 'C' both show Scoring; a key in no row gives None.
    const char upper = asciiUpper(key);
    for (const HotKeyRow& row : hotKeys)
        if (row.key == upper)
            return row.action;
    return {};
}

const PlayerListRange* playerListRange(std::string_view list)
{
    for (const PlayerListRange& range : playerListRanges)
        if (list == range.list)
            return &range;
    return nullptr;
}

std::string namePartOf(std::string_view line, const PlayerListRange& range)
{
    // first is 1-based: lbVroster's 4 to 23 takes 20 characters from index 3; substr stops early
    // at a shorter line's end.
    const size_t start = static_cast<size_t>(range.first - 1);
    if (line.size() <= start)
        return {};
    return std::string(line.substr(start, static_cast<size_t>(range.last - range.first + 1)));
}

int keptRow(const std::vector<std::string>& lines, int row, std::string_view currentLine, const PlayerListRange* range)
{
    const int count = static_cast<int>(lines.size());
    if (row < 0 || count == 0)
        return -1;
    // A heading or a blank line names nobody to follow.
    const std::string name = range != nullptr ? namePartOf(currentLine, *range) : std::string();
    if (name.find_first_not_of(' ') != std::string::npos) {
        int nearest = -1;
        // Scanning upward with a strict comparison keeps the upper of two equally near rows: row 5
        // with matches at 3 and 7 gives 3.
        for (int i = 0; i < count; ++i)
            if ((nearest < 0 || std::abs(i - row) < std::abs(nearest - row)) &&
                namePartOf(lines[static_cast<size_t>(i)], *range) == name)
                nearest = i;
        if (nearest >= 0)
            return nearest;
    }
    // No range, blank name or no match: the old row clamped to the last line, e.g. row 9 in 4
    // lines gives 3.
    return std::min(row, count - 1);
}
