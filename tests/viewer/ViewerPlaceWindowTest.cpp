// The reader's place across the reloads of a game followed live: the lists
// keep their top and selected lines (in a player list the selection stays on
// its player), the text boxes their scroll positions, and a double-click
// opens the player the reader picked.
#include "tests/viewer/ViewerCommandsFixture.h"

#include "platform/Hook.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Encoding.h"
#include "viewer/ViewerCommandTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string itemText(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item == nullptr ? std::string() : fromQString(item->text());
}

// The game without the first count players of the home team, as they stand
// in the file.
std::string withoutFirstHomePlayers(std::string game, int count)
{
    size_t at = game.find("<team vh=\"H\"");
    for (int i = 0; i < count && at != std::string::npos; ++i) {
        at = game.find("<player ", at);
        const size_t end = game.find("</player>", at);
        if (at == std::string::npos || end == std::string::npos)
            break;
        game.erase(at, end + 9 - at);
    }
    return game;
}

// The game without the player of that name on the team ('V' or 'H').
std::string withoutPlayer(std::string game, char team, const std::string& name)
{
    const size_t named = game.find(" name=\"" + name + "\"", game.find(std::string("<team vh=\"") + team + '"'));
    const size_t at = named == std::string::npos ? named : game.rfind("<player ", named);
    const size_t end = at == std::string::npos ? at : game.find("</player>", at);
    if (end != std::string::npos)
        game.erase(at, end + 9 - at);
    return game;
}

// The game with one visitor more, whose number puts him first on the roster.
std::string withVisitorNumberOne(std::string game)
{
    const size_t at = game.find("<player ", game.find("<team vh=\"V\""));
    if (at != std::string::npos)
        game.insert(at, "<player uni=\"1\" code=\"1\" name=\"Watts, Tyler\" shortname=\"Tyler Watts\" "
                        "checkname=\"WATTS,TYLER\" class=\"SO\" gp=\"1\" opos=\"WR\" oppos=\"WR\">\n</player>\n");
    return game;
}

// In the named player's element, the first from replaced by to: one of his
// figures a few plays later.
std::string withPlayerFigure(std::string game, const std::string& name, const std::string& from, const std::string& to)
{
    const size_t named = game.find(" name=\"" + name + "\"");
    const size_t at = named == std::string::npos ? named : game.find(from, named);
    if (at != std::string::npos && at < game.find("</player>", named))
        game.replace(at, from.size(), to);
    return game;
}

// Every text occurrence of one word replaced by another.
std::string replacedEverywhere(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The sample a few plays later: a higher score, one rush more.
std::string withChangedFigures(std::string game)
{
    game = replacedEverywhere(game, "score=\"34\"", "score=\"37\"");
    return replacedEverywhere(game, "<rush att=\"21\" yds=\"131\"", "<rush att=\"22\" yds=\"140\"");
}

struct ViewerPlaceTest : ViewerCommandsTest {
    ViewerPlaceTest()
    {
        viewer->pageControl->setCurrentWidget(viewer->tbSummary);
        // Shown: a list that does not show never scrolls to its current line,
        // so only a shown one tells whether its top line was put back.
        viewer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    }

    // The page the list is on, made the page shown.
    void showPageOf(const QListWidget* list)
    {
        for (int page = 0; page < viewer->pageControl->count(); ++page)
            if (viewer->pageControl->widget(page)->isAncestorOf(list))
                viewer->pageControl->setCurrentIndex(page);
        ASSERT_TRUE(list->isVisible()) << fromQString(list->objectName());
    }

    // The game file rewritten by the scoring program and reloaded.
    void reloadWith(const std::string& game)
    {
        dir.write("fbgame.xml", game);
        const int before = viewer->reloadCount;
        viewer->ReloadGame();
        ASSERT_EQ(viewer->reloadCount, before + 1);
    }

    static void mouse(QListWidget* list, QEvent::Type type, const QPoint& at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }

    // The caption of the sheet of the player the roster line names.
    std::string captionOfRosterLine(int side, const std::string& line)
    {
        const std::string uniform = trimmed(line.substr(0, 2));
        for (const StatLine& slot : model->players[static_cast<size_t>(side)])
            if (trimmed(slot.uniform) == uniform && !trimmed(slot.shortName).empty())
                return "#" + slot.uniform + " - " + slot.name;
        ADD_FAILURE() << "no player for " << line;
        return {};
    }
};

TEST_F(ViewerPlaceTest, AReloadKeepsEachListsTopAndSelectedLine)
{
    viewSample();
    ASSERT_GT(viewer->lbHroster->verticalScrollBar()->maximum(), 2) << "the roster scrolls";
    // Each shown on its page, its next-to-last line selected and its view
    // scrolled near the top, where the longer lists leave that line out of
    // view.
    for (const char* name : {"lbVroster", "lbHroster", "lbOffenseHrcv", "lbOffenseHrushing", "lbDefenseVdefense",
                             "lbDefenseHdefense", "lbDrivesVdrives", "lbTeamOffense"}) {
        SCOPED_TRACE(name);
        auto* list = viewer->findChild<QListWidget*>(name);
        ASSERT_NE(list, nullptr);
        showPageOf(list);
        ASSERT_GE(list->count(), 3);
        const int row = list->count() - 2;
        list->setCurrentRow(row);
        const int top = std::min(list->verticalScrollBar()->maximum(), 2);
        list->verticalScrollBar()->setValue(top);
        for (const std::string& game : {sampleGame(), withChangedFigures(sampleGame())}) {
            reloadWith(game);
            QCoreApplication::processEvents();
            EXPECT_EQ(list->verticalScrollBar()->value(), top);
            EXPECT_EQ(list->currentRow(), row);
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_TRUE(list->currentItem()->isSelected());
        }
    }

    // Where the page sets the place: the latest plays and scores in view,
    // nothing selected.
    viewer->pageControl->setCurrentWidget(viewer->tbPlays);
    viewer->lbPlays->setCurrentRow(0);
    viewer->lbPlays->verticalScrollBar()->setValue(0);
    viewer->lbScoringSummary->setCurrentRow(0);
    viewer->lbScoringSummary->verticalScrollBar()->setValue(0);
    for (const std::string& game : {sampleGame(), withChangedFigures(sampleGame())}) {
        reloadWith(game);
        QCoreApplication::processEvents();
        const QListWidget* plays = viewer->lbPlays;
        EXPECT_EQ(plays->verticalScrollBar()->value(),
                  std::min(std::max(plays->count() - 19, 0), plays->verticalScrollBar()->maximum()));
        EXPECT_GT(plays->verticalScrollBar()->value(), 0);
        EXPECT_EQ(plays->currentRow(), -1);
        const QListWidget* scoring = viewer->lbScoringSummary;
        EXPECT_EQ(scoring->verticalScrollBar()->value(),
                  std::min(std::max(scoring->count() - 17, 0), scoring->verticalScrollBar()->maximum()));
        EXPECT_EQ(scoring->currentRow(), -1);
    }
}

// In the lists a double-click opens a player sheet from, the selection stays
// on the line of the same name part (as the double-click cuts it) wherever
// it now stands, and the top line stays; where the player is gone, the row.
TEST_F(ViewerPlaceTest, TheSelectionStaysOnItsPlayer)
{
    viewSample();
    const std::string sample = sampleGame();
    struct Case {
        const char* name;
        const char* list;
        const char* player; // as his line shows him
        const char* fullName;
        std::string game;
        bool moves;
    };
    for (const Case& c : {
             Case{"a player added above him", "lbVroster", "Kettering, Otis", "Kettering, Otis",
                  withVisitorNumberOne(sample), true},
             Case{"one removed above him", "lbHroster", "Maddox, Hollis", "Maddox, Hollis",
                  withoutPlayer(sample, 'H', "Calloway, Reese"), true},
             Case{"the Defense reordered by his tackles", "lbDefenseVdefense", "Vince Fenwick", "Fenwick, Vince",
                  withPlayerFigure(sample, "Fenwick, Vince", "<defense tackua=\"1\" tacka=\"0\" tot_tack=\"1\"",
                                   "<defense tackua=\"30\" tacka=\"0\" tot_tack=\"30\""),
                  true},
             Case{"the Offense reordered by his yards", "lbOffenseVrushing", "Elias Espinoza", "Espinoza, Elias",
                  withPlayerFigure(sample, "Espinoza, Elias", "<rush att=\"12\" yds=\"86\"",
                                   "<rush att=\"13\" yds=\"200\""),
                  true},
             Case{"he is gone: the row stays", "lbHroster", "Maddox, Hollis", "Maddox, Hollis",
                  withoutPlayer(sample, 'H', "Maddox, Hollis"), false},
             Case{"the last line's player gone: the new last line", "lbHroster", "TEAM", "TEAM",
                  withoutPlayer(sample, 'H', "TEAM"), false},
         }) {
        SCOPED_TRACE(c.name);
        reloadWith(sample);
        auto* list = viewer->findChild<QListWidget*>(c.list);
        ASSERT_NE(list, nullptr);
        showPageOf(list);
        const PlayerListRange& range = *playerListRange(c.list);
        int row = -1;
        for (int i = 0; i < list->count(); ++i)
            if (trimmed(namePartOf(itemText(list, i), range)) == c.player)
                row = i;
        ASSERT_GE(row, 0) << "his line";
        const std::string part = namePartOf(itemText(list, row), range);
        list->setCurrentRow(row);
        const int top = std::min(list->verticalScrollBar()->maximum(), 1);
        list->verticalScrollBar()->setValue(top);
        ASSERT_NE(c.game, sample);

        reloadWith(c.game);
        QCoreApplication::processEvents();
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_TRUE(list->currentItem()->isSelected());
        EXPECT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->verticalScrollBar()->value(), top);
        if (!c.moves) {
            EXPECT_EQ(list->currentRow(), std::min(row, list->count() - 1));
            EXPECT_NE(namePartOf(itemText(list, list->currentRow()), range), part);
            continue;
        }
        EXPECT_NE(namePartOf(itemText(list, row), range), part) << "another line stands at his row";
        EXPECT_EQ(namePartOf(itemText(list, list->currentRow()), range), part);
        // And a double-click opens his sheet.
        sheet->hide();
        doubleClick(list, list->currentRow());
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->team, range.side);
        EXPECT_NE(fromQString(sheet->windowTitle()).find(c.fullName), std::string::npos)
            << fromQString(sheet->windowTitle());
    }
}

TEST_F(ViewerPlaceTest, AListWithoutASelectedLineStaysWithoutOne)
{
    viewSample();
    viewer->lbHroster->verticalScrollBar()->setValue(4);
    ASSERT_EQ(viewer->lbHroster->currentRow(), -1);
    reloadWith(sampleGame());
    EXPECT_EQ(viewer->lbHroster->currentRow(), -1);
    EXPECT_TRUE(viewer->lbHroster->selectedItems().isEmpty());
    EXPECT_EQ(viewer->lbHroster->verticalScrollBar()->value(), 4);
}

TEST_F(ViewerPlaceTest, AShorterListKeepsItsPlaceWithinItsLines)
{
    viewSample();
    QListWidget* roster = viewer->lbHroster;
    const int rows = roster->count();
    const QScrollBar* bar = roster->verticalScrollBar();
    roster->setCurrentRow(rows - 1);
    roster->verticalScrollBar()->setValue(bar->maximum());
    const int top = bar->value();

    reloadWith(withoutFirstHomePlayers(sampleGame(), 10));
    ASSERT_EQ(roster->count(), rows - 10);
    EXPECT_EQ(roster->currentRow(), rows - 11) << "the last line";
    ASSERT_NE(roster->currentItem(), nullptr);
    EXPECT_TRUE(roster->currentItem()->isSelected());
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(bar->value(), top - 10);

    // Lines enough again: the top stays where it was clamped to, the
    // selection on the team's line, the last again.
    reloadWith(sampleGame());
    EXPECT_EQ(roster->currentRow(), rows - 1);
    EXPECT_EQ(bar->value(), top - 10);
}

// Pointed at with the first click, reloaded, then the double-click: the sheet
// opens for the player first clicked, whose line the selection stayed on and
// stays on; while the lines stay, that is the line under the pointer.
TEST_F(ViewerPlaceTest, ADoubleClickAfterAReloadOpensThePlayerFirstClicked)
{
    viewSample();
    QListWidget* roster = viewer->lbHroster;
    roster->verticalScrollBar()->setValue(20);
    ASSERT_EQ(roster->verticalScrollBar()->value(), 20);
    const QPoint at = roster->visualItemRect(roster->item(25)).center();
    ASSERT_EQ(roster->indexAt(at).row(), 25);
    const std::string pointed = itemText(roster, 25);

    struct Case {
        const char* name;
        std::string game;
        bool sameLine;
    };
    for (const Case& c :
         {Case{"the same file", sampleGame(), true}, Case{"changed figures", withChangedFigures(sampleGame()), true},
          Case{"two home players fewer", withoutFirstHomePlayers(sampleGame(), 2), false}}) {
        SCOPED_TRACE(c.name);
        sheet->hide();
        reloadWith(sampleGame());
        roster->verticalScrollBar()->setValue(20);
        mouse(roster, QEvent::MouseButtonPress, at);
        mouse(roster, QEvent::MouseButtonRelease, at);
        ASSERT_EQ(roster->currentRow(), 25);

        reloadWith(c.game);
        EXPECT_EQ(itemText(roster, roster->currentRow()), pointed);
        const QListWidgetItem* under = roster->itemAt(at);
        ASSERT_NE(under, nullptr);
        const std::string line = fromQString(under->text());
        if (c.sameLine) {
            EXPECT_EQ(line, pointed);
        } else {
            EXPECT_NE(line, pointed) << "another player's line came under the pointer";
        }
        mouse(roster, QEvent::MouseButtonDblClick, at);
        mouse(roster, QEvent::MouseButtonRelease, at);

        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->team, 1);
        EXPECT_EQ(fromQString(sheet->windowTitle()), captionOfRosterLine(1, pointed));
        EXPECT_EQ(itemText(roster, roster->currentRow()), pointed)
            << "the selection left the player whose sheet opened";
        EXPECT_TRUE(roster->currentItem()->isSelected());
    }
}

TEST_F(ViewerPlaceTest, TheKeyboardGoesOnFromTheKeptLine)
{
    viewSample();
    QListWidget* roster = viewer->lbVroster;
    roster->setFocus();
    roster->setCurrentRow(12);
    roster->verticalScrollBar()->setValue(5);
    reloadWith(sampleGame());
    EXPECT_EQ(viewer->focusWidget(), roster);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(roster, &down);
    EXPECT_EQ(roster->currentRow(), 13);
    EXPECT_EQ(viewer->focusWidget(), roster);
}

// Whatever control of a page or of the sheet has the focus keeps it.
TEST_F(ViewerPlaceTest, TheFocusStaysWhereItWas)
{
    viewSample();
    viewer->ShowPlayerSheet(0, "Hollister, Drew");
    int tried = 0;
    for (int page = 0; page < viewer->pageControl->count(); ++page) {
        viewer->pageControl->setCurrentIndex(page);
        for (QWidget* control : viewer->pageControl->currentWidget()->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() || control->focusProxy() != nullptr)
                continue;
            SCOPED_TRACE(fromQString(control->objectName()));
            control->setFocus();
            ASSERT_EQ(viewer->focusWidget(), control);
            reloadWith(sampleGame());
            EXPECT_EQ(viewer->focusWidget(), control);
            ++tried;
        }
    }
    EXPECT_GE(tried, 20);
    for (QWidget* control : std::initializer_list<QWidget*>{sheet->memoStats, sheet->memoPlays, sheet->btnCopy}) {
        SCOPED_TRACE(fromQString(control->objectName()));
        control->setFocus();
        ASSERT_EQ(sheet->focusWidget(), control);
        reloadWith(withChangedFigures(sampleGame()));
        EXPECT_EQ(sheet->focusWidget(), control);
    }
}

TEST_F(ViewerPlaceTest, TheStatsSummaryKeepsItsScrollPosition)
{
    viewSample();
    viewer->pageControl->setCurrentWidget(viewer->tbStats);
    // Short enough for the box score to scroll.
    viewer->memoStatsSummary->resize(viewer->memoStatsSummary->width(), 100);
    QCoreApplication::processEvents();
    QScrollBar* bar = viewer->memoStatsSummary->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 10);
    bar->setValue(10);
    reloadWith(withChangedFigures(sampleGame()));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(ViewerPlaceTest, ANewGameOpensWithEveryListAtItsTop)
{
    viewSample();
    viewer->lbHroster->setCurrentRow(30);
    viewer->lbHroster->verticalScrollBar()->setValue(20);
    viewer->memoStatsSummary->verticalScrollBar()->setValue(10);

    QTimer::singleShot(0, viewer.get(), [this] { viewer->close(); });
    viewer->ViewGame(dir.write("other.xml", withoutFirstHomePlayers(sampleGame(), 1)));
    ASSERT_EQ(viewer->reloadCount, 2);
    EXPECT_EQ(viewer->lbHroster->verticalScrollBar()->value(), 0);
    EXPECT_EQ(viewer->lbHroster->currentRow(), -1);
    EXPECT_EQ(viewer->memoStatsSummary->verticalScrollBar()->value(), 0);
}

// The player sheet, open while the game is reloaded.
struct PlayerSheetPlaceTest : ViewerPlaceTest {
    PlayerSheetPlaceTest()
    {
        viewSample();
        viewer->ShowPlayerSheet(0, "Hollister, Drew");
        // Small enough for both texts to scroll.
        sheet->memoStats->resize(300, 80);
        sheet->memoPlays->resize(300, 80);
        QCoreApplication::processEvents();
    }

    // Selects the characters from..to of the plays, then scrolls.
    void selectPlays(int from, int to, int top, int left)
    {
        QTextCursor cursor = sheet->memoPlays->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        sheet->memoPlays->setTextCursor(cursor);
        sheet->memoPlays->verticalScrollBar()->setValue(top);
        sheet->memoPlays->horizontalScrollBar()->setValue(left);
        sheet->memoStats->verticalScrollBar()->setValue(3);
    }

    QScrollBar* playsDown() const { return sheet->memoPlays->verticalScrollBar(); }
    QScrollBar* playsAcross() const { return sheet->memoPlays->horizontalScrollBar(); }
    QScrollBar* statsDown() const { return sheet->memoStats->verticalScrollBar(); }
};

TEST_F(PlayerSheetPlaceTest, ItsTextsKeepTheirPlaceAndTheSelection)
{
    ASSERT_GT(playsDown()->maximum(), 8);
    ASSERT_GT(playsAcross()->maximum(), 30);
    ASSERT_GT(statsDown()->maximum(), 3);
    selectPlays(200, 260, 8, 30);
    const QString selected = sheet->memoPlays->textCursor().selectedText();
    ASSERT_EQ(selected.size(), 60);

    reloadWith(sampleGame());
    QCoreApplication::processEvents();
    EXPECT_EQ(playsDown()->value(), 8);
    EXPECT_EQ(playsAcross()->value(), 30);
    EXPECT_EQ(statsDown()->value(), 3);
    EXPECT_EQ(sheet->memoPlays->textCursor().selectedText(), selected);

    std::vector<std::string> copied;
    const ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), [&](const ClipboardContent& content) {
        copied.push_back(content.text);
        return true;
    });
    sheet->btnCopy->click();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Selected play text copied to the clipboard."});
    EXPECT_EQ(copied, std::vector<std::string>{fromQString(selected)});
}

TEST_F(PlayerSheetPlaceTest, ChangedPlaysKeepTheirPlaceAndLoseTheSelection)
{
    selectPlays(200, 260, 8, 30);
    // A play of his newly written in the first quarter: every text after it
    // moves, so the selection would take other words.
    std::string game = sampleGame();
    const size_t play = game.find("Hollister, Drew pass");
    ASSERT_NE(play, std::string::npos);
    game.insert(play, "Hollister, Drew pass incomplete. ");
    game = withChangedFigures(game);
    const QString before = sheet->memoPlays->toPlainText();

    reloadWith(game);
    QCoreApplication::processEvents();
    ASSERT_NE(sheet->memoPlays->toPlainText(), before);
    EXPECT_FALSE(sheet->memoPlays->textCursor().hasSelection());
    EXPECT_EQ(playsDown()->value(), 8);
    EXPECT_EQ(playsAcross()->value(), 30);
    EXPECT_EQ(statsDown()->value(), 3);
}

TEST_F(PlayerSheetPlaceTest, APlayerOpenedAnewStartsAtTheTop)
{
    selectPlays(200, 260, 8, 30);
    viewer->ShowPlayerSheet(0, "Hollister, Drew");
    EXPECT_EQ(playsDown()->value(), 0);
    EXPECT_EQ(playsAcross()->value(), 0);
    EXPECT_EQ(statsDown()->value(), 0);
    EXPECT_FALSE(sheet->memoPlays->textCursor().hasSelection());
}

} // namespace
