/*
 * Makes the special files that tests put where regular ones belong, and checks later that they are
 * still there as made. Deadline guards a scope with a watchdog thread that starts in the
 * constructor and is stopped and joined in the destructor, which must run before the limit.
 */
#include "tests/support/SpecialFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

void makeSpecialFile(SpecialKind kind, const std::string& path)
{
    const fs::path at(path);
    if (at.has_parent_path())
        fs::create_directories(at.parent_path());
    switch (kind) {
    case SpecialKind::fifo:
        if (::mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make the FIFO " + path);
        return;
    case SpecialKind::deviceLink: {
        const std::string own = path + ".zero-device";
        // Only root may make a device node; if the caller is not root, or mknod fails, the link
        // points at /dev/zero itself.
        const bool made = ::geteuid() == 0 && ::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
        // The link's target is taken from the link's own folder.
        fs::create_symlink(made ? fs::path(own).filename() : fs::path("/dev/zero"), at);
        return;
    }
    case SpecialKind::folder:
        fs::create_directory(at);
        return;
    }
}

bool specialFileIsThere(SpecialKind kind, const std::string& path)
{
    std::error_code ec;
    switch (kind) {
    case SpecialKind::fifo:
        // symlink_status examines the entry itself, so a link that points to a FIFO or a folder
        // does not count.
        return fs::is_fifo(fs::symlink_status(path, ec));
    case SpecialKind::deviceLink:
        // The second check follows the link, so it fails if the target is now a regular file or is
        // gone.
        return fs::is_symlink(path, ec) && fs::is_character_file(path, ec);
    case SpecialKind::folder:
        return fs::is_directory(fs::symlink_status(path, ec));
    }
    return false;
}

Deadline::Deadline(std::string what, std::chrono::seconds limit)
{
    watcher_ = std::thread([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        // The predicate handles spurious wakeups, and it also catches a done_ that was set before
        // the wait began.
        if (left_.wait_for(lock, limit, [this] { return done_; }))
            return;
        std::fprintf(stderr, "%s did not return within %lld s\n", what.c_str(), static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // _Exit ends the process without unwinding, since the guarded call may never return.
        std::_Exit(EXIT_FAILURE);
    });
}

Deadline::~Deadline()
{
    {
        const std::lock_guard lock(mutex_);
        // done_ is set under the mutex so the watcher cannot check the flag and then miss the
        // notification.
        done_ = true;
    }
    left_.notify_one();
    watcher_.join();
}
