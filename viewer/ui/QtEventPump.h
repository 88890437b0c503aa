#pragma once

#include <QObject>

namespace velmora {

// Lets pending window events run while a blocking operation waits (the web
// fetch), and notices a request to quit the program made meanwhile: the
// quit cannot end a loop we are nested in, so the waiting operation must
// give up instead.
class QtEventPump : public QObject {
public:
    QtEventPump();
    ~QtEventPump() override;
    QtEventPump(const QtEventPump&) = delete;
    QtEventPump& operator=(const QtEventPump&) = delete;

    // Handles the pending events once; false when a quit was requested
    // since the last clearQuit.
    bool pumpOnce();

    bool quitRequested() const { return quitRequested_; }
    void clearQuit() { quitRequested_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool quitRequested_ = false;
};

} // namespace velmora
