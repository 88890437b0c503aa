/*
 * Builds the play-by-play page: quarter buttons for the periods played, the heading of the
 * viewer's quarter and the lines of that quarter's plays. Each play's description is wrapped at
 * playTextWidth. The first piece carries the play's columns or is centred, and the other pieces
 * follow as indented lines with the same mark, so the owner-drawn list colours them alike. The top
 * index is set so the last playLinesInView lines are in view.
 */
#include "viewer/pages/PlayByPlayPage.h"

#include "common/GalText.h"
#include "gamedata/LineWrapper.h"
#include "platform/Format.h"

#include <algorithm>
#include <string_view>

namespace velmora::pages {

namespace {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string centred(std::string text)
{
    return GalCenter(text, 80);
}

// The quarter buttons a game of so many periods shows.
void showQuarterButtons(PageView& page, int32_t periods)
{
    // The first button shows for any period count, even zero, and each later one only once the
    // game reached that period: four periods hide only btnOt.
    page.show("btn1st", true);
    page.show("btn2nd", periods > 1);
    page.show("btn3rd", periods > 2);
    page.show("btn4th", periods > 3);
    page.show("btnOt", periods > 4);
}

} // namespace

std::string quarterPlaysHeading(int quarter)
{
    return strFormat(" %s Quarter ", quarterName(quarter));
}

std::string playMarks(const PlayLine& play, const std::string& text)
{
    std::string marks = "   ";
    if (play.type == 'R')
        marks[0] = 'r';
    else if (play.type == 'P')
        marks[0] = 'P';
    if (play.type == 'E' || contains(text, "PENALTY"))
        marks[1] = '*';
    // Tested after the penalty check, so "declined" anywhere in the text clears the star, even on
    // an 'E' play.
    if (contains(text, "declined"))
        marks[1] = ' ';
    if (play.first > ' ')
        marks[2] = '1';
    return marks;
}

PageList quarterPlayLines(const GameView& view, int quarter)
{
    PageList list;
    list.name = "lbPlays";
    GalList<std::string> pieces;
    // Indexing through clampQuarter keeps any quarter number inside playLists.
    for (const PlayLine& play : view.playLists[static_cast<size_t>(GameModel::clampQuarter(quarter))]) {
        const std::string& text = view.playText(play);
        pieces.free();
        LineWrapper wrapper(playTextWidth);
        wrapper.append(text);
        wrapper.wrapInto(pieces);
        const std::string& first = *pieces.item(0);

        char code = '\0';
        switch (play.kind) {
        case 'p':
            // The continue also skips the continuation loop, so no wrapped piece of a skipped
            // marker is added.
            if (contains(first, "drive start") || contains(first, "Start of"))
                continue;
            code = play.team == 0 ? 'V' : 'H';
            // Example: down 3, togo 7 and spot "V35" give "3-7  V35 ", then the first piece padded
            // to playTextWidth, three blanks and the marks.
            list.lines.push_back({code, strFormat("%i-%-2i %3.3s %-*s   %s", play.down, play.togo, play.spot.c_str(),
                                                  playTextWidth, first.c_str(), playMarks(play, text).c_str())});
            break;
        case '>':
        case 'c':
        case 's':
            code = static_cast<char>(play.kind);
            list.lines.push_back({code, centred(first)});
            break;
        case '<':
            code = '<';
            list.lines.push_back({code, centred(strFormat("----------   %s   ----------", first.c_str()))});
            break;
        default:
            continue; // no kind the reader makes
        }
        // Continuations start at piece 1, nine blanks in, with the first line's mark.
        for (int i = 1; i < pieces.count(); ++i)
            list.lines.push_back({code, strFormat("%9s%s", "", pieces.item(i)->c_str())});
    }
    // Example: 25 lines with 19 in view give top index 6; 10 lines give 0.
    list.topIndex = std::max(static_cast<int>(list.lines.size()) - playLinesInView, 0);
    return list;
}

PageView playByPlayPage(const GameView& view)
{
    PageView page;
    showQuarterButtons(page, view.model.periodsPlayed);
    const int quarter = view.viewer.playsQuarter;
    page.label("lblPlays", quarterPlaysHeading(quarter));
    page.lists.push_back(quarterPlayLines(view, quarter));
    return page;
}

} // namespace velmora::pages
