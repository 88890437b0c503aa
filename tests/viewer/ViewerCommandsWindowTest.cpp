/*
 * Drives a real viewer window through Qt events with the ViewerCommandsTest fixture: typed keys
 * and button clicks for pages, zoom, panels, print, copy, colours and help, and double clicks on
 * player lists that open the player sheet. Keys go through the fixture's type(), which delivers
 * them to the focused widget or the window. Double clicks go through doubleClick(), which sets the
 * current row first. The printer and the clipboard are replaced for a test's span by ScopedHook
 * lambdas that record what they get, and the fixture's MessageRecorder catches the boxes shown.
 * HandBuiltLists builds a game with one known player per list, while the last test walks the
 * sample game's lists instead.
 */
#include "tests/viewer/ViewerCommandsFixture.h"

#include "platform/qt/Clipboard.h"
#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Printing.h"
#include "tests/viewer/HandBuiltGame.h"
#include "viewer/ViewerCommandTable.h"
#include "viewer/ui/WindowPrinting.h"

#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRectF>
#include <QTabWidget>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using velmora::ViewerComponents;

// When the text is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so
// erase clears the whole string.
std::string trimmedRight(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Records the keys a widget gets after the viewer has seen them.
struct KeyRecorder : QObject {
    // Returning false lets each key go on to the widget, so recording leaves what the widget does
    // unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys += static_cast<QKeyEvent*>(event)->text();
        return false;
    }
    QString keys;
};

// Every [Controls] key is 0, and the assertion shows that FormActivate disabled the buttons; the
// page keys must still work.
TEST_F(ViewerCommandsTest, EachHotKeyShowsItsPageAlsoWithEveryButtonDisabled)
{
    dir.write("zelfb.ini", "[Controls]\nHelp=0\nPlus=0\nMinus=0\nCopy=0\nPrint=0\nUpdate=0\nColors=0\nPause=0\n");
    viewer->FormActivate();
    ASSERT_FALSE(viewer->btnPlus->isEnabled());
    struct Case {
        const char* name;
        char key;
        // A pointer to member names each page before any viewer exists, and it is read from this
        // viewer with .* below.
        QWidget* ViewerComponents::*page;
    };
    for (const Case& c : {
             Case{"C scoring", 'C', &ViewerComponents::tbScoring},
             Case{"d defense", 'd', &ViewerComponents::tbDefense},
             Case{"E special teams", 'E', &ViewerComponents::tbSpecial},
             Case{"g general info", 'g', &ViewerComponents::tbSummary},
             Case{"O offense", 'O', &ViewerComponents::tbOffense},
             Case{"p play-by-play", 'p', &ViewerComponents::tbPlays},
             Case{"S stats summary", 'S', &ViewerComponents::tbStats},
             Case{"t team", 't', &ViewerComponents::tbTeam},
             Case{"v in lower case the drive charts", 'v', &ViewerComponents::tbDrives},
         }) {
        SCOPED_TRACE(c.name);
        // The starting page is chosen so that the key has to change it: index 0 before the Stats
        // key, index 1 before the rest.
        viewer->pageControl->setCurrentIndex(c.page == &ViewerComponents::tbStats ? 0 : 1);
        type(c.key);
        EXPECT_EQ(viewer->pageControl->currentWidget(), (*viewer).*c.page);
    }
}

// The cases run in order on one viewer, so the expected levels build on each other: 2, 3, back to
// 2, and the other keys leave 2. No key here is expected to change the page or hide the top panel.
TEST_F(ViewerCommandsTest, ZoomKeysAndOtherKeys)
{
    dir.write("zelfb.ini", "[Controls]\nPlus=0\nMinus=0\n");
    viewer->FormActivate();
    struct Case {
        const char* name;
        char key;
        int zoomLevel;
    };
    for (const Case& c :
         {Case{"plus zooms in", '+', 2}, Case{"equals zooms in like plus", '=', 3}, Case{"minus zooms out", '-', 2},
          Case{"another key does nothing", 'x', 2}, Case{"a digit does nothing", '7', 2}}) {
        SCOPED_TRACE(c.name);
        viewer->pageControl->setCurrentWidget(viewer->tbScoring);
        type(c.key);
        EXPECT_EQ(viewer->zoomLevel, c.zoomLevel);
        EXPECT_EQ(viewer->pageControl->currentWidget(), viewer->tbScoring);
        EXPECT_FALSE(viewer->pnlTop->isHidden());
    }
}

// viewSample leaves reloadCount at 1, so each '!' must toggle both panels and reload once more.
TEST_F(ViewerCommandsTest, BangTwiceHidesThenShowsBothPanelsAndReloadsEachTime)
{
    viewSample();
    type('!');
    EXPECT_TRUE(viewer->pnlTop->isHidden());
    EXPECT_TRUE(viewer->pnlBot->isHidden());
    EXPECT_EQ(viewer->reloadCount, 2);
    type('!');
    EXPECT_FALSE(viewer->pnlTop->isHidden());
    EXPECT_FALSE(viewer->pnlBot->isHidden());
    EXPECT_EQ(viewer->reloadCount, 3);
}

// The focused list also receives the 'v', as the filter shows, while the page still changes only
// once.
TEST_F(ViewerCommandsTest, AKeyGoesOnToTheFocusedControlAndActsOnce)
{
    viewer->show();
    KeyRecorder recorder;
    viewer->lbPlays->installEventFilter(&recorder);
    viewer->lbPlays->setFocus();
    ASSERT_EQ(viewer->focusWidget(), viewer->lbPlays);
    type('v');
    EXPECT_EQ(recorder.keys, "v");
    EXPECT_EQ(viewer->pageControl->currentWidget(), viewer->tbDrives);

    // A control that leaves the key hands it to its parents: it still acts once.
    viewer->pnlTop->setFocus();
    // From pnlTop the key reaches the window through its parents, yet the level moves only from 1
    // to 2.
    type('+');
    EXPECT_EQ(viewer->zoomLevel, 2);
}

// Keys sent to the player sheet or to its button leave the viewer's level at 1, even though the
// sheet follows the viewer.
TEST_F(ViewerCommandsTest, AKeyTypedInAnotherWindowIsNotTheViewers)
{
    type('+', sheet.get());
    type('+', sheet->btnDone);
    EXPECT_EQ(viewer->zoomLevel, 1);
}

// Two clicks on minus from 2 stop at 0, the lowest level.
TEST_F(ViewerCommandsTest, TheButtonsDoWhatTheirKeysDo)
{
    viewer->btnPlus->click();
    EXPECT_EQ(viewer->zoomLevel, 2);
    viewer->btnMinus->click();
    viewer->btnMinus->click();
    EXPECT_EQ(viewer->zoomLevel, 0);
}

// One call to the replaced window printer: the size of the image it got, the title and the PDF
// name.
struct PrintedWindow {
    QSize size;
    std::string title;
    std::string pdfName;
};

// An empty string returned by the hook is followed by the default-printer message. The image must
// be the window's size, and the title comes from the sample game.
TEST_F(ViewerCommandsTest, PrintSendsTheClientAreaToThePrinterThenTellsSo)
{
    viewSample();
    std::vector<PrintedWindow> printed;
    const ScopedHook<velmora::WindowImagePrinter> printer(
        velmora::windowPrinter(), [&](const QImage& image, const std::string& title, const std::string& pdf) {
            printed.push_back({image.size(), title, pdf});
            return std::string();
        });
    viewer->btnPrint->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size, viewer->size());
    EXPECT_EQ(printed[0].title,
              "Brackwater Tech vs Linden Vale, 10/18/2014 at Linden Vale, Ohio (Kessler & Pryce Field)");
    EXPECT_EQ(printed[0].pdfName, "velmora-viewer.pdf");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Printing to the default printer."});
}

TEST_F(ViewerCommandsTest, WithoutAPrinterTheWindowGoesToAPdfNamedInOneBox)
{
    // With a default printer the job would go to it rather than to a PDF, so the test runs only
    // where none exists.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
#ifdef __SANITIZE_ADDRESS__
    // The leak checker of this compiler's runtime crashes now and then at exit
    // (reading a library's dynamic thread storage) once a window grab and the
    // PDF printer ran in one process; the test passes, the process fails.
    GTEST_SKIP() << "not under AddressSanitizer: its leak checker crashes at exit after a grab printed to a PDF";
#endif
    viewSample();
    viewer->btnPrintClick();
    const std::string pdf = dir.file("velmora-viewer.pdf");
    // The file is expected in the temporary directory, starting with the PDF header.
    EXPECT_TRUE(readFile(pdf).starts_with("%PDF"));
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"No printer is installed: the viewer window was printed to " + pdf});
}

// At the start size the viewer is wider than an A4 portrait page, and more
// so zoomed in: the whole window goes on the page, in its proportions.
TEST_F(ViewerCommandsTest, PrintPutsTheWholeViewerOnAnA4PortraitPage)
{
    DefaultPrinter job("viewer", "velmora-viewer.pdf");
    QPrinter& printer = job.printer();
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF area(0, 0, printer.width(), printer.height());
    // The clicks build on each other, so the second pass is two levels further in than the first.
    for (int stepsIn : {0, 2}) {
        SCOPED_TRACE(stepsIn);
        for (int i = 0; i < stepsIn; ++i)
            viewer->btnPlus->click();
        const QImage image(viewer->size(), QImage::Format_RGB32);
        // The window width, converted from 96 dpi to the printer's logical dpi, exceeds the page
        // width, which shows that the image had to be scaled down.
        ASSERT_GT(image.width() * printer.logicalDpiX() / 96.0, area.width());
        const QRectF drawn = velmora::printedImageRect(image, printer);
        EXPECT_TRUE(area.contains(drawn)) << drawn.width() << " x " << drawn.height();
        // The drawn rectangle fills the page width exactly and keeps the window's height-to-width
        // ratio.
        EXPECT_DOUBLE_EQ(drawn.width(), area.width());
        EXPECT_DOUBLE_EQ(drawn.height() / drawn.width(), static_cast<double>(image.height()) / image.width());
    }
}

// The text the printer throws follows a fixed prefix in a single Error box, and the window stays
// open.
TEST_F(ViewerCommandsTest, APrintThatFailsSaysWhyInOneBoxAndTheViewerStays)
{
    viewer->show();
    const ScopedHook<velmora::WindowImagePrinter> printer(
        velmora::windowPrinter(), [](const QImage&, const std::string&, const std::string&) -> std::string {
            throw std::runtime_error("the printer Office reported an error.");
        });
    viewer->btnPrintClick();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "The window could not be printed: the printer Office reported an error.");
    EXPECT_EQ(messages.messages()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(viewer->isVisible());
}

// The hook returns true, as for a written clipboard. One image the size of the window is expected,
// then one confirmation.
TEST_F(ViewerCommandsTest, CopyPutsTheClientAreaOnTheClipboardThenTellsSo)
{
    std::vector<QSize> copied;
    const ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), [&](const ClipboardContent& content) {
        copied.push_back(content.image.size());
        return true;
    });
    viewer->btnCopy->click();
    EXPECT_EQ(copied, std::vector<QSize>{viewer->size()});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Window copied to the clipboard."});
}

// A false return and a thrown exception must give the same single message; each case checks a
// recorder made for it alone.
TEST_F(ViewerCommandsTest, ACopyTheClipboardRefusesIsToldInOneBoxAndTheViewerStays)
{
    viewer->show();
    const std::vector<std::pair<const char*, std::function<bool(const ClipboardContent&)>>> clipboards = {
        {"refused", [](const ClipboardContent&) { return false; }},
        {"failing", [](const ClipboardContent&) -> bool { throw std::runtime_error("clipboard busy"); }}};
    for (const auto& [name, writer] : clipboards) {
        SCOPED_TRACE(name);
        MessageRecorder recorded;
        const ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), writer);
        viewer->btnCopyClick();
        EXPECT_EQ(recorded.texts(),
                  std::vector<std::string>{"The window could not be copied: the clipboard cannot be written to."});
        EXPECT_TRUE(viewer->isVisible());
    }
}

// noSave puts the viewer in view-only mode, and editViewerColors is replaced so that no dialog
// opens. Both clicks run the editor, but colorWarned limits the warning to the first.
TEST_F(ViewerCommandsTest, ColorsTwiceInViewOnlyModeWarnsTheFirstTimeOnly)
{
    host.noSave = true;
    int edits = 0;
    viewer->editViewerColors = [&] {
        ++edits;
        viewer->pageColor = 0x00FFFFFF;
    };
    viewer->btnColors->click();
    viewer->btnColors->click();
    EXPECT_EQ(edits, 2);
    EXPECT_TRUE(viewer->colorWarned);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Colors will be changed for your computer screen only -- "
                                                         "view-only mode is currently set."});
    // The pages are painted again after the dialog.
    EXPECT_EQ(viewer->pnlPlays->palette().color(QPalette::Window), QColor(Qt::white));
}

// The sink closes the viewer while the warning is up, and the colour editor must not run after
// that. The previous sink is put back before the checks.
TEST_F(ViewerCommandsTest, AWindowClosedDuringTheViewOnlyWarningOpensNoColourDialog)
{
    host.noSave = true;
    int edits = 0;
    viewer->editViewerColors = [&] { ++edits; };
    std::vector<std::string> boxes;
    const MessageSink previous = setMessageSink([&](const MessageRequest& request) {
        boxes.push_back(request.text);
        viewer->close(); // the program is asked to end while the box is open
        return MsgResult::Ok;
    });
    viewer->btnColorsClick();
    setMessageSink(previous);

    EXPECT_EQ(boxes, std::vector<std::string>{"Colors will be changed for your computer screen only -- "
                                              "view-only mode is currently set."});
    EXPECT_EQ(edits, 0);
}

// With noSave not set, no box appears and colorWarned stays false.
TEST_F(ViewerCommandsTest, ColorsOutsideViewOnlyModeWarnsNothing)
{
    viewer->btnColorsClick();
    EXPECT_FALSE(viewer->colorWarned);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ViewerCommandsTest, HelpShowsTheViewersHelp)
{
    struct HelpHost : ViewerHost {
        void showViewerHelp() override { ++shown; }
        int shown = 0;
    } helpHost;
    viewer->setHost(helpHost);
    viewer->btnHelp->click();
    EXPECT_EQ(helpHost.shown, 1);
    // The fixture's host is set back because helpHost is a local that goes before the viewer does.
    viewer->setHost(host);
}

// One player per list, each side's with its own names, built by hand.
struct ListPlayer {
    const char* list;
    int side;
    const char* uniform;
    const char* shortName;
    const char* name;
};

// Calloway (7) and Carrow (12) each appear in a roster and a passing list. Each side-and-uniform
// pair is created once, so both lists show the same player.
const ListPlayer listPlayers[] = {
    {"lbVroster", 0, "7", "Reese Calloway", "Calloway, Reese"},
    {"lbHroster", 1, "12", "Nolan Carrow", "Carrow, Nolan"},
    {"lbOffenseVpassing", 0, "7", "Reese Calloway", "Calloway, Reese"},
    {"lbOffenseVrushing", 0, "22", "Tomas Ruiz", "Ruiz, Tomas"},
    {"lbOffenseVrcv", 0, "81", "Kip Cole", "Cole, Kip"},
    {"lbOffenseHpassing", 1, "12", "Nolan Carrow", "Carrow, Nolan"},
    {"lbOffenseHrushing", 1, "33", "Ari Penn", "Penn, Ari"},
    {"lbOffenseHrcv", 1, "88", "Bo Quill", "Quill, Bo"},
    {"lbSpecialVpunting", 0, "4", "Pell Lund", "Lund, Pell"},
    {"lbSpecialVpret", 0, "25", "Dane Marsh", "Marsh, Dane"},
    {"lbSpecialVkret", 0, "26", "Emil Voss", "Voss, Emil"},
    {"lbSpecialViret", 0, "31", "Finn Hale", "Hale, Finn"},
    {"lbSpecialVfga", 0, "3", "Gus Kemp", "Kemp, Gus"},
    {"lbSpecialHpunting", 1, "9", "Ivo Ruck", "Ruck, Ivo"},
    {"lbSpecialHpret", 1, "20", "Jon Sully", "Sully, Jon"},
    {"lbSpecialHkret", 1, "21", "Kai Toms", "Toms, Kai"},
    {"lbSpecialHiret", 1, "40", "Lew Urban", "Urban, Lew"},
    {"lbSpecialHfga", 1, "2", "Mo Vance", "Vance, Mo"},
    {"lbDefenseVdefense", 0, "55", "Lars Brandt", "Brandt, Lars"},
    {"lbDefenseHdefense", 1, "50", "Ned Wolfe", "Wolfe, Ned"},
};

// The figures that put a player in a list.
void giveFigures(StatLine& p, std::string_view list)
{
    // Kinds are tested in order, and only the first match sets figures; roster lists match none
    // and get no figures. Each branch sets several fields with the comma operator.
    const auto is = [list](std::string_view kind) { return list.find(kind) != std::string_view::npos; };
    if (is("passing"))
        p.passAtt = 20, p.passComp = 12, p.passYds = 150;
    else if (is("rushing"))
        p.rushAtt = 10, p.rushYds = 50;
    else if (is("rcv"))
        p.rcvNo = 4, p.rcvYds = 40;
    else if (is("punting"))
        p.puntNo = 3, p.puntYds = 120;
    else if (is("pret"))
        p.prNo = 2, p.prYds = 15;
    else if (is("kret"))
        p.krNo = 2, p.krYds = 40;
    else if (is("iret"))
        p.irNo = 1, p.irYds = 10;
    else if (is("defense"))
        p.tackSolo = 5;
}

// Builds one player per listPlayers entry, then points the viewer at a loader over this game and
// refreshes the display, so that the lists show these players.
struct HandBuiltLists : ViewerCommandsTest {
    HandBuiltLists()
    {
        for (const ListPlayer& lp : listPlayers) {
            // Slots hold uniforms padded to StatLine::uniformWidth, so the lookup uses the padded
            // form.
            const std::string uniform = storePaddedText(lp.uniform);
            if (findSlot(lp.side, uniform) == nullptr)
                game.player(lp.side, lp.uniform, lp.shortName, lp.name);
            // Dereferenced without a check, relying on the slot having just been found or added by
            // game.player.
            giveFigures(*findSlot(lp.side, uniform), lp.list);
            if (std::string_view(lp.list).ends_with("fga"))
                game.addFieldGoal(lp.side, uniform, 1, 5, 0, 30, 'G');
        }
        handLoader = std::make_unique<TformLoadGame>(*game.model);
        viewer->setLoader(*handLoader);
        viewer->RefreshDisplay();
    }

    static std::string storePaddedText(std::string_view uniform)
    {
        std::string padded(uniform);
        // resize pads with blanks or cuts to the stored width.
        padded.resize(StatLine::uniformWidth, ' ');
        return padded;
    }

    // Linear search of the side's slots; it returns nullptr when no slot has the uniform.
    StatLine* findSlot(int side, const std::string& uniform)
    {
        for (StatLine& slot : game.model->players[static_cast<size_t>(side)])
            if (slot.uniform == uniform)
                return &slot;
        return nullptr;
    }

    HandBuiltGame game;
    std::unique_ptr<TformLoadGame> handLoader;
};

TEST_F(HandBuiltLists, EachListsDoubleClickOpensItsPlayersSheet)
{
    for (const ListPlayer& lp : listPlayers) {
        SCOPED_TRACE(lp.list);
        sheet->hide();
        auto* list = viewer->findChild<QListWidget*>(lp.list);
        ASSERT_NE(list, nullptr);
        int row = -1;
        // A line counts as the player's if it holds either name, since roster lines carry the full
        // name and the others the short one.
        for (int i = 0; i < list->count() && row < 0; ++i)
            if (list->item(i)->text().contains(lp.shortName) || list->item(i)->text().contains(lp.name))
                row = i;
        ASSERT_GE(row, 0) << "the list does not show its player";

        doubleClick(list, row);

        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->team, lp.side);
        EXPECT_EQ(sheet->uniform, storePaddedText(lp.uniform));
        const StatLine& player = *findSlot(lp.side, storePaddedText(lp.uniform));
        // The title joins "#", the padded uniform, " - " and the full name.
        EXPECT_EQ(fromQString(sheet->windowTitle()), "#" + player.uniform + " - " + player.name);
    }
}

TEST_F(HandBuiltLists, ATotalsLineNamesNoPlayer)
{
    QListWidget* list = viewer->lbOffenseVpassing;
    // Two lines: the player's and the totals line the test is named for.
    ASSERT_EQ(list->count(), 2);
    doubleClick(list, 1);
    EXPECT_TRUE(sheet->isVisible());
    // The sheet still opens, with an empty uniform.
    EXPECT_EQ(sheet->uniform, "");
}

TEST_F(HandBuiltLists, AListWithoutASelectedLineDoesNothing)
{
    viewer->lbSpecialHfga->clear();
    // Row -1 leaves the list with no current line, so the sheet must stay hidden.
    doubleClick(viewer->lbSpecialHfga, -1);
    EXPECT_FALSE(sheet->isVisible());
}

// The first player line of each list of the sample game opens the sheet of
// the side's player whose name starts it (roster lines: the full name, the
// others the short name).
TEST_F(ViewerCommandsTest, EachListOfTheSampleGameOpensTheSheetOfThePlayerItNames)
{
    viewSample();
    int opened = 0;
    for (const PlayerListRange& range : playerListRanges) {
        SCOPED_TRACE(range.list);
        sheet->hide();
        auto* list = viewer->findChild<QListWidget*>(range.list);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0);
        const std::string line = fromQString(list->item(0)->text());
        // Roster lines are matched on the full name, the others on the short name, both with
        // trailing blanks cut.
        const std::string named = trimmedRight(namePartOf(line, range));
        const bool roster = std::string_view(range.list).ends_with("roster");
        const StatLine* expected = nullptr;
        for (const StatLine& slot : model->players[static_cast<size_t>(range.side)])
            if (!expected && trimmedRight(roster ? slot.name : slot.shortName) == named && !named.empty())
                expected = &slot;
        if (expected == nullptr) {
            // A first line that matches no player must be the totals line, and its list is
            // skipped.
            EXPECT_EQ(named, "Team totals") << "a first line that names nobody: " << line;
            continue;
        }

        doubleClick(list, 0);

        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->team, range.side);
        EXPECT_EQ(sheet->uniform, expected->uniform);
        EXPECT_EQ(fromQString(sheet->windowTitle()), "#" + expected->uniform + " - " + expected->name);
        ++opened;
    }
    // The visitor's interceptions and the home team's punt returns hold only
    // their totals lines.
    EXPECT_EQ(opened, 18);
}

} // namespace
