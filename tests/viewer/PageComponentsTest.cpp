/*
 * Tests how the viewer window turns a page value into its widgets: label text, list lines with
 * their marks, memo lines, shown and hidden buttons, and the team period. The fixture builds a
 * game model, a loader bound to it and a viewer given that loader. Most tests fill a page, call
 * applyPage, move scroll bars or selections by hand, then apply a second page and check what was
 * kept. showOnItsPage is called before any check that depends on a list scrolling to its current
 * line. The last test calls PageComponents::apply directly and expects a std::logic_error naming
 * the widget when a name is missing or has the wrong widget type.
 */
#include "viewer/ui/PageComponents.h"

#include "gamedata/GameReader.h"
#include "platform/qt/Encoding.h"
#include "tests/support/TestSupport.h"
#include "viewer/ui/ViewerWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using velmora::PageComponents;
using velmora::TformViewer;
using velmora::pages::PageLine;
using velmora::pages::PageView;

// Collects each item's text in row order; for a marked list this includes the leading mark
// character, so marks are checked with the text.
std::vector<std::string> items(const QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(fromQString(list->item(i)->text()));
    return texts;
}

// The viewer's components, filled through the viewer's own step.
struct PageComponentsTest : ::testing::Test {
    TempDir dir;
    // Members are built in declaration order, so the model exists before the loader takes a
    // reference to it; destruction runs in reverse, so the viewer and loader go before the model.
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformViewer> viewer = std::make_unique<TformViewer>();

    // The loader is set at construction, so it is in place before any test calls applyPage.
    PageComponentsTest() { viewer->setLoader(*loader); }

    // The window shown on the list's page: a list scrolls to its current
    // line only where it shows, so only there does a lost top line show.
    void showOnItsPage(const QListWidget* list)
    {
        // Makes current the tab whose page contains the list; without this the list stays hidden
        // on a background tab.
        for (int page = 0; page < viewer->pageControl->count(); ++page)
            if (viewer->pageControl->widget(page)->isAncestorOf(list))
                viewer->pageControl->setCurrentIndex(page);
        viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
        // A fatal ASSERT here returns only from this helper, so the caller's later checks still
        // run after a failure.
        ASSERT_TRUE(list->isVisible());
    }
};

TEST_F(PageComponentsTest, AValueShowsInTheComponentsItNames)
{
    PageView page;
    page.label("lblPlays", " 2nd Quarter ");
    // Page labels separate lines with '\r'; the check below expects them as '\n' in the QLabel.
    page.label("lblScoringLine", "Score-by-quarter\rVisitors\rHomers");
    auto& plays = page.list("lbPlays");
    // Each line pairs a mark character with its text; '>' and 'V' marks become the first character
    // of the item text.
    plays.lines = {{'>', "Visitors drive start"}, {'V', "1-10 V25 Ruiz rush"}, {'V', "         for 4 yards"}};
    // A '\0' mark adds nothing to the item text, as the expected roster items show.
    page.list("lbVroster").lines = {{'\0', "12 J. Smith"}, {'\0', "7  A. Jones"}};
    // The empty middle line survives as a blank line, giving two newlines in a row in the memo.
    page.memo("memoStatsSummary").lines = {"Down: 3    Qtr: 2", "", "ToGo: G"};
    page.show("btnOt", false);
    page.show("btn2nd", true);
    // Hiding the button first means it can only be visible afterwards if applyPage shows it.
    viewer->btn2nd->hide();

    viewer->applyPage(page);

    EXPECT_EQ(fromQString(viewer->lblPlays->text()), " 2nd Quarter ");
    EXPECT_EQ(fromQString(viewer->lblScoringLine->text()), "Score-by-quarter\nVisitors\nHomers");
    // The owner-drawn list's items begin with their marks.
    EXPECT_EQ(items(viewer->lbPlays),
              (std::vector<std::string>{">Visitors drive start", "V1-10 V25 Ruiz rush", "V         for 4 yards"}));
    EXPECT_EQ(items(viewer->lbVroster), (std::vector<std::string>{"12 J. Smith", "7  A. Jones"}));
    EXPECT_EQ(fromQString(viewer->memoStatsSummary->toPlainText()), "Down: 3    Qtr: 2\n\nToGo: G");
    // Visibility is checked relative to the tab page because the window itself is never shown in
    // this test.
    EXPECT_FALSE(viewer->btnOt->isVisibleTo(viewer->tbPlays));
    EXPECT_TRUE(viewer->btn2nd->isVisibleTo(viewer->tbPlays));
}

TEST_F(PageComponentsTest, ListsAreReplacedAndScrolledToTheirTopLine)
{
    // The two old items make sure the list is replaced and not appended to: 100 items afterwards,
    // not 102.
    viewer->lbScoringSummary->addItems({"Vold one", "Hold two"});
    PageView page;
    auto& scoring = page.list("lbScoringSummary");
    for (int i = 0; i < 100; ++i)
        scoring.lines.push_back({i % 2 ? 'H' : 'V', "score " + std::to_string(i)});
    scoring.topIndex = 40;
    // The scroll position is expected to be 40 even though this list's page has never been shown.
    viewer->applyPage(page); // on a page never shown
    ASSERT_EQ(viewer->lbScoringSummary->count(), 100);
    EXPECT_EQ(fromQString(viewer->lbScoringSummary->item(0)->text()), "Vscore 0");
    EXPECT_EQ(viewer->lbScoringSummary->verticalScrollBar()->value(), 40);

    // Past the last full view the list stops at its end.
    scoring.topIndex = 1000;
    // A top line of 1000 in 100 lines is past the end, so the scroll bar is expected to stop at
    // its maximum; requiring a maximum above 40 keeps this apart from the first case.
    viewer->applyPage(page);
    const QScrollBar* bar = viewer->lbScoringSummary->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 40);
    EXPECT_EQ(bar->value(), bar->maximum());

    // No lines: the list is empty and at its top.
    scoring.lines.clear();
    scoring.topIndex = 0;
    // The same scroll bar object is checked again after emptying: no items and a value of 0.
    viewer->applyPage(page);
    EXPECT_EQ(viewer->lbScoringSummary->count(), 0);
    EXPECT_EQ(bar->value(), 0);
}

// A list whose page does not set its top line keeps the reader's place: the
// top line and the current line (selected or not), each within the new lines.
TEST_F(PageComponentsTest, AListWithoutATopLineKeepsItsPlaceWithinItsLines)
{
    // One case per starting state: top is the scroll value before, row the current row (-1 for
    // none), selected whether it is also selected, newCount the number of lines in the second
    // page.
    struct Case {
        const char* name;
        int top;
        int row;
        bool selected;
        int newCount;
        int expectedTop; // -1: the list's last top line
        int expectedRow;
    };
    // In "the selected line gone", row 90 of 100 is past 40 new lines, so the current row becomes
    // the last one, 39, and the top cannot stay at 30, so it lands at the new maximum, checked to
    // be below 30.
    const Case cases[] = {
        {"the same lines", 30, 40, true, 100, 30, 40},
        {"more lines", 30, 40, true, 150, 30, 40},
        {"nothing selected", 30, -1, false, 100, 30, -1},
        {"a current line not selected", 12, 15, false, 100, 12, 15},
        {"a selected line out of view", 10, 80, true, 100, 10, 80},
        {"the selected line gone", 30, 90, true, 40, -1, 39},
        {"no lines left", 30, 40, true, 0, 0, -1},
    };
    QListWidget* list = viewer->lbVroster;
    // Shown once; every case first reapplies the same 100 lines so earlier cases leave no trace.
    showOnItsPage(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageView before;
        auto& lines = before.list("lbVroster").lines;
        for (int i = 0; i < 100; ++i)
            lines.push_back({'\0', "line " + std::to_string(i)});
        viewer->applyPage(before);
        // ClearAndSelect makes the row current and selected; Clear makes it current with no
        // selection, and with row -1 leaves no current row.
        list->setCurrentRow(c.row, c.selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
        list->verticalScrollBar()->setValue(c.top);
        // Confirms the list really reached the starting top before the second page is applied.
        ASSERT_EQ(list->verticalScrollBar()->value(), c.top);

        PageView after;
        auto& newLines = after.list("lbVroster").lines;
        for (int i = 0; i < c.newCount; ++i)
            newLines.push_back({'\0', "new line " + std::to_string(i)});
        viewer->applyPage(after);

        const QScrollBar* bar = list->verticalScrollBar();
        EXPECT_EQ(bar->value(), c.expectedTop < 0 ? bar->maximum() : c.expectedTop);
        if (c.expectedTop < 0) {
            EXPECT_LT(bar->value(), c.top);
        }
        EXPECT_EQ(list->currentRow(), c.expectedRow);
        // Exactly one selected item is expected only when the case had a selection and a current
        // row survives.
        EXPECT_EQ(list->selectedItems().size(), c.selected && c.expectedRow >= 0 ? 1 : 0);
        if (c.selected && c.expectedRow >= 0) {
            EXPECT_TRUE(list->item(c.expectedRow)->isSelected());
        }
    }
}

// Two lines added above the selected one: in a list a double-click opens a
// player sheet from, the selection goes with its line; elsewhere it keeps
// its row. The top line stays in both.
TEST_F(PageComponentsTest, APlayerListsSelectionGoesWithItsLineAnotherListsKeepsItsRow)
{
    struct Case {
        const char* list;
        // kept is the expected current row after two lines are added above the original row 20: 22
        // when the selection follows its line, 20 when it keeps its row.
        int kept;
    };
    for (const Case& c : {Case{"lbHroster", 22}, Case{"lbDefenseHdefense", 22}, Case{"lbTeamOffense", 20}}) {
        SCOPED_TRACE(c.list);
        auto* list = viewer->findChild<QListWidget*>(c.list);
        ASSERT_NE(list, nullptr);
        showOnItsPage(list);
        // Builds a page with added lines before 60 listed lines, so the line at row 20 of lines(0)
        // sits at row 20 + added of lines(2).
        const auto lines = [&](int added) {
            PageView page;
            auto& listed = page.list(c.list).lines;
            for (int i = 0; i < added; ++i)
                listed.push_back({'\0', std::to_string(i) + "  Added " + std::to_string(i)});
            for (int i = 0; i < 60; ++i)
                listed.push_back({'\0', std::to_string(i + 10) + " Listed " + std::to_string(i) + "         3  1"});
            return page;
        };
        viewer->applyPage(lines(0));
        // The default selection command also selects the row, so the current item is checked to be
        // selected afterwards.
        list->setCurrentRow(20);
        list->verticalScrollBar()->setValue(15);
        ASSERT_EQ(list->verticalScrollBar()->value(), 15);

        viewer->applyPage(lines(2));
        EXPECT_EQ(list->currentRow(), c.kept);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_TRUE(list->currentItem()->isSelected());
        // In both kinds of list the top line stays at 15 even though the lines moved down by two.
        EXPECT_EQ(list->verticalScrollBar()->value(), 15);
    }
}

TEST_F(PageComponentsTest, ATextBoxKeepsItsScrollPositionAndWhileItsTextStaysItsSelection)
{
    QPlainTextEdit* memo = viewer->memoStatsSummary;
    // Each line is the word, an index and 200 dashes, so the memo has both a vertical and a
    // horizontal scroll range.
    const auto memoOf = [](int count, const std::string& word) {
        PageView page;
        auto& lines = page.memo("memoStatsSummary").lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(word + " " + std::to_string(i) + std::string(200, '-'));
        return page;
    };
    viewer->applyPage(memoOf(200, "line"));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(10);
    // Anchors at 10 and extends to 30, a selection of 20 characters, as asserted below.
    cursor.setPosition(30, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->verticalScrollBar()->setValue(50);
    memo->horizontalScrollBar()->setValue(20);
    ASSERT_EQ(memo->verticalScrollBar()->value(), 50);
    ASSERT_EQ(memo->horizontalScrollBar()->value(), 20);
    const QString selected = memo->textCursor().selectedText();
    ASSERT_EQ(selected.size(), 20);

    // The same text again: the selection and both scroll positions are expected to stay.
    viewer->applyPage(memoOf(200, "line"));
    EXPECT_EQ(memo->textCursor().selectedText(), selected);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 50);
    EXPECT_EQ(memo->horizontalScrollBar()->value(), 20);

    // Changed text drops the selection but keeps both scroll positions.
    viewer->applyPage(memoOf(200, "changed"));
    EXPECT_EQ(fromQString(memo->toPlainText()).substr(0, 9), "changed 0");
    EXPECT_FALSE(memo->textCursor().hasSelection());
    EXPECT_EQ(memo->verticalScrollBar()->value(), 50);
    EXPECT_EQ(memo->horizontalScrollBar()->value(), 20);

    // Fewer lines: as far down as they go.
    viewer->applyPage(memoOf(30, "changed"));
    const QScrollBar* bar = memo->verticalScrollBar();
    EXPECT_LT(bar->maximum(), 50);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(PageComponentsTest, StartAtTopPutsEveryListAndTextBoxAtItsTopWithNothingSelected)
{
    PageView page;
    auto& lines = page.list("lbHroster").lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back({'\0', "line " + std::to_string(i)});
    auto& memoLines = page.memo("memoStatsSummary").lines;
    for (int i = 0; i < 200; ++i)
        memoLines.push_back("line " + std::to_string(i) + std::string(200, '-'));
    viewer->applyPage(page);
    viewer->lbHroster->setCurrentRow(40);
    viewer->lbHroster->verticalScrollBar()->setValue(30);
    viewer->memoStatsSummary->selectAll();
    viewer->memoStatsSummary->verticalScrollBar()->setValue(50);
    viewer->memoStatsSummary->horizontalScrollBar()->setValue(20);

    // Called on a PageComponents built over the viewer; the last check shows it resets positions
    // and selections but keeps the items.
    PageComponents(*viewer).startAtTop();

    EXPECT_EQ(viewer->lbHroster->currentRow(), -1);
    EXPECT_TRUE(viewer->lbHroster->selectedItems().isEmpty());
    EXPECT_EQ(viewer->lbHroster->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(viewer->memoStatsSummary->textCursor().hasSelection());
    EXPECT_EQ(viewer->memoStatsSummary->verticalScrollBar()->value(), 0);
    EXPECT_EQ(viewer->memoStatsSummary->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(viewer->lbHroster->count(), 100) << "the lines stay";
}

TEST_F(PageComponentsTest, LabelsSizedToTheirTextStackFivePixelsApart)
{
    PageView page;
    // fitText sets the label's height to its size hint; below names the widget this label stacks
    // under.
    page.label("lblSummaryTeams", "Visitors (VIS) -- Record: 3-1, 2-1\rHomers (HOME) -- Record: 4-0, 3-0").fitText =
        true;
    auto& general = page.label("lblSummaryGeneral", "Date: 10/18/2014\rStart time: 1:00\rTemp: 60");
    general.fitText = true;
    general.below = "lblSummaryTeams";
    auto& officials = page.label("lblSummaryOfficials", "Referee:A. Stone;");
    officials.fitText = true;
    officials.below = "lblSummaryGeneral";
    viewer->applyPage(page);

    const QLabel* teams = viewer->lblSummaryTeams;
    const QLabel* generalLabel = viewer->lblSummaryGeneral;
    const QLabel* officialsLabel = viewer->lblSummaryOfficials;
    EXPECT_EQ(teams->height(), teams->sizeHint().height());
    EXPECT_EQ(generalLabel->height(), generalLabel->sizeHint().height());
    EXPECT_GT(generalLabel->height(), teams->height()); // three lines against two
    // Each stacked label starts 5 pixels under the bottom of the one it names and shares its x.
    EXPECT_EQ(generalLabel->y(), teams->y() + teams->height() + 5);
    EXPECT_EQ(officialsLabel->y(), generalLabel->y() + generalLabel->height() + 5);
    EXPECT_EQ(generalLabel->x(), teams->x());
}

TEST_F(PageComponentsTest, AnEmptyValueChangesNothing)
{
    viewer->lbPlays->addItems({"VPlay one", "sScore"});
    viewer->lblPlays->setText("kept");
    // -1 is set first so the check can tell the period was left alone by a page with no period.
    viewer->teamPeriod = -1;
    viewer->applyPage(PageView{});
    EXPECT_EQ(items(viewer->lbPlays), (std::vector<std::string>{"VPlay one", "sScore"}));
    EXPECT_EQ(fromQString(viewer->lblPlays->text()), "kept");
    EXPECT_EQ(viewer->teamPeriod, -1);
}

TEST_F(PageComponentsTest, TheTeamPeriodTheValueSettledOnBecomesTheViewers)
{
    viewer->teamPeriod = 3;
    PageView page;
    // 0 is applied as a value and replaces 3, so a period of 0 is not treated as unset.
    page.teamPeriod = 0;
    viewer->applyPage(page);
    EXPECT_EQ(viewer->teamPeriod, 0);
}

TEST_F(PageComponentsTest, ANameTheWindowDoesNotHaveIsRefused)
{
    // apply is called on a const instance, so it needs no mutable components object.
    const PageComponents components(*viewer);
    struct Case {
        const char* name;
        PageView page;
        const char* message;
    };
    PageView unknownList;
    unknownList.list("lbNoSuchList");
    PageView labelAsList;
    labelAsList.list("lblPlays");
    PageView listAsLabel;
    listAsLabel.label("lbPlays", "text");
    PageView unknownBelow;
    // The label exists, but the widget it is placed below does not; that name is looked up as any
    // QWidget, per the expected message.
    unknownBelow.label("lblSummaryGeneral", "text").below = "lblNoSuchLabel";
    for (const Case& c : {Case{"unknown list", unknownList,
                               "A page names lbNoSuchList, which the window does not "
                               "have as a QListWidget"},
                          Case{"a label named as a list", labelAsList,
                               "A page names lblPlays, which the window does not have as a QListWidget"},
                          Case{"a list named as a label", listAsLabel,
                               "A page names lbPlays, which the window does not have as a QLabel"},
                          Case{"a label under one that is not there", unknownBelow,
                               "A page names lblNoSuchLabel, which the window does not have as a QWidget"}}) {
        SCOPED_TRACE(c.name);
        try {
            // Only std::logic_error is caught; any other exception escapes and fails the test, and
            // no exception reaches ADD_FAILURE.
            components.apply(c.page);
            ADD_FAILURE() << "not refused";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
