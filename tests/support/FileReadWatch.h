#pragma once

#include <string>

// Tells when another process has read a file, or listed a folder, and closed
// it again (Linux inotify). A test that knows what that process does next
// from its code needs no guess of how long it takes to get there.
class FileReadWatch {
public:
    // Watches from now on; throws std::runtime_error when the path cannot be watched.
    explicit FileReadWatch(const std::string& path);
    ~FileReadWatch();
    FileReadWatch(const FileReadWatch&) = delete;
    FileReadWatch& operator=(const FileReadWatch&) = delete;

    // True once the file or folder itself was closed after reading; does not wait.
    bool closedAfterReading();

private:
    int fd_ = -1;
    bool closed_ = false;
};
