/*
 * Reads the report window's [Report] section into a ReportWindowSettings, parsing each value
 * loosely so that a malformed entry becomes a number instead of failing. Margins go through
 * leadingDecimal, and the window size goes through leadingInt, with endOfNumber finding where the
 * height ends. The save folder has its own read and write pair.
 */
#include "reports/ReportWindowSettings.h"

#include "common/Settings.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

struct Key {
    std::string_view name;
    std::string_view defaultValue;
};
constexpr std::string_view section = "Report";
constexpr Key fontKey{"Font", "Lucida sans typewriter"};
constexpr Key boldKey{"Bold", "1"};
constexpr Key topMarginKey{"TopMargin", "0"};
constexpr Key leftMarginKey{"LeftMargin", "0"};
constexpr Key windowSizeKey{"WindowSize", "0,0"};
constexpr Key saveDirKey{"SaveDir", ""}; // empty: the home folder

std::string read(const Key& key)
{
    return readSetting(section, key.name, key.defaultValue);
}

// Where "%d" stops reading the start of the text: after white space, a sign
// and digits; npos when there is no number.
size_t endOfNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // The number needs at least one digit after the optional blanks and sign, so " -x" gives npos,
    // while " -12," gives 4, the index of its comma.
    return i == digits ? std::string_view::npos : i;
}

} // namespace

float leadingDecimal(const std::string& text)
{
    const float value = std::strtof(text.c_str(), nullptr);
    // strtof gives an infinity on overflow and NaN for the text "nan", and both become 0 before
    // the clamp, so "5000" gives 1000 but "1e99" gives 0.
    if (!std::isfinite(value))
        return 0.0f;
    return std::clamp(value, -1000.0f, 1000.0f);
}

ReportWindowSettings readReportWindowSettings()
{
    ReportWindowSettings s;
    s.fontName = read(fontKey);
    s.boldAll = leadingInt(read(boldKey)) != 0;
    s.topMargin = leadingDecimal(read(topMarginKey));
    s.leftMargin = leadingDecimal(read(leftMarginKey));
    const std::string size = read(windowSizeKey);
    // As "%d,%d" reads it: the width only when a comma follows the height at once.
    s.windowHeight = leadingInt(size);
    const size_t comma = endOfNumber(size);
    // "600,800" gives height 600 and width 800, while "600 ,800" leaves the width at 0 because a
    // blank stands where the comma must be.
    if (comma != std::string_view::npos && comma < size.size() && size[comma] == ',')
        s.windowWidth = leadingInt(std::string_view(size).substr(comma + 1));
    return s;
}

std::string readReportSaveDir()
{
    std::string dir = read(saveDirKey);
    if (dir.empty()) {
        const char* home = std::getenv("HOME");
        // An unset or empty HOME falls back to the current directory.
        dir = home != nullptr && *home != '\0' ? home : ".";
    }
    return dir;
}

void writeReportSaveDir(const std::string& folder)
{
    writeSetting(section, saveDirKey.name, folder);
}
