#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::pages {

// What one page of the viewer shows, built by the page's function from the
// game and put into the page's components by the window, which finds each
// component by its objectName. A value names only what it changes: a
// component it leaves out keeps what it shows.

// The gap between labels stacked one under another.
inline constexpr int labelGap = 5;

// One line of a list. On the owner-drawn lists (play-by-play, scoring) the
// mark picks the line's colours and is not shown: 'V' or 'H' a team's line,
// and on the play-by-play list '>' a drive start, '<' a drive summary, 'c' a
// comment, 's' a score line; a wrapped line's continuations carry the mark of
// its first line. Lines of plain lists have no mark ('\0').
struct PageLine {
    char mark = '\0';
    std::string text;

    // The list item's text: the mark, when there is one, then the text. The
    // draw handlers and the double-click handlers read the item so.
    std::string itemText() const;

    bool operator==(const PageLine&) const = default;
};

// A list's lines, in place of what it held. A page that decides where the
// list stands gives the line at the top of its view (the latest plays and
// scores are kept in view so), and no line is selected; without one the
// list keeps the reader's place: its top line and its selected line, each
// within the new lines (in a player list the selected player's line).
struct PageList {
    std::string name;
    std::vector<PageLine> lines;
    std::optional<int> topIndex;
};

// A label's text; a CR in it breaks the line.
struct PageLabel {
    std::string name;
    std::string text;
    // Sized to its text, as tall as the text shows in the label's font.
    bool fitText = false;
    // When set, the label moves to gap pixels under the bottom of this one
    // (as the window has it after the labels earlier in the value).
    std::string below;
    int gap = labelGap;
};

// A read-only text box's lines, in place of what it held. The box keeps its
// scroll position, and while its text stays the same its selection too.
struct PageMemo {
    std::string name;
    std::vector<std::string> lines;
};

// A component shown or hidden: the period and quarter buttons, the punting
// list and its heading in arena mode.
struct PageVisibility {
    std::string name;
    bool visible = true;
};

struct PageView {
    // Set in this order, so a label can go under one set before it.
    std::vector<PageLabel> labels;
    std::vector<PageList> lists;
    std::vector<PageMemo> memos;
    std::vector<PageVisibility> visibility;
    // The period the Team page settled on: it shows game totals when the
    // game has no quarter summaries, and the viewer's period follows.
    std::optional<int> teamPeriod;

    // Appends a part and gives it back to be filled further.
    PageLabel& label(std::string name, std::string text);
    PageList& list(std::string name);
    PageMemo& memo(std::string name);
    void show(std::string name, bool visible);

    // Nothing to change.
    bool empty() const;
};

} // namespace velmora::pages
