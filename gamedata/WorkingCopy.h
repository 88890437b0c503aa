#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game reader's working copy of the game file, written from the bytes a
// load has read. Each write puts the new copy in place in one step, so the
// copy's path always holds a whole game or nothing, and the copy is never
// read-only. The file of the copy before is kept beside it under a hidden
// name and rewritten as the next copy: on a game followed live that happens
// every few seconds, and rewriting a file's pages costs a fraction of making
// a new file and freeing the old one. So a program that keeps the copy open
// past the next write sees the write after that rewrite it: the copy is to be
// opened anew for each reading. The hidden file goes with the object.
class WorkingCopy {
public:
    WorkingCopy() = default;
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // Writes the bytes as the file at path; false when they could not be put
    // there whole, and then whatever was at path is still there and error
    // holds the system's error number of the step that failed.
    bool write(const std::string& path, std::string_view bytes, int& error);

private:
    struct FileId {
        uint64_t device = 0;
        uint64_t inode = 0;
        bool operator==(const FileId&) const = default;
    };
    // The hidden file, opened for writing, and the size it has: the one
    // kept, when it is still the file left there, else a new one; -1 when
    // none can be made.
    int openSpare(const std::string& path, uint64_t& size);
    void removeSpare();

    std::string target_;    // the copy the hidden file belongs to
    std::string sparePath_; // empty: none kept
    FileId spareId_;        // the file expected at sparePath_
    unsigned mode_ = 0;     // every copy's permissions: what a new file gets
};
