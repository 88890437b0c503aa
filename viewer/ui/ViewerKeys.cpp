/*
 * Turns typed keys into the viewer's hot-key commands. The constructor installs an event filter on
 * the whole application, and eventFilter picks out each key press at its first arrival: the
 * viewer's focused widget, or the viewer itself when nothing has focus. Its single ASCII character
 * goes to FormKeyPress, which looks the command up with hotKeyFor and acts on the viewer's panels,
 * zoom or page control. The filter always returns false, so the key still reaches its widget.
 */
#include "viewer/ui/ViewerKeys.h"

#include "viewer/ViewerCommandTable.h"
#include "viewer/ui/ViewerWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <array>

namespace velmora {

namespace {

// The array's order matches the tab order built in ViewerLayout (Summary through Play-by-play).
// The enumerator's value is used as the index with no range check, so it must be below nine.
QWidget* pageOf(const ViewerComponents& parts, ViewerPage page)
{
    const std::array<QWidget*, 9> pages{parts.tbSummary, parts.tbStats,   parts.tbScoring,
                                        parts.tbTeam,    parts.tbOffense, parts.tbDefense,
                                        parts.tbSpecial, parts.tbDrives,  parts.tbPlays};
    return pages[static_cast<size_t>(page)];
}

} // namespace

ViewerKeys::ViewerKeys(TformViewer& viewer) : viewer_(viewer)
{
    // With no application instance yet, no filter is installed and no hot key is ever seen.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void ViewerKeys::FormKeyPress(char key)
{
    const HotKey hotKey = hotKeyFor(key);
    switch (hotKey.command) {
    case HotKeyCommand::TogglePanels:
        // Each panel flips on its own: a hidden one is shown and a shown one hidden. The reload
        // then refills the pages for the room they now have.
        viewer_.pnlTop->setVisible(viewer_.pnlTop->isHidden());
        viewer_.pnlBot->setVisible(viewer_.pnlBot->isHidden());
        viewer_.ReloadGame();
        break;
    case HotKeyCommand::ZoomIn:
        viewer_.ZoomViewer(+1);
        break;
    case HotKeyCommand::ZoomOut:
        viewer_.ZoomViewer(-1);
        break;
    case HotKeyCommand::ShowPage:
        viewer_.pageControl->setCurrentWidget(pageOf(viewer_, hotKey.page));
        break;
    case HotKeyCommand::None:
        break;
    }
}

bool ViewerKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key the focused control leaves goes on to its parents: only its
    // first arrival counts.
    QWidget* focus = viewer_.focusWidget();
    // A key the focused control ignores is delivered again to its parents. Matching only the focus
    // widget, or the viewer when nothing has focus, acts once per press.
    if (watched != (focus != nullptr ? focus : &viewer_))
        return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Only a one-character text below 0x80 fits a char. Keys with empty text (arrows, modifiers)
    // and non-ASCII characters are ignored.
    if (text.size() == 1 && text[0].unicode() < 0x80)
        FormKeyPress(static_cast<char>(text[0].unicode()));
    return false;
}

} // namespace velmora
