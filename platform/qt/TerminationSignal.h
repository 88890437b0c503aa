#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a call on the GUI thread, so that a program
// asked to stop ends as its Exit command does and removes its temporary
// files. The signal handler only writes one byte into a socket pair; the
// call comes from the event loop (also from a nested one). One at a time.
class TerminationSignal : public QObject {
public:
    explicit TerminationSignal(std::function<void()> onTerminate);
    ~TerminationSignal() override;
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

private:
    void readSignal();

    std::function<void()> onTerminate_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
