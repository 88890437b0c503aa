#include "platform/IniFile.h"

#include "platform/AsciiCase.h"
#include "platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>

namespace {

std::string_view trimBlanks(std::string_view s)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The text up to its first line break.
std::string_view firstLine(std::string_view s)
{
    return s.substr(0, s.find_first_of("\r\n"));
}

} // namespace

std::string_view iniTakenText(std::string_view text)
{
    return trimBlanks(firstLine(text));
}

bool iniWritableName(std::string_view section, std::string_view key)
{
    return !key.empty() && key.front() != ';' && key.front() != '[' && key.find('=') == std::string_view::npos &&
           section.find(']') == std::string_view::npos;
}

namespace {

struct Line {
    std::string_view text; // without its line end
    std::string_view end;  // "\n", "\r\n" or "" for a last line without one
};

std::vector<Line> splitLines(std::string_view content)
{
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back({content.substr(start), {}});
            break;
        }
        size_t textEnd = nl;
        if (textEnd > start && content[textEnd - 1] == '\r')
            --textEnd;
        lines.push_back({content.substr(start, textEnd - start), content.substr(textEnd, nl + 1 - textEnd)});
        start = nl + 1;
    }
    return lines;
}

// The section name of a "[name]" line, if it is one.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(line.substr(1, close - 1));
}

// The key and value of a "key=value" line, if it is one.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const auto key = trimBlanks(line.substr(0, eq));
    if (key.empty() || key.front() == ';')
        return std::nullopt;
    return std::make_pair(key, trimBlanks(line.substr(eq + 1)));
}

// An exclusive lock of a settings file for as long as it lives. It is taken
// on the file itself, which a write replaces by a new file: a lock granted on
// a file that was replaced meanwhile is given up and the new one locked. A
// missing file is made, empty, to be locked. Where no lock can be had (no
// regular file there, none may be read or made) the work goes on without.
class SettingsFileLock {
public:
    explicit SettingsFileLock(const std::string& path);

private:
    FileHandle file_;
};

SettingsFileLock::SettingsFileLock(const std::string& path)
{
    for (;;) {
        // A FIFO or a device in the file's place is never opened.
        if (!isRegularOrAbsent(path))
            return;
        FileHandle file(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
        struct stat locked {};
        if (file.get() < 0 || ::fstat(file.get(), &locked) != 0 || !S_ISREG(locked.st_mode))
            return;
        int result = 0;
        while ((result = ::flock(file.get(), LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (result != 0)
            return;
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            file_ = std::move(file);
            return;
        }
    }
}

} // namespace

std::string iniLookup(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view defaultValue)
{
    // Names are read as iniUpdate writes them.
    section = iniTakenText(section);
    key = iniTakenText(key);
    bool inSection = false, sectionSeen = false;
    for (const Line& line : splitLines(content)) {
        if (auto name = sectionName(line.text)) {
            if (sectionSeen)
                break; // only the first matching section counts
            inSection = asciiEqualsNoCase(*name, section);
            sectionSeen = inSection;
            continue;
        }
        if (!inSection)
            continue;
        if (auto kv = keyValue(line.text); kv && asciiEqualsNoCase(kv->first, key))
            return std::string(kv->second);
    }
    return std::string(defaultValue);
}

std::string iniUpdate(std::string_view content, std::string_view section, std::string_view key, std::string_view value)
{
    // Names and values are single lines: a line break would smuggle in other keys.
    section = iniTakenText(section);
    key = iniTakenText(key);
    value = firstLine(value);
    if (!iniWritableName(section, key))
        return std::string(content);
    const std::vector<Line> lines = splitLines(content);

    std::optional<size_t> sectionLine, lastEntry, keyLine;
    std::string_view keyInFile = key;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = sectionName(lines[i].text)) {
            if (sectionLine)
                break;
            if (asciiEqualsNoCase(*name, section)) {
                sectionLine = i;
                lastEntry = i;
            }
            continue;
        }
        if (!sectionLine)
            continue;
        if (auto kv = keyValue(lines[i].text)) {
            lastEntry = i;
            if (asciiEqualsNoCase(kv->first, key)) {
                keyLine = i;
                keyInFile = kv->first; // the key keeps its spelling
                break;
            }
        } else if (!trimBlanks(lines[i].text).empty()) {
            lastEntry = i;
        }
    }

    // New lines end as the file's lines do.
    std::string_view lineEnd = "\n";
    for (const Line& line : lines) {
        if (!line.end.empty()) {
            lineEnd = line.end;
            break;
        }
    }
    const std::string newLine = std::string(keyInFile) + "=" + std::string(value);

    std::string out;
    out.reserve(content.size() + newLine.size() + section.size() + 8);
    auto put = [&out, lineEnd](std::string_view text, std::string_view end) {
        out += text;
        out += end.empty() ? lineEnd : end;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (keyLine && i == *keyLine) {
            put(newLine, lines[i].end);
            continue;
        }
        put(lines[i].text, lines[i].end);
        if (!keyLine && lastEntry && i == *lastEntry)
            put(newLine, lines[i].end);
    }
    if (!sectionLine) {
        put("[" + std::string(section) + "]", lineEnd);
        put(newLine, lineEnd);
    }
    return out;
}

std::string iniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultValue)
{
    const auto content = readWholeFile(path);
    if (!content)
        return std::string(defaultValue);
    return iniLookup(*content, section, key, defaultValue);
}

bool iniWriteString(const std::string& path, std::string_view section, std::string_view key, std::string_view value)
{
    if (!iniWritableName(iniTakenText(section), iniTakenText(key)))
        return false;
    return iniExchangeString(path, section, key, {}, [value](const std::string&) { return std::string(value); });
}

bool iniExchangeString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, const std::function<std::string(const std::string& value)>& next)
{
    const bool writable = iniWritableName(iniTakenText(section), iniTakenText(key));
    std::optional<SettingsFileLock> lock;
    if (writable)
        lock.emplace(path);
    const auto content = readWholeFile(path);
    const std::string value =
        next(content ? iniLookup(*content, section, key, defaultValue) : std::string(defaultValue));
    // A file that is there but cannot be read is left alone, not replaced.
    if (!writable || (!content && pathExists(path)))
        return false;
    const std::string old = content.value_or(std::string());
    const std::string updated = iniUpdate(old, section, key, value);
    if (content && updated == old)
        return true;
    return writeFileAtomically(path, updated);
}
