#include "viewer/ViewerCommandTable.h"

#include "platform/AsciiCase.h"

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
    const size_t start = static_cast<size_t>(range.first - 1);
    if (line.size() <= start)
        return {};
    return std::string(line.substr(start, static_cast<size_t>(range.last - range.first + 1)));
}
