#pragma once

#include "viewer/ZoomRules.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace velmora {

class TformViewer;

// The viewer's zoom: a step makes the viewer window and the player sheet,
// and the controls of their tables, larger or smaller by one level. Each
// control's bounds, font and item height are kept as they stand at the start
// level, which they are as long as the zoom is there, and every level is
// worked out from those (ZoomRules), so a level always looks the same.
class ViewerZoom {
public:
    explicit ViewerZoom(TformViewer& viewer);

    // One step in (+1) or out (-1): nothing below level 0 or above
    // maxZoomLevel. A maximised window keeps its size, the rest grows in it,
    // and the level's size and place wait for the window's normal state.
    void ZoomViewer(int step);
    // The viewer's window state changed: back in the normal state, the window
    // takes the place and size of the level zoomed to while it was maximised.
    void windowStateChanged();

    // A control of a window's table, with what it had at the start level.
    struct Control {
        QPointer<QWidget> widget;
        ZoomRule rule = ZoomRule::Label;
        int heading = -1; // index of the heading label of a list
        QRect start;
        QFont startFont;
        int startItemHeight = 0;
    };
    struct Window {
        QPointer<QWidget> widget;
        QSize start;
        std::vector<Control> controls;
    };

private:
    void takeStarts(Window& window);
    void scale(Window& window, int level);
    void scaleViewer(int level);
    void followSheet();
    // The level's place and size for the viewer in its normal state.
    QRect normalGeometryAt(int level) const;
    void placeNormally(const QRect& geometry);

    TformViewer& viewer_;
    Window viewerWindow_;
    Window sheet_;
    // Qt keeps no normal geometry given while a window is maximised: the
    // level's waits here until the window is normal again.
    std::optional<QRect> normalWhenRestored_;
    int boardStart_ = 0;
    QFont tabStartFont_;
    int driveItemStart_ = 0;
    int driveFontStart_ = 0;
};

} // namespace velmora
