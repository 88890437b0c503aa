/*
 * Collects what a page shows as ordered sets of labels, lists, memos and visibility changes. Each
 * adder appends a new named entry and returns it for the caller to fill.
 */
#include "viewer/pages/PageView.h"

#include <utility>

namespace velmora::pages {

std::string PageLine::itemText() const
{
    // An unmarked line is its text alone; otherwise the mark character is prefixed.
    if (mark == '\0')
        return text;
    std::string item;
    item.reserve(text.size() + 1);
    item += mark;
    item += text;
    return item;
}

PageLabel& PageView::label(std::string name, std::string text)
{
    PageLabel& added = labels.emplace_back();
    added.name = std::move(name);
    added.text = std::move(text);
    return added;
}

PageList& PageView::list(std::string name)
{
    PageList& added = lists.emplace_back();
    added.name = std::move(name);
    return added;
}

PageMemo& PageView::memo(std::string name)
{
    PageMemo& added = memos.emplace_back();
    added.name = std::move(name);
    return added;
}

void PageView::show(std::string name, bool visible)
{
    // Naming the same control twice keeps both entries, in call order.
    visibility.push_back({std::move(name), visible});
}

bool PageView::empty() const
{
    // A set teamPeriod also counts, so a page that only sets it is not empty.
    return labels.empty() && lists.empty() && memos.empty() && visibility.empty() && !teamPeriod;
}

} // namespace velmora::pages
