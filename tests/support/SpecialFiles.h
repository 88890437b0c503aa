#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// What a test puts where a program reads or writes a file, to see that
// nothing but a regular file is ever read or written there.
enum class SpecialKind {
    fifo,       // made with mkfifo: opening it to read or write waits for the other end
    deviceLink, // a symbolic link to a device that never ends (/dev/zero)
    folder,
};

struct SpecialFile {
    const char* name; // for the test's trace and case names
    SpecialKind kind;
};

inline constexpr std::array<SpecialFile, 3> specialFiles{{
    {"Fifo", SpecialKind::fifo},
    {"LinkToDevZero", SpecialKind::deviceLink},
    {"Folder", SpecialKind::folder},
}};

// Makes one at the path, and the folders above it. As root the device link
// points at a zero device of the same kind made beside it, not at the
// system's own /dev/zero: a write that went wrong replaces only that one.
void makeSpecialFile(SpecialKind kind, const std::string& path);
// True when what makeSpecialFile made is still there as it was made.
bool specialFileIsThere(SpecialKind kind, const std::string& path);

// Ends the test program with a message naming what it guards when the scope
// is not left within the limit: a call that should return at once and waits
// instead (on a FIFO, say) fails the run rather than hanging it.
class Deadline {
public:
    explicit Deadline(std::string what, std::chrono::seconds limit = std::chrono::seconds(30));
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable left_;
    bool done_ = false;
    std::thread watcher_;
};
