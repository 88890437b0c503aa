#pragma once

#include "viewer/WebFetch.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The decisions and texts of Velmora's main window, without a window: the
// run counter, the command line, the typed paths, the lookup files, the
// season and career step of View and the files removed at exit.

inline constexpr char velmoraTitle[] = "Velmora";
inline constexpr char mainWindowCaption[] = "Zel For Football - Velmora - v4.16.00 - May 17 2014";
inline constexpr char setupHelpFile[] = "hsetup.rtf";
inline constexpr char viewerHelpFile[] = "hviewer.rtf";
inline constexpr char viewOnlySwitch[] = "-v";
inline constexpr char seasonNotFoundText[] = "Unable to locate season file ";
inline constexpr char lookupNotFoundText[] = "Cannot find lookup file ";

// The main window's keys of the program settings file, all in section XML.
struct MainSetting {
    std::string_view key;
    std::string_view defaultValue;
};
inline constexpr std::string_view mainSettingsSection = "XML";
inline constexpr MainSetting sequenceSetting{"Sequence", "1"};
inline constexpr MainSetting aliveSetting{"Alive", ""};
inline constexpr MainSetting gameSetting{"Game", ""};
inline constexpr MainSetting seasonSettings[2] = {{"Season-V", ""}, {"Season-H", ""}};
inline constexpr MainSetting careerSettings[2] = {{"Career-V", ""}, {"Career-H", ""}};

// The folder of the program file, without a trailing separator; the current
// directory when the path names no folder.
std::string programDirOf(std::string_view programFile, std::string_view currentDir);

// The name the program gives itself, which names the user's data folder for
// it (the system's application data location).
inline constexpr char velmoraApplicationName[] = "velmora";

// The program directory, where Velmora writes its settings and the working
// copy: the executable's folder when it may be written, else the user's data
// folder for Velmora (when there is one).
std::string programDirFor(std::string_view executableDir, bool executableDirWritable, std::string_view userDataDir);
// The same decision over the disk: the executable's folder is tested, and a
// data folder chosen is created when it is missing.
std::string writableProgramDir(const std::string& executableDir, const std::string& userDataDir);

// Where a file the program only reads (its icon, a sample) is found: in the
// program directory, else beside the executable; the program directory's
// path when neither holds it.
std::string readOnlyFilePath(std::string_view name, std::string_view programDir, std::string_view executableDir);

// This run's working copy and the counter value the next run finds.
struct RunCounter {
    std::string workFile;     // the value as read followed by ".xml"
    std::string nextSequence; // its leading integer plus one
};
// The working copy keeps the value as read, but a separator in it becomes
// "_", so the name stays one file inside the program directory. After the
// largest integer the next value is 1.
RunCounter advanceRunCounter(std::string_view sequence);
// This run's working copy: the name the settings' Sequence value makes, the
// next value written back with no other write of the settings file in
// between. The run claims the name by making its working copy and box score
// file, each only where nothing is; a name one of whose files
// (exitCleanupFiles) is there now, or made first by another run, is passed
// over for the number after it. So runs started together each have their
// own, also where the settings file cannot be written.
std::string takeWorkFile(std::string_view programDir);

// The command line after the program name: its first argument alone counts.
struct CommandLine {
    bool viewOnly = false; // "-v", exactly
    std::string viewPath;  // a game to view at once: neither empty nor "-v"
};
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// A typed path with blanks and control characters removed at both ends.
std::string trimPathText(std::string_view text);

// A path that is fetched first: it begins "http" (exactly so).
bool isWebAddress(std::string_view path);

// The folder the Browse dialog opens in for a box's text: the text up to and
// including its last separator when that stands third or later, else the text.
std::string browseInitialFolder(std::string_view boxText);

// Where a help text is read: the name in the current directory, else the
// program directory's copy, else the one beside the executable; the name
// alone when none exists.
std::string helpFilePath(std::string_view name, std::string_view programDir, std::string_view executableDir = {});

// The game path after the lookup step of View.
enum class LookupStatus {
    NotLookup,  // the path does not begin with "@": used as it is
    Resolved,   // the lookup file's first line, or the lookup file itself
    Missing,    // no such lookup file: a message box
    Unreadable, // it is there but cannot be read: the exception box
    Empty,      // it holds no line: the exception box
};
struct LookupResult {
    LookupStatus status = LookupStatus::NotLookup;
    std::string gamePath;   // what to view when resolved
    std::string lookupPath; // the path after "@"

    explicit operator bool() const { return status == LookupStatus::NotLookup || status == LookupStatus::Resolved; }
    // The text shown when it failed; empty otherwise.
    std::string failureText() const;
    // True when the failure goes into the standard exception box rather than a message box.
    bool exceptionBox() const { return status == LookupStatus::Unreadable || status == LookupStatus::Empty; }
};
// "@" followed by a path names a lookup file whose first line (without its
// line end, a lone CR included) names the game file; a first line beginning
// with "<" makes the lookup file itself the game file.
LookupResult resolveLookup(const std::string& gameFile);

// What the season and career step of View calls; each side is 0 visitor, 1 home.
struct TeamFileCalls {
    std::function<bool(int side, const std::string& path)> loadSeasonFile;
    std::function<void(int side, const std::string& path)> loadCareerFile;
    // Fetches an address into a fixed file and this run's own copy of it,
    // which is read when the fetch downloaded.
    std::function<FetchResult(const std::string& address, const std::string& target)> fetchXmlFile;
    // True once the program is asked to end; unset: never.
    std::function<bool()> stopRequested;
};
// Loads both teams' season files, then their career files; web addresses
// are fetched to "seas.xml" and "car.xml" first, and this run's own copy of
// the download is read. A season file that could
// not be read is reported; a career file is not; an empty path loads nothing.
// Once a stop is requested nothing more is loaded, fetched or reported.
void loadTeamFiles(const std::array<std::string, 2>& seasonFiles, const std::array<std::string, 2>& careerFiles,
                   const TeamFileCalls& calls);

// The files removed at exit: the working copy in the program directory, the
// text box score file in the current directory, and this run's own copies
// of what it fetched (beside the working copy). The first two are made at
// start, by takeWorkFile.
std::vector<std::string> exitCleanupFiles(std::string_view programDir, std::string_view workFile);
