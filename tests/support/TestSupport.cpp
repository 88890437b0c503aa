/*
 * MessageRecorder swaps in a sink that stores each request and returns the fixed answer, then
 * restores the previous sink when destroyed. readFile turns an unreadable file into an empty
 * string, so an unreadable file cannot be told apart from an empty one.
 */
#include "tests/support/TestSupport.h"

#include "platform/Files.h"

#include <utility>

MessageRecorder::MessageRecorder(MsgResult answer)
{
    previous_ = setMessageSink([this, answer](const MessageRequest& request) {
        messages_.push_back(request);
        return answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    setMessageSink(std::move(previous_));
}

std::vector<std::string> MessageRecorder::texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages_)
        out.push_back(m.text);
    return out;
}

std::string readFile(const std::string& path)
{
    return readWholeFile(path).value_or(std::string());
}
