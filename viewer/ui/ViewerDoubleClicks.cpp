#include "viewer/ui/ViewerDoubleClicks.h"

#include "gamedata/GameReader.h"
#include "platform/qt/Encoding.h"
#include "viewer/ViewerCommandTable.h"
#include "viewer/ui/PlayerWindow.h"
#include "viewer/ui/ViewerWindow.h"

#include <QEvent>
#include <QListWidget>
#include <stdexcept>

namespace velmora {

ViewerDoubleClicks::ViewerDoubleClicks(TformViewer& viewer) : viewer_(viewer)
{
    for (const PlayerListRange& range : playerListRanges) {
        auto* list = viewer.findChild<QListWidget*>(range.list);
        if (list == nullptr)
            throw std::logic_error(std::string("The viewer has no list ") + range.list);
        list->viewport()->installEventFilter(this);
        lists_.push_back({list->viewport(), list, &range});
    }
}

bool ViewerDoubleClicks::listDblClick(const PlayerListRange& range)
{
    for (const Watched& watched : lists_) {
        if (watched.range != &range)
            continue;
        const QListWidgetItem* item = watched.list->item(watched.list->currentRow());
        if (item != nullptr) {
            ShowPlayerSheet(range.side, namePartOf(fromQString(item->text()), range));
            return true;
        }
    }
    return false;
}

void ViewerDoubleClicks::ShowPlayerSheet(int side, const std::string& namePart)
{
    const std::string uniform = viewer_.loader().UniForName(side, namePart);
    if (viewer_.playerSheet)
        viewer_.playerSheet->ShowPlayer(side, uniform);
}

bool ViewerDoubleClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const Watched& list : lists_)
            if (list.viewport == watched && listDblClick(*list.range))
                // Handled here: where a reload moved the player's line
                // between the two clicks, the list would take the second
                // for a press on the line now under the pointer and move
                // the selection off the player whose sheet just opened.
                return true;
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
