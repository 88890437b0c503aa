#pragma once

#include <QObject>

namespace velmora {

class TformViewer;

// The viewer's key preview: every key typed in the viewer is seen here
// before the focused control gets it (it is not kept from it). Watches the
// application's events and acts once per key, where the key first arrives:
// the viewer's focused control, or the viewer itself.
class ViewerKeys : public QObject {
public:
    explicit ViewerKeys(TformViewer& viewer);

    // The hot key's command (hotKeyFor), whatever the Controls settings say
    // of the buttons that do the same.
    void FormKeyPress(char key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TformViewer& viewer_;
};

} // namespace velmora
