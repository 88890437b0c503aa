#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The viewer's commands as decisions and texts: the hot keys, the player
// lists a double-click opens a player sheet from, and the messages.

inline constexpr char printingText[] = "Printing to the default printer.";
inline constexpr char copiedText[] = "Window copied to the clipboard.";
inline constexpr char copyFailedText[] = "The window could not be copied: the clipboard cannot be written to.";
inline constexpr char printFailedText[] = "The window could not be printed: ";
inline constexpr char viewOnlyColorsText[] =
    "Colors will be changed for your computer screen only -- view-only mode is currently set.";
// Where the window goes when no printer is installed, in the current folder.
inline constexpr char viewerPdfFile[] = "velmora-viewer.pdf";

// The viewer's pages, in tab order.
enum class ViewerPage { Summary, Stats, Scoring, Team, Offense, Defense, Special, Drives, Plays };

enum class HotKeyCommand { None, TogglePanels, ZoomIn, ZoomOut, ShowPage };
struct HotKey {
    HotKeyCommand command = HotKeyCommand::None;
    ViewerPage page = ViewerPage::Summary; // for ShowPage
};

// What a key typed in the viewer does, its letter case aside: "!" hides or
// shows the scoreboard and the status line and reloads, "+" and "=" zoom in,
// "-" zooms out, and a page's letter shows the page.
HotKey hotKeyFor(char key);

// A statistics list whose lines name a player in a fixed range of
// characters (1-based, both ends included), with the side its players play on.
struct PlayerListRange {
    const char* list;
    const char* handler; // the double-click handler of the list
    int side;
    int first;
    int last;
};

inline constexpr std::array<PlayerListRange, 20> playerListRanges{{
    {"lbVroster", "lbVrosterDblClick", 0, 4, 23},
    {"lbHroster", "lbHrosterDblClick", 1, 4, 23},
    {"lbOffenseVpassing", "lbOffenseVpassingDblClick", 0, 1, 15},
    {"lbOffenseVrushing", "lbOffenseVrushingDblClick", 0, 1, 15},
    {"lbOffenseVrcv", "lbOffenseVrcvDblClick", 0, 1, 15},
    {"lbOffenseHpassing", "lbOffenseHpassingDblClick", 1, 1, 15},
    {"lbOffenseHrushing", "lbOffenseHrushingDblClick", 1, 1, 15},
    {"lbOffenseHrcv", "lbOffenseHrcvDblClick", 1, 1, 15},
    {"lbSpecialVpunting", "lbSpecialVpuntingDblClick", 0, 1, 15},
    {"lbSpecialVpret", "lbSpecialVpretDblClick", 0, 1, 15},
    {"lbSpecialVkret", "lbSpecialVkretDblClick", 0, 1, 15},
    {"lbSpecialViret", "lbSpecialViretDblClick", 0, 1, 15},
    {"lbSpecialVfga", "lbSpecialVfgaDblClick", 0, 1, 15},
    {"lbSpecialHpunting", "lbSpecialHpuntingDblClick", 1, 1, 15},
    {"lbSpecialHpret", "lbSpecialHpretDblClick", 1, 1, 15},
    {"lbSpecialHkret", "lbSpecialHkretDblClick", 1, 1, 15},
    {"lbSpecialHiret", "lbSpecialHiretDblClick", 1, 1, 15},
    {"lbSpecialHfga", "lbSpecialHfgaDblClick", 1, 1, 15},
    {"lbDefenseVdefense", "lbDefenseVdefenseDblClick", 0, 4, 18},
    {"lbDefenseHdefense", "lbDefenseHdefenseDblClick", 1, 4, 18},
}};

// The range of the named list; null for a list that names no players.
const PlayerListRange* playerListRange(std::string_view list);

// The name part of a list line: its characters in the range, as many as it
// has; empty for a line shorter than the range's start.
std::string namePartOf(std::string_view line, const PlayerListRange& range);

// The row a list's current line takes when its lines are replaced by lines:
// in a player list (range set) the line with the same name part as
// currentLine, the one nearest to row where several have it (the upper one of
// two as near), so the selection stays on its player as his line moves;
// otherwise, or where the name part is blank or no line has it, row within
// the lines. -1 for no row or no lines.
int keptRow(const std::vector<std::string>& lines, int row, std::string_view currentLine, const PlayerListRange* range);
