#include "gamedata/WorkingCopy.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "dir/.name.XXXXXX" beside "dir/name", for mkostemp.
std::string hiddenPattern(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, name) + "." + path.substr(name) + ".XXXXXX";
}

} // namespace

WorkingCopy::~WorkingCopy()
{
    removeSpare();
}

void WorkingCopy::removeSpare()
{
    if (!sparePath_.empty())
        ::unlink(sparePath_.c_str());
    sparePath_.clear();
}

int WorkingCopy::openSpare(const std::string& path, uint64_t& size)
{
    if (path != target_) {
        removeSpare();
        target_ = path;
    }
    if (!sparePath_.empty()) {
        const int fd = ::open(sparePath_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st {};
        // Only the file left there, and no other name of it, is written over.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            FileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)} == spareId_) {
            size = static_cast<uint64_t>(st.st_size);
            if ((st.st_mode & 07777) == mode_ || ::fchmod(fd, mode_) == 0)
                return fd;
        }
        if (fd >= 0)
            ::close(fd);
        // Not the file it was, or a file with another name too: not written
        // into. Only the hidden name goes, and a new file is made.
        removeSpare();
    }
    std::string name = hiddenPattern(path);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    sparePath_ = std::move(name);
    mode_ = newFileMode();
    struct stat st {};
    if (::fchmod(fd, mode_) != 0 || ::fstat(fd, &st) != 0) {
        ::close(fd);
        removeSpare();
        return -1;
    }
    spareId_ = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    size = 0;
    return fd;
}

bool WorkingCopy::write(const std::string& path, std::string_view bytes, int& error)
{
    uint64_t size = 0;
    const int fd = openSpare(path, size);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bool ok = writeAll(fd, bytes);
    // What is left of a longer earlier content goes.
    if (ok && size > bytes.size())
        ok = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    if (!ok)
        error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok)
        return false; // the hidden file stays for the next write; the copy is untouched

    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && exchangeFiles(sparePath_, path)) {
        // The hidden name now holds the copy before: the next write's room.
        spareId_ = {static_cast<uint64_t>(old.st_dev), static_cast<uint64_t>(old.st_ino)};
        return true;
    }
    // No copy yet, or no exchange here: the new file takes the name.
    if (std::rename(sparePath_.c_str(), path.c_str()) != 0) {
        error = errno;
        return false;
    }
    sparePath_.clear();
    return true;
}
