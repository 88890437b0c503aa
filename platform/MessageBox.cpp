#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

MsgResult toStandardError(const MessageRequest& request)
{
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return request.buttons == MsgButtons::YesNo || request.buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                                              : MsgResult::Ok;
}

MessageSink& currentSink()
{
    static MessageSink sink;
    return sink;
}

} // namespace

MsgResult showMessage(const MessageRequest& request)
{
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
