/*
 * Reads and writes named keys of two INI files through the platform INI helpers, and converts a
 * window placement between its four numbers and its "top,left,width,height" text. Each call looks
 * up programIniPath or dirIniPath when it runs, so a main window that assigns a path sends every
 * later read and write to that file.
 */
#include "common/Settings.h"

#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <iterator>

// Read by every program-settings call when it runs, not captured once, so assigning it takes
// effect on the next call.
std::string programIniPath = "program.ini";
std::string dirIniPath = "dir.ini";

std::string readSetting(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    return iniReadString(programIniPath, section, key, defaultValue);
}

void writeSetting(std::string_view section, std::string_view key, std::string_view value)
{
    iniWriteString(programIniPath, section, key, value);
}

void exchangeSetting(std::string_view section, std::string_view key, std::string_view defaultValue,
                     const std::function<std::string(const std::string& value)>& next)
{
    // The read, the call to next and the write all happen inside iniExchangeString.
    iniExchangeString(programIniPath, section, key, defaultValue, next);
}

std::string readDirSetting(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    return iniReadString(dirIniPath, section, key, defaultValue);
}

// Example: "12, 34,x" gives top 12, left 34 (the blank before it is skipped), then stops at 'x',
// so width and height stay 0.
WindowPlacement parseWindowPlacement(std::string_view value)
{
    // Reads as "%d,%d,%d,%d" does: white space before each number, a comma
    // right after it; the first thing that does not fit ends the reading.
    // Numbers saturate instead of overflowing.
    WindowPlacement p;
    int* fields[] = {&p.top, &p.left, &p.width, &p.height};
    size_t i = 0;
    for (size_t f = 0; f < std::size(fields); ++f) {
        if (f > 0) {
            // From the second field on, a comma must come directly after the previous number: "1
            // ,2" stops after top.
            if (i >= value.size() || value[i] != ',')
                break;
            ++i;
        }
        while (i < value.size() && (value[i] == ' ' || (value[i] >= '\t' && value[i] <= '\r')))
            ++i;
        size_t digits = i;
        // A sign counts only if digits follow it, so "5,-" keeps left at 0.
        if (digits < value.size() && (value[digits] == '+' || value[digits] == '-'))
            ++digits;
        const size_t digitsStart = digits;
        while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9')
            ++digits;
        // Nothing was read for this field, so it and every later field keep 0.
        if (digits == digitsStart)
            break;
        *fields[f] = leadingInt(value.substr(i, digits - i));
        // The next field's comma check starts right after the last digit.
        i = digits;
    }
    return p;
}

std::string formatWindowPlacement(const WindowPlacement& p)
{
    return strFormat("%d,%d,%d,%d", p.top, p.left, p.width, p.height);
}
