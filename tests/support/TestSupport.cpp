#include "tests/support/TestSupport.h"

#include "platform/Files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "qvtest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
    previousDir_ = fs::current_path().string();
    fs::current_path(path_);
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::current_path(previousDir_, ec);
    fs::remove_all(path_, ec);
}

std::string TempDir::file(std::string_view name) const
{
    return (fs::path(path_) / name).string();
}

std::string TempDir::write(std::string_view name, std::string_view content) const
{
    const fs::path target = fs::path(path_) / name;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return target.string();
}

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
