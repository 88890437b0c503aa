#pragma once

#include "platform/MessageBox.h"

#include <string>
#include <string_view>
#include <vector>

// A fresh temporary directory for one test, removed with it. The current
// directory moves into it for the test's length, so files written "here"
// stay inside.
class TempDir {
public:
    TempDir();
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
    std::string previousDir_;
};

// Records every message box instead of showing it, for the length of a test.
class MessageRecorder {
public:
    explicit MessageRecorder(MsgResult answer = MsgResult::Ok);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<MessageRequest>& messages() const { return messages_; }
    std::vector<std::string> texts() const;

private:
    std::vector<MessageRequest> messages_;
    MessageSink previous_;
};

// The content of a file, or "" when it cannot be read.
std::string readFile(const std::string& path);
