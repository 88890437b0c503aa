/*
 * Drives the viewer's zoom steps on the sample game and checks what each step does to its windows.
 * Bounds follow zoomedLength, list rows follow zoomedItemHeight, fonts grow a point per level, and
 * stepping back restores the exact start. Look holds what zoom may change of one control, and
 * looksOf and viewerLooks snapshot a whole window into a map so that one equality covers every
 * control. Further tests cover level 0 and maxZoomLevel, the re-stacking of labels and buttons,
 * the graphic drive chart, the closed player sheet, the Resize key and maximised windows. A
 * parameterised suite checks that long status texts are cut in the middle without widening the
 * window.
 */
#include "tests/viewer/ViewerCommandsFixture.h"

#include "platform/qt/ElidedLabel.h"
#include "platform/qt/Encoding.h"
#include "tests/support/QtToolTip.h"
#include "tests/viewer/LoopbackHttpServer.h"
#include "viewer/WebFetch.h"
#include "viewer/ZoomRules.h"
#include "viewer/ui/ViewerListDelegate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

using velmora::listItemHeight;
using velmora::pages::DriveChartMode;

// What the zoom may change of a control.
struct Look {
    QRect bounds;
    // Zero for the pseudo-entries that carry no font, such as the board panel.
    int fontSize = 0;
    // Zero for every control that is not a list, so only lists compare on it.
    int itemHeight = 0;
    // The defaulted comparison covers all three fields, so comparing two snapshot maps catches a
    // change in any of them.
    bool operator==(const Look&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a Look in a failed
// expectation instead of raw bytes.
void PrintTo(const Look& look, std::ostream* out)
{
    const QRect& b = look.bounds;
    *out << "{" << b.x() << "," << b.y() << " " << b.width() << "x" << b.height() << " font " << look.fontSize
         << " item " << look.itemHeight << "}";
}

// Every named control of a window with its bounds, font size and item
// height, and the window's own size; the status line's, which its layout
// places, left out.
std::map<std::string, Look> looksOf(const QWidget& window, const QWidget* leftOut = nullptr)
{
    std::map<std::string, Look> looks;
    // The parentheses keep this key apart from object names; it records the window's size and font
    // with no item height.
    looks["(window)"] = {QRect(QPoint(), window.size()), window.font().pointSize(), 0};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const std::string name = fromQString(w->objectName());
        // Unnamed widgets are skipped because the map is keyed by name, and so are widgets under
        // leftOut. If two widgets share a name, the later one found overwrites the earlier.
        if (name.empty() || (leftOut && leftOut->isAncestorOf(w)))
            continue;
        // Only labels, lists, buttons and plain text edits are recorded; other named widgets, such
        // as panels, are not.
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QListWidget*>(w) && !qobject_cast<QPushButton*>(w) &&
            !qobject_cast<QPlainTextEdit*>(w))
            continue;
        // The cast is null for every widget that is not a list.
        looks[name] = {w->geometry(), w->font().pointSize(), listItemHeight(qobject_cast<QListWidget*>(w))};
    }
    return looks;
}

struct ViewerZoomTest : ViewerCommandsTest {
    ViewerZoomTest()
    {
        // The sample is loaded and the window shown so that layouts have run before a test takes
        // its first snapshot.
        viewSample();
        viewer->show();
    }

    std::map<std::string, Look> viewerLooks() const
    {
        // The bottom panel is left out because its layout, not the zoom, places the status line.
        auto looks = looksOf(*viewer, viewer->pnlBot);
        // The top panel's maximum height goes in the height slot of an otherwise empty rectangle.
        looks["(board)"] = {QRect(0, 0, 0, viewer->pnlTop->maximumHeight()), 0, 0};
        looks["(tabs)"] = {QRect(), viewer->pageControl->tabBar()->font().pointSize(), 0};
        // The drive text's font and row height are kept on the viewer, not on a widget, so they
        // are added by hand.
        looks["(drive text)"] = {QRect(), viewer->driveTextFontSize, viewer->driveTextItemHeight};
        return looks;
    }

    void zoom(int step, int times = 1)
    {
        // Zero or negative times make no step; the long-status test relies on this when it is
        // already at its level.
        for (int i = 0; i < times; ++i)
            viewer->ZoomViewer(step);
    }

    // Gives the y at which a widget stacked directly below would start.
    static int bottomOf(const QWidget* w) { return w->y() + w->height(); }
};

TEST_F(ViewerZoomTest, ThreeStepsInFollowTheScaleRulesAndThreeOutReturnToTheExactStart)
{
    const auto start = viewerLooks();
    const auto sheetStart = looksOf(*sheet);
    const QRect heading = viewer->lblSummaryVroster->geometry();
    const QRect board = viewer->lblBoardVisid->geometry();
    const QRect info = viewer->lblInfo->geometry();
    const int infoFont = viewer->lblInfo->font().pointSize();

    // From the start level 1, three steps in reach level 4.
    zoom(+1, 3);

    EXPECT_EQ(viewer->zoomLevel, 4);
    EXPECT_EQ(viewer->size(), QSize(zoomedLength(800, 4), zoomedLength(600, 4)));
    EXPECT_EQ(viewer->pnlTop->maximumHeight(), zoomedLength(80, 4));
    EXPECT_EQ(viewer->lblBoardVisid->geometry(),
              QRect(zoomedLength(board.x(), 4), zoomedLength(board.y(), 4), zoomedLength(board.width(), 4),
                    zoomedLength(board.height(), 4)));
    // The board label is 14 points at level 1 and gains one point per step, so 17 at level 4.
    EXPECT_EQ(viewer->lblBoardVisid->font().pointSize(), 14 + 3);
    EXPECT_EQ(viewer->lblSummaryVroster->geometry().height(), zoomedLength(heading.height(), 4));
    EXPECT_EQ(viewer->pageControl->tabBar()->font().pointSize(), start.at("(tabs)").fontSize + 3);
    // Each list right under its heading, which grew.
    const std::vector<std::pair<QWidget*, QWidget*>> headed = {{viewer->lbVroster, viewer->lblSummaryVroster},
                                                               {viewer->lbScoringSummary, viewer->lblScoringSummary},
                                                               {viewer->lbTeamOther, viewer->lblTeamOther},
                                                               {viewer->lbOffenseHrcv, viewer->lblOffenseHrcv},
                                                               {viewer->lbDefenseHdefense, viewer->lblDefenseHdefense},
                                                               {viewer->lbSpecialHfga, viewer->lblSpecialHfga},
                                                               {viewer->lbDrivesVdrives, viewer->lblDrivesVdrives}};
    // Each list must start exactly where its grown heading ends, with no gap or overlap.
    for (const auto& [list, label] : headed)
        EXPECT_EQ(list->y(), bottomOf(label)) << fromQString(list->objectName());
    EXPECT_EQ(listItemHeight(viewer->lbVroster), zoomedItemHeight(12, 4));
    EXPECT_EQ(listItemHeight(viewer->lbPlays), zoomedItemHeight(14, 4));
    EXPECT_EQ(viewer->driveTextItemHeight, zoomedItemHeight(16, 4));
    // The drive text font gives 11 points at level 4, where the item height is
    // zoomedItemHeight(16, 4).
    EXPECT_EQ(viewer->driveTextFontSize, 11);
    // The lower drives list is eleven rows tall at whatever row height the level gives.
    EXPECT_EQ(viewer->lbDrivesHdrives->height(), 11 * viewer->driveTextItemHeight);
    // A 5-pixel gap separates the upper drives list from the team label below it.
    EXPECT_EQ(viewer->lblDrivesHteam->y(), bottomOf(viewer->lbDrivesVdrives) + 5);
    // The status line and the Team page's period label keep theirs.
    EXPECT_EQ(viewer->lblInfo->font().pointSize(), infoFont);
    EXPECT_EQ(viewer->lblTeamQuarter->geometry(), start.at("lblTeamQuarter").bounds);
    EXPECT_EQ(viewer->lblInfo->geometry().height(), info.height());
    // The player sheet grows with the viewer, in its place.
    EXPECT_EQ(sheet->size(), QSize(zoomedLength(640, 4), zoomedLength(480, 4)));
    EXPECT_EQ(sheet->btnDone->font().pointSize(), sheetStart.at("btnDone").fontSize + 3);

    // Three steps out return to level 1, where every snapshot must match the start exactly, not
    // just approximately.
    zoom(-1, 3);

    EXPECT_EQ(viewer->zoomLevel, 1);
    EXPECT_EQ(viewerLooks(), start);
    EXPECT_EQ(looksOf(*sheet), sheetStart);
}

TEST_F(ViewerZoomTest, ZoomingInAndOutAgainAndAgainLeavesNoDrift)
{
    const auto start = viewerLooks();
    for (int i = 0; i < 10; ++i) {
        zoom(+1);
        zoom(-1);
    }
    EXPECT_EQ(viewerLooks(), start);
    zoom(+1, 5);
    // Five steps in reach level 6; seven out go down to 0 in six steps, and the seventh does
    // nothing.
    zoom(-1, 7); // the last one below level 0 does nothing
    // One step in from 0 lands back on the start level 1.
    zoom(+1);
    EXPECT_EQ(viewer->zoomLevel, 1);
    EXPECT_EQ(viewerLooks(), start);
}

TEST_F(ViewerZoomTest, BelowLevelZeroNothingChanges)
{
    const auto start = viewerLooks();
    const QRect label = viewer->lblBoardQtrHdg->geometry();
    zoom(-1);
    EXPECT_EQ(viewer->zoomLevel, 0);
    // Out of the start level a label is a pixel taller than the factor makes it.
    EXPECT_EQ(viewer->lblBoardQtrHdg->height(), zoomedLength(label.height(), 0) + 1);
    EXPECT_EQ(listItemHeight(viewer->lbVroster), zoomedLength(12, 0) + 1);
    const auto atZero = viewerLooks();

    // A second step out at level 0 must change neither the level nor any look.
    zoom(-1);
    EXPECT_EQ(viewer->zoomLevel, 0);
    EXPECT_EQ(viewerLooks(), atZero);

    zoom(+1);
    EXPECT_EQ(viewerLooks(), start);
}

TEST_F(ViewerZoomTest, StepsStopAtTheLastLevel)
{
    // Four steps more than needed, to show the extra ones are ignored at the top.
    zoom(+1, maxZoomLevel + 4);
    EXPECT_EQ(viewer->zoomLevel, maxZoomLevel);
    // The font keeps the same rule: 14 at level 1 plus one per level above it.
    EXPECT_EQ(viewer->lblBoardVisid->font().pointSize(), 14 + maxZoomLevel - 1);
    EXPECT_EQ(viewer->width(), zoomedLength(800, maxZoomLevel));
}

TEST_F(ViewerZoomTest, GeneralInfoLabelsAreFittedAndStackedAgain)
{
    for (int level : {2, 3, 2, 1, 0}) {
        // Each entry in the list is one step from the previous level, starting at 1, so the step
        // direction follows from the current level.
        zoom(level > viewer->zoomLevel ? +1 : -1);
        SCOPED_TRACE(level);
        for (QLabel* label :
             {viewer->lblSummaryTeams, viewer->lblSummaryGeneral, viewer->lblSummaryOfficials, viewer->lblSummaryNotes})
            EXPECT_EQ(label->size(), label->sizeHint()) << fromQString(label->objectName());
        // The labels stack in pairs with a 5-pixel gap.
        EXPECT_EQ(viewer->lblSummaryGeneral->y(), bottomOf(viewer->lblSummaryTeams) + 5);
        EXPECT_EQ(viewer->lblSummaryNotes->y(), bottomOf(viewer->lblSummaryOfficials) + 5);
    }
}

TEST_F(ViewerZoomTest, TheTeamPagesPeriodButtonsStayInARowAtEveryLevel)
{
    for (int level : {2, 3, 4, 3, 2, 1, 0}) {
        zoom(level > viewer->zoomLevel ? +1 : -1);
        SCOPED_TRACE(level);
        const std::vector<QPushButton*> row = {viewer->btnTeamTotals, viewer->btnTeam1st, viewer->btnTeam2nd,
                                               viewer->btn1stHalf,    viewer->btnTeam3rd, viewer->btnTeam4th,
                                               viewer->btn2ndHalf,    viewer->btnTeamOt};
        for (size_t i = 1; i < row.size(); ++i) {
            // Each button starts at or after the right edge of the previous one, so gaps are
            // allowed but overlap is not.
            EXPECT_GE(row[i]->x(), row[i - 1]->x() + row[i - 1]->width()) << fromQString(row[i]->objectName());
            EXPECT_EQ(row[i]->geometry().height(), row[0]->geometry().height());
        }
    }
}

TEST_F(ViewerZoomTest, AGraphicDriveChartKeepsBothListsAtTheGraphicFontSize)
{
    viewer->pageControl->setCurrentWidget(viewer->tbDrives);
    // The toggle switches the drives page from its text chart to the graphic one.
    viewer->ToggleDriveChartMode(0);
    zoom(+1);
    EXPECT_EQ(viewer->lbDrivesVdrives->font().pointSize(), 7);
    EXPECT_EQ(viewer->lbDrivesHdrives->font().pointSize(), 7);
    // While the graphic chart shows 7-point lists, the viewer still records the text size that
    // level 2 gives: 9 points with 17-pixel rows.
    EXPECT_EQ(viewer->driveTextFontSize, 9);
    EXPECT_EQ(viewer->driveTextItemHeight, 17);
    EXPECT_TRUE(viewer->lbDrivesHdrives->isHidden());
    // Posted events are flushed so that any deferred relayout of the drives panel runs before the
    // bottom edge is measured.
    QCoreApplication::sendPostedEvents();
    // With the lower list hidden, the upper list reaches down to 5 pixels above the panel's
    // bottom.
    EXPECT_EQ(bottomOf(viewer->lbDrivesVdrives), viewer->pnlDrives->height() - 5);

    // Back to text: the sizes the zoom left.
    viewer->ToggleDriveChartMode(0);
    for (QListWidget* list : {viewer->lbDrivesVdrives, viewer->lbDrivesHdrives}) {
        EXPECT_EQ(list->font().pointSize(), 9);
        EXPECT_EQ(listItemHeight(list), 17);
        // Eleven rows of 17 pixels make 187.
        EXPECT_EQ(list->height(), 11 * 17);
        EXPECT_FALSE(list->isHidden());
    }
    EXPECT_EQ(viewer->lblDrivesHteam->y(), bottomOf(viewer->lbDrivesVdrives) + 5);
    // The lower drives label sits 2 pixels under the team label, and its list starts right under
    // it.
    EXPECT_EQ(viewer->lblDrivesHdrives->y(), bottomOf(viewer->lblDrivesHteam) + 2);
    EXPECT_EQ(viewer->lbDrivesHdrives->y(), bottomOf(viewer->lblDrivesHdrives));
}

TEST_F(ViewerZoomTest, AClosedPlayerSheetIsResizedAllTheSameAndOpensAtItsNewSize)
{
    ASSERT_FALSE(sheet->isVisible());
    const QPoint place = sheet->pos();
    zoom(+1);
    EXPECT_EQ(sheet->size(), QSize(zoomedLength(640, 2), zoomedLength(480, 2)));
    // Zooming resizes the hidden sheet but does not move it.
    EXPECT_EQ(sheet->pos(), place);
    viewer->ShowPlayerSheet(0, "Drew Hollister");
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->size(), QSize(zoomedLength(640, 2), zoomedLength(480, 2)));
    zoom(-1);
    // Back at level 1, the sheet returns to its base 640 by 480.
    EXPECT_EQ(sheet->size(), QSize(640, 480));
}

TEST_F(ViewerZoomTest, TheResizeKeyZoomsAtTheFirstActivation)
{
    // Resize=2 gives level 3 and a maximised window at the first activation, so the board font is
    // 14 + 2 = 16.
    dir.write("zelfb.ini", "[Controls]\nResize=2\n");
    viewer->FormActivate();
    EXPECT_EQ(viewer->zoomLevel, 3);
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer->lblBoardVisid->font().pointSize(), 16);
    EXPECT_EQ(listItemHeight(viewer->lbVroster), zoomedItemHeight(12, 3));
}

// Un-maximised, the window stands at the level's place and size, and every
// control of every page, each shown in turn, lies inside it.
void expectTheLevelsNormalWindow(velmora::TformViewer& viewer, int level)
{
    viewer.showNormal();
    // Events are processed so that the window system applies the state change and the layouts run
    // before anything is measured.
    QCoreApplication::processEvents(); // the window system's turn, and the layouts'
    ASSERT_FALSE(viewer.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer.size(), QSize(zoomedLength(800, level), zoomedLength(600, level)));
    // The normal window sits at the top-left of the screen's available area.
    EXPECT_EQ(viewer.pos(), viewer.screen()->availableGeometry().topLeft());
    for (int page = 0; page < viewer.pageControl->count(); ++page) {
        // Each page is made current in turn because controls on a hidden page are not visible and
        // would be skipped.
        viewer.pageControl->setCurrentIndex(page);
        QCoreApplication::processEvents();
        SCOPED_TRACE(fromQString(viewer.pageControl->tabText(page)));
        for (const QWidget* w : viewer.pageControl->widget(page)->findChildren<QWidget*>()) {
            const std::string name = fromQString(w->objectName());
            // Qt's own internal children, named with qt_, are skipped along with unnamed and
            // hidden widgets.
            if (name.empty() || name.starts_with("qt_") || !w->isVisible())
                continue;
            // Maps the widget's origin into window coordinates so that controls nested in panels
            // are compared against the window's own rectangle.
            const QRect inWindow(w->mapTo(&viewer, QPoint(0, 0)), w->size());
            EXPECT_TRUE(viewer.rect().contains(inWindow)) << name << " at " << inWindow.x() << "," << inWindow.y()
                                                          << " " << inWindow.width() << "x" << inWindow.height();
        }
    }
}

TEST_F(ViewerZoomTest, TheResizeKeyLeavesTheLevelsSizeForTheNormalWindow)
{
    dir.write("zelfb.ini", "[Controls]\nResize=2\n");
    viewer->FormActivate();
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    ASSERT_EQ(viewer->zoomLevel, 3);
    expectTheLevelsNormalWindow(*viewer, 3);
    // 968 by 726 is level 3's size, 1.21 times the 800 by 600 base.
    EXPECT_EQ(viewer->size(), QSize(968, 726));
}

TEST_F(ViewerZoomTest, StepsWhileMaximisedLeaveTheLevelsSizeForTheNormalWindow)
{
    viewer->showMaximized();
    QCoreApplication::processEvents();
    const QSize maximisedSize = viewer->size();
    zoom(+1, 2);
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    // While maximised, steps change the controls and store the normal size, but they leave the
    // window's size alone.
    EXPECT_EQ(viewer->size(), maximisedSize) << "a maximised window keeps its size";
    expectTheLevelsNormalWindow(*viewer, 3);

    // Again maximised, one step back: the normal window is that level's.
    viewer->showMaximized();
    QCoreApplication::processEvents();
    zoom(-1);
    // After one step out while maximised, the normal window takes level 2's size, not level 3's.
    expectTheLevelsNormalWindow(*viewer, 2);

    // Steps in the normal state are the window's own again.
    zoom(+1);
    // In the normal state, a step from 2 to 3 resizes the window itself, to 968 by 726.
    EXPECT_EQ(viewer->size(), QSize(968, 726));
    viewer->showMaximized();
    QCoreApplication::processEvents();
    expectTheLevelsNormalWindow(*viewer, 3);
}

// Where a long status text comes from, and the end of it that must stay in
// sight. Each is far wider than the window at any level tried.
enum class StatusSource { GamePath, FetchedAddress, FetchFailure };

struct LongStatusCase {
    const char* name;
    StatusSource source;
    const char* end;
};

// Each end is matched against the tail after the cut, so the cut must leave it whole.
const LongStatusCase longStatusCases[] = {
    {"GamePath", StatusSource::GamePath, "/fbgame.xml"},
    {"FetchedAddress", StatusSource::FetchedAddress, "/game.xml"},
    {"FetchFailure", StatusSource::FetchFailure, "/game.xml (status 404)"},
};

std::string longFolder()
{
    std::string folder = "scores";
    // "scores" is 6 characters and each segment 31, so seven segments are added, giving 223
    // characters.
    while (folder.size() < 200)
        folder += "/season-2014-conference-week-07";
    return folder;
}

struct ViewerLongStatus : ViewerZoomTest, ::testing::WithParamInterface<LongStatusCase> {
    // No tick may put the game's path over the text looked at.
    ViewerLongStatus() { viewer->timerMonitor->stop(); }

    // Brings the case's text onto the status line the way the program does,
    // and looks at the window while it is there; gives back the text.
    std::string showLongStatus(const std::function<void()>& look)
    {
        switch (GetParam().source) {
        case StatusSource::GamePath: {
            // The game is written into a deep folder under the test directory and reloaded, so its
            // path is what the status line shows.
            const std::string folder = dir.file(longFolder());
            std::filesystem::create_directories(folder);
            viewer->gamePath = folder + "/fbgame.xml";
            std::ofstream(viewer->gamePath) << sampleGame();
            viewer->ReloadGame();
            look();
            return viewer->gamePath;
        }
        case StatusSource::FetchedAddress: {
            const std::string target = "/" + longFolder() + "/game.xml";
            // The route never answers, so the fetch stays pending with its address on the status
            // line.
            server.route(target, {std::string(), true}); // never answers: the address stays up
            // The 20-second timeout keeps the fetch pending well past the 200 ms look.
            viewer->webFetch().timeOutMs = 20000;
            // The look runs from the timer while the fetch is still pending, and then the fetch is
            // stopped.
            QTimer::singleShot(200, viewer.get(), [this, &look] {
                look();
                viewer->webFetch().stop();
            });
            viewer->FetchXmlFile(server.url(target), "game.xml", false);
            return server.url(target);
        }
        case StatusSource::FetchFailure:
            // The path has no route on the server; the text returned is what the status line must
            // hold after the failure.
            viewer->FetchXmlFile(server.url("/" + longFolder() + "/game.xml"), "game.xml", false);
            look();
            return "Could not load: " + server.url("/" + longFolder() + "/game.xml") + " (status 404)";
        }
        // Reached by none of the listed sources.
        return {};
    }

    // The loopback server answers the fetches of the two address cases.
    LoopbackHttpServer server;
};

TEST_P(ViewerLongStatus, LeavesTheWindowAtItsLevelsWidthAndIsCutInTheMiddle)
{
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        // The first pass is already at level 1, so no step is taken; the second takes two steps.
        zoom(+1, level - viewer->zoomLevel);
        ASSERT_EQ(viewer->zoomLevel, level);
        QString shown;
        QString toolTip;
        QSize size;
        const std::string whole = showLongStatus([&] {
            QCoreApplication::processEvents(); // the layouts' turn
            size = viewer->size();
            // shownText gives the text after the label has cut it to fit.
            shown = qobject_cast<ElidedLabel*>(viewer->lblInfo)->shownText();
            // The whole text must still be readable in the tooltip.
            toolTip = toolTipShownFor(*viewer->lblInfo);
            // The status label must end left of the pause button, and the help button must stay
            // inside the bottom panel.
            EXPECT_LT(viewer->lblInfo->geometry().right(), viewer->btnPause->x());
            EXPECT_LE(viewer->btnHelp->geometry().right(), viewer->pnlBot->width());
        });

        // However long the text, the window keeps its level's size.
        EXPECT_EQ(size, QSize(zoomedLength(800, level), zoomedLength(600, level)));
        EXPECT_EQ(fromQString(toolTip), whole);
        // U+2026 is the horizontal ellipsis; it must appear after at least one kept character.
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        ASSERT_GT(cut, 0) << fromQString(shown);
        const std::string head = fromQString(shown.left(cut));
        const std::string tail = fromQString(shown.mid(cut + 1));
        // The part before the cut must be a prefix of the whole text, and the part after it a
        // suffix that keeps the case's ending.
        EXPECT_EQ(whole.substr(0, head.size()), head);
        ASSERT_LE(tail.size(), whole.size());
        EXPECT_EQ(whole.substr(whole.size() - tail.size()), tail);
        EXPECT_TRUE(tail.ends_with(GetParam().end)) << tail;
    }
    // After the last pass, the window is left at level 3's size.
    EXPECT_EQ(viewer->size(), QSize(zoomedLength(800, 3), zoomedLength(600, 3)));
}

// Each instance is named after its case, so a failure names the status source.
INSTANTIATE_TEST_SUITE_P(Sources, ViewerLongStatus, ::testing::ValuesIn(longStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
