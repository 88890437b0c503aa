#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Replaces files whole: the new content goes to a hidden file beside the
// target ("dir/.name.XXXXXX"), which then takes the target's place in one
// step, so the target's path holds the old content or the whole new one,
// never half of it. A symbolic link is followed and the file it names is
// replaced. A target that is there and is no regular file (a folder, a FIFO,
// a device) is never opened nor replaced: the write fails.
class FileReplacer {
public:
    struct Options {
        // The new content reaches the disk before it takes the old one's place.
        bool durable = true;
        // A replaced file's permissions go on to the new one; else every file
        // gets a new file's, so none is ever read-only.
        bool keepPermissions = true;
        // The file replaced stays beside the target under its hidden name and
        // is rewritten as the next replacement: for a file replaced every few
        // seconds, rewriting a file's pages costs a fraction of making a new
        // file and freeing the old one. So a program that keeps the target
        // open past the next write sees the write after that rewrite it: the
        // target is to be opened anew for each reading. The kept file goes
        // with the object.
        bool keepSpare = false;
    };

    explicit FileReplacer(Options options) : options_(options) {}
    ~FileReplacer();
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    // Writes the bytes as the file at path; false when they could not be put
    // there whole, and then whatever was at path is still there and error
    // holds the system's error number of the step that failed (EISDIR for a
    // folder, EPERM for anything else that is no regular file).
    bool write(const std::string& path, std::string_view bytes, int& error);
    // The same with the content that fill writes into the open new file;
    // fill gives false when a write fails, with errno telling why.
    bool replace(const std::string& path, const std::function<bool(int fd)>& fill, int& error);

private:
    struct FileId {
        uint64_t device = 0;
        uint64_t inode = 0;
        bool operator==(const FileId&) const = default;
    };
    // Writes the content that fill writes (length bytes, when known) as the
    // file at path.
    bool put(const std::string& path, const std::function<bool(int fd)>& fill, std::optional<uint64_t> length,
             int& error);
    // The file to write the new content into, with the replaced file's
    // permissions when they are kept, else a new file's: the kept one when it
    // is still the file left there, else a new one; -1 when none can be had.
    // size: what the file holds already.
    int openNewFile(const std::string& target, std::optional<unsigned> keptMode, std::string& name, uint64_t& size,
                    int& error);
    bool moveIntoPlace(const std::string& name, const std::string& target, int& error);
    void discard(const std::string& name);
    void removeSpare();

    Options options_;
    std::string target_;     // the file the kept one belongs to
    std::string sparePath_;  // empty: none kept
    FileId spareId_;         // the file expected at sparePath_
    unsigned spareMode_ = 0; // a new file's permissions when the kept one was made
};
