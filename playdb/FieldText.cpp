/*
 * Cuts and trims text values to fixed field widths, so that a stored value and a lookup key agree.
 */
#include "playdb/FieldText.h"

std::string_view cutField(std::string_view text, size_t width)
{
    return text.substr(0, width);
}

namespace {

std::string_view trimBlanksRight(std::string_view text)
{
    const size_t end = text.find_last_not_of(' ');
    // Blank or empty text gives an empty view: "AB  " gives "AB", and "   " gives "".
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace

std::string storedField(std::string_view value, size_t width)
{
    return std::string(trimBlanksRight(cutField(value, width)));
}

std::string_view fieldKey(std::string_view value, size_t width)
{
    // A value that fits keeps its trailing blanks: "AB " with width 4 stays "AB ".
    if (value.size() <= width)
        return value;
    return trimBlanksRight(cutField(value, width));
}
