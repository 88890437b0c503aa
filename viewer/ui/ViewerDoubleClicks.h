#pragma once

#include <QObject>
#include <string>
#include <vector>

class QListWidget;
struct PlayerListRange;

namespace velmora {

class TformViewer;

// The double-click handlers of the twenty statistics lists (the
// playerListRanges table): each cuts the name part out of the list's
// selected line and opens that player's sheet.
class ViewerDoubleClicks : public QObject {
public:
    explicit ViewerDoubleClicks(TformViewer& viewer);

    // The handler of a list of the table; a list without a selected line
    // does nothing. True when a sheet was opened.
    bool listDblClick(const PlayerListRange& range);
    // The sheet of the side's player the name part names (UniForName; an
    // empty uniform when none), filled and shown.
    void ShowPlayerSheet(int side, const std::string& namePart);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QObject* viewport;
        QListWidget* list;
        const PlayerListRange* range;
    };

    TformViewer& viewer_;
    std::vector<Watched> lists_;
};

} // namespace velmora
