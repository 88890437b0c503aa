#include "platform/Files.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Puts the finished temporary file in the target's place in one step. Over an
// existing regular file the two names are exchanged and the old file then
// removed: a plain rename over a file makes some file systems (ext4) write the
// new file out to the disk at once, which costs many times the copy itself.
// Where the exchange is not available, a rename does the same job.
bool moveIntoPlace(const std::string& temp, const fs::path& target, bool overFile, int& error)
{
    if (overFile && exchangeFiles(temp, target.string())) {
        ::unlink(temp.c_str()); // now the old content
        return true;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec)
        error = ec.value();
    return !ec;
}

// Writes a new file beside the target with fill(fd) and moves it over the
// target only when everything was written, so the target is never half done.
// A durable replacement also reaches the disk before it takes the old one's place.
// On failure `error` holds the system's error number of the step that failed.
template <class Fill> bool replaceFile(const std::string& path, bool durable, Fill fill, int& error)
{
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) {
            error = ec.value();
            return false;
        }
        target = resolved;
    }
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string temp = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = fill(fd);
    if (!ok)
        error = errno;
    struct stat st {};
    const bool targetExists = ::stat(target.c_str(), &st) == 0;
    if (ok) {
        const mode_t mode = targetExists ? (st.st_mode & 07777) : newFileMode();
        ok = ::fchmod(fd, mode) == 0 && (!durable || ::fsync(fd) == 0);
        if (!ok)
            error = errno;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    // A durable file is on the disk already: the plain rename has nothing to write.
    if (ok)
        ok = moveIntoPlace(temp, target, !durable && targetExists && S_ISREG(st.st_mode), error);
    if (!ok)
        removeFile(temp);
    return ok;
}

// Copies the rest of in to out: inside the kernel where it can, else through
// a buffer. False when a read or write fails.
bool copyContent(int in, int out)
{
#ifdef __linux__
    bool copiedAny = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t{1} << 30, 0);
        if (n > 0) {
            copiedAny = true;
            continue;
        }
        if (n == 0 && copiedAny)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        // Not supported here, or nothing at the start (some files only show
        // their content to a read): the buffer goes on from where this stopped
        // and meets any real error itself.
        break;
    }
#endif
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!writeAll(out, std::string_view(buffer.data(), static_cast<size_t>(n))))
            return false;
    }
}

} // namespace

std::string systemErrorText(int error)
{
    return error != 0 ? std::generic_category().message(error) : std::string("unknown error");
}

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

unsigned newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool exchangeFiles(const std::string& a, const std::string& b)
{
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)a;
    (void)b;
    return false;
#endif
}

bool writeAll(int fd, std::string_view bytes)
{
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

bool copyFile(const std::string& from, const std::string& to, std::string* reason)
{
    // Copied by content: a read-only source must not make the next copy over
    // the same target fail, and a reader of the target never sees half a copy.
    const FileHandle in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    int error = 0;
    bool ok = false;
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else {
        const auto copy = [&in](int fd) { return copyContent(in.get(), fd); };
        ok = replaceFile(to, false, copy, error);
    }
    if (!ok && reason != nullptr)
        *reason = systemErrorText(error);
    return ok;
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
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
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
        return (1u << 5 | 1u) << 16; // 1980-01-01 00:00:00, the earliest DOS stamp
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
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return std::nullopt;
    // The file may change while it is read (the scoring program writes it),
    // so its size is only a first guess.
    std::error_code sizeEc;
    const auto expected = fs::file_size(path, sizeEc);
    std::string content(sizeEc ? 65536 : static_cast<size_t>(expected) + 1, '\0');
    size_t length = 0;
    for (;;) {
        length += std::fread(content.data() + length, 1, content.size() - length, file.get());
        if (length < content.size())
            break;
        content.resize(content.size() * 2);
    }
    content.resize(length);
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

namespace {

bool writeReplacing(const std::string& path, std::string_view content, bool durable)
{
    int error = 0;
    const auto write = [content](int fd) { return writeAll(fd, content); };
    return replaceFile(path, durable, write, error);
}

} // namespace

std::optional<std::string> readRegularFile(const std::string& path)
{
    // Told by the file's status, which does not wait; the open does not wait
    // either, should a FIFO take the name in between, and the open file's
    // status is asked again.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The size is only a first guess: the file may grow while it is read.
    std::string content(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
    size_t length = 0;
    if (!readToEnd(file.get(), content, length))
        return std::nullopt;
    content.resize(length);
    return content;
}

bool readToEnd(int fd, std::string& buffer, size_t& length)
{
    for (;;) {
        if (length >= buffer.size())
            buffer.resize(std::max(length + 1, buffer.size() * 2));
        const ssize_t got = ::read(fd, buffer.data() + length, buffer.size() - length);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        length += static_cast<size_t>(got);
    }
}

bool writeFileAtomically(const std::string& path, std::string_view content)
{
    return writeReplacing(path, content, true);
}

bool writeFileAtomicallyNoSync(const std::string& path, std::string_view content)
{
    return writeReplacing(path, content, false);
}

bool removeFile(const std::string& path)
{
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

bool removeRegularFile(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec) && removeFile(path);
}

bool pathExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool isDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isWritableDirectory(const std::string& path)
{
    return isDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool makeDirectories(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    return isDirectory(path);
}

std::string cannotOpenFileText(const std::string& path, std::string_view reason)
{
    return "Cannot open file \"" + path + "\". " + std::string(reason);
}

std::string unreadableReason(const std::string& path)
{
    if (!pathExists(path))
        return "No such file or directory";
    if (isDirectory(path))
        return "It is a folder, not a file";
    return "It cannot be read";
}
