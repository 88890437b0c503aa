#pragma once

#include "common/GalList.h"

#include <ostream>
#include <string>
#include <string_view>

// The program settings file (zelfb.ini); each main window sets it before the
// first read.
extern std::string programIniPath;
// The directory settings file (fbgames.ini of the data directory); only read.
extern std::string dirIniPath;

inline constexpr size_t settingValueLimit = 132;

// A key of the program settings file, or the default when the file, section
// or key is missing; cut to 132 characters.
std::string readSetting(std::string_view section, std::string_view key, std::string_view defaultValue);
// Writes a key of the program settings file; a failed write is not reported.
void writeSetting(std::string_view section, std::string_view key, std::string_view value);
// A key of the directory settings file, as readSetting reads.
std::string readDirSetting(std::string_view section, std::string_view key, std::string_view defaultValue);

// True when the line begins, exactly, with a directive of the report mark-up.
bool isMarkupLine(std::string_view line);

// Each text on a line after indent blanks; directive lines stand unindented.
void writeIndentedList(std::ostream& out, const GalList<std::string>& list, int indent);
// Two lists side by side: indent, the left text padded to the width (a longer
// one written whole), the right text. As many rows as the longer list.
void writeTwoColumns(std::ostream& out, const GalList<std::string>& left, const GalList<std::string>& right, int width,
                     int indent);

// The four numbers of a window placement value "top,left,width,height"; a
// missing or unreadable number is 0.
struct WindowPlacement {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};
WindowPlacement parseWindowPlacement(std::string_view value);
std::string formatWindowPlacement(const WindowPlacement& placement);
