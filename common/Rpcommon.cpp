/*
 * Settings kept in two INI files and read with a length cap, the report-list writers, and the text
 * form of a window's position and size. Program settings are read from and written to
 * programIniPath. Directory settings are only read, from dirIniPath. Both paths are globals that a
 * caller can change before use.
 */
#include "common/Rpcommon.h"

#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <iterator>

std::string programIniPath = "program.ini";
std::string dirIniPath = "dir.ini";

namespace {

std::string cut(std::string value)
{
    // Every value read from either file is cut to settingValueLimit characters.
    if (value.size() > settingValueLimit)
        value.resize(settingValueLimit);
    return value;
}

} // namespace

std::string readSetting(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    return cut(iniReadString(programIniPath, section, key, defaultValue));
}

void writeSetting(std::string_view section, std::string_view key, std::string_view value)
{
    // Writes are not cut here, so a value longer than the limit reads back shortened.
    iniWriteString(programIniPath, section, key, value);
}

std::string readDirSetting(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    return cut(iniReadString(dirIniPath, section, key, defaultValue));
}

bool isMarkupLine(std::string_view line)
{
    static constexpr std::string_view directives[] = {"<size=",   "<lpi=",     "<bold>",    "</bold>",
                                                      "<center>", "</center>", "<img src=", "<page>"};
    for (const std::string_view d : directives) {
        if (line.starts_with(d))
            return true;
    }
    return false;
}

void writeIndentedList(std::ostream& out, const GalList<std::string>& list, int indent)
{
    for (const std::string& text : list) {
        if (isMarkupLine(text))
            out << text << '\n';
        else
            out << std::string(static_cast<size_t>(std::max(indent, 0)), ' ') << text << '\n';
    }
}

void writeTwoColumns(std::ostream& out, const GalList<std::string>& left, const GalList<std::string>& right, int width,
                     int indent)
{
    const int rows = std::max(left.count(), right.count());
    for (int i = 0; i < rows; ++i) {
        const std::string* l = left.item(i);
        const std::string* r = right.item(i);
        // The indent blanks come from %*s over an empty text; a left text longer than width pushes
        // the right text along.
        out << strFormat("%*s%-*s%s\n", indent, "", width, l ? l->c_str() : "", r ? r->c_str() : "");
    }
}

WindowPlacement parseWindowPlacement(std::string_view value)
{
    // Reads as "%d,%d,%d,%d" does: white space before each number, a comma
    // right after it; the first thing that does not fit ends the reading.
    // Numbers saturate instead of overflowing.
    WindowPlacement p;
    // Fields fill in this order, and one not reached keeps the value WindowPlacement starts with.
    int* fields[] = {&p.top, &p.left, &p.width, &p.height};
    size_t i = 0;
    for (size_t f = 0; f < std::size(fields); ++f) {
        if (f > 0) {
            if (i >= value.size() || value[i] != ',')
                break;
            ++i;
        }
        while (i < value.size() && (value[i] == ' ' || (value[i] >= '\t' && value[i] <= '\r')))
            ++i;
        size_t digits = i;
        if (digits < value.size() && (value[digits] == '+' || value[digits] == '-'))
            ++digits;
        const size_t digitsStart = digits;
        while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9')
            ++digits;
        // " 10, 20,x" sets top 10 and left 20, then "x" has no digits and the reading stops; a
        // sign with no digit after it stops it too.
        if (digits == digitsStart)
            break;
        *fields[f] = leadingInt(value.substr(i, digits - i));
        i = digits;
    }
    return p;
}

std::string formatWindowPlacement(const WindowPlacement& p)
{
    // Writes the form that parseWindowPlacement reads back.
    return strFormat("%d,%d,%d,%d", p.top, p.left, p.width, p.height);
}
