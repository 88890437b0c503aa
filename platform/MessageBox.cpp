/*
 * Every message box goes through one sink, held in a function-local static, that a caller can swap
 * out. When no sink is installed, the message goes to standard error instead. Each box is
 * bracketed by calls to a watcher, also swappable. Both setters hand back the function they
 * replace, so a caller can put it back later.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

MsgResult toStandardError(const MessageRequest& request)
{
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    // With no sink installed, the answer is always the agreeing one: Yes for YesNo and
    // YesNoCancel, otherwise Ok, so OkCancel yields Ok.
    return request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                              : MsgResult::Ok;
}

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

MessageBoxWatcher& currentWatcher()
{
    static MessageBoxWatcher watcher;
    return watcher;
}

// Tells the watcher of one box, the same one when the box closes however it ends.
class WatchedBox {
public:
    WatchedBox() : watcher_(currentWatcher())
    {
        if (watcher_)
            watcher_(true);
    }
    ~WatchedBox()
    {
        if (watcher_)
            watcher_(false);
    }
    WatchedBox(const WatchedBox&) = delete;
    WatchedBox& operator=(const WatchedBox&) = delete;

private:
    // The watcher is copied when the box opens, so the same function hears the close even if
    // another watcher is installed meanwhile.
    const MessageBoxWatcher watcher_;
};

} // namespace

MsgResult showMessage(const MessageRequest& request)
{
    // The box is constructed before the sink runs, so its destructor reports the close even when
    // the sink throws.
    const WatchedBox box;
    const MessageSink& sink = currentSink();
    return sink ? sink(request) : toStandardError(request);
}

MsgResult showMessage(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons)
{
    return showMessage(MessageRequest{text, caption, icon, buttons, false});
}

MessageSink setMessageSink(MessageSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

MessageBoxWatcher setMessageBoxWatcher(MessageBoxWatcher watcher)
{
    return std::exchange(currentWatcher(), std::move(watcher));
}
