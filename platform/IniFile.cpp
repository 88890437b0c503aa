#include "platform/IniFile.h"

#include "platform/Files.h"

#include <optional>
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

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto la = static_cast<unsigned char>(a[i]), lb = static_cast<unsigned char>(b[i]);
        if (la >= 'A' && la <= 'Z')
            la = static_cast<unsigned char>(la + 32);
        if (lb >= 'A' && lb <= 'Z')
            lb = static_cast<unsigned char>(lb + 32);
        if (la != lb)
            return false;
    }
    return true;
}

struct Line {
    std::string_view text;  // without its line end
    std::string_view end;   // "\n", "\r\n" or "" for a last line without one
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

}  // namespace

std::string iniLookup(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view defaultValue)
{
    section = trimBlanks(section);
    key = trimBlanks(key);
    bool inSection = false, sectionSeen = false;
    for (const Line& line : splitLines(content)) {
        if (auto name = sectionName(line.text)) {
            if (sectionSeen)
                break;  // only the first matching section counts
            inSection = sameName(*name, section);
            sectionSeen = inSection;
            continue;
        }
        if (!inSection)
            continue;
        if (auto kv = keyValue(line.text); kv && sameName(kv->first, key))
            return std::string(kv->second);
    }
    return std::string(defaultValue);
}

std::string iniUpdate(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value)
{
    section = trimBlanks(section);
    key = trimBlanks(key);
    const std::vector<Line> lines = splitLines(content);
    const std::string newLine = std::string(key) + "=" + std::string(value);

    std::optional<size_t> sectionLine, lastEntry, keyLine;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = sectionName(lines[i].text)) {
            if (sectionLine)
                break;
            if (sameName(*name, section)) {
                sectionLine = i;
                lastEntry = i;
            }
            continue;
        }
        if (!sectionLine)
            continue;
        if (auto kv = keyValue(lines[i].text)) {
            lastEntry = i;
            if (sameName(kv->first, key)) {
                keyLine = i;
                break;
            }
        } else if (!trimBlanks(lines[i].text).empty()) {
            lastEntry = i;
        }
    }

    std::string out;
    out.reserve(content.size() + newLine.size() + section.size() + 8);
    auto put = [&out](std::string_view text, std::string_view end) {
        out += text;
        out += end.empty() ? std::string_view("\n") : end;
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
        out += "[" + std::string(section) + "]\n";
        out += newLine + "\n";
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

bool iniWriteString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value)
{
    const auto content = readWholeFile(path);
    return writeFileAtomically(path, iniUpdate(content.value_or(std::string()), section, key, value));
}
