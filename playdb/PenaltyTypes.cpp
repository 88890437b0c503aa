/*
 * Reads the penalty code list upper-cased and looks up a code's description in it by the code
 * column at the start of each line.
 */
#include "playdb/PenaltyTypes.h"

#include "common/GalText.h"
#include "platform/AsciiCase.h"
#include "playdb/FieldText.h"

namespace {

constexpr size_t codeWidth = 4;
constexpr size_t descriptionColumn = 8;

} // namespace

int readPenaltyTypes(const std::string& path, GalList<std::string>& list)
{
    GalList<std::string> lines;
    // A read failure gives 1 and leaves list untouched; success appends to any lines list already
    // holds.
    if (GalReadLines(path, lines) != 0)
        return 1;
    for (const std::string& line : lines)
        list.add(asciiUpper(line));
    return 0;
}

std::string penaltyDescriptionIn(const GalList<std::string>& penaltyTypes, std::string_view code,
                                 std::string_view defaultText)
{
    std::string key(cutField(code, codeWidth));
    // Cut to four characters and padded with blanks, so "HO" matches a line that begins "HO  ".
    key.resize(codeWidth, ' ');
    for (const std::string& line : penaltyTypes) {
        if (line.size() < codeWidth || line.compare(0, codeWidth, key) != 0)
            continue;
        // A line that ends before the description column has an empty one.
        return line.size() < descriptionColumn ? std::string() : line.substr(descriptionColumn - 1);
    }
    // The first matching line wins; when none matches, the caller's default comes back.
    return std::string(defaultText);
}
