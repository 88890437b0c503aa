#pragma once

#include "platform/qt/WidgetKit.h"
#include "viewer/WebFetch.h"
#include "viewer/ui/QtEventPump.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// The web fetch's host in the program: Qt's events pumped (once a quit was
// requested, the running and every later transfer end at once), the busy
// cursor as an override cursor, and the status texts handed to the windows
// through the function given; the other function given, when set, is told
// as a fetch starts and ends.
class QtFetchHost : public WebFetchHost {
public:
    using ShowInfo = std::function<void(const std::string& text)>;
    using Running = std::function<void(bool running)>;

    explicit QtFetchHost(ShowInfo showInfo, Running running = {});
    ~QtFetchHost() override;
    QtFetchHost(const QtFetchHost&) = delete;
    QtFetchHost& operator=(const QtFetchHost&) = delete;

    void showFetchInfo(const std::string& text) override;
    bool pumpEvents() override;
    void setBusyCursor(bool on) override;

private:
    ShowInfo showInfo_;
    Running running_;
    QtEventPump pump_;
    std::optional<BusyCursor> busy_;
};

} // namespace velmora
