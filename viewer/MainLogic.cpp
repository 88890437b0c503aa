/*
 * Holds the main window's choices without the window: where the program directory lies and where
 * read-only and help files are found, how a run claims its own working copy through the settings'
 * run counter, how the command line and typed paths are read, how an "@" lookup file leads to a
 * game path, and the order in which season and career files are loaded or fetched. takeWorkFile
 * makes and checks the same names exitCleanupFiles lists, so the working copy and box score it
 * claims are the first two entries of that list. The functions keep no state of their own and
 * reach the disk only through the platform helpers.
 */
#include "viewer/MainLogic.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "viewer/WebFetch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// A first line longer than this is no path; only its start matters then.
constexpr size_t firstLineLimit = 65536;

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Compared as unsigned, so every byte up to and including the space counts, while bytes from 0x80
// upward (letters of UTF-8 or a code page) are kept.
bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The first line of a text without its line end (LF, CR LF or a lone CR);
// nothing when the text holds no line at all.
std::optional<std::string> firstLineOf(std::string_view text)
{
    // An empty text has no line, but a text that starts with a line end gives an empty first line,
    // which still counts as one.
    if (text.empty())
        return std::nullopt;
    // find_first_of gives npos when there is no line end, which is larger than the limit, and
    // substr clamps to the text's size; e.g. "a.xml\r\n" gives end 5 and the line "a.xml".
    const size_t end = std::min(text.find_first_of("\r\n"), firstLineLimit);
    return std::string(text.substr(0, end));
}

} // namespace

// Only '/' counts as a separator here; e.g. "/usr/bin/v" gives "/usr/bin", "/v" gives "/" so the
// root keeps its separator, and "v" gives currentDir.
std::string programDirOf(std::string_view programFile, std::string_view currentDir)
{
    const size_t last = programFile.find_last_of('/');
    if (last == std::string_view::npos)
        return std::string(currentDir);
    if (last == 0)
        return "/";
    return std::string(programFile.substr(0, last));
}

// An empty userDataDir means there is no data folder, so the executable's folder is kept even when
// it cannot be written.
std::string programDirFor(std::string_view executableDir, bool executableDirWritable, std::string_view userDataDir)
{
    if (executableDirWritable || userDataDir.empty())
        return std::string(executableDir);
    return std::string(userDataDir);
}

std::string writableProgramDir(const std::string& executableDir, const std::string& userDataDir)
{
    std::string dir = programDirFor(executableDir, isWritableDirectory(executableDir), userDataDir);
    if (dir != executableDir)
        makeDirectories(dir); // one that cannot be made shows in the first copy's reason
    return dir;
}

std::string readOnlyFilePath(std::string_view name, std::string_view programDir, std::string_view executableDir)
{
    std::string inProgramDir = pathJoin(programDir, name);
    // The program directory's path is kept when there is no executable folder, when the two
    // folders are the same, or when the file is there; only otherwise is the executable's folder
    // tried, and its path chosen only when the file exists in it.
    if (executableDir.empty() || executableDir == programDir || isRegularFile(inProgramDir))
        return inProgramDir;
    std::string beside = pathJoin(executableDir, name);
    return isRegularFile(beside) ? beside : inProgramDir;
}

RunCounter advanceRunCounter(std::string_view sequence)
{
    RunCounter counter;
    counter.workFile.reserve(sequence.size() + 4);
    for (const char c : sequence)
        counter.workFile += isSeparator(c) ? '_' : c;
    counter.workFile += ".xml";
    // A value of "7" gives "7.xml" and next "8"; at the largest int32 the next value wraps to 1
    // instead of overflowing.
    const int32_t value = leadingInt(sequence);
    const int32_t next = value == std::numeric_limits<int32_t>::max() ? 1 : value + 1;
    counter.nextSequence = strFormat("%i", next);
    return counter;
}

std::string takeWorkFile(std::string_view programDir)
{
    // A name is this run's once it has made its working copy and box score
    // file itself, each where nothing was: a look before the making would
    // let runs started together take one name where the counter cannot move
    // on. A file that cannot be made for another reason (a folder that
    // cannot be written) leaves the name to this run, as it is told later.
    const auto claimed = [programDir](const std::string& workFile) {
        // exitCleanupFiles puts the working copy first and the box score second; every entry after
        // them is one of this run's downloads.
        const std::vector<std::string> files = exitCleanupFiles(programDir, workFile);
        const std::string& workingCopy = files[0];
        const std::string& boxScore = files[1];
        // The downloads of a run that holds the number, or left them.
        if (std::any_of(files.begin() + 2, files.end(), [](const std::string& file) { return pathExists(file); }))
            return false;
        int error = 0;
        // createNewFile makes a file only where nothing is and reports EEXIST when something is
        // there; any other error still leaves the name to this run.
        const bool madeCopy = createNewFile(workingCopy, error);
        if (!madeCopy && error == EEXIST)
            return false;
        // When the box score is taken by another run, a working copy made by this call is removed
        // again, so the name is left as the other run holds it.
        if (!createNewFile(boxScore, error) && error == EEXIST) {
            if (madeCopy)
                removeFile(workingCopy);
            return false;
        }
        return true;
    };
    std::string workFile;
    // The callback runs between exchangeSetting's read of Sequence and its write of the value the
    // callback returns, so the whole search ends before another run can read the counter.
    exchangeSetting(mainSettingsSection, sequenceSetting.key, sequenceSetting.defaultValue,
                    [&](const std::string& sequence) {
                        RunCounter counter = advanceRunCounter(sequence);
                        // Each taken name moves the counter on by one; e.g. Sequence "5" with
                        // 5.xml held tries 6.xml and, once that is claimed, writes back "7".
                        while (!claimed(counter.workFile))
                            counter = advanceRunCounter(counter.nextSequence);
                        workFile = counter.workFile;
                        return counter.nextSequence;
                    });
    return workFile;
}

CommandLine readCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    // Only the first argument is read: an empty one sets nothing, and "-v" sets viewOnly without a
    // path.
    if (arguments.empty())
        return line;
    const std::string& first = arguments.front();
    line.viewOnly = first == viewOnlySwitch;
    if (!first.empty() && !line.viewOnly)
        line.viewPath = first;
    return line;
}

std::string trimPathText(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    // An all-blank text makes the first loop reach end, so the second does nothing and the result
    // is empty.
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

bool isWebAddress(std::string_view path)
{
    // Case matters, and any text starting with these four letters counts.
    return path.starts_with("http");
}

std::string browseInitialFolder(std::string_view boxText)
{
    const size_t last = boxText.find_last_of(pathSeparator);
    // The last separator must stand at index 2 or later; with '/' as separator, "/home/g.xml"
    // gives "/home/", while "a/b" (separator at 1) is returned unchanged.
    if (boxText.size() < 3 || last == std::string_view::npos || last < 2)
        return std::string(boxText);
    return std::string(boxText.substr(0, last + 1));
}

std::string helpFilePath(std::string_view name, std::string_view programDir, std::string_view executableDir)
{
    const std::string here(name);
    // The bare name is tried first, as a path from the current directory; readOnlyFilePath can
    // return a path where nothing is, so its result is checked again before it is used.
    if (isRegularFile(here))
        return here;
    std::string found = readOnlyFilePath(name, programDir, executableDir);
    if (isRegularFile(found))
        return found;
    return here;
}

std::string LookupResult::failureText() const
{
    // NotLookup and Resolved are no failures and fall through to the empty text.
    switch (status) {
    case LookupStatus::Missing:
        return lookupNotFoundText + lookupPath;
    case LookupStatus::Unreadable:
        return "Cannot open file " + lookupPath;
    case LookupStatus::Empty:
        return "The lookup file " + lookupPath + " holds no line (list index out of bounds)";
    case LookupStatus::NotLookup:
    case LookupStatus::Resolved:
        break;
    }
    return std::string();
}

LookupResult resolveLookup(const std::string& gameFile)
{
    LookupResult result;
    result.gamePath = gameFile;
    if (!gameFile.starts_with('@'))
        return result;
    // The text after "@" is taken as it stands, without trimming.
    result.lookupPath = gameFile.substr(1);
    std::string content;
    size_t length = 0;
    int error = 0;
    // Anything at the path that is no regular file counts as Missing; a failed read of a regular
    // file is Unreadable. The read is bounded by firstLineLimit, the same bound at which
    // firstLineOf cuts a line.
    const FileRead outcome = isRegularFile(result.lookupPath)
                                 ? readRegularFileInto(result.lookupPath, content, length, error, firstLineLimit)
                                 : FileRead::missing;
    if (outcome != FileRead::read) {
        result.status = outcome == FileRead::missing ? LookupStatus::Missing : LookupStatus::Unreadable;
        return result;
    }
    // Only the first length bytes of content are looked at.
    std::optional<std::string> first = firstLineOf(std::string_view(content.data(), length));
    if (!first) {
        result.status = LookupStatus::Empty;
        return result;
    }
    result.status = LookupStatus::Resolved;
    // E.g. "@list.txt" whose first line is "games/g.xml" resolves to "games/g.xml"; a first line
    // beginning "<" keeps list.txt itself as the game path.
    result.gamePath = first->starts_with('<') ? result.lookupPath : std::move(*first);
    return result;
}

void loadTeamFiles(const std::array<std::string, 2>& seasonFiles, const std::array<std::string, 2>& careerFiles,
                   const TeamFileCalls& calls)
{
    // An unset stopRequested never stops the step.
    const auto stopped = [&calls] { return calls.stopRequested && calls.stopRequested(); };
    for (int side = 0; side < 2; ++side) {
        const std::string& path = seasonFiles[static_cast<size_t>(side)];
        if (path.empty())
            continue;
        // The stop is checked before each side's load or fetch, so a stop between sides ends the
        // step there, career files included.
        if (stopped())
            return;
        bool loaded = false;
        // A fetch whose result converts to false leaves loaded false and is reported like a file
        // that could not be read, unless a stop came meanwhile.
        if (!isWebAddress(path)) {
            loaded = calls.loadSeasonFile(side, path);
        } else if (const FetchResult fetched = calls.fetchXmlFile(path, seasonDownloadFile)) {
            loaded = calls.loadSeasonFile(side, fetched.file);
        }
        // A fetch ended because the program ends is no missing season.
        if (!loaded && !stopped())
            showMessage(seasonNotFoundText + path, velmoraTitle);
    }
    for (int side = 0; side < 2; ++side) {
        const std::string& path = careerFiles[static_cast<size_t>(side)];
        if (path.empty())
            continue;
        if (stopped())
            return;
        // loadCareerFile returns nothing, so neither its failure nor a failed fetch is reported.
        if (!isWebAddress(path))
            calls.loadCareerFile(side, path);
        else if (const FetchResult fetched = calls.fetchXmlFile(path, careerDownloadFile))
            calls.loadCareerFile(side, fetched.file);
    }
}

std::vector<std::string> exitCleanupFiles(std::string_view programDir, std::string_view workFile)
{
    // The box score name is the work file plus ".txt" with no folder, so it stays relative to the
    // current directory; the downloads follow from index 2 in fetchedFiles' order.
    std::vector<std::string> files{pathJoin(programDir, workFile), std::string(workFile) + ".txt"};
    for (const char* name : fetchedFiles)
        files.push_back(runDownloadFile(programDir, workFile, name));
    return files;
}
