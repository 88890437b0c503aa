#pragma once

#include "gamedata/GameModel.h"
#include "viewer/Colors.h"
#include "viewer/ZoomRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::pages {

// The graphic drive chart: each line of a drive list drawn as a bar over a
// 100-yard field on green, the yard ruler on top of the first item. Every
// horizontal measure follows one character cell of the list's fixed-pitch
// font (the window measures it), so the bars stay under the ruler's
// characters whatever font the machine gives: a yard is one cell, and the
// ruler is drawn cell by cell.

inline constexpr TColor driveFieldColor = 0x008000;   // green
inline constexpr TColor driveRulerColor = 0x00FFFF;   // yellow
inline constexpr TColor driveGainColor = 0x000000;    // black: a drive that went forward
inline constexpr TColor driveLossColor = 0x000080;    // dark red: one pushed back
inline constexpr TColor driveTextColor = 0xFFFFFF;    // white
inline constexpr TColor driveQuarterColor = 0xFFFF00; // cyan

// The first item is taller: it carries the ruler above its bar.
inline constexpr int driveFirstItemHeight = 35;
inline constexpr int driveItemHeight = 16;
// The graphic list's font size: the zoom rules keep it.
using ::driveGraphicFontSize;

// The yard numbers and the ruler, one character a yard, the goal lines at
// columns 12 and 112.
inline constexpr int driveRulerLength = 118;
extern const char driveYardNumbers[driveRulerLength + 1];
extern const char driveRuler[driveRulerLength + 1];

// A text drawn cell by cell from x (its first cell's left edge), y pixels
// under the item's top.
struct DriveText {
    std::string text;
    int x = 0;
    int y = 0;
    TColor color = driveTextColor;

    bool operator==(const DriveText&) const = default;
};

// A bar, in pixels from the item's left and top edges: [left, right) by
// [top, bottom).
struct DriveBar {
    int left = 0, right = 0, top = 0, bottom = 0;
    TColor color = driveGainColor;

    bool operator==(const DriveBar&) const = default;
};

// Everything one item draws, over its rectangle filled with the field's green.
struct DriveItemPicture {
    int cellWidth = 5;
    std::vector<DriveText> ruler; // item 0 only: the yard numbers, then the ruler
    std::optional<DriveBar> bar;  // none when the line names no drive
    std::vector<DriveText> texts; // plays, the end, the quarter, in this order
};

// The drive a list line names: the number in its last "[n]", when it is a
// slot of the drive list (1 to the drive count); nothing otherwise.
std::optional<int> driveOfLine(std::string_view line, const GameModel& model);

// The picture of item index of a drive list whose line is the given text,
// for a character cell cellWidth pixels wide (at least 1).
DriveItemPicture driveItemPicture(const GameModel& model, std::string_view line, int index, int cellWidth);

// The height of an item of a graphic list.
inline int driveGraphicItemHeight(int index)
{
    return index == 0 ? driveFirstItemHeight : driveItemHeight;
}

} // namespace velmora::pages
