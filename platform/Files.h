#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One regular file found by listDirectory.
struct DirFileInfo {
    std::string name;     // without its directory
    uint16_t dosDate = 0; // packed DOS date of the last change (local time)
    uint16_t dosTime = 0; // packed DOS time of the last change (local time)
    int64_t size = 0;
    int32_t attributes = 0; // 0x20 (archive) for every regular file listed
};

// The system's text for an error number ("Permission denied"); "unknown
// error" for 0.
std::string systemErrorText(int error);

// The permissions a new file gets: 0666 less the process's umask.
unsigned newFileMode();

// Swaps the files of two names in one step; false where the file system
// cannot (and then neither name has changed).
bool exchangeFiles(const std::string& a, const std::string& b);

// A file descriptor, closed when the object goes (a negative one is none).
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    // Closes the file now; false when the close reports an error (a write
    // that did not reach the file), with errno telling why.
    bool close();

private:
    int fd_;
};

// Writes all the bytes to an open file, going on after short writes and
// interruptions; false when a write fails.
bool writeAll(int fd, std::string_view bytes);

// Copies a file over its target (by content, replacing the target whole,
// as FileReplacer does); false when it cannot be read or written, and then
// the system's reason ("Permission denied") in *reason when one is given. A
// source that is no regular file is read as a missing one (a folder says
// "Is a directory").
bool copyFile(const std::string& from, const std::string& to, std::string* reason = nullptr);

// True for an existing regular file (not a directory) that is not hidden (a
// "." name): a hidden file counts as missing, as the directory listings
// leave it out too.
bool isRegularFile(const std::string& path);

// True for an existing regular file (or a symbolic link to one), whatever
// its name: the test of a file that is read by its path, not listed.
bool regularFileExists(const std::string& path);

// True when nothing is at the path, or a regular file (or a symbolic link to
// one): what a writer may create or replace. A folder, a FIFO or a device
// counts as a file that cannot be written.
bool isRegularOrAbsent(const std::string& path);

// Regular files of a directory whose names match a pattern of '*' and '?'
// compared without regard to letter case; unsorted. Hidden (dot) files and
// directories are left out. A missing directory gives an empty list.
std::vector<DirFileInfo> listDirectory(const std::string& dir, std::string_view pattern);

// Case-insensitive wildcard match of a file name against '*' and '?'.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The packed DOS date (high 16 bits) and time (low 16 bits) of a file's last
// change, or nothing when the file cannot be opened as readRegularFileInto
// opens it.
std::optional<uint32_t> fileDosStamp(const std::string& path);

// Packs a time (seconds since the epoch) as a DOS date and time in local time.
uint32_t packDosStamp(int64_t secondsSinceEpoch);

// What became of reading a file.
enum class FileRead {
    read,
    missing,    // nothing there, or no regular file: read as a missing file
    unreadable, // a regular file that could not be opened or read
};

// Reads the whole of a file into the buffer from its start and sets length
// to the bytes read; the buffer only grows, so one kept from read to read
// neither allocates nor clears a byte for a file of the same size. Only a
// regular file (or a symbolic link to one) is read, whatever its name: the
// path's status is asked before the open, which never waits (O_NONBLOCK),
// and the open file's after it, so a FIFO or a device is never read, not
// even one that takes the name in between. error: the system's error number
// of an unreadable file; for a missing one ENOENT (EISDIR for a folder).
// With maxBytes, only the file's start is read, at most that many bytes.
FileRead readRegularFileInto(const std::string& path, std::string& buffer, size_t& length, int& error,
                             size_t maxBytes = SIZE_MAX);

// The whole content of a file as readRegularFileInto reads it, or nothing
// when it is missing or unreadable, and then errno tells why: ENOENT for
// anything that is no regular file.
std::optional<std::string> readWholeFile(const std::string& path);

// Reads an open file to its end into the buffer from length on, growing the
// buffer as needed (never shrinking it) and adding what was read to length,
// which stops at maxBytes; false when a read fails, with errno telling why.
bool readToEnd(int fd, std::string& buffer, size_t& length, size_t maxBytes = SIZE_MAX);

// Opens a file to write its content anew in place (an observer holding it
// open sees the new content): created when absent, emptied when it is a
// regular file (or a symbolic link to one). Anything else there is not
// opened (the open never waits): none, with errno EISDIR for a folder and
// EPERM for the rest. None too when the file cannot be opened.
FileHandle openFileForRewrite(const std::string& path);
// Writes a file's content anew in place, opened as openFileForRewrite does;
// false when it cannot be opened or written.
bool rewriteFile(const std::string& path, std::string_view content);

// Writes a file completely or not at all with FileReplacer: the text goes to
// a temporary file beside the target, which then replaces the target
// (through a symbolic link, and keeping the target's permissions). A target
// that is no regular file is not replaced: false.
bool writeFileAtomically(const std::string& path, std::string_view content);
// The same without waiting for the disk: every reader still finds the old
// file or the whole new one, but a crash may lose the new content. For the
// files a program writes and reads back in the same run, many times a
// minute.
bool writeFileAtomicallyNoSync(const std::string& path, std::string_view content);

// Creates an empty file where nothing is, in one step: of the processes
// that try one name at once, exactly one makes it. False when anything is
// there already (error EEXIST, a dangling symbolic link too) or the file
// cannot be made, with the system's error number in error.
bool createNewFile(const std::string& path, int& error);

// Removes a file; false when it was not there or could not be removed.
bool removeFile(const std::string& path);

// Removes a regular file (a "." name too, unlike isRegularFile's test);
// anything else there, a folder included, stays. False when nothing was
// removed.
bool removeRegularFile(const std::string& path);

// True when something (a file, a directory, ...) exists at the path.
bool pathExists(const std::string& path);

// True when the directory exists.
bool isDirectory(const std::string& path);

// True when the directory exists and this process may create files in it.
bool isWritableDirectory(const std::string& path);

// Creates a directory with the folders above it that are missing; true when
// it exists afterwards.
bool makeDirectories(const std::string& path);

// "Cannot open file "<path>". <reason>", the error of a file a program
// cannot start without.
std::string cannotOpenFileText(const std::string& path, std::string_view reason);
// Why a file cannot be read: "No such file or directory", "It is a folder,
// not a file" or "It cannot be read".
std::string unreadableReason(const std::string& path);
