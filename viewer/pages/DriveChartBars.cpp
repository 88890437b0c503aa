/*
 * Turns one line of a drive list into the shapes an owner-drawn item paints: the ruler on item 0,
 * a bar from the drive's start yard to its end yard, and texts for plays, ending and quarter.
 * driveOfLine recovers the drive slot from the trailing "[n]" that driveChartLines writes.
 * driveItemPicture then scales every yard to one character cell, so the bar lines up with the
 * ruler strings.
 */
#include "viewer/pages/DriveChartBars.h"

#include "platform/Format.h"
#include "viewer/pages/DriveChartsPage.h"

#include <algorithm>
#include <cstdint>

namespace velmora::pages {

const char driveYardNumbers[driveRulerLength + 1] =
    "                      1         2         3         4         5         4         3"
    "         2         1               ";
// Both strings are driveRulerLength characters long, with the G goal marks at column 12
// (fieldStart) and column 112.
const char driveRuler[driveRulerLength + 1] =
    "            G....|....0....|....0....|....0....|....0....|....0....|....0....|....0...."
    "|....0....|....0....|....G     ";

namespace {

constexpr int leftMargin = 2;
constexpr int rulerLineGap = 8;
constexpr int firstBarRow = 20; // 12 pixels under the ruler
constexpr int barHeight = 10;
constexpr int fieldStart = 12; // the goal line's column on the ruler
constexpr int textGap = 2;     // between the plays text and the bar
constexpr int endGap = 4;      // between the bar and the end text

// Spots come from the file unchecked; a wild one must not overflow the pixels.
int64_t boundedYard(int32_t yard)
{
    // Clamping to -1000..1000 yards keeps the pixel arithmetic below small for any spot read from
    // the file.
    return std::clamp<int32_t>(yard, -1000, 1000);
}

} // namespace

std::optional<int> driveOfLine(std::string_view line, const GameModel& model)
{
    // rfind picks the last '[', so brackets earlier in the line's text are not mistaken for the
    // slot.
    const size_t open = line.rfind('[');
    if (open == std::string_view::npos)
        return std::nullopt;
    const size_t close = line.find(']', open);
    const std::string_view digits =
        line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    // At most nine digits keeps the accumulation below within int. Empty brackets, a missing ']'
    // or any non-digit reject the line; for example, "... [12]" yields 12 when at least 12 drives
    // are held.
    if (close == std::string_view::npos || digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    // Slot 0 is rejected because drive entries are used from 1 to drivesHeld.
    if (number < 1 || number > drivesHeld(model))
        return std::nullopt;
    return number;
}

DriveItemPicture driveItemPicture(const GameModel& model, std::string_view line, int index, int cellWidth)
{
    DriveItemPicture picture;
    // A width of zero or less becomes 1, so bars still have length.
    const int cell = std::max(cellWidth, 1);
    picture.cellWidth = cell;
    int barRow = 0;
    if (index == 0) {
        picture.ruler.push_back({driveYardNumbers, leftMargin, 0, driveRulerColor});
        picture.ruler.push_back({driveRuler, leftMargin, rulerLineGap, driveRulerColor});
        // Only item 0 moves its bar down, below the ruler; other items draw the bar at their top.
        barRow = firstBarRow;
    }
    const std::optional<int> slot = driveOfLine(line, model);
    if (!slot)
        return picture;
    const DriveEntry& d = model.driveEntries[static_cast<size_t>(*slot)];

    // A yard's edge lies in the middle of its ruler character.
    const int64_t start = boundedYard(d.startSpot), end = boundedYard(d.endSpot);
    const bool forward = end >= start;
    const int64_t lower = std::min(start, end), higher = std::max(start, end);
    // Example: cell 6, drive from 20 to 45: left = 2 + (20+12)*6 + 3 = 197, right = 197 + 25*6 =
    // 347.
    const int left = static_cast<int>(leftMargin + (lower + fieldStart) * cell + cell / 2);
    const int right = static_cast<int>(left + (higher - lower) * cell);
    DriveBar bar{left, right, barRow, barRow + barHeight, forward ? driveGainColor : driveLossColor};
    // A drive with no net yards still gets a 2-pixel bar centred on its spot.
    if (lower == higher) {
        bar.left = left - 1;
        bar.right = left + 1;
    }
    picture.bar = bar;

    const std::string plays = strFormat("%i-%i %i:%02i", d.plays, d.yards, d.topSeconds / 60, d.topSeconds % 60);
    // The plays text ends textGap pixels before the bar, but is clamped to the margin when the bar
    // starts too close to it.
    const int64_t playsX = int64_t{left} - int64_t{cell} * static_cast<int64_t>(plays.size()) - textGap;
    picture.texts.push_back({plays, static_cast<int>(std::max<int64_t>(playsX, leftMargin)), barRow});
    const std::string ended = howText(d.endHow);
    if (!ended.empty())
        picture.texts.push_back({ended, right + endGap, barRow});
    // The first three characters are the line's quarter column, which is blank after the first
    // drive of a quarter.
    picture.texts.push_back({std::string(line.substr(0, 3)), leftMargin, barRow, driveQuarterColor});
    return picture;
}

} // namespace velmora::pages
