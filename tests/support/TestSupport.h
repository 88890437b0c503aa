#pragma once

#include "platform/MessageBox.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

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
