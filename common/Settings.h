#pragma once

#include <functional>
#include <string>
#include <string_view>

// The files both programs keep their settings in, and their icon.
inline constexpr char programSettingsFile[] = "zelfb.ini";
inline constexpr char directorySettingsFile[] = "fbgames.ini";
inline constexpr char programIconFile[] = "zelfb.ico";

// The program settings file (zelfb.ini); each main window sets it before the
// first read.
extern std::string programIniPath;
// The directory settings file (fbgames.ini of the data directory); only read.
extern std::string dirIniPath;

// A key of the program settings file, or the default when the file, section
// or key is missing. The value comes whole, however long, so a value read
// and written back keeps all it held; a caller that shows it in a field of
// fixed width cuts it there.
std::string readSetting(std::string_view section, std::string_view key, std::string_view defaultValue);
// Writes a key of the program settings file; a failed write is not reported.
void writeSetting(std::string_view section, std::string_view key, std::string_view value);
// Reads a key of the program settings file (the default when it is missing)
// and writes the value next makes of it, with no other write of the file,
// of this program or another, in between (iniExchangeString). next must not
// write the file itself; a failed write is not reported.
void exchangeSetting(std::string_view section, std::string_view key, std::string_view defaultValue,
                     const std::function<std::string(const std::string& value)>& next);
// A key of the directory settings file, as readSetting reads.
std::string readDirSetting(std::string_view section, std::string_view key, std::string_view defaultValue);

// The section that keeps each window's placement under the window's name.
inline constexpr char windowPlacementSection[] = "Window";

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
