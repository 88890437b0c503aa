#pragma once

#include "common/GalList.h"
#include "reports/generators/ReportSettings.h"

#include <array>
#include <string>
#include <string_view>

// The decisions and texts of Dunmarsh's main window, without a window: its
// keys in the two settings files, the files it reads at start, the team list
// and the texts it shows.

inline constexpr char dunmarshTitle[] = "Dunmarsh";
inline constexpr char dunmarshCaption[] = "Dunmarsh Version 4.16.00";
inline constexpr char penaltyCodesFile[] = "$pen";
inline constexpr char teamListFile[] = "$teams$.fdr";
inline constexpr char yardlineNoteText[] =
    "Use yardlines from 1 thru 99.\nOpponent yardlines are 50+.\nFor example, the 'Red Zone'\nwould be '80' to '99'.";
// The threshold and yard-line edits take at most this many typed characters.
inline constexpr int shortEditLength = 3;
// A team line's id: its first eight characters.
inline constexpr size_t teamIdWidth = 8;

// Every key of zelfb.ini [Options] and [Analysis] and of fbgames.ini that
// Dunmarsh reads, in one table: the main window's and those its report
// snapshot takes for the generators.
enum class MainKey {
    Directory,
    LongThresh,
    MinRush,
    MinRcv,
    MinPass,
    EntireField,
    YardlineFrom,
    YardlineTo,
    Team,
    Arena,
    IPFL,
    CFL,
    Heading,
};

enum class SettingsFile {
    Program,   // zelfb.ini of the start directory: read and written
    Directory, // fbgames.ini of the data directory: only read
};

struct MainSettingKey {
    MainKey id;
    SettingsFile file;
    const char* section;
    const char* key;
    const char* defaultValue;
};

inline constexpr std::array<MainSettingKey, 13> mainSettingKeys{{
    {MainKey::Directory, SettingsFile::Program, "Options", "Directory", "."},
    {MainKey::LongThresh, SettingsFile::Program, "Analysis", "LongThresh", "20"},
    {MainKey::MinRush, SettingsFile::Program, "Analysis", "MinRush", "10"},
    {MainKey::MinRcv, SettingsFile::Program, "Analysis", "MinRcv", "10"},
    {MainKey::MinPass, SettingsFile::Program, "Analysis", "MinPass", "10"},
    {MainKey::EntireField, SettingsFile::Program, "Analysis", "EntireField", "1"},
    {MainKey::YardlineFrom, SettingsFile::Program, "Analysis", "YardlineFrom", "1"},
    {MainKey::YardlineTo, SettingsFile::Program, "Analysis", "YardlineTo", "99"},
    {MainKey::Team, SettingsFile::Directory, "Options", "Team", ""},
    {MainKey::Arena, SettingsFile::Directory, "ZelfbOptions", "Arena", "N"},
    {MainKey::IPFL, SettingsFile::Directory, "ZelfbOptions", "IPFL", "N"},
    {MainKey::CFL, SettingsFile::Directory, "ZelfbOptions", "CFL", "N"},
    {MainKey::Heading, SettingsFile::Directory, "Options", "Heading", ""},
}};

const MainSettingKey& mainSettingKey(MainKey id);

// The value of a key from its file (readSetting or readDirSetting), or its default.
std::string readMainSetting(MainKey id);
// The snapshot's values from the settings files, read anew for every report:
// the directory setting Heading and the program setting LongThresh.
void readReportSettingsFiles(ReportSettings& settings);
// Writes an [Analysis] value of an edit box: its leading integer as "%i",
// so a text that is no number is kept as 0. Keys of fbgames.ini are never written.
void writeAnalysisText(MainKey id, std::string_view editText);
// Writes the check state of "Include entire field" as 1 or 0.
void writeEntireField(bool checked);

// "Include entire field" is checked when the value's leading integer is nonzero.
bool entireFieldChecked(std::string_view value);
// A rule flag of fbgames.ini is set when its value begins with an upper-case Y.
bool ruleFlagSet(std::string_view value);

// The settings paths of a start directory and of a data directory.
std::string programSettingsPath(std::string_view startDir);
std::string directorySettingsPath(std::string_view dataDir);

// How the bottom strip shows the data directory: in lower case. The
// directory itself is used as written.
std::string dataDirLabel(std::string_view dataDir);

// The team id of a line of the team list: its first eight characters with
// trailing blanks removed.
std::string teamIdOfLine(std::string_view line);

// The lines of the team list $teams$.fdr of the data directory, whole and
// in file order (a CR before the line feed removed). A file that is missing
// or cannot be read throws std::runtime_error with the platform's file
// error ("Cannot open file ..."): Dunmarsh cannot start without it.
GalList<std::string> readTeamList(const std::string& dataDir);

// The application icon's path: start-up fails when it is missing or holds
// no image, with the same kind of error as the team list.
std::string programIconPath(std::string_view startDir);

// The penalty code list $pen of the start directory, upper-cased; a missing
// file gives an empty list, without a message.
GalList<std::string> readPenaltyCodes(std::string_view startDir);
