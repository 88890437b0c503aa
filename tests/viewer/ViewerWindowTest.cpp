/*
 * Runs the viewer window in-process, against temporary files and a loopback web server. Each
 * ViewerTest builds a model, a loader that holds it and a TformViewer. It also gives the viewer a
 * plain host whose program directory sits in a temporary folder, and a box-score writer that
 * writes two known lines. viewAndClose queues a callback and then calls ViewGame, which runs until
 * that callback closes the window, so checks inside the callback see the shown window and checks
 * after it see the closed one. Tests then call the timer tick, buttons and ReloadGame directly,
 * and catch message boxes through a recorder or a swapped sink.
 */
#include "viewer/ui/ViewerWindow.h"

#include "common/Settings.h"
#include "gamedata/GameReader.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/LoopbackHttpServer.h"
#include "viewer/WebFetch.h"
#include "viewer/ui/OptionsWindow.h"
#include "viewer/ui/ViewerListDelegate.h"

#include <QEventLoop>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using velmora::formOptions;
using velmora::listItemHeight;
using velmora::TformOptions;
using velmora::TformViewer;

namespace fs = std::filesystem;

// A small game in progress: the visitor drove from its own 35 at 7:05 and
// the home team now has third and goal on its own 12.
std::string fixtureGame(bool complete = true)
{
    // Later scoreboard checks come from these attributes. The downtogo context H,3,0,H12 shows
    // down 3, to go "G" and ball on "HOME 12". The drive's start field shows as "from VIS V35 at
    // 7:05".
    std::string text =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
        "<fbgame source=\"test\" version=\"1\" generated=\"10/18/2014\">\n"
        "<venue gameid=\"G1\" visid=\"VIS\" homeid=\"HOME\" visname=\"Visitors\" homename=\"Homers\"\n"
        "       date=\"10/18/2014\" location=\"Springfield\" stadium=\"Memorial Field\">\n"
        "<rules qtrs=\"4\" minutes=\"15\" downs=\"4\" yds=\"10\" field=\"100\" toh=\"3\"/>\n"
        "</venue>\n"
        "<team vh=\"V\" id=\"VIS\" name=\"Visitors\">\n"
        "<linescore prds=\"2\" line=\"7,3\" score=\"10\"/>\n"
        "</team>\n"
        "<team vh=\"H\" id=\"HOME\" name=\"Homers\">\n"
        "<linescore prds=\"2\" line=\"0,14\" score=\"14\"/>\n"
        "</team>\n"
        "<drives>\n"
        "<drive vh=\"V\" team=\"VIS\" start=\"KO,2,07:05,35\" end=\"\" plays=\"6\" yards=\"41\" top=\"3:02\"/>\n"
        "</drives>\n"
        "<plays>\n"
        "<qtr number=\"2\" text=\"2nd\">\n"
        "<play vh=\"H\" context=\"H,2,5,H17\" playid=\"2,1\" type=\"R\" text=\"Smith rush for 5 yards.\"/>\n"
        "<downtogo context=\"H,3,0,H12\" qtr=\"2\" clock=\"07:05\" vtoh=\"1\" htoh=\"4\"/>\n"
        "</qtr>\n"
        "</plays>\n";
    // Without the closing tag the text is a game caught half written; the reload tests expect such
    // a file to be refused.
    if (complete)
        text += "</fbgame>\n";
    return text;
}

std::string labelText(const QLabel* label)
{
    return fromQString(label->text());
}

// The system under test, with a model and a loader of its own and the main
// window's state in a plain host.
struct ViewerTest : ::testing::Test {
    ViewerTest()
    {
        // Points the settings path at a file in the temporary folder that no test writes until it
        // wants Controls keys, so by default there is no settings file.
        programIniPath = dir.file("zelfb.ini");
        fs::create_directories(dir.file("prog"));
        host.programDir = dir.file("prog");
        // The working copy becomes programDir/7.xml, and the box score is saved as "7.xml.txt" in
        // the current directory.
        host.workFile = "7.xml";
        viewer->setHost(host);
        viewer->setLoader(*loader);
        // Records each name the viewer asks to save under, and writes two known lines there; the
        // stats memo must read them back.
        viewer->saveBoxScoreText = [this](const std::string& name) {
            savedNames.push_back(name);
            std::ofstream(name) << "Box score line 1\nBox score line 2\n";
        };
    }
    // The settings path is cleared so no later code reads from this test's temporary folder, which
    // goes away with dir.
    ~ViewerTest() override { programIniPath.clear(); }

    // ViewGame, with the loop ended by the test once the window is up.
    void viewAndClose(const std::string& path, const std::function<void()>& whileShown = {})
    {
        // The callback is queued before ViewGame starts, so it runs inside ViewGame's own event
        // loop once the window is up. It closes the window, and only then does ViewGame return.
        QTimer::singleShot(0, viewer.get(), [this, whileShown] {
            if (whileShown)
                whileShown();
            viewer->close();
        });
        viewer->ViewGame(path);
    }

    // Members are destroyed in reverse order: viewer first, then loader, then model, which the
    // loader refers to, and dir last, after everything that used files in it. Files tests read by
    // bare name, such as "alive.txt" and "game.xml", are found in this folder.
    TempDir dir;
    MessageRecorder messages;
    ViewerHost host;
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformViewer> viewer = std::make_unique<TformViewer>();
    std::vector<std::string> savedNames;
};

TEST_F(ViewerTest, EveryComponentIsThereByName)
{
    const char* labels[] = {"lblBoardVisid",     "lblBoardHomeid",     "lblBoardVscore",     "lblBoardHscore",
                            "lblBoardQtrHdg",    "lblBoardQtr",        "lblBoardLastPlay",   "lblBoardVhasball",
                            "lblBoardHhasball",  "lblBoardDownHdg",    "lblBoardDown",       "lblBoardToGoHdg",
                            "lblBoardToGo",      "lblBoardBallOnHdg",  "lblBoardBallOn",     "lblBoardDriveHdg",
                            "lblBoardDrive",     "lblBoardVtol",       "lblBoardHtol",       "lblPaused",
                            "lblInfo",           "lblSummaryTeams",    "lblSummaryGeneral",  "lblSummaryOfficials",
                            "lblSummaryNotes",   "lblSummaryVroster",  "lblSummaryHroster",  "lblScoringLine",
                            "lblScoringSummary", "lblTeamOffense",     "lblTeamOther",       "lblTeamQuarter",
                            "lblOffenseVteam",   "lblOffenseHteam",    "lblOffenseVpassing", "lblOffenseVrushing",
                            "lblOffenseVrcv",    "lblOffenseHpassing", "lblOffenseHrushing", "lblOffenseHrcv",
                            "lblDefenseVteam",   "lblDefenseHteam",    "lblDefenseVdefense", "lblDefenseHdefense",
                            "lblSpecialVteam",   "lblSpecialHteam",    "lblSpecialVpunting", "lblSpecialHpunting",
                            "lblSpecialVpret",   "lblSpecialHpret",    "lblSpecialVkret",    "lblSpecialHkret",
                            "lblSpecialViret",   "lblSpecialHiret",    "lblSpecialVfga",     "lblSpecialHfga",
                            "lblDrivesVteam",    "lblDrivesHteam",     "lblDrivesVdrives",   "lblDrivesHdrives",
                            "lblPlays"};
    for (const char* name : labels) {
        SCOPED_TRACE(name);
        const auto* label = viewer->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        // Plain text makes game text that looks like markup show exactly as written.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    const char* lists[] = {"lbVroster",         "lbHroster",
                           "lbScoringSummary",  "lbTeamOffense",
                           "lbTeamOther",       "lbOffenseVpassing",
                           "lbOffenseVrushing", "lbOffenseVrcv",
                           "lbOffenseHpassing", "lbOffenseHrushing",
                           "lbOffenseHrcv",     "lbDefenseVdefense",
                           "lbDefenseHdefense", "lbSpecialVpunting",
                           "lbSpecialHpunting", "lbSpecialVpret",
                           "lbSpecialHpret",    "lbSpecialVkret",
                           "lbSpecialHkret",    "lbSpecialViret",
                           "lbSpecialHiret",    "lbSpecialVfga",
                           "lbSpecialHfga",     "lbDrivesVdrives",
                           "lbDrivesHdrives",   "lbPlays"};
    for (const char* name : lists) {
        SCOPED_TRACE(name);
        const auto* list = viewer->findChild<QListWidget*>(name);
        // Each list must exist before its font is looked at; the ASSERT ends this case's check if
        // it does not.
        ASSERT_NE(list, nullptr);
        // The lists show columns: a fixed-pitch face even where the
        // named one is missing.
        EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
    }
    for (const char* name : {"pnlTop", "pnlBot", "pnlSummary", "pnlScoring", "pnlTeam", "pnlOffense", "pnlDefense",
                             "pnlSpecial", "pnlDrives", "pnlPlays"})
        EXPECT_NE(viewer->findChild<QWidget*>(name), nullptr) << name;
    for (const char* name : {"btnTeamTotals", "btnTeam1st", "btnTeam2nd", "btnTeam3rd", "btnTeam4th", "btnTeamOt",
                             "btn1stHalf", "btn2ndHalf"})
        EXPECT_NE(viewer->findChild<QPushButton*>(name), nullptr) << name;
    const auto* memo = viewer->findChild<QPlainTextEdit*>("memoStatsSummary");
    ASSERT_NE(memo, nullptr);
    // The stats memo shows the box score read back from file; users must not be able to edit it.
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(QFontInfo(memo->font()).fixedPitch());
    // The monitor timer is looked up by object name, as the other widgets are.
    EXPECT_NE(viewer->findChild<QTimer*>("timerMonitor"), nullptr);
}

TEST_F(ViewerTest, StatusLineButtonsAndPagesInTheirOrder)
{
    // Before any game is viewed, the status line says there is no data.
    EXPECT_EQ(labelText(viewer->lblInfo), "No data");
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"btnPause", "Pause"}, {"btnColors", "Colors"}, {"btnUpdate", "Update"}, {"btnPrint", "Print"},
        {"btnCopy", "Copy"},   {"btnMinus", "-"},       {"btnPlus", "+"},        {"btnHelp", "Help"}};
    for (const auto& [name, caption] : buttons) {
        const auto* b = viewer->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(fromQString(b->text()), caption);
        // Only caption and parent are checked, not the order within the panel.
        EXPECT_EQ(b->parentWidget(), viewer->pnlBot);
    }
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"tbSummary", "&General info"},  {"tbStats", "&Stats summary"},
        {"tbScoring", "S&coring"},       {"tbTeam", "&Team"},
        {"tbOffense", "&Offense"},       {"tbDefense", "&Defense"},
        {"tbSpecial", "Sp&ecial teams"}, {"tbDrives", "Dri&ve charts"},
        {"tbPlays", "&Play-by-play"}};
    // Exactly nine pages, in this order. The '&' marks each tab's shortcut letter and stays in the
    // tab text; the heartbeat file later carries it as written.
    ASSERT_EQ(viewer->pageControl->count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(fromQString(viewer->pageControl->widget(i)->objectName()), pages[static_cast<size_t>(i)].first);
        EXPECT_EQ(fromQString(viewer->pageControl->tabText(i)), pages[static_cast<size_t>(i)].second);
    }
    const std::vector<std::pair<const char*, const char*>> quarters = {
        {"btn1st", "1st"}, {"btn2nd", "2nd"}, {"btn3rd", "3rd"}, {"btn4th", "4th"}, {"btnOt", "OT"}};
    for (const auto& [name, caption] : quarters) {
        const auto* b = viewer->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(fromQString(b->text()), caption);
    }
}

TEST_F(ViewerTest, StartValues)
{
    // The colour fields are in TColor form, blue in the high byte, so 0x800000 is dark blue and
    // 0x000080 dark red. pnlTop keeps 0x800000 until Pause turns it grey.
    EXPECT_EQ(viewer->gamePath, "");
    EXPECT_EQ(viewer->playsQuarter, 1);
    EXPECT_EQ(viewer->teamPeriod, 0);
    EXPECT_EQ(viewer->zoomLevel, 1);
    EXPECT_EQ(viewer->reloadCount, 0);
    EXPECT_EQ(viewer->driveTextItemHeight, 16);
    EXPECT_EQ(viewer->driveTextFontSize, 8);
    EXPECT_EQ(viewer->pageColor, 0xE1FFFFu);
    EXPECT_EQ(viewer->visBackColor, 0xEBEBEBu);
    EXPECT_EQ(viewer->homeBackColor, 0xEBEBEBu);
    EXPECT_EQ(viewer->visTextColor, 0x800000u);
    EXPECT_EQ(viewer->homeTextColor, 0x000080u);
    EXPECT_FALSE(viewer->paused || viewer->viewerLive || viewer->colorWarned || viewer->updatePressed ||
                 viewer->activated || viewer->filling);
    // fetchTickLimit is 15; once a game is viewed, fetchTicks also starts at 15, so the first tick
    // after a web game opens fetches at once.
    EXPECT_EQ(viewer->live.fetchTickLimit, 15);
    EXPECT_EQ(viewer->live.gameFileStamp, 0u);
    EXPECT_EQ(fromQString(viewer->btnPause->text()), "Pause");
    EXPECT_EQ(viewer->pnlTop->palette().color(QPalette::Window), toQColor(0x800000));
    EXPECT_EQ(viewer->lblBoardLastPlay->palette().color(QPalette::Window), toQColor(0x800000));
    EXPECT_TRUE(viewer->timerMonitor->isActive());
    EXPECT_EQ(viewer->timerMonitor->interval(), 1000);
    EXPECT_EQ(listItemHeight(viewer->lbPlays), 14);
    EXPECT_EQ(listItemHeight(viewer->lbScoringSummary), 14);
    EXPECT_EQ(listItemHeight(viewer->lbVroster), 12);
    EXPECT_EQ(listItemHeight(viewer->lbDrivesVdrives), 16);
}

TEST_F(ViewerTest, ControlsKeysEnableAndDisableTheButtons)
{
    // By the leading-zero rule, "0" and "0ff" turn Print and Help off, while "10", an empty value
    // and "no" leave their buttons on.
    dir.write("zelfb.ini", "[Controls]\nPrint=0\nHelp=0ff\nUpdate=10\nPause=\nColors=no\n");
    viewer->FormActivate();
    EXPECT_FALSE(viewer->btnPrint->isEnabled());
    EXPECT_FALSE(viewer->btnHelp->isEnabled());
    for (QPushButton* b :
         {viewer->btnPlus, viewer->btnMinus, viewer->btnCopy, viewer->btnUpdate, viewer->btnColors, viewer->btnPause})
        EXPECT_TRUE(b->isEnabled()) << fromQString(b->objectName());

    // Read again at every activation.
    dir.write("zelfb.ini", "[Controls]\nCopy=0\n");
    // The settings are read at every activation: Print comes back on once its key is gone, and
    // Copy goes off.
    viewer->FormActivate();
    EXPECT_TRUE(viewer->btnPrint->isEnabled());
    EXPECT_FALSE(viewer->btnCopy->isEnabled());
}

TEST_F(ViewerTest, NoSettingsFileEnablesEverythingAndResizesNothing)
{
    // Without a settings file every bottom button stays enabled, the window is not maximised, and
    // the zoom stays at 1; the activated flag is still set.
    viewer->FormActivate();
    for (QPushButton* b : viewer->pnlBot->findChildren<QPushButton*>())
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer->zoomLevel, 1);
    EXPECT_TRUE(viewer->activated);
}

TEST_F(ViewerTest, ResizeTwoMaximisesAndZoomsTwoSteps)
{
    // Two zoom steps from the start level of 1 give zoomLevel 3.
    dir.write("zelfb.ini", "[Controls]\nResize=2\n");
    viewer->FormActivate();
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer->zoomLevel, 3);
}

TEST_F(ViewerTest, ResizeStarMaximisesOnly)
{
    // A star maximises the window without zooming.
    dir.write("zelfb.ini", "[Controls]\nResize=*\n");
    viewer->FormActivate();
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer->zoomLevel, 1);
}

TEST_F(ViewerTest, ResizeReadOnTheFirstActivationOnly)
{
    // The first activation sets activated, so the Resize key written afterwards is never read.
    viewer->FormActivate();
    dir.write("zelfb.ini", "[Controls]\nResize=3\n");
    viewer->FormActivate();
    EXPECT_FALSE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer->zoomLevel, 1);
}

TEST_F(ViewerTest, HugeResizeIsBounded)
{
    // The largest int does not zoom that many steps: the level ends at 21.
    dir.write("zelfb.ini", "[Controls]\nResize=2147483647\n");
    viewer->FormActivate();
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(viewer->zoomLevel, 21);
}

TEST_F(ViewerTest, ActivationLoadsColoursThenAppliesThem)
{
    // The hook runs before the colours are applied, so the white page colour it sets is what
    // pnlPlays shows. The pause notice gets its text here but stays hidden.
    viewer->loadViewerColors = [this] { viewer->pageColor = 0x00FFFFFF; };
    viewer->FormActivate();
    EXPECT_EQ(viewer->pnlPlays->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(fromQString(viewer->lblPaused->text()), "\n *** PAUSED *** \n Press <Resume> to continue ");
    EXPECT_FALSE(viewer->lblPaused->isVisibleTo(viewer.get()));
}

TEST_F(ViewerTest, ApplyColorsPaintsPagesHeadingsAndLists)
{
    // Each slot gets a different value, so each widget shows which slot its colour came from.
    viewer->pageColor = 0x010203;
    viewer->visBackColor = 0x040506;
    viewer->visTextColor = 0x070809;
    viewer->homeBackColor = 0x0A0B0C;
    viewer->homeTextColor = 0x0D0E0F;
    viewer->ApplyColors();
    auto back = [](QWidget* w) { return fromQColor(w->palette().color(QPalette::Window)); };
    auto base = [](QWidget* w) { return fromQColor(w->palette().color(QPalette::Base)); };
    auto font = [](QWidget* w) { return fromQColor(w->palette().color(QPalette::WindowText)); };
    auto text = [](QWidget* w) { return fromQColor(w->palette().color(QPalette::Text)); };
    for (QWidget* w :
         std::initializer_list<QWidget*>{viewer->pnlSummary, viewer->pnlPlays, viewer->lblScoringLine,
                                         viewer->lblDrivesHteam, viewer->lbPlays, viewer->lbScoringSummary})
        EXPECT_EQ(back(w), 0x010203u) << fromQString(w->objectName());
    // Team heading labels swap the pair: the text colour fills the background and the back colour
    // draws the text. Team lists use back as Base and text as Text. Both lists on the Team page
    // take the home pair, and the scoring and team headings are white on black.
    EXPECT_EQ(back(viewer->lblSummaryVroster), 0x070809u);
    EXPECT_EQ(font(viewer->lblSummaryVroster), 0x040506u);
    EXPECT_EQ(back(viewer->lblSpecialHfga), 0x0D0E0Fu);
    EXPECT_EQ(font(viewer->lblSpecialHfga), 0x0A0B0Cu);
    EXPECT_EQ(base(viewer->lbOffenseVrcv), 0x040506u);
    EXPECT_EQ(text(viewer->lbOffenseVrcv), 0x070809u);
    EXPECT_EQ(base(viewer->lbDrivesHdrives), 0x0A0B0Cu);
    EXPECT_EQ(text(viewer->lbDrivesHdrives), 0x0D0E0Fu);
    EXPECT_EQ(base(viewer->lbTeamOffense), 0x0A0B0Cu);
    EXPECT_EQ(base(viewer->lbTeamOther), 0x0A0B0Cu);
    for (QWidget* w :
         std::initializer_list<QWidget*>{viewer->lblScoringSummary, viewer->lblTeamOffense, viewer->lblTeamOther}) {
        EXPECT_EQ(back(w), clBlack);
        EXPECT_EQ(font(w), clWhite);
    }
}

// One item of an owner-drawn list painted into an image.
QImage paintItem(TformViewer& viewer, QListWidget* list, const QString& text, bool selected = false)
{
    // The list holds only this item, and the image starts magenta. A pixel the draw leaves
    // unpainted stays magenta and makes allOf fail. Any list other than lbPlays goes to the
    // scoring draw.
    list->clear();
    list->addItem(text);
    QImage image(200, 14, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    if (list == viewer.lbPlays)
        viewer.lbPlaysDrawItem(painter, 0, QRect(0, 0, 200, 14), selected);
    else
        viewer.lbScoringSummaryDrawItem(painter, 0, QRect(0, 0, 200, 14), selected);
    return image;
}

bool allOf(const QImage& image, QColor colour)
{
    // Stops at the first pixel that differs. An image with no pixels counts as all of any colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

TEST_F(ViewerTest, ScoreLineDrawnOnYellowWithoutItsMarker)
{
    const QColor yellow(255, 255, 0);
    // A lone "s" paints the whole row yellow and does not draw the marker. With text after it,
    // some pixels are text, but the corners and the left two columns stay yellow.
    EXPECT_TRUE(allOf(paintItem(*viewer, viewer->lbPlays, "s"), yellow));
    const QImage line = paintItem(*viewer, viewer->lbPlays, "sWWW");
    EXPECT_FALSE(allOf(line, yellow));
    EXPECT_EQ(line.pixelColor(199, 13), yellow);
    EXPECT_EQ(line.pixelColor(0, 0), yellow); // the text starts 2 pixels in
    EXPECT_EQ(line.pixelColor(1, 7), yellow);
}

TEST_F(ViewerTest, MarkedLinesTakeTheirColours)
{
    // The colours are applied first, because the draw reads them from the viewer's palette.
    viewer->ApplyColors();
    struct Case {
        const char* name;
        QListWidget* list;
        const char* text;
        QColor back;
    };
    for (const Case& c :
         {Case{"visitor play", viewer->lbPlays, "V", toQColor(viewer->visBackColor)},
          Case{"home score", viewer->lbScoringSummary, "H", toQColor(viewer->homeBackColor)},
          Case{"drive start", viewer->lbPlays, ">", QColor(Qt::black)},
          Case{"comment", viewer->lbPlays, "c", QColor(Qt::white)},
          Case{"plain play line", viewer->lbPlays, "x", toQColor(viewer->pageColor)},
          Case{"empty line", viewer->lbPlays, "", toQColor(viewer->pageColor)},
          Case{"drive start on the scoring list", viewer->lbScoringSummary, ">", toQColor(viewer->pageColor)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(allOf(paintItem(*viewer, c.list, c.text), c.back));
    }
    // A selected row is filled with the list's highlight colour whatever its marker; "x" is a line
    // with no style of its own.
    EXPECT_TRUE(
        allOf(paintItem(*viewer, viewer->lbPlays, "x", true), viewer->lbPlays->palette().color(QPalette::Highlight)));
}

TEST_F(ViewerTest, DrawingARowThatIsNotThereStaysWithinTheList)
{
    // Both lists are empty, so row 5 and row -1 name no item.
    viewer->ApplyColors();
    viewer->lbPlays->clear();
    viewer->lbScoringSummary->clear();
    for (const bool plays : {true, false}) {
        SCOPED_TRACE(plays ? "play list, row 5" : "scoring list, row -1");
        // The image is 20 pixels tall but the rectangle only 14, so the 6 rows below reveal any
        // painting past it. The inner block ends the painter before the image is read.
        QImage image(50, 20, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            if (plays)
                viewer->lbPlaysDrawItem(painter, 5, QRect(0, 0, 50, 14), false);
            else
                viewer->lbScoringSummaryDrawItem(painter, -1, QRect(0, 0, 50, 14), false);
        }
        // An empty line in the list's own colours, and nothing outside it.
        EXPECT_TRUE(allOf(image.copy(0, 0, 50, 14), toQColor(viewer->pageColor)));
        EXPECT_TRUE(allOf(image.copy(0, 14, 50, 6), QColor(Qt::magenta)));
    }
}

TEST_F(ViewerTest, PauseAndResume)
{
    // Pause shows the notice, renames the button Resume and turns the top panel and last-play
    // label grey; a second click restores each of them.
    viewer->btnPause->click();
    EXPECT_TRUE(viewer->paused);
    EXPECT_EQ(fromQString(viewer->btnPause->text()), "Resume");
    EXPECT_TRUE(viewer->lblPaused->isVisibleTo(viewer.get()));
    EXPECT_EQ(viewer->pnlTop->palette().color(QPalette::Window), toQColor(0x808080));
    EXPECT_EQ(viewer->lblBoardLastPlay->palette().color(QPalette::Window), toQColor(0x808080));
    viewer->btnPause->click();
    EXPECT_FALSE(viewer->paused);
    EXPECT_EQ(fromQString(viewer->btnPause->text()), "Pause");
    EXPECT_FALSE(viewer->lblPaused->isVisibleTo(viewer.get()));
    EXPECT_EQ(viewer->pnlTop->palette().color(QPalette::Window), toQColor(0x800000));
}

TEST_F(ViewerTest, QuarterButtonsChooseThePlaysQuarter)
{
    // The buttons are clicked out of order, so each one must set its own quarter; OT is quarter 5.
    const std::vector<std::pair<QPushButton*, int>> buttons = {
        {viewer->btn3rd, 3}, {viewer->btnOt, 5}, {viewer->btn1st, 1}, {viewer->btn4th, 4}, {viewer->btn2nd, 2}};
    for (const auto& [button, quarter] : buttons) {
        button->click();
        EXPECT_EQ(viewer->playsQuarter, quarter);
    }
}

TEST_F(ViewerTest, ViewGameFillsTheScoreboardAndOpensOnTheStatsSummary)
{
    // Page and live flag are read inside the callback, while the window is up, and compared after
    // ViewGame has returned.
    const std::string path = dir.write("game1.xml", fixtureGame());
    std::string pageWhileShown;
    bool liveWhileShown = false;
    viewAndClose(path, [&] {
        pageWhileShown = fromQString(viewer->pageControl->currentWidget()->objectName());
        liveWhileShown = viewer->viewerLive;
    });
    EXPECT_EQ(pageWhileShown, "tbStats");
    EXPECT_TRUE(liveWhileShown);
    EXPECT_FALSE(viewer->viewerLive); // cleared by the close
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(messages.texts().empty());

    EXPECT_EQ(viewer->gamePath, path);
    // One successful load counts once and stores a nonzero file stamp. A local game has no remote
    // address. aliveTicks is 5 and fetchTicks 15 after the load.
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_NE(viewer->live.gameFileStamp, 0u);
    EXPECT_EQ(viewer->live.remoteGameUrl, "");
    EXPECT_EQ(viewer->live.aliveTicks, 5);
    EXPECT_EQ(viewer->live.fetchTicks, 15);
    // The title is built from the venue: visitor vs home, then date, location and stadium in
    // parentheses.
    EXPECT_EQ(fromQString(viewer->windowTitle()), "Visitors vs Homers, 10/18/2014 at Springfield (Memorial Field)");
    EXPECT_EQ(labelText(viewer->lblInfo), path);
    EXPECT_EQ(labelText(viewer->lblBoardVisid), "VIS");
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    EXPECT_EQ(labelText(viewer->lblBoardVscore), "10");
    EXPECT_EQ(labelText(viewer->lblBoardHscore), "14");
    EXPECT_EQ(labelText(viewer->lblBoardQtr), "2");
    EXPECT_EQ(labelText(viewer->lblBoardLastPlay), "Smith rush for 5 yards.");
    EXPECT_EQ(labelText(viewer->lblBoardDown), "3");
    EXPECT_EQ(labelText(viewer->lblBoardToGo), "G");
    EXPECT_EQ(labelText(viewer->lblBoardBallOn), "HOME 12");
    EXPECT_EQ(fromQString(viewer->lblBoardVhasball->property("designedText").toString()), " ");
    EXPECT_EQ(fromQString(viewer->lblBoardHhasball->property("designedText").toString()), "4");
    EXPECT_EQ(labelText(viewer->lblBoardDrive), "6 plays, 41 yards, from VIS V35 at 7:05");
    EXPECT_EQ(labelText(viewer->lblBoardVtol), "TOL:2");
    EXPECT_EQ(labelText(viewer->lblBoardHtol), "TOL:0");

    // The working copy lies in the program directory; the box score file,
    // read back into the memo, in the current directory.
    EXPECT_TRUE(isRegularFile(dir.file("prog/7.xml")));
    // The box score is saved under the work file's name plus ".txt" in the current directory, not
    // in the program directory, and its lines fill the memo.
    EXPECT_EQ(savedNames, (std::vector<std::string>{"7.xml.txt"}));
    EXPECT_EQ(fromQString(viewer->memoStatsSummary->toPlainText()), "Box score line 1\nBox score line 2");
}

TEST_F(ViewerTest, ViewGameResetsThePlayQuarterAndTeamPeriod)
{
    // Values left from an earlier game must not carry into the next one.
    viewer->playsQuarter = 4;
    viewer->teamPeriod = -2;
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    EXPECT_EQ(viewer->playsQuarter, 1);
    EXPECT_EQ(viewer->teamPeriod, 0);
}

TEST_F(ViewerTest, TheSampleGame)
{
    // QV_SOURCE_DIR points at the source tree, whose samples folder holds a full game file.
    const std::string sample = std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml";
    viewAndClose(sample);
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(fromQString(viewer->windowTitle()),
              "Brackwater Tech vs Linden Vale, 10/18/2014 at Linden Vale, Ohio (Kessler & Pryce Field)");
    EXPECT_EQ(labelText(viewer->lblBoardVisid), "BRK");
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "LVU");
    EXPECT_EQ(labelText(viewer->lblBoardVscore), "34");
    EXPECT_EQ(labelText(viewer->lblBoardQtr), "4");
    EXPECT_EQ(labelText(viewer->lblBoardDown), "2");
    EXPECT_EQ(labelText(viewer->lblBoardToGo), "8");
    EXPECT_EQ(labelText(viewer->lblBoardBallOn), "LVU 14");
    EXPECT_EQ(fromQString(viewer->lblBoardVhasball->property("designedText").toString()), "3");
    EXPECT_EQ(labelText(viewer->lblBoardDrive), "8 plays, 50 yards, used 3:18");
    EXPECT_EQ(labelText(viewer->lblBoardVtol), "TOL:1");
    EXPECT_EQ(labelText(viewer->lblBoardHtol), "TOL:0");
}

TEST_F(ViewerTest, MissingGameFileBoxTheFirstTimeStatusLineAfter)
{
    // The first missing file opens a box. The second goes only to the status line, while
    // missingFileCount counts both. No reload happens and the stamp stays 0.
    viewAndClose("nosuch.xml");
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Could not find the game file nosuch.xml"}));
    EXPECT_EQ(viewer->missingFileCount, 1);
    EXPECT_EQ(viewer->reloadCount, 0);
    EXPECT_EQ(viewer->live.gameFileStamp, 0u);

    viewAndClose("other.xml");
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(labelText(viewer->lblInfo), "Could not find the game file other.xml");
    EXPECT_EQ(viewer->missingFileCount, 2);
}

TEST_F(ViewerTest, AClosingWhileTheMissingFileBoxIsOpenKeepsTheWindowShut)
{
    std::vector<std::string> boxes;
    // The box is open when the program is asked to end: the viewer is closed
    // under it.
    const MessageSink previous = setMessageSink([&](const MessageRequest& request) {
        boxes.push_back(request.text);
        viewer->close();
        return MsgResult::Ok;
    });
    bool loopRan = false;
    // If ViewGame entered its event loop after the box, this callback would run and set loopRan.
    QTimer::singleShot(0, viewer.get(), [&] {
        loopRan = true;
        viewer->close();
    });

    viewer->ViewGame("nosuch.xml");
    // The earlier sink is put back, so later tests record their boxes as usual.
    setMessageSink(previous);

    EXPECT_EQ(boxes, (std::vector<std::string>{"Could not find the game file nosuch.xml"}));
    EXPECT_FALSE(loopRan) << "ViewGame returned when the box closed, without showing the window";
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(viewer->viewerLive);
}

TEST_F(ViewerTest, MissingGameKeepsWhatTheWindowShowedBefore)
{
    // A failed load of a second game leaves the labels and memo of the first one.
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    viewAndClose("nosuch.xml");
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    EXPECT_EQ(fromQString(viewer->memoStatsSummary->toPlainText()), "Box score line 1\nBox score line 2");
}

TEST_F(ViewerTest, ASpecialGameFileIsAMissingOne)
{
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        // makeSpecialFile creates a file of the given kind at this path; each kind must count as a
        // missing game file.
        const std::string path = dir.file(std::string(special.name) + ".xml");
        makeSpecialFile(special.kind, path);
        // The count is reset so each special file opens its own box instead of going to the status
        // line.
        viewer->missingFileCount = 0;
        const size_t boxes = messages.texts().size();
        {
            // The deadline makes a read that blocks fail the test instead of hanging it; eight
            // ticks inside the shown window must not read the file either.
            const Deadline deadline(std::string("viewing ") + special.name);
            viewAndClose(path, [this] {
                for (int i = 0; i < 8; ++i)
                    viewer->timerMonitorTimer();
            });
        }
        const std::vector<std::string> texts = messages.texts();
        // Only the boxes added in this round are compared, from the count taken before it.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(boxes), texts.end()),
                  std::vector<std::string>{"Could not find the game file " + path});
        EXPECT_EQ(viewer->reloadCount, 1) << "only the first game was read";
        EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    }
}

TEST_F(ViewerTest, AGameFileOfADotNameIsViewedAndFollowed)
{
    // A file whose name starts with a dot is read and followed like any other.
    const std::string path = dir.write(".game1.xml", fixtureGame());
    viewAndClose(path);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");

    // Flipping one bit makes the stored stamp differ from the file's without touching the file, so
    // the next tick sees a change.
    viewer->live.gameFileStamp ^= 1; // as if the file had been rewritten
    viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 2);
    // Update reloads at once; after eight quiet ticks one more reload is forced because the file
    // still exists.
    viewer->btnUpdate->click();
    EXPECT_EQ(viewer->reloadCount, 3);
    for (int i = 0; i < 8; ++i)
        viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 4) << "forced after eight quiet ticks: the file is there";
}

TEST_F(ViewerTest, FtpPathIsTakenAsALocalFileAndThenIgnoredByTheTimer)
{
    host.aliveFile = "alive.txt";
    // The ftp address is read as a local path, fails as missing, and the timer then does nothing
    // for it: no alive file is written, and aliveTicks stays at 5 over twenty ticks.
    viewAndClose("ftp://scores.example/game.xml", [this] {
        for (int i = 0; i < 20; ++i)
            viewer->timerMonitorTimer();
    });
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Could not find the game file ftp://scores.example/game.xml"}));
    EXPECT_FALSE(pathExists("alive.txt"));
    EXPECT_EQ(viewer->live.aliveTicks, 5);
}

// Games viewed one after another in a run, and the arena mode each refresh
// takes from the options holder: only a rules element changes the flag.
struct ArenaStep {
    const char* rules; // the rules element of the game, "" for none
    // The arena flag expected once this game has loaded.
    bool arenaMode;
};
// The games of one case are viewed in order in the same fixture, so one game's flag can carry into
// the next.
struct ArenaCase {
    const char* name;
    std::vector<ArenaStep> games;
};

// Shown as its name in the test list.
void PrintTo(const ArenaCase& c, std::ostream* os)
{
    *os << c.name;
}

// Arena mode needs an upper-case 'Y' as the value's first character. A game with no rules element
// keeps the flag from the game before it, while rules without the attribute clear it.
const ArenaCase arenaCases[] = {
    {"ArenaGame", {{"<rules qtrs=\"4\" arena=\"Y\"/>", true}}},
    {"ArenaValueBeginningWithY", {{"<rules arena=\"Yes\"/>", true}}},
    {"LowerCaseYIsNoArena", {{"<rules arena=\"y\"/>", false}}},
    {"GameWithoutRulesKeepsTheFlagOfTheGameBefore", {{"<rules arena=\"Y\"/>", true}, {"", true}}},
    {"RulesWithoutArenaClearTheFlag", {{"<rules arena=\"Y\"/>", true}, {"<rules qtrs=\"4\"/>", false}}},
};

struct ViewerArena : ViewerTest, ::testing::WithParamInterface<ArenaCase> {};

TEST_P(ViewerArena, EveryRefreshTakesTheOptionsHoldersFlag)
{
    // formOptions is a global pointer. Restore sets it back to null on every exit, including an
    // ASSERT that returns early.
    TformOptions options;
    formOptions = &options;
    struct Restore {
        ~Restore() { formOptions = nullptr; }
    } restore;
    const std::string fixtureRules =
        "<rules qtrs=\"4\" minutes=\"15\" downs=\"4\" yds=\"10\" field=\"100\" toh=\"3\"/>\n";
    int n = 0;
    for (const ArenaStep& step : GetParam().games) {
        std::string game = fixtureGame();
        const size_t at = game.find(fixtureRules);
        ASSERT_NE(at, std::string::npos);
        // An empty rules string removes the fixture's rules line altogether, so the game has no
        // rules element.
        game.replace(at, fixtureRules.size(), *step.rules ? std::string(step.rules) + "\n" : std::string());
        viewAndClose(dir.write("arena" + std::to_string(++n) + ".xml", game));
        // Every game loads, so the count goes 1, 2, ... across the steps.
        EXPECT_EQ(viewer->reloadCount, n);
        EXPECT_EQ(options.arenaRules, step.arenaMode) << "game " << n;
        EXPECT_EQ(viewer->arenaMode, step.arenaMode) << "game " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewerArena, ::testing::ValuesIn(arenaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, SecondGameInTheSameRunOpensPaused)
{
    // Pause is set before any game and survives ViewGame.
    viewer->btnPause->click();
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    EXPECT_TRUE(viewer->paused);
    EXPECT_EQ(fromQString(viewer->btnPause->text()), "Resume");
    bool noticeShown = false;
    // The second game opens still paused, and activation shows the notice while the window is up.
    viewAndClose(dir.write("game2.xml", fixtureGame()), [&] {
        viewer->FormActivate();
        noticeShown = viewer->lblPaused->isVisible();
    });
    EXPECT_TRUE(viewer->paused);
    EXPECT_TRUE(noticeShown);
}

TEST_F(ViewerTest, HeartbeatWrittenOnTheFirstTickWhileShown)
{
    // host.gameFile is only echoed in the heartbeat, so any name will do.
    host.aliveFile = "alive.txt";
    host.gameFile = "@lookup.txt";
    viewAndClose(dir.write("game1.xml", fixtureGame()), [this] {
        viewer->pageControl->setCurrentWidget(viewer->tbScoring);
        viewer->timerMonitorTimer();
    });
    // The file ends with the game name and the current tab's caption, '&' kept, and has four
    // lines; the lines before those two are not checked.
    const std::string text = readFile("alive.txt");
    ASSERT_FALSE(text.empty());
    const std::string tail = "\n@lookup.txt\nS&coring\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

TEST_F(ViewerTest, HeartbeatWrittenOutsideTheProgramAndCurrentFolders)
{
    // Stay keeps the current directory in dir, so the heartbeat must go to an absolute path in
    // another folder.
    const TempDir outside("qvwatched", TempDir::Move::Stay);
    host.aliveFile = outside.file("alive.txt");
    host.gameFile = "@lookup.txt";
    viewAndClose(dir.write("game1.xml", fixtureGame()), [this] { viewer->timerMonitorTimer(); });
    const std::string text = readFile(outside.file("alive.txt"));
    const std::string tail = "\n@lookup.txt\n&Stats summary\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    // Writing the heartbeat resets aliveTicks to 0.
    EXPECT_EQ(viewer->live.aliveTicks, 0);
}

TEST_F(ViewerTest, StatsSummaryNeverWrittenOutsideTheCurrentDirectory)
{
    // A work file name that climbs out of the current directory is not saved at all, so the memo
    // stays empty.
    host.workFile = "../escaped";
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    EXPECT_TRUE(savedNames.empty());
    EXPECT_TRUE(viewer->memoStatsSummary->toPlainText().isEmpty());
}

TEST_F(ViewerTest, StatsSummaryThatCannotBeReadLeavesTheMemoEmpty)
{
    // With no writer, no box-score file exists to read back, and the memo is cleared rather than
    // keeping "old".
    viewer->saveBoxScoreText = {};
    viewer->memoStatsSummary->setPlainText("old");
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    EXPECT_TRUE(viewer->memoStatsSummary->toPlainText().isEmpty());
}

TEST_F(ViewerTest, ReloadOnAChangedStampAndUpdate)
{
    const std::string path = dir.write("game1.xml", fixtureGame());
    viewAndClose(path);
    ASSERT_EQ(viewer->reloadCount, 1);

    viewer->timerMonitorTimer(); // nothing changed
    EXPECT_EQ(viewer->reloadCount, 1);

    viewer->live.gameFileStamp ^= 1; // as if the file had been rewritten
    viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 2);

    // Update sets updatePressed and reloads at once; eight quiet ticks after it bring one more
    // reload.
    viewer->btnUpdate->click();
    EXPECT_TRUE(viewer->updatePressed);
    EXPECT_EQ(viewer->reloadCount, 3);
    for (int i = 0; i < 8; ++i)
        viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 4); // forced after eight quiet ticks
}

TEST_F(ViewerTest, UpdateWhilePausedReloads)
{
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    // Pause does not block Update.
    viewer->btnPause->click();
    viewer->btnUpdate->click();
    EXPECT_EQ(viewer->reloadCount, 2);
}

TEST_F(ViewerTest, NoReloadWhileFilling)
{
    viewAndClose(dir.write("game1.xml", fixtureGame()));
    int nestedReloads = 0;
    // refreshPlayer runs while the reload is still filling the pages. The nested call is refused:
    // the count ends at 2, not 3, and filling is cleared once the outer reload ends.
    viewer->refreshPlayer = [&] {
        if (nestedReloads++ == 0)
            viewer->ReloadGame(); // an event let in while the refresh runs
    };
    viewer->ReloadGame();
    EXPECT_EQ(viewer->reloadCount, 2);
    EXPECT_EQ(viewer->live.gameFileStamp, 0u); // the refused one asks the next tick to try again
    EXPECT_FALSE(viewer->filling);
}

TEST_F(ViewerTest, IncompleteReloadRedrawsNothingAndEverythingStaysInBounds)
{
    const std::string path = dir.write("game1.xml", fixtureGame());
    viewAndClose(path);
    // Lines the page fillers would have put there from the complete load.
    viewer->lbPlays->addItems({"VPlay one", "sScore", ">Drive", "HPlay two"});
    viewer->lbScoringSummary->addItems({"VTouchdown", "HField goal"});

    dir.write("game1.xml", fixtureGame(false)); // caught half written
    viewer->ReloadGame();
    // The half-written file is refused: the count stays 1, the stamp drops to 0 so the next tick
    // tries again, and the board and memo keep the last whole game.
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(viewer->live.gameFileStamp, 0u);
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    EXPECT_EQ(labelText(viewer->lblBoardBallOn), "HOME 12");
    EXPECT_EQ(fromQString(viewer->memoStatsSummary->toPlainText()), "Box score line 1\nBox score line 2");

    // Paint, buttons: all from what the widgets hold.
    viewer->resize(800, 600);
    viewer->pageControl->setCurrentWidget(viewer->tbPlays);
    const QImage shot = viewer->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    for (QPushButton* b : {viewer->btn1st, viewer->btn2nd, viewer->btn3rd, viewer->btn4th, viewer->btnOt})
        b->click();
    EXPECT_EQ(viewer->playsQuarter, 5);
    // A quarter button shows that quarter of the last whole game.
    EXPECT_EQ(viewer->lbPlays->count(), 0);
    viewer->btn2nd->click();
    EXPECT_EQ(viewer->lbPlays->count(), 1);

    // The next tick retries and, with the file complete again, redraws.
    dir.write("game1.xml", fixtureGame());
    // The zero stamp makes this tick reload, and the complete file now loads.
    viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 2);
}

// A file's time moved on by whole seconds, so the next tick sees a new stamp.
void moveFileTime(const std::string& path, int seconds)
{
    // Moves the file's write time forward, so the next tick's stamp differs.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
}

TEST_F(ViewerTest, AFailingTicksBoxHoldsTheNextTicksOffSoNoSecondBoxStacksOnIt)
{
    const std::string path = dir.write("game1.xml", fixtureGame());
    const std::string failure = "The player sheet cannot be filled";
    int secondsPassed = 0;
    // This connection counts real timer timeouts, to measure how long the first box stayed open.
    QObject::connect(viewer->timerMonitor, &QTimer::timeout, viewer.get(), [&] { ++secondsPassed; });

    // The boxes of the failing ticks: the first stays open some seconds, as
    // it would until clicked, while the file changes again; the second ends
    // the test.
    std::vector<std::string> boxes;
    int open = 0;
    int mostOpen = 0;
    int secondsInFirstBox = 0;
    const MessageSink recorder = setMessageSink([&](const MessageRequest& request) {
        boxes.push_back(request.text);
        mostOpen = std::max(mostOpen, ++open);
        if (boxes.size() == 1) {
            // The file changes again while the box is open, so a tick that got through would try
            // to reload and open a second box.
            moveFileTime(path, 20);
            const int before = secondsPassed;
            // A nested event loop for 2.5 seconds keeps the real timer firing, as an open box
            // would.
            QEventLoop box;
            QTimer::singleShot(2500, &box, &QEventLoop::quit);
            box.exec();
            secondsInFirstBox = secondsPassed - before;
        } else {
            // The second box closes the viewer, and ViewGame returns.
            viewer->close();
        }
        --open;
        return MsgResult::Ok;
    });
    // Once the window is up, every refresh fails and the file has changed.
    QTimer::singleShot(0, viewer.get(), [&] {
        // Every refresh now throws, so any reload after the first fails and opens a box.
        viewer->refreshPlayer = [&failure] { throw std::runtime_error(failure); };
        moveFileTime(path, 10);
    });
    QTimer::singleShot(20000, viewer.get(),
                       [this] { viewer->close(); }); // a safety net, never reached when all is well
    viewer->ViewGame(path);
    setMessageSink(recorder);

    EXPECT_EQ(boxes, (std::vector<std::string>{failure, failure}));
    // The two boxes came one after the other, never one open on top of the other.
    EXPECT_EQ(mostOpen, 1);
    EXPECT_GE(secondsInFirstBox, 2) << "the timer went on while the box was open";
    // The failing reloads are not counted.
    EXPECT_EQ(viewer->reloadCount, 1) << "only the load that opened the game got through";
}

// The timer's fetch through the real web fetch against a loopback server.
struct ViewerWebTest : ViewerTest {
    // Two seconds keep the failing-fetch tests short.
    ViewerWebTest() { viewer->webFetch().timeOutMs = 2000; }
    LoopbackHttpServer server;
};

TEST_F(ViewerWebTest, WebGameOpensEmptyThenFollowsTheFetches)
{
    // A stale game.xml from before must not be shown; the fetch overwrites it.
    dir.write("game.xml", "stale copy of an earlier game");
    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame())});
    const std::string address = server.url("/live/game.xml");
    int reloadsWhileShown = -1;
    viewAndClose(address, [&] {
        reloadsWhileShown = viewer->reloadCount;
        viewer->timerMonitorTimer(); // the first tick fetches at once
    });
    // A web game shows nothing until a fetch has brought it.
    EXPECT_EQ(reloadsWhileShown, 0);
    EXPECT_TRUE(messages.texts().empty()); // no missing-file box for a web game
    // The copy is the work file plus ".game.xml" in the program directory; the fetched text is
    // also saved as game.xml in the current directory.
    EXPECT_EQ(viewer->gamePath, host.programDir + "/7.xml.game.xml") << "the run follows its own copy";
    EXPECT_EQ(viewer->live.remoteGameUrl, address);
    EXPECT_EQ(server.requestLines().size(), 1u);
    EXPECT_EQ(readFile("game.xml"), fixtureGame());
    EXPECT_EQ(readFile(viewer->gamePath), fixtureGame());
    // A completed fetch resets the count to 0.
    EXPECT_EQ(viewer->live.fetchTicks, 0);

    viewer->timerMonitorTimer(); // the new file's stamp is seen
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    // The status line shows game.xml, not the copy's path.
    EXPECT_EQ(labelText(viewer->lblInfo), "game.xml") << "the status line names the file the user knows";

    // The viewer closed: the address is still fetched on the sixteenth tick
    // after the last fetch (the reload above was the first).
    for (int i = 0; i < 14; ++i)
        viewer->timerMonitorTimer();
    EXPECT_EQ(server.requestLines().size(), 1u);
    viewer->timerMonitorTimer();
    EXPECT_EQ(server.requestLines().size(), 2u);
}

TEST_F(ViewerWebTest, TheRealTimerTicksOnThroughASlowFetchAndMakesNoSecondRequest)
{
    // Twenty seconds before the server answers; the heartbeat must go on.
    const std::string address = server.url("/slow/game.xml");
    // The route waits 20 seconds before answering, far longer than the timer's one-second ticks.
    server.route("/slow/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame()), false, 20000});
    viewer->webFetch().timeOutMs = 30000;
    host.aliveFile = dir.file("alive.txt");
    host.gameFile = address;

    // What each second of the real timer finds before its tick runs: the
    // fetch running or not, the fetch count, and whether the tick before
    // wrote the heartbeat file (taken away again, to see the next rewrite).
    struct Second {
        bool fetching = false;
        int fetchTicks = 0;
        bool heartbeat = false;
    };
    std::vector<Second> seconds;
    ASSERT_EQ(viewer->timerMonitor->interval(), 1000);
    QObject::connect(viewer->timerMonitor, &QTimer::timeout, viewer.get(), [&] {
        // fs::remove returns true only if a file was there, so heartbeat means a tick wrote it
        // since the last removal; removing it lets the next write be seen.
        seconds.push_back({viewer->webFetch().httpBusy(), viewer->live.fetchTicks, fs::remove(host.aliveFile)});
        const size_t n = seconds.size();
        // Close on the first second that finds the fetch over.
        if (n > 1 && seconds[n - 2].fetching && !seconds[n - 1].fetching)
            viewer->close(); // the first second after the fetch
    });
    QTimer::singleShot(40000, viewer.get(),
                       [this] { viewer->close(); }); // a safety net, never reached when all is well
    viewer->ViewGame(address);

    ASSERT_GE(seconds.size(), 3u);
    EXPECT_FALSE(seconds[0].fetching);
    // Before the first tick the count already stands at the limit, so that tick fetches at once.
    EXPECT_EQ(seconds[0].fetchTicks, 15);
    // The first tick fetched; every second after it found the fetch running
    // and the count going on, never reset, until the fetch returned. The
    // tick of the second before the last may still wait in the queue when
    // the fetch returns (its timeout came in the pump's last pass), so the
    // last second finds the count reset and that tick maybe run, and its
    // heartbeat is not looked for.
    std::vector<size_t> rewrites;
    size_t rewritesWhileFetching = 0;
    const size_t last = seconds.size() - 1;
    for (size_t i = 1; i <= last; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seconds[i].fetching, i != last);
        if (i != last)
            EXPECT_EQ(seconds[i].fetchTicks, 15 + static_cast<int>(i));
        else
            EXPECT_LE(seconds[i].fetchTicks, 1) << "the count was reset when the fetch returned";
        if (seconds[i].heartbeat && i != last) {
            rewrites.push_back(i);
            rewritesWhileFetching += seconds[i].fetching ? 1 : 0;
        }
    }
    // The heartbeat is expected on seconds 1, 7, 13 and so on, every sixth second before the last.
    std::vector<size_t> everySixth;
    for (size_t i = 1; i < last; i += 6)
        everySixth.push_back(i);
    EXPECT_EQ(rewrites, everySixth);
    // At least three heartbeats while the fetch was still running, and a single request in all.
    EXPECT_GE(rewritesWhileFetching, 3u);
    EXPECT_EQ(server.requestLines().size(), 1u);
    EXPECT_EQ(readFile("game.xml"), fixtureGame());
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ViewerWebTest, TransferErrorsOnTheTimerPathAreSilent)
{
    server.route("/err/game.xml", {LoopbackHttpServer::answer(500, "Internal Server Error", "oops")});
    // Four ways to fail: status 500, an unrouted path, a port nobody listens on, and https to a
    // plain-http server.
    const std::vector<std::string> addresses = {server.url("/err/game.xml"), server.url("/missing.xml"),
                                                "http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) +
                                                    "/game.xml",
                                                "https://127.0.0.1:" + std::to_string(server.port()) + "/game.xml"};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        viewAndClose(address, [this] {
            // Seventeen ticks: the first fetches at once and the seventeenth fetches again.
            for (int tick = 0; tick < 17; ++tick) // two fetches
                viewer->timerMonitorTimer();
        });
        EXPECT_FALSE(pathExists("game.xml"));
        // No file, no reload, and after the loop no box: these failures stay silent.
        EXPECT_EQ(viewer->reloadCount, 0);
    }
    EXPECT_TRUE(messages.texts().empty());
}

// Closing the viewer ends nothing but the showing: the fetch under way
// brings its game, which the hidden viewer then loads.
TEST_F(ViewerWebTest, ClosingTheViewerLetsTheTimersFetchFinish)
{
    // The answer comes after 600 ms; the close comes at 100 ms, while the fetch still waits.
    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame()), false, 600});
    bool busyAtClose = false;
    bool hiddenWhileFetching = false;
    viewAndClose(server.url("/live/game.xml"), [&] {
        QTimer::singleShot(100, viewer.get(), [&] {
            busyAtClose = viewer->webFetch().httpBusy();
            viewer->close();
            hiddenWhileFetching = !viewer->isVisible();
        });
        viewer->timerMonitorTimer(); // the first tick fetches; the close comes while it waits
    });

    EXPECT_TRUE(busyAtClose);
    EXPECT_TRUE(hiddenWhileFetching);
    // After the fetch the viewer is no longer busy, game.xml holds the game, and the next tick
    // loads it.
    EXPECT_FALSE(viewer->webFetch().httpBusy());
    EXPECT_EQ(readFile("game.xml"), fixtureGame());
    EXPECT_EQ(viewer->live.fetchTicks, 0) << "the next fetch comes sixteen ticks after this one";
    EXPECT_TRUE(messages.texts().empty());
    viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
}

// A viewer opened from the command line: its close ends the program, and
// the fetch under way with it.
TEST_F(ViewerWebTest, ClosingAViewerThatEndsTheProgramStopsTheFetchAtOnce)
{
    // The connection is accepted but never answered, so only the close can end the fetch within
    // the deadline.
    server.route("/live/game.xml", {std::string(), true}); // accepts and never answers
    viewer->webFetch().timeOutMs = 20000;                  // only the close can end it in time
    // With this flag, closing the viewer ends the program, so the fetch under way is stopped.
    host.viewerEndsProgram = true;
    bool fetchEnded = false;
    {
        const Deadline deadline("the fetch of a viewer closed for the end of the program", std::chrono::seconds(10));
        viewAndClose(server.url("/live/game.xml"), [this, &fetchEnded] {
            QTimer::singleShot(100, viewer.get(), [this] { viewer->close(); });
            viewer->timerMonitorTimer(); // the first tick fetches; the close comes while it waits
            fetchEnded = true;
        });
    }

    EXPECT_TRUE(fetchEnded);
    EXPECT_FALSE(viewer->webFetch().httpBusy());
    EXPECT_FALSE(viewer->isVisible());
    // A stopped fetch writes no game.xml.
    EXPECT_FALSE(pathExists("game.xml"));
    EXPECT_EQ(labelText(viewer->lblInfo), "game.xml") << "a stopped fetch names no failure";
    EXPECT_TRUE(messages.texts().empty());
}

// The windows scaled down a hundredfold: 300 ms stand for 30 s, so the old
// overall minute is 600 ms and ten minutes are 6 s.
struct ViewerSlowWebTest : ViewerWebTest {
    ViewerSlowWebTest()
    {
        // With these settings, fewer than 30 bytes in any 300 ms window fails the fetch, and no
        // fetch may run over 6 seconds.
        viewer->webFetch().timeOutMs = 300;
        viewer->webFetch().slowTimeOutMs = 300;
        viewer->webFetch().slowMinBytes = 30;
        viewer->webFetch().totalTimeOutMs = 6000;
    }
    // Shows the game the server gives now, as the first fetch brings it.
    void showFirstGame()
    {
        // The tick inside the shown window fetches; the tick after it sees the new file and loads
        // it.
        viewAndClose(address, [this] { viewer->timerMonitorTimer(); });
        viewer->timerMonitorTimer();
    }
    void sixteenTicks()
    {
        for (int i = 0; i < 16; ++i)
            viewer->timerMonitorTimer();
    }
    // Members are built after the base class, so the server already exists when its address is
    // taken.
    const std::string address = server.url("/live/game.xml");
};

// Ten bytes every 20 ms, five times the trickle it must bring at least: the
// game takes more than a second and a half, far longer than the old overall
// limit.
TEST_F(ViewerSlowWebTest, ASlowButSteadyGameArrivesWholeAndIsShown)
{
    // Ten bytes each 20 ms is 150 bytes per 300 ms against the 30 required. More than 800 bytes
    // take over 1.6 seconds, many 300 ms windows, yet the fetch succeeds.
    server.route("/live/game.xml", LoopbackHttpServer::steady(fixtureGame(), 10, 20));
    ASSERT_GT(fixtureGame().size(), 800u);

    showFirstGame();

    EXPECT_EQ(readFile("game.xml"), fixtureGame());
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    EXPECT_EQ(labelText(viewer->lblInfo), "game.xml");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ViewerSlowWebTest, ADrippingGameIsGivenUpWithItsReasonOnTheStatusLine)
{
    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame())});
    showFirstGame();
    ASSERT_EQ(viewer->reloadCount, 1);

    // One byte each 20 ms is 15 bytes per 300 ms, below the 30 required.
    server.route("/live/game.xml", LoopbackHttpServer::drip(20)); // a byte every 20 ms
    sixteenTicks();

    // The status line names the address and the reason.
    EXPECT_EQ(labelText(viewer->lblInfo), "Could not load: " + address + " (fewer than 30 bytes in the last 300 ms)");
    EXPECT_EQ(readFile("game.xml"), fixtureGame()) << "the last whole game stays";
    // A failed fetch writes no new file, so this tick has nothing to reload.
    viewer->timerMonitorTimer();
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    EXPECT_TRUE(messages.texts().empty());
}

// A source that answers with far more than any game (cut to a few
// kilobytes here) is refused at the limit: game.xml and the game shown stay.
TEST_F(ViewerSlowWebTest, AnOversizedAnswerIsRefusedAndTheLastGameStays)
{
    // The body limit is cut to 4000 bytes, and each answer below is one byte over it.
    viewer->webFetch().maxBodySize = 4000;
    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame())});
    showFirstGame();
    ASSERT_EQ(viewer->reloadCount, 1);

    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "with its length" : "without a length");
        const std::string junk(4001, 'j');
        server.route("/live/game.xml",
                     {announced ? LoopbackHttpServer::answer(200, "OK", junk) : "HTTP/1.0 200 OK\r\n\r\n" + junk});
        sixteenTicks();

        EXPECT_EQ(labelText(viewer->lblInfo), "Could not load: " + address + " (the answer is larger than 4000 bytes)");
        EXPECT_EQ(readFile("game.xml"), fixtureGame());
        viewer->timerMonitorTimer();
        EXPECT_EQ(viewer->reloadCount, 1) << "nothing new to load";
        EXPECT_EQ(labelText(viewer->lblBoardHomeid), "HOME");
    }
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ViewerWebTest, AFailingWebGameIsNamedOnTheStatusLineUntilAFetchSucceeds)
{
    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame())});
    const std::string address = server.url("/live/game.xml");
    const auto sixteenTicks = [this] {
        for (int i = 0; i < 16; ++i)
            viewer->timerMonitorTimer();
    };
    viewAndClose(address, [this] { viewer->timerMonitorTimer(); }); // the first fetch comes
    viewer->timerMonitorTimer();                                    // and is shown
    ASSERT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(labelText(viewer->lblInfo), "game.xml");

    const std::string failure = "Could not load: " + address + " (status 500)";
    server.route("/live/game.xml", {LoopbackHttpServer::answer(500, "Internal Server Error", "oops")});
    sixteenTicks();
    EXPECT_EQ(labelText(viewer->lblInfo), failure);
    // Update reloads the old copy, yet the failure notice stays.
    viewer->btnUpdate->click(); // a refresh of the old copy keeps the notice
    EXPECT_EQ(viewer->reloadCount, 2);
    EXPECT_EQ(labelText(viewer->lblInfo), failure);
    sixteenTicks(); // and so does the next failure
    EXPECT_EQ(labelText(viewer->lblInfo), failure);

    server.route("/live/game.xml", {LoopbackHttpServer::answer(200, "OK", fixtureGame())});
    sixteenTicks();
    // A successful fetch takes the notice away, and later updates keep the plain name.
    EXPECT_EQ(labelText(viewer->lblInfo), "game.xml");
    const int reloads = viewer->reloadCount;
    viewer->btnUpdate->click();
    EXPECT_EQ(viewer->reloadCount, reloads + 1);
    EXPECT_EQ(labelText(viewer->lblInfo), "game.xml") << "the notice went with the fetch that succeeded";
    EXPECT_TRUE(messages.texts().empty()) << "the timer's fetch never opens a box";
}

TEST_F(ViewerWebTest, FetchXmlFileReportsWhenAskedTo)
{
    // With reporting asked for, a failed fetch opens a box. A successful one writes the named file
    // in the current directory and returns true.
    EXPECT_FALSE(viewer->FetchXmlFile(server.url("/missing.xml"), "seas.xml", true));
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Could not load: " + server.url("/missing.xml") + " (status 404)"}));
    server.route("/seas.xml", {LoopbackHttpServer::answer(200, "OK", "<fbseas/>")});
    EXPECT_TRUE(viewer->FetchXmlFile(server.url("/seas.xml"), "seas.xml", true));
    EXPECT_EQ(readFile("seas.xml"), "<fbseas/>");
}

} // namespace
