/*
 * Wraps POSIX calls for reading, listing, copying and writing files by path. openRegular is the
 * shared gate: it asks for the path's status before an open that never waits, and for the open
 * file's status after it. So every file that readRegularFileInto, fileDosStamp and copyFile read,
 * and the file openFileForRewrite writes, is a regular one. Whole replacements go through
 * FileReplacer, which syncs for writeFileAtomically and does not sync for copyFile or
 * writeFileAtomicallyNoSync. rewriteFile instead empties the file and writes it in place.
 * listDirectory filters names through matchesPattern and stamps each file with packDosStamp.
 */
#include "platform/Files.h"

#include "platform/AsciiCase.h"
#include "platform/FileReplacer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A read of something that is no regular file finds it missing; a write
// cannot be made there. A folder says so either way.
int notRegularError(const struct stat& st, bool write)
{
    // A folder gives EISDIR for a read and for a write. Anything else that is not regular gives
    // EPERM for a write and ENOENT for a read, which matches FileRead::missing.
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return write ? EPERM : ENOENT;
}

// Opens a regular file (or a symbolic link to one) with the flags given,
// never waiting: the path's status is asked first, so a FIFO or a device is
// not opened at all, and the open file's after, should one take the name in
// between. st: the open file's status. A write's flags may create the file.
FileHandle openRegular(const std::string& path, int flags, struct stat& st, FileRead& outcome, int& error)
{
    // Every early return below that leaves outcome unset reports a missing file.
    outcome = FileRead::missing;
    const bool mayCreate = (flags & O_CREAT) != 0;
    if (::stat(path.c_str(), &st) != 0) {
        error = errno;
        // With O_CREAT a missing path is not a failure, because the open below creates it. Any
        // other stat error, or a missing file for a read, ends here as missing.
        if (!mayCreate || error != ENOENT)
            return FileHandle();
    } else if (!S_ISREG(st.st_mode)) {
        error = notRegularError(st, mayCreate);
        return FileHandle();
    }
    // O_NONBLOCK keeps the open from blocking on a FIFO that has taken the name since the stat.
    // 0666 is the mode a created file gets before the umask.
    FileHandle file(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
    if (file.get() < 0) {
        error = errno;
        // A failed open of a regular file that is still there, such as one without permission, is
        // unreadable, and so is every failed open for a write. Otherwise the file vanished in
        // between and stays missing.
        if (mayCreate || regularFileExists(path))
            outcome = FileRead::unreadable;
        return FileHandle();
    }
    // The status is asked again on the descriptor, because the earlier stat was of the name, which
    // may now name another file.
    if (::fstat(file.get(), &st) != 0) {
        error = errno;
        outcome = FileRead::unreadable;
        return FileHandle();
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegularError(st, mayCreate);
        return FileHandle();
    }
    outcome = FileRead::read;
    return file;
}

// Copies the rest of in to out: inside the kernel where it can, else through
// a buffer. False when a read or write fails.
bool copyContent(int in, int out)
{
#ifdef __linux__
    // Tells a real end apart from a first call that copied nothing.
    bool copiedAny = false;
    for (;;) {
        // Null offsets copy from each descriptor's current position, up to 1 GiB a call, so the
        // buffer loop below continues exactly where the kernel copy stopped.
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
    // A 64 KiB buffer is read and written until read gives 0. An interrupted read is retried.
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
    // generic_category gives the POSIX message for the number. 0 has no such text, so it gets its
    // own.
    return error != 0 ? std::generic_category().message(error) : std::string("unknown error");
}

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // A self-move keeps the descriptor. Otherwise the old descriptor is closed before the new one
    // is taken over, and other is left at -1 so its destructor closes nothing.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool FileHandle::close()
{
    const int fd = fd_;
    // fd_ is cleared before the close, so the destructor never closes this number again, even when
    // this close fails.
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

unsigned newFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 and put back at once. With a
    // umask of 022 the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool exchangeFiles(const std::string& a, const std::string& b)
{
#ifdef RENAME_EXCHANGE
    // The two names swap in one call. The call fails, and nothing moves, when either name is
    // missing or the file system cannot swap. Where the headers lack the flag, no swap is tried.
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
        // A write of zero bytes counts as a failure, so the loop cannot spin forever. A short
        // write only advances written.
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
    struct stat st {};
    FileRead outcome = FileRead::missing;
    int error = 0;
    // When the source is missing or is not a regular file, in stays empty and error holds
    // openRegular's number, such as ENOENT or EISDIR.
    const FileHandle in = openRegular(from, O_RDONLY, st, outcome, error);
    bool ok = false;
    if (in.get() >= 0) {
        const auto copy = [&in](int fd) { return copyContent(in.get(), fd); };
        // A new FileReplacer is made for each call. durable is off and the other options keep
        // their defaults: an existing target's permissions carry over, and nothing is kept beside
        // the target.
        ok = FileReplacer({.durable = false}).replace(to, copy, error);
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
    // Only the path's last part is tested. A path ending in '/' has an empty filename, and that
    // passes.
    return name.empty() || name[0] != '.';
}

bool regularFileExists(const std::string& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts and a dangling link does
    // not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isRegularOrAbsent(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return S_ISREG(st.st_mode);
    // Only ENOENT counts as absent. Any other stat failure, such as EACCES or ENOTDIR, counts as a
    // place that cannot be written.
    return errno == ENOENT;
}

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    // Iterative glob with one back-track point: linear in practice, no recursion.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    // '?' takes any one byte, and letters compare through asciiLower. After a mismatch, the last
    // '*' takes one more name byte and matching resumes just past it. For "ab.txt" against
    // "*.txt", the star is saved at n=0. The '.' then fails on 'a' and on 'b', starN reaches 2,
    // and ".txt" matches.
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
    // Trailing stars match an empty rest, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

uint32_t packDosStamp(int64_t secondsSinceEpoch)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    // The stamp is in local time, so it follows the process's time zone.
    localtime_r(&t, &local);
    int year = local.tm_year + 1900;
    // 1980-01-01 packs to date (0<<9)|(1<<5)|1 = 0x21, which is the value returned here.
    if (year < 1980)
        return (1u << 5 | 1u) << 16; // 1980-01-01 00:00:00, the earliest DOS stamp
    // 2107 is 1980 + 127, the largest count the seven year bits hold. A later year keeps its own
    // month and day.
    if (year > 2107)
        year = 2107;
    // The date has years since 1980 in bits 9 to 15, the month in bits 5 to 8 and the day in bits
    // 0 to 4. The time has the hour in bits 11 to 15, the minute in bits 5 to 10 and the seconds
    // halved in bits 0 to 4, so 59 seconds is stored as 29.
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
    // An empty dir means the current directory. An error opening the directory or stepping to the
    // next entry ends the loop, and what was found so far is returned.
    fs::directory_iterator it(dir.empty() ? std::string(".") : dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryEc;
        // This follows symbolic links, so a link to a regular file is listed. An entry whose
        // status cannot be read is skipped.
        if (!entry.is_regular_file(entryEc))
            continue;
        std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.' || !matchesPattern(name, pattern))
            continue;
        // A file that is gone since the listing is skipped.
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
    struct stat st {};
    FileRead outcome = FileRead::missing;
    int error = 0;
    // The file is opened rather than only stat'd, so a stamp exists exactly when
    // readRegularFileInto could open the file. st is the open file's status.
    const FileHandle file = openRegular(path, O_RDONLY, st, outcome, error);
    if (file.get() < 0)
        return std::nullopt;
    return packDosStamp(st.st_mtime);
}

FileRead readRegularFileInto(const std::string& path, std::string& buffer, size_t& length, int& error, size_t maxBytes)
{
    length = 0;
    struct stat st {};
    FileRead outcome = FileRead::missing;
    const FileHandle file = openRegular(path, O_RDONLY, st, outcome, error);
    if (file.get() < 0)
        return outcome;
    // One byte more than the size says, so that the end shows without another
    // round; whatever the size said, read on to the end: the file may have grown.
    const size_t expected = std::min(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0, maxBytes);
    // The buffer only grows. For a 1000-byte file there is room for 1001 bytes, so readToEnd reads
    // 1000 and then a read of 0 ends it without a resize.
    if (buffer.size() < expected + 1)
        buffer.resize(expected + 1);
    if (!readToEnd(file.get(), buffer, length, maxBytes)) {
        error = errno;
        return FileRead::unreadable;
    }
    return FileRead::read;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::string content;
    size_t length = 0;
    int error = 0;
    const FileRead outcome = readRegularFileInto(path, content, length, error);
    if (outcome != FileRead::read) {
        // A missing outcome reports ENOENT even when openRegular found a folder and set EISDIR.
        errno = outcome == FileRead::missing ? ENOENT : error;
        return std::nullopt;
    }
    // The buffer is one byte longer than the content, and resize drops the bytes past length.
    content.resize(length);
    return content;
}

bool readToEnd(int fd, std::string& buffer, size_t& length, size_t maxBytes)
{
    while (length < maxBytes) {
        // The buffer at least doubles each time and ends at least one byte past length. The read
        // below never asks past maxBytes, so length stops exactly there.
        if (length >= buffer.size())
            buffer.resize(std::max(length + 1, buffer.size() * 2));
        const size_t room = std::min(buffer.size() - length, maxBytes - length);
        const ssize_t got = ::read(fd, buffer.data() + length, room);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        length += static_cast<size_t>(got);
    }
    return true;
}

FileHandle openFileForRewrite(const std::string& path)
{
    struct stat st {};
    FileRead outcome = FileRead::missing;
    int error = 0;
    // There is no O_TRUNC, so the file is emptied only after the open file is known to be regular.
    FileHandle file = openRegular(path, O_WRONLY | O_CREAT, st, outcome, error);
    if (file.get() < 0) {
        // openRegular reports through error, so errno is set here for the caller.
        errno = error;
        return file;
    }
    if (::ftruncate(file.get(), 0) != 0)
        return FileHandle();
    return file;
}

bool rewriteFile(const std::string& path, std::string_view content)
{
    FileHandle file = openFileForRewrite(path);
    // The close is checked last, so an error reported only at close still fails the write.
    return file.get() >= 0 && writeAll(file.get(), content) && file.close();
}

bool writeFileAtomically(const std::string& path, std::string_view content)
{
    int error = 0;
    // The error number is dropped, and only success or failure reaches the caller.
    return FileReplacer({.durable = true}).write(path, content, error);
}

bool writeFileAtomicallyNoSync(const std::string& path, std::string_view content)
{
    int error = 0;
    return FileReplacer({.durable = false}).write(path, content, error);
}

bool createNewFile(const std::string& path, int& error)
{
    // O_EXCL with O_CREAT fails with EEXIST for any existing name, a symbolic link included. That
    // is what lets exactly one creator succeed. The file is closed at once.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    error = file.get() < 0 ? errno : 0;
    return file.get() >= 0;
}

bool removeFile(const std::string& path)
{
    std::error_code ec;
    // fs::remove gives false without an error when nothing was there, so both cases give false.
    return fs::remove(path, ec) && !ec;
}

bool removeRegularFile(const std::string& path)
{
    std::error_code ec;
    // is_regular_file follows a symbolic link, but remove then takes away the link, not the file
    // it names.
    return fs::is_regular_file(path, ec) && removeFile(path);
}

bool pathExists(const std::string& path)
{
    std::error_code ec;
    // symlink_status does not follow a link, so a dangling symbolic link still counts as existing.
    return fs::exists(fs::symlink_status(path, ec));
}

bool isDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isWritableDirectory(const std::string& path)
{
    // Creating an entry needs both write and search permission on the directory. access tests them
    // with the real user and group IDs.
    return isDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool makeDirectories(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // The result of create_directories is ignored, because it is false for a directory that was
    // already there. The outcome is judged by whether the directory exists.
    return isDirectory(path);
}

std::string cannotOpenFileText(const std::string& path, std::string_view reason)
{
    return "Cannot open file \"" + path + "\". " + std::string(reason);
}

std::string unreadableReason(const std::string& path)
{
    // A dangling symbolic link exists but is not a directory, so it gets "It cannot be read".
    if (!pathExists(path))
        return "No such file or directory";
    if (isDirectory(path))
        return "It is a folder, not a file";
    return "It cannot be read";
}
