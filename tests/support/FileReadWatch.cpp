/*
 * Reports whether a watched file or folder was closed after being opened only for reading, through
 * a non-blocking inotify descriptor opened in the constructor and closed in the destructor.
 * closedAfterReading reads whatever events are queued, and once it has seen such a close the
 * answer stays true.
 */
#include "tests/support/FileReadWatch.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

FileReadWatch::FileReadWatch(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // If the watch cannot be added, the descriptor is closed here, because a constructor that
    // throws never runs the destructor.
    if (fd_ < 0 || ::inotify_add_watch(fd_, path.c_str(), IN_CLOSE_NOWRITE) < 0) {
        if (fd_ >= 0)
            ::close(fd_);
        throw std::runtime_error("cannot watch " + path);
    }
}

FileReadWatch::~FileReadWatch()
{
    ::close(fd_);
}

bool FileReadWatch::closedAfterReading()
{
    alignas(inotify_event) std::array<char, 4096> buffer{};
    while (!closed_) {
        const ssize_t length = ::read(fd_, buffer.data(), buffer.size());
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // A folder's own events come without a name, those of its files with one.
            if ((event.mask & IN_CLOSE_NOWRITE) != 0 && event.len == 0)
                closed_ = true;
            // Each record is the fixed header followed by len bytes of name, so the next record
            // starts after both.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return closed_;
}
