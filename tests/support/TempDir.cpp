/*
 * Creates a uniquely named directory with mkdtemp and, when asked, makes it the current directory.
 * On destruction it returns to the earlier directory and removes the whole tree.
 */
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempDir::TempDir(std::string_view prefix, Move move)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place, so the pattern must be a writable buffer.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
    if (move == Move::Into) {
        previousDir_ = fs::current_path().string();
        fs::current_path(path_);
    }
}

TempDir::~TempDir()
{
    // Errors are ignored so the destructor never throws; the earlier directory is restored first
    // so the removed tree is not the current one.
    std::error_code ec;
    if (!previousDir_.empty())
        fs::current_path(previousDir_, ec);
    fs::remove_all(path_, ec);
}

std::string TempDir::file(std::string_view name) const
{
    return (fs::path(path_) / name).string();
}

std::string TempDir::write(std::string_view name, std::string_view content) const
{
    const fs::path target = fs::path(path_) / name;
    fs::create_directories(target.parent_path());
    // The file is written in binary mode so the bytes, including any CRLF, land as given.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return target.string();
}
