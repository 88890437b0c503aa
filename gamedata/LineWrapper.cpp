/*
 * Wraps the appended text into pieces of at most the width, breaking at the last blank in reach
 * and cutting hard where there is none; each piece is trimmed of control characters and blanks at
 * both ends before it goes on the list.
 */
#include "gamedata/LineWrapper.h"

#include <algorithm>

namespace {

// Codes of 32 and below; bytes above 127 are text.
bool isTrimmed(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view trimmed(std::string_view piece)
{
    while (!piece.empty() && isTrimmed(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && isTrimmed(piece.back()))
        piece.remove_suffix(1);
    return piece;
}

} // namespace

LineWrapper::LineWrapper(int width) : width_(std::max(width, 1)) {}

void LineWrapper::append(std::string_view text)
{
    text_.append(text);
}

void LineWrapper::wrapInto(GalList<std::string>& list)
{
    while (!text_.empty() && isTrimmed(text_.back()))
        text_.pop_back();
    const std::string_view text = text_;
    const size_t width = static_cast<size_t>(width_);
    const size_t len = text.size();
    size_t pos = 0;
    for (;;) {
        if (pos + width >= len) {
            GalListAddString(list, trimmed(text.substr(pos)));
            return;
        }
        size_t end = pos + width;
        // The blank found ends this piece and starts the next, where trimming drops it. Width 5,
        // "ab cdefgh": "ab", then a hard cut at 7 gives "cdef".
        while (text[end] != ' ' && end > pos)
            --end;
        if (end == pos)
            end = pos + width;
        GalListAddString(list, trimmed(text.substr(pos, end - pos)));
        pos = end;
    }
}
