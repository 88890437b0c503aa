#include "platform/FileReplacer.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// "dir/.name.XXXXXX" beside "dir/name", for mkostemp.
std::string hiddenPattern(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, name) + "." + path.substr(name) + ".XXXXXX";
}

// The file a path names, a symbolic link's target or else the path itself,
// and its status when it is there.
bool resolveTarget(const std::string& path, std::string& target, struct stat& st, bool& exists, int& error)
{
    target = path;
    exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists || !S_ISLNK(st.st_mode))
        return true;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) {
        error = ec.value();
        return false;
    }
    target = resolved.string();
    exists = ::stat(target.c_str(), &st) == 0;
    return true;
}

// Why something that is no regular file is not replaced.
int notRegularError(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? EISDIR : EPERM;
}

} // namespace

FileReplacer::~FileReplacer()
{
    removeSpare();
}

void FileReplacer::removeSpare()
{
    if (!sparePath_.empty())
        ::unlink(sparePath_.c_str());
    sparePath_.clear();
}

void FileReplacer::discard(const std::string& name)
{
    // The kept file stays for the next write, whatever it holds now.
    if (name != sparePath_)
        ::unlink(name.c_str());
}

bool FileReplacer::write(const std::string& path, std::string_view bytes, int& error)
{
    return put(
        path, [bytes](int fd) { return writeAll(fd, bytes); }, bytes.size(), error);
}

bool FileReplacer::replace(const std::string& path, const std::function<bool(int fd)>& fill, int& error)
{
    return put(path, fill, std::nullopt, error);
}

bool FileReplacer::put(const std::string& path, const std::function<bool(int fd)>& fill, std::optional<uint64_t> length,
                       int& error)
{
    std::string target;
    struct stat before {};
    bool existed = false;
    if (!resolveTarget(path, target, before, existed, error))
        return false;
    if (existed && !S_ISREG(before.st_mode)) {
        error = notRegularError(before);
        return false;
    }
    if (target != target_) {
        removeSpare();
        target_ = target;
    }
    std::optional<unsigned> keptMode;
    if (options_.keepPermissions && existed)
        keptMode = before.st_mode & 07777;
    std::string name;
    uint64_t size = 0;
    FileHandle out(openNewFile(target, keptMode, name, size, error));
    if (out.get() < 0)
        return false;
    bool ok = fill(out.get());
    if (ok && size > 0) {
        // What is left of a longer earlier content goes.
        const off_t end = length ? static_cast<off_t>(*length) : ::lseek(out.get(), 0, SEEK_CUR);
        ok = end >= 0 && (static_cast<uint64_t>(end) >= size || ::ftruncate(out.get(), end) == 0);
    }
    if (ok && options_.durable)
        ok = ::fsync(out.get()) == 0;
    if (!ok)
        error = errno;
    if (!out.close() && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        discard(name);
        return false;
    }
    return moveIntoPlace(name, target, error);
}

int FileReplacer::openNewFile(const std::string& target, std::optional<unsigned> keptMode, std::string& name,
                              uint64_t& size, int& error)
{
    if (!sparePath_.empty()) {
        const unsigned mode = keptMode.value_or(spareMode_);
        const int fd = ::open(sparePath_.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat st {};
        // Only the file left there, and no other name of it, is written over.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            FileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)} == spareId_ &&
            ((st.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0)) {
            name = sparePath_;
            size = static_cast<uint64_t>(st.st_size);
            return fd;
        }
        if (fd >= 0)
            ::close(fd);
        // Not the file it was, or a file with another name too: not written
        // into. Only the hidden name goes, and a new file is made.
        removeSpare();
    }
    const unsigned mode = keptMode ? *keptMode : newFileMode();
    name = hiddenPattern(target);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st {};
    if (::fchmod(fd, mode) != 0 || (options_.keepSpare && ::fstat(fd, &st) != 0)) {
        error = errno;
        ::close(fd);
        ::unlink(name.c_str());
        return -1;
    }
    if (options_.keepSpare) {
        sparePath_ = name;
        spareId_ = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
        spareMode_ = keptMode ? newFileMode() : mode;
    }
    size = 0;
    return fd;
}

bool FileReplacer::moveIntoPlace(const std::string& name, const std::string& target, int& error)
{
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    // Asked again: something else may have taken the name meanwhile.
    if (exists && !S_ISREG(old.st_mode)) {
        error = notRegularError(old);
        discard(name);
        return false;
    }
    // Over an existing file the two names are exchanged and the old file then
    // kept or removed: a plain rename over a file makes some file systems
    // (ext4) write the new file out to the disk at once, which costs many
    // times the write itself. A durable file is on the disk already, so the
    // rename has nothing to write.
    if (exists && !options_.durable && exchangeFiles(name, target)) {
        if (options_.keepSpare)
            spareId_ = {static_cast<uint64_t>(old.st_dev), static_cast<uint64_t>(old.st_ino)};
        else
            ::unlink(name.c_str()); // now the old content
        return true;
    }
    if (std::rename(name.c_str(), target.c_str()) != 0) {
        error = errno;
        discard(name);
        return false;
    }
    if (name == sparePath_)
        sparePath_.clear();
    return true;
}
