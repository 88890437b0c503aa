/*
 * Scales the viewer window and its player sheet by zoom level. Two tables name each window's
 * controls and give each a rule, and a list may name an earlier heading label. controlsOf binds a
 * table to the window's child widgets. When the zoom leaves the start level, takeStarts records
 * each control's geometry, font and list item height, and the window's size. scale and scaleViewer
 * then work out every level from those records. followSheet rebinds the sheet whenever the
 * viewer's sheet changes, and a level's window geometry waits in normalWhenRestored_ while the
 * viewer is maximised.
 */
#include "viewer/ui/ViewerZoom.h"

#include "viewer/ui/PageComponents.h"
#include "viewer/ui/PlayerWindow.h"
#include "viewer/ui/ViewerListDelegate.h"
#include "viewer/ui/ViewerWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

// One table row holds the child's object name and its ZoomRule. A list may also name its heading
// label, which must appear in an earlier row.
struct ZoomRow {
    const char* name;
    ZoomRule rule;
    const char* heading = nullptr; // a list's heading label, earlier in the table
};

// Short names that keep each table row on one line.
constexpr ZoomRule label = ZoomRule::Label;
constexpr ZoomRule button = ZoomRule::Button;
constexpr ZoomRule list = ZoomRule::ListBox;

// The viewer's controls, labels before the lists placed under them. The
// status line, the Team page's period label and the page panels keep their
// bounds; the half buttons grow with the quarter buttons between which they
// sit.
const ZoomRow viewerRows[] = {
    {"lblPaused", label},
    {"lblBoardVisid", label},
    {"lblBoardVscore", label},
    {"lblBoardVtol", label},
    {"lblBoardVhasball", label},
    {"lblBoardHomeid", label},
    {"lblBoardHscore", label},
    {"lblBoardHtol", label},
    {"lblBoardHhasball", label},
    {"lblBoardQtr", label},
    {"lblBoardDown", label},
    {"lblBoardToGo", label},
    {"lblBoardBallOn", label},
    {"lblBoardDrive", label},
    {"lblBoardLastPlay", label},
    {"lblBoardQtrHdg", label},
    {"lblBoardDownHdg", label},
    {"lblBoardToGoHdg", label},
    {"lblBoardBallOnHdg", label},
    {"lblBoardDriveHdg", label},
    {"memoStatsSummary", ZoomRule::Panel},
    {"lblSummaryTeams", label},
    {"lblSummaryGeneral", label},
    {"lblSummaryOfficials", label},
    {"lblSummaryNotes", label},
    {"lblSummaryVroster", label},
    {"lblSummaryHroster", label},
    {"lbVroster", list, "lblSummaryVroster"},
    {"lbHroster", list, "lblSummaryHroster"},
    {"lblScoringLine", label},
    {"lblScoringSummary", label},
    {"lbScoringSummary", list, "lblScoringSummary"},
    {"lblTeamOffense", label},
    {"lblTeamOther", label},
    {"lbTeamOffense", list, "lblTeamOffense"},
    {"lbTeamOther", list, "lblTeamOther"},
    {"btnTeamTotals", button},
    {"btnTeam1st", button},
    {"btnTeam2nd", button},
    {"btn1stHalf", button},
    {"btnTeam3rd", button},
    {"btnTeam4th", button},
    {"btn2ndHalf", button},
    {"btnTeamOt", button},
    {"lblOffenseVteam", label},
    {"lblOffenseHteam", label},
    {"lblOffenseVpassing", label},
    {"lblOffenseVrushing", label},
    {"lblOffenseVrcv", label},
    {"lblOffenseHpassing", label},
    {"lblOffenseHrushing", label},
    {"lblOffenseHrcv", label},
    {"lbOffenseVpassing", list, "lblOffenseVpassing"},
    {"lbOffenseVrushing", list, "lblOffenseVrushing"},
    {"lbOffenseVrcv", list, "lblOffenseVrcv"},
    {"lbOffenseHpassing", list, "lblOffenseHpassing"},
    {"lbOffenseHrushing", list, "lblOffenseHrushing"},
    {"lbOffenseHrcv", list, "lblOffenseHrcv"},
    {"lblDefenseVteam", label},
    {"lblDefenseHteam", label},
    {"lblDefenseVdefense", label},
    {"lblDefenseHdefense", label},
    {"lbDefenseVdefense", list, "lblDefenseVdefense"},
    {"lbDefenseHdefense", list, "lblDefenseHdefense"},
    {"lblSpecialVteam", label},
    {"lblSpecialHteam", label},
    {"lblSpecialVpunting", label},
    {"lbSpecialVpunting", list, "lblSpecialVpunting"},
    {"lblSpecialHpunting", label},
    {"lbSpecialHpunting", list, "lblSpecialHpunting"},
    {"lblSpecialVpret", label},
    {"lbSpecialVpret", list, "lblSpecialVpret"},
    {"lblSpecialHpret", label},
    {"lbSpecialHpret", list, "lblSpecialHpret"},
    {"lblSpecialVkret", label},
    {"lbSpecialVkret", list, "lblSpecialVkret"},
    {"lblSpecialHkret", label},
    {"lbSpecialHkret", list, "lblSpecialHkret"},
    {"lblSpecialViret", label},
    {"lbSpecialViret", list, "lblSpecialViret"},
    {"lblSpecialHiret", label},
    {"lbSpecialHiret", list, "lblSpecialHiret"},
    {"lblSpecialVfga", label},
    {"lbSpecialVfga", list, "lblSpecialVfga"},
    {"lblSpecialHfga", label},
    {"lbSpecialHfga", list, "lblSpecialHfga"},
    {"lblDrivesVteam", label},
    {"lblDrivesHteam", label},
    {"lblDrivesVdrives", label},
    {"lblDrivesHdrives", label},
    {"lbDrivesVdrives", list, "lblDrivesVdrives"},
    {"lbDrivesHdrives", list, "lblDrivesHdrives"},
    {"lblPlays", label},
    {"lbPlays", list},
    {"btn1st", button},
    {"btn2nd", button},
    {"btn3rd", button},
    {"btn4th", button},
    {"btnOt", button},
};

// The player sheet's controls. None names a heading, so each is placed by its own rule alone.
const ZoomRow sheetRows[] = {
    {"lblGameStats", label},
    {"lblPlays", label},
    {"memoStats", ZoomRule::Panel},
    {"memoPlays", ZoomRule::Panel},
    {"btnPrint", button},
    {"btnCopy", button},
    {"btnDone", button},
};

// Binds each row to the window's child of that name, in table order, so an index into the result
// is also an index into rows. A missing child, or a heading with no earlier row of that name,
// throws std::logic_error naming the row as soon as the table is bound.
template <size_t count> std::vector<ViewerZoom::Control> controlsOf(QWidget& window, const ZoomRow (&rows)[count])
{
    std::vector<ViewerZoom::Control> controls;
    for (size_t i = 0; i < count; ++i) {
        ViewerZoom::Control control;
        control.widget = window.findChild<QWidget*>(rows[i].name);
        control.rule = rows[i].rule;
        // Rows without a heading skip the scan. Only earlier rows are searched, so the index
        // always points backwards; if several earlier rows match, the last one wins.
        for (size_t h = 0; rows[i].heading != nullptr && h < i; ++h)
            if (std::string_view(rows[h].name) == rows[i].heading)
                control.heading = static_cast<int>(h);
        if (control.widget == nullptr || (rows[i].heading != nullptr && control.heading < 0))
            throw std::logic_error(std::string("The zoom names ") + rows[i].name + ", which the window lacks");
        controls.push_back(control);
    }
    return controls;
}

ZoomBounds boundsOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Only a point-sized font is scaled. A pixel-sized QFont reports pointSize() as -1 and is returned
// unchanged.
QFont fontAtLevel(const QFont& start, int level)
{
    QFont font = start;
    if (start.pointSize() > 0)
        font.setPointSize(zoomedFontSize(start.pointSize(), level));
    return font;
}

// Full screen counts as maximised, so every caller here treats the two states alike.
bool maximised(const QWidget& window)
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Each dimension goes through zoomedLength separately.
QSize sizeAtLevel(const QSize& start, int level)
{
    return {zoomedLength(start.width(), level), zoomedLength(start.height(), level)};
}

} // namespace

// Binds the viewer's table at once, so a control missing from TformViewer throws here. Starts stay
// empty until ZoomViewer records them.
ViewerZoom::ViewerZoom(TformViewer& viewer) : viewer_(viewer)
{
    viewerWindow_.widget = &viewer;
    viewerWindow_.controls = controlsOf(viewer, viewerRows);
}

void ViewerZoom::ZoomViewer(int step)
{
    // The sheet binding is refreshed first, so the starts and the scaling below apply to the sheet
    // that is open now.
    followSheet();
    const int level = viewer_.zoomLevel;
    const std::optional<int> next = zoomLevelAfter(level, step);
    // When zoomLevelAfter gives no level, only the stored level moves one step in the step's
    // direction, clamped to 0..maxZoomLevel, and nothing is resized. For example, a +1 step at
    // maxZoomLevel leaves the level at maxZoomLevel.
    if (!next) {
        viewer_.zoomLevel = std::clamp(level + (step < 0 ? -1 : 1), 0, maxZoomLevel);
        return;
    }
    // At the start level every control stands as it is meant to: its
    // bounds there are those every level is worked out from.
    if (level == startZoomLevel) {
        takeStarts(viewerWindow_);
        takeStarts(sheet_);
        // Outside the tables, the top panel's maximum height, the tab bar font and the drive text
        // metrics are recorded too, because scaleViewer derives them from these values.
        boardStart_ = viewer_.pnlTop->maximumHeight();
        tabStartFont_ = viewer_.pageControl->tabBar()->font();
        driveItemStart_ = viewer_.driveTextItemHeight;
        driveFontStart_ = viewer_.driveTextFontSize;
    }
    // The level is stored before scaling because followSheet later reads it from the viewer.
    viewer_.zoomLevel = *next;
    scaleViewer(*next);
    if (sheet_.widget) {
        // The sheet stays where it is, open or not.
        sheet_.widget->resize(sizeAtLevel(sheet_.start, *next));
        scale(sheet_, *next);
    }
}

// Records the state every level is derived from. For a maximised or full-screen window, the start
// is its normal size rather than the screen-filling current size; if Qt holds no valid normal
// geometry, the current size is used.
void ViewerZoom::takeStarts(Window& window)
{
    if (!window.widget)
        return;
    const QRect normal = window.widget->normalGeometry();
    window.start = maximised(*window.widget) && normal.isValid() ? normal.size() : window.widget->size();
    for (Control& control : window.controls) {
        if (!control.widget)
            continue;
        control.start = control.widget->geometry();
        control.startFont = control.widget->font();
        // The QListWidget cast gives null for a non-list control. scale resizes items only where
        // this start came out above zero.
        control.startItemHeight = listItemHeight(qobject_cast<QListWidget*>(control.widget.data()));
    }
}

// Works out each control's bounds in table order from its start rectangle, font and item height,
// never from current values. A list's heading index always points to an earlier row, so the
// heading's zoomed bounds already sit in bounds when the list is reached.
void ViewerZoom::scale(Window& window, int level)
{
    std::vector<ZoomBounds> bounds;
    bounds.reserve(window.controls.size());
    for (const Control& control : window.controls) {
        std::optional<ZoomBounds> heading;
        if (control.heading >= 0)
            heading = bounds[static_cast<size_t>(control.heading)];
        const ZoomBounds at = zoomedBounds(control.rule, boundsOf(control.start), level, heading);
        // Pushed before the null check, so bounds stays index-aligned with controls even after a
        // widget is destroyed and its QPointer reads null.
        bounds.push_back(at);
        if (!control.widget)
            continue;
        control.widget->setGeometry(at.left, at.top, at.width, at.height);
        control.widget->setFont(fontAtLevel(control.startFont, level));
        if (control.startItemHeight > 0)
            setListItemHeight(qobject_cast<QListWidget*>(control.widget.data()),
                              zoomedItemHeight(control.startItemHeight, level));
        // A label sized to its text is sized again in its new font.
        if (auto* label = qobject_cast<QLabel*>(control.widget.data()))
            placeFittedLabel(*label);
    }
}

// Places the window at the top-left of its screen's available area, or at (0, 0) when it has no
// screen, with the start size zoomed to the level.
QRect ViewerZoom::normalGeometryAt(int level) const
{
    const QScreen* screen = viewer_.screen();
    return {screen ? screen->availableGeometry().topLeft() : QPoint(0, 0), sizeAtLevel(viewerWindow_.start, level)};
}

void ViewerZoom::placeNormally(const QRect& geometry)
{
    viewer_.move(geometry.topLeft());
    viewer_.resize(geometry.size());
}

// Acts only when a geometry is pending and the window is neither maximised, full screen nor
// minimised. std::exchange clears the pending value as it is taken, so later state changes do not
// place the window again.
void ViewerZoom::windowStateChanged()
{
    if (!normalWhenRestored_ || maximised(viewer_) || viewer_.isMinimized())
        return;
    placeNormally(*std::exchange(normalWhenRestored_, std::nullopt));
}

void ViewerZoom::scaleViewer(int level)
{
    // A resize of a maximised window would only take its maximised state
    // from it; the level's geometry is given when it is normal again.
    if (maximised(viewer_)) {
        normalWhenRestored_ = normalGeometryAt(level);
    } else {
        normalWhenRestored_.reset();
        placeNormally(normalGeometryAt(level));
    }
    // The tab bar and the top panel are not in the table, so they are scaled here from their own
    // starts. setFixedHeight pins the panel's minimum and maximum to the zoomed start height.
    viewer_.pageControl->tabBar()->setFont(fontAtLevel(tabStartFont_, level));
    viewer_.pnlTop->setFixedHeight(zoomedLength(boardStart_, level));
    scale(viewerWindow_, level);

    viewer_.driveTextItemHeight = zoomedItemHeight(driveItemStart_, level);
    viewer_.driveTextFontSize = zoomedFontSize(driveFontStart_, level);
    viewer_.showDriveChartModes();
    const bool anyGraphic = viewer_.driveChartMode[0] == pages::DriveChartMode::Graphic ||
                            viewer_.driveChartMode[1] == pages::DriveChartMode::Graphic;
    // The two drive lists are also in the viewer table, so scale has just given them their start
    // font at this level. This loop overrides only the point size, which driveChartsFontSize picks
    // from whether either chart is graphic.
    for (QListWidget* drives : {viewer_.lbDrivesVdrives, viewer_.lbDrivesHdrives}) {
        QFont font = drives->font();
        font.setPointSize(driveChartsFontSize(anyGraphic, viewer_.driveTextFontSize));
        drives->setFont(font);
    }
}

// Keeps sheet_ bound to the viewer's current player sheet. A different sheet, or none, drops the
// old binding. A new sheet has its table bound, which throws if a control is missing, and its
// starts taken as it stands; then it is brought to the current level.
void ViewerZoom::followSheet()
{
    QWidget* sheet = viewer_.playerSheet.data();
    // The same pointer, including both being null, means nothing has changed.
    if (sheet_.widget == sheet)
        return;
    sheet_ = Window{};
    if (sheet == nullptr)
        return;
    // A sheet that comes while the viewer is zoomed takes its level at once.
    sheet_.widget = sheet;
    sheet_.controls = controlsOf(*sheet, sheetRows);
    takeStarts(sheet_);
    if (viewer_.zoomLevel != startZoomLevel) {
        sheet->resize(sizeAtLevel(sheet_.start, viewer_.zoomLevel));
        scale(sheet_, viewer_.zoomLevel);
    }
}

} // namespace velmora
