#pragma once

#include <string>
#include <string_view>

// A fresh temporary directory, removed with everything in it when the object
// goes. A test moves into it for its length, so files written "here" stay
// inside; a benchmark or fuzz target that must keep its current directory
// (libFuzzer writes its crash files there) stays where it is.
class TempDir {
public:
    enum class Move { Into, Stay };

    // The directory is named from prefix (prefix-XXXXXX in the system's
    // temporary folder). Throws std::runtime_error when it cannot be made.
    explicit TempDir(std::string_view prefix = "qvtest", Move move = Move::Into);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The path of a file inside the directory.
    std::string file(std::string_view name) const;
    // Writes a file inside the directory (creating folders on the way) and returns its path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
    std::string previousDir_; // empty when the current directory stayed
};
