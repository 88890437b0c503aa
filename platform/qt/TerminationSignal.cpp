/*
 * Relays SIGTERM and SIGINT into the Qt event loop through a non-blocking socket pair. The handler
 * writes a byte to one end, a QSocketNotifier watches the other, and readSignal drains it and
 * calls the stored callback. The pair's descriptors are file-level statics shared with the
 * handler, so only one instance can work at a time.
 */
#include "platform/qt/TerminationSignal.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// -1 marks that no pair is open; the destructor checks it to know whether anything was set up.
int signalFds[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Nothing else is safe in a signal handler; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(signalFds[0], &byte, 1);
}

void setHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

} // namespace

TerminationSignal::TerminationSignal(std::function<void()> onTerminate) : onTerminate_(std::move(onTerminate))
{
    // On failure no handler is installed, so both signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalFds) != 0) {
        signalFds[0] = signalFds[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalFds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignal::readSignal);
    setHandler(SIGTERM, onSignal);
    setHandler(SIGINT, onSignal);
}

TerminationSignal::~TerminationSignal()
{
    if (signalFds[0] < 0)
        return;
    // The default actions come back before the descriptors close, so no handler writes to a closed
    // one.
    setHandler(SIGTERM, SIG_DFL);
    setHandler(SIGINT, SIG_DFL);
    notifier_.reset();
    ::close(signalFds[0]);
    ::close(signalFds[1]);
    signalFds[0] = signalFds[1] = -1;
}

void TerminationSignal::readSignal()
{
    char buffer[16];
    // Reads until the socket is empty, so several signals that arrive together give a single
    // callback.
    while (::read(signalFds[1], buffer, sizeof buffer) > 0) {
    }
    if (onTerminate_)
        onTerminate_();
}
