#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a call on the GUI thread, so that a program
// asked to stop closes its main window and ends as a user's close does. The
// signal handler only writes one byte into a socket pair; the call comes
// from the event loop (also from a nested one). One at a time.
class QuitSignal : public QObject {
public:
    explicit QuitSignal(std::function<void()> onQuit);
    ~QuitSignal() override;
    QuitSignal(const QuitSignal&) = delete;
    QuitSignal& operator=(const QuitSignal&) = delete;

private:
    void readSignal();

    std::function<void()> onQuit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
