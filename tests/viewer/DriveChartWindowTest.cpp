/*
 * Drives the viewer window's Drives tab with a game parsed from XML text. The fixture points the
 * ini path and the host at a temporary directory, connects a loader around a GameModel, shows the
 * window at 800×600 on the drives page, parses driveGame and refreshes the display. A left click
 * on a team's name or heading label switches that team's chart between text and a graphic bar
 * chart. The tests check the layout, fonts and item heights, and they paint single items into
 * images to find bar pixels against the yard ruler at more than one character width. The last test
 * checks the box-score summary shown on the page and the text file written beside the work file.
 */
#include "viewer/ui/ViewerWindow.h"

#include "common/Settings.h"
#include "gamedata/GameReader.h"
#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Fonts.h"
#include "tests/support/TestSupport.h"
#include "viewer/pages/DriveChartBars.h"
#include "viewer/ui/DriveChartView.h"
#include "viewer/ui/ViewerListDelegate.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using velmora::TformViewer;
using velmora::pages::DriveChartMode;

// Three drives: the visitor's from its own goal line to a touchdown, the
// home team's pushed back from its 30 to its 25, the visitor's from its 20
// to its 45.
const char driveGame[] =
    "<fbgame source=\"test\">\n"
    "<venue gameid=\"G1\" visid=\"VIS\" homeid=\"HOME\" visname=\"Visitors\" homename=\"Homers\"/>\n"
    "<team vh=\"V\" id=\"VIS\" name=\"Visitors\"><linescore prds=\"2\" line=\"7,3\"/></team>\n"
    "<team vh=\"H\" id=\"HOME\" name=\"Homers\"><linescore prds=\"2\" line=\"0,14\"/></team>\n"
    "<drives>\n"
    "<drive vh=\"V\" team=\"VIS\" start=\"KO,1,15:00,0\" end=\"TD,1,11:14,100\" plays=\"9\" yards=\"100\" "
    "top=\"3:46\"/>\n"
    "<drive vh=\"H\" team=\"HOME\" start=\"KO,1,11:14,30\" end=\"PUNT,1,10:27,25\" plays=\"4\" yards=\"-5\" "
    "top=\"0:47\"/>\n"
    "<drive vh=\"V\" team=\"VIS\" start=\"PUNT,1,10:27,20\" end=\"FG,1,06:29,45\" plays=\"9\" yards=\"25\" "
    "top=\"3:58\"/>\n"
    "</drives>\n"
    "</fbgame>\n";

struct DriveChartWindowTest : ::testing::Test {
    DriveChartWindowTest()
    {
        programIniPath = dir.file("zelfb.ini");
        host.programDir = dir.path();
        host.workFile = "7.xml";
        viewer->setHost(host);
        viewer->setLoader(*loader);
        viewer->resize(800, 600);
        // The drives page is made current before show(), because isVisible() is false for widgets
        // on a tab page that is not shown, and the layout tests depend on it.
        viewer->pageControl->setCurrentWidget(viewer->tbDrives);
        viewer->show();
        // ParseGameText fills the model behind the loader; RefreshDisplay then builds both drive
        // lists and the labels from that model.
        EXPECT_TRUE(loader->ParseGameText(driveGame));
        viewer->RefreshDisplay();
    }
    ~DriveChartWindowTest() override { programIniPath.clear(); }

    // Sends a left press followed by a release at (2,2) in the widget's own coordinates, so the
    // label sees a complete click whichever of the two events it reacts to.
    static void click(QWidget* widget)
    {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    // An item of a drive list painted into an image wide enough for the ruler.
    QImage paintItem(QListWidget* list, int row)
    {
        // The height depends on the row: 35 pixels for row 0, which carries the ruler, and 16 for
        // every other row (see driveGraphicItemHeight in the page tests).
        const int height = velmora::pages::driveGraphicItemHeight(row);
        QImage image(width, height, QImage::Format_RGB32);
        // Magenta is never a chart colour, so any pixel the draw call leaves unpainted shows up in
        // the field-colour checks.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // Each list has its own draw method, and the list passed in decides which one paints the
        // item.
        if (list == viewer->lbDrivesVdrives)
            viewer->lbDrivesVdrivesDrawItem(painter, row, QRect(0, 0, width, height), false);
        else
            viewer->lbDrivesHdrivesDrawItem(painter, row, QRect(0, 0, width, height), false);
        return image;
    }

    static constexpr int width = 1400;
    TempDir dir;
    MessageRecorder messages;
    ViewerHost host;
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformViewer> viewer = std::make_unique<TformViewer>();
};

TEST_F(DriveChartWindowTest, TheRefreshFillsBothChartsAsText)
{
    // The visitor has two drives and the home team one. The home item ends with "[2]" because its
    // drive sits in the second slot.
    ASSERT_EQ(viewer->lbDrivesVdrives->count(), 2);
    ASSERT_EQ(viewer->lbDrivesHdrives->count(), 1);
    EXPECT_TRUE(fromQString(viewer->lbDrivesHdrives->item(0)->text()).ends_with("[2]"));
    EXPECT_EQ(fromQString(viewer->lblDrivesVteam->text()), " Visitors ");
    EXPECT_EQ(fromQString(viewer->lblDrivesHdrives->text()).substr(0, 9), " Qtr Spot");
    // A text-mode item is 16 pixels high. The text-mode heights checked in a later test are 11
    // such rows.
    EXPECT_EQ(velmora::listItemHeight(viewer->lbDrivesVdrives), 16);
}

TEST_F(DriveChartWindowTest, AClickOnTheHomeLabelShowsItsBarsOverThePage)
{
    const QRect visitorList = viewer->lbDrivesVdrives->geometry();
    // The click on the home label switches only the home team to Graphic. The visitor's label,
    // heading and list are then hidden, and the home widgets move up into the visitor's place.
    click(viewer->lblDrivesHteam);
    EXPECT_EQ(viewer->driveChartMode[1], DriveChartMode::Graphic);
    EXPECT_EQ(viewer->driveChartMode[0], DriveChartMode::Text);
    for (QWidget* w : {static_cast<QWidget*>(viewer->lblDrivesVteam), static_cast<QWidget*>(viewer->lblDrivesVdrives),
                       static_cast<QWidget*>(viewer->lbDrivesVdrives)})
        EXPECT_FALSE(w->isVisible()) << fromQString(w->objectName());
    EXPECT_TRUE(viewer->lbDrivesHdrives->isVisible());
    EXPECT_EQ(viewer->lbDrivesHdrives->y(), visitorList.y());
    EXPECT_EQ(viewer->lblDrivesHteam->y(), viewer->lblDrivesVteam->y());
    const QRect heading = viewer->lblDrivesVdrives->geometry();
    // The graphic list fills the panel from just below the heading to 5 pixels above the panel's
    // bottom. For example, a 500-pixel panel with a heading at y=30 that is 20 high gives 445.
    EXPECT_EQ(viewer->lbDrivesHdrives->height(), viewer->pnlDrives->height() - heading.y() - heading.height() - 5);
    EXPECT_EQ(fromQString(viewer->lblDrivesHdrives->text()), " Drive chart");
    EXPECT_EQ(QFontInfo(viewer->lbDrivesHdrives->font()).pointSize(), 7);
    EXPECT_TRUE(QFontInfo(viewer->lbDrivesHdrives->font()).fixedPitch());
    // Item sizes are not uniform in graphic mode, so the first item can be 35 high while the
    // others are 16.
    EXPECT_FALSE(viewer->lbDrivesHdrives->uniformItemSizes());
    // The first item carries the ruler.
    EXPECT_EQ(viewer->lbDrivesHdrives->visualItemRect(viewer->lbDrivesHdrives->item(0)).height(), 35);
    EXPECT_EQ(viewer->lbDrivesHdrives->count(), 1);
}

TEST_F(DriveChartWindowTest, ASecondClickBringsBothTeamsBackAsText)
{
    // The first click, on the home heading, turns the home chart to Graphic; the second, on the
    // home team label, turns it back. This shows that either label switches the same chart.
    click(viewer->lblDrivesHdrives);
    click(viewer->lblDrivesHteam);
    EXPECT_EQ(viewer->driveChartMode[0], DriveChartMode::Text);
    EXPECT_EQ(viewer->driveChartMode[1], DriveChartMode::Text);
    for (QWidget* w : viewer->pnlDrives->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w->isVisible()) << fromQString(w->objectName());
    EXPECT_EQ(viewer->lbDrivesVdrives->height(), 11 * 16);
    EXPECT_EQ(viewer->lbDrivesHdrives->height(), 11 * 16);
    // geometry().bottom() is y+height−1, so the home label sits exactly 5 pixels below the visitor
    // list's last row.
    EXPECT_EQ(viewer->lblDrivesHteam->y(), viewer->lbDrivesVdrives->geometry().bottom() + 1 + 5);
    EXPECT_EQ(QFontInfo(viewer->lbDrivesHdrives->font()).pointSize(), 8);
    EXPECT_TRUE(viewer->lbDrivesHdrives->uniformItemSizes());
    EXPECT_EQ(fromQString(viewer->lblDrivesHdrives->text()).substr(0, 9), " Qtr Spot");
}

TEST_F(DriveChartWindowTest, OnlyOneChartShowsBarsAndTheModeOutlivesARefresh)
{
    click(viewer->lblDrivesHteam);
    // Turning the visitor chart to Graphic puts the home chart back to Text and hides its list, so
    // at most one chart shows bars.
    click(viewer->lblDrivesVdrives);
    EXPECT_EQ(viewer->driveChartMode[0], DriveChartMode::Graphic);
    EXPECT_EQ(viewer->driveChartMode[1], DriveChartMode::Text);
    EXPECT_FALSE(viewer->lbDrivesHdrives->isVisible());
    EXPECT_TRUE(viewer->lbDrivesVdrives->isVisible());
    // The refresh rebuilds the lines but keeps the visitor's graphic mode and its " Drive chart"
    // heading.
    viewer->RefreshDisplay();
    EXPECT_EQ(fromQString(viewer->lblDrivesVdrives->text()), " Drive chart");
    EXPECT_EQ(viewer->lbDrivesVdrives->count(), 2);
}

TEST_F(DriveChartWindowTest, BarsLineUpWithTheRulerWhateverTheFontsCharacterWidth)
{
    click(viewer->lblDrivesVteam);
    const QColor green = toQColor(velmora::pages::driveFieldColor);
    const QColor black = toQColor(velmora::pages::driveGainColor);
    const QColor yellow = toQColor(velmora::pages::driveRulerColor);
    // The font the graphic chart takes, then a wider one.
    for (const QFont& font : {viewer->lbDrivesVdrives->font(), fixedPitchFont(11, true)}) {
        viewer->lbDrivesVdrives->setFont(font);
        const int cell = velmora::driveCellWidth(font);
        SCOPED_TRACE("cell width " + std::to_string(cell));
        ASSERT_GE(cell, 1);
        const QImage first = paintItem(viewer->lbDrivesVdrives, 0);
        // Even the bottom-right pixel of the first item, at (1399,34), is field green, so the
        // background covers the whole item rectangle.
        EXPECT_EQ(first.pixelColor(width - 1, 34), green);
        // The drive from the goal line starts inside the ruler's "G", drawn
        // in yellow in the cell of column 12.
        const int goalCell = 2 + 12 * cell;
        bool goalDrawn = false;
        for (int x = goalCell; x < goalCell + cell; ++x)
            for (int y = 8; y < 20; ++y)
                goalDrawn = goalDrawn || first.pixelColor(x, y) == yellow;
        EXPECT_TRUE(goalDrawn);
        // A bar starts at the middle of its yard's column. With a 5-pixel cell, left is 64, and
        // the 100-yard drive's last black pixel is at 64+500−1=563.
        const int left = goalCell + cell / 2;
        EXPECT_EQ(first.pixelColor(left, 25), black);
        EXPECT_EQ(first.pixelColor(left + 100 * cell - 1, 25), black);
        EXPECT_EQ(first.pixelColor(left + 100 * cell + 1, 21), green); // between the bar and its end text
        EXPECT_EQ(first.pixelColor(left, 31), green);                  // 10 pixels high
        // The second item has no ruler: its bar, from the 20, is at its top.
        const QImage second = paintItem(viewer->lbDrivesVdrives, 1);
        // The second drive starts at the 20, so with a 5-pixel cell its bar starts at
        // 62+100+2=164. One pixel right of that is black and one pixel left is green, at y=5 in an
        // item with no ruler.
        EXPECT_EQ(second.pixelColor(goalCell + 20 * cell + cell / 2 + 1, 5), black);
        EXPECT_EQ(second.pixelColor(goalCell + 20 * cell + cell / 2 - 1, 5), green);
    }
}

TEST_F(DriveChartWindowTest, ADrivePushedBackIsDarkRed)
{
    click(viewer->lblDrivesHteam);
    const int cell = velmora::driveCellWidth(viewer->lbDrivesHdrives->font());
    const QImage item = paintItem(viewer->lbDrivesHdrives, 0);
    // The home drive ended at its 25, and the loss bar runs rightwards from there. With a 5-pixel
    // cell, left is 2+185+2=189, and the bar's last dark-red pixel is 25 pixels further on, at the
    // 30.
    const int left = 2 + (25 + 12) * cell + cell / 2;
    EXPECT_EQ(item.pixelColor(left + 1, 25), toQColor(velmora::pages::driveLossColor));
    EXPECT_EQ(item.pixelColor(left + 5 * cell - 1, 25), toQColor(velmora::pages::driveLossColor));
}

TEST_F(DriveChartWindowTest, AnItemThatIsNotThereDrawsTheFieldOnly)
{
    click(viewer->lblDrivesVteam);
    // Row 7 names no drive, since the visitor has two. Every seventh column is checked down its
    // full height, and ASSERT stops at the first wrong pixel instead of reporting thousands of
    // them.
    const QImage item = paintItem(viewer->lbDrivesVdrives, 7);
    for (int x = 0; x < item.width(); x += 7)
        for (int y = 0; y < item.height(); ++y)
            ASSERT_EQ(item.pixelColor(x, y), toQColor(velmora::pages::driveFieldColor)) << x << "," << y;
}

TEST_F(DriveChartWindowTest, TheRefreshWritesTheBoxScoreTheSummaryShows)
{
    const std::string shown = fromQString(viewer->memoStatsSummary->toPlainText());
    // The summary shown on the page has 22 newlines. The same text goes to a file named after the
    // work file "7.xml" with ".txt" appended.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 22);
    EXPECT_EQ(shown.substr(0, 17), "Down: 1    Qtr: 2");
    EXPECT_EQ(readFile("7.xml.txt").substr(0, 17), "Down: 1    Qtr: 2");
}

} // namespace
