#pragma once

#include <functional>
#include <string>

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string text;
    std::string caption;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    bool topMost = false; // kept above all windows, with no owner
};

using MessageSink = std::function<MsgResult(const MessageRequest&)>;

// Shows a message box and waits for the answer. Where it goes is decided by
// the installed sink: the Qt box in the programs, a recorder in tests, and
// standard error (answering Ok or Yes) when nothing is installed.
MsgResult showMessage(const MessageRequest& request);
MsgResult showMessage(const std::string& text, const std::string& caption, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::Ok);

// Installs a sink and returns the one it replaces; an empty sink restores the default.
MessageSink setMessageSink(MessageSink sink);

// Told as each box opens (true) and again once it is answered (false),
// whatever sink shows it; the Qt programs' busy cursor gives way to the
// normal one there. Installs a watcher and returns the one it replaces.
using MessageBoxWatcher = std::function<void(bool opening)>;
MessageBoxWatcher setMessageBoxWatcher(MessageBoxWatcher watcher);
