#include "platform/Files.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool isRegularFile(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    const std::string name = fs::path(path).filename().string();
    return name.empty() || name[0] != '.';
}

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    // Iterative glob with one back-track point: linear in practice, no recursion.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

uint32_t packDosStamp(int64_t secondsSinceEpoch)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&t, &local);
    int year = local.tm_year + 1900;
    if (year < 1980)
        return (1u << 5 | 1u) << 16;  // 1980-01-01 00:00:00, the earliest DOS stamp
    if (year > 2107)
        year = 2107;
    const uint32_t date = static_cast<uint32_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    const uint32_t time = static_cast<uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    return date << 16 | time;
}

static std::optional<struct stat> statFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st;
}

std::vector<DirFileInfo> listDirectory(const std::string& dir, std::string_view pattern)
{
    std::vector<DirFileInfo> out;
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? std::string(".") : dir, ec);
    if (ec)
        return out;
    for (const auto& entry : it) {
        std::error_code entryEc;
        if (!entry.is_regular_file(entryEc))
            continue;
        std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.' || !matchesPattern(name, pattern))
            continue;
        const auto st = statFile(entry.path().string());
        if (!st)
            continue;
        const uint32_t stamp = packDosStamp(st->st_mtime);
        out.push_back({std::move(name), static_cast<uint16_t>(stamp >> 16), static_cast<uint16_t>(stamp & 0xFFFF),
                       static_cast<int64_t>(st->st_size), 0x20});
    }
    return out;
}

std::optional<uint32_t> fileDosStamp(const std::string& path)
{
    std::ifstream probe(path, std::ios::binary);
    if (!probe)
        return std::nullopt;
    const auto st = statFile(path);
    if (!st || !S_ISREG(st->st_mode))
        return std::nullopt;
    return packDosStamp(st->st_mtime);
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content)
{
    const std::string temp = path + ".tmp~";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            removeFile(temp);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        removeFile(temp);
        return false;
    }
    return true;
}

bool removeFile(const std::string& path)
{
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

bool isDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}
