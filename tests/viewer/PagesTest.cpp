/*
 * Tests the stats summary page, the PageView value that pages return, and the game view built over
 * a loader. Each fixture test owns a temporary folder, a GameModel and a TformLoadGame bound to
 * that model, and view() wraps the loader with a default ViewerState. The stats summary tests pass
 * statsSummaryPage a BoxScoreFile naming the box score, a program folder, a current folder and a
 * writer callback. They then read the single memo back through memoLines, which also fails the
 * test if the page set anything else.
 */
#include "viewer/pages/PageView.h"
#include "viewer/pages/StatsSummaryPage.h"

#include "gamedata/GameReader.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"
#include "viewer/pages/BoxScoreText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// A game read by a loader of its own.
struct PagesTest : ::testing::Test {
    // A new view is built on each call from the loader as it stands, always with a default
    // ViewerState.
    GameView view() { return gameViewOf(*loader, ViewerState{}); }

    TempDir dir;
    // The loader's initializer dereferences this model, so the model must be declared first and is
    // therefore built first; TheViewReadsTheLoadersPlayTexts checks that the view's model is this
    // one.
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
};

// The memo's lines of a stats summary value; the value names nothing else.
std::vector<std::string> memoLines(const PageView& page)
{
    // A label, list, visibility entry or team period set beside the memo fails the test, but the
    // lines are still returned so the caller's comparison also runs.
    EXPECT_TRUE(page.labels.empty() && page.lists.empty() && page.visibility.empty() && !page.teamPeriod);
    // Returning an empty vector after the failure lets the caller compare without indexing an
    // absent memo.
    if (page.memos.size() != 1 || page.memos[0].name != "memoStatsSummary") {
        ADD_FAILURE() << "the value does not fill memoStatsSummary alone";
        return {};
    }
    return page.memos[0].lines;
}

TEST_F(PagesTest, StatsSummaryWritesTheBoxScoreThenReadsItBack)
{
    std::vector<std::string> written;
    // The writer records each name it is given and writes CRLF lines, one of them blank and one
    // with trailing blanks, so the test sees both the write and the trimming on read-back.
    BoxScoreFile file{"7.xml.txt", dir.file("prog"), dir.path(), [&](const std::string& name) {
                          written.push_back(name);
                          std::ofstream(name) << "Down: 3    Qtr: 2\r\n\r\nToGo: G  \n";
                      }};
    // Line ends and the blanks before them go, as the line reader takes them.
    EXPECT_EQ(memoLines(statsSummaryPage(view(), file)),
              (std::vector<std::string>{"Down: 3    Qtr: 2", "", "ToGo: G"}));
    // The writer runs exactly once, and it gets the bare name as passed in, not a name joined to a
    // folder.
    EXPECT_EQ(written, (std::vector<std::string>{"7.xml.txt"}));
}

TEST_F(PagesTest, StatsSummaryWithoutAWriterShowsTheFileOfAnEarlierRefresh)
{
    dir.write("7.xml.txt", "an earlier box score\n");
    // With an empty writer nothing is written, and the page shows the file of that name already in
    // the current folder.
    const BoxScoreFile file{"7.xml.txt", dir.file("prog"), dir.path(), {}};
    EXPECT_EQ(memoLines(statsSummaryPage(view(), file)), (std::vector<std::string>{"an earlier box score"}));
}

TEST_F(PagesTest, StatsSummaryEmptyWhenTheFileCannotBeRead)
{
    // The writer creates no file, so the read fails and the memo comes back with no lines rather
    // than the test failing.
    const BoxScoreFile file{"7.xml.txt", dir.file("prog"), dir.path(), [](const std::string&) {}};
    const PageView page = statsSummaryPage(view(), file);
    EXPECT_EQ(memoLines(page), std::vector<std::string>{});
}

// The box score file held by a special file: not written, not read back,
// and the page is filled at once, empty.
TEST_F(PagesTest, StatsSummaryOfASpecialFileIsEmpty)
{
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        // A fresh folder for each special kind serves as the current folder, so one case's file
        // cannot leak into the next.
        TempDir here;
        makeSpecialFile(special.kind, "7.xml.txt");
        // saved starts true, so the check after the call passes only if the writer ran and
        // saveBoxScoreText returned false.
        bool saved = true;
        const BoxScoreFile file{"7.xml.txt", dir.file("prog"), here.path(),
                                [&](const std::string& name) { saved = saveBoxScoreText(view(), name); }};
        const Deadline deadline(std::string("the stats summary in ") + special.name);
        EXPECT_EQ(memoLines(statsSummaryPage(view(), file)), std::vector<std::string>{});
        EXPECT_FALSE(saved);
        // The special file must still be in place afterwards, not replaced by a regular file.
        EXPECT_TRUE(specialFileIsThere(special.kind, "7.xml.txt"));
    }
}

TEST_F(PagesTest, StatsSummaryNeverWritesOutsideTheAllowedFolders)
{
    // The box score name is the path of an existing file in another subfolder, outside both the
    // prog and current folders handed to the page.
    const std::string outside = dir.write("other/escaped.txt", "a file the name reaches\n");
    bool written = false;
    const BoxScoreFile file{outside, dir.file("prog"), dir.file("current"),
                            [&](const std::string&) { written = true; }};
    EXPECT_EQ(memoLines(statsSummaryPage(view(), file)), std::vector<std::string>{});
    // The writer is never called, and the existing file's text is not shown either, since the memo
    // is empty.
    EXPECT_FALSE(written);
}

TEST(PageLineTest, TheItemTextIsTheMarkThenTheText)
{
    EXPECT_EQ((PageLine{'V', "1-10 V25 Smith rush"}).itemText(), "V1-10 V25 Smith rush");
    EXPECT_EQ((PageLine{'s', ""}).itemText(), "s");
    // A zero mark adds nothing, so a plain roster line's item text is its text alone; an empty
    // text leaves just the mark.
    EXPECT_EQ((PageLine{'\0', "12 J. Smith"}).itemText(), "12 J. Smith");
}

TEST(PageViewTest, PartsAreAppendedInOrderAndAnEmptyValueChangesNothing)
{
    PageView page;
    EXPECT_TRUE(page.empty());
    // label() returns a reference to the label it appended, so its fields can be set in place.
    page.label("lblSummaryTeams", "Visitors\rHomers").fitText = true;
    PageLabel& general = page.label("lblSummaryGeneral", "Date: 10/18/2014");
    general.below = "lblSummaryTeams";
    page.list("lbVroster").lines.push_back({'\0', "12 J. Smith"});
    page.memo("memoStatsSummary").lines = {"line"};
    page.show("btnOt", false);
    EXPECT_FALSE(page.empty());

    ASSERT_EQ(page.labels.size(), 2u);
    EXPECT_EQ(page.labels[0].name, "lblSummaryTeams");
    EXPECT_TRUE(page.labels[0].fitText);
    EXPECT_EQ(page.labels[1].below, "lblSummaryTeams");
    // gap was never set here, so 5 is its default.
    EXPECT_EQ(page.labels[1].gap, 5);
    ASSERT_EQ(page.lists.size(), 1u);
    EXPECT_EQ(page.lists[0].lines, (std::vector<PageLine>{{'\0', "12 J. Smith"}}));
    EXPECT_EQ(page.lists[0].topIndex, std::nullopt) << "a list keeps its place unless its page sets it";
    ASSERT_EQ(page.visibility.size(), 1u);
    EXPECT_EQ(page.visibility[0].name, "btnOt");
    EXPECT_FALSE(page.visibility[0].visible);

    // A team period alone makes the page non-empty even when it is period 0, so empty() tests
    // whether the value is set, not what it is.
    PageView period;
    period.teamPeriod = 0;
    EXPECT_FALSE(period.empty());
}

TEST_F(PagesTest, TheViewReadsTheLoadersPlayTexts)
{
    ASSERT_TRUE(
        loader->ParseGameText("<fbgame><plays><qtr number=\"1\" text=\"1st\">"
                              "<play vh=\"V\" context=\"V,1,10,V25\" type=\"R\" text=\"Ruiz rush for 4 yards.\"/>"
                              "</qtr></plays></fbgame>"));
    ViewerState state;
    state.arenaMode = true;
    state.playsQuarter = 3;
    state.driveChartMode[1] = DriveChartMode::Graphic;
    const GameView view = gameViewOf(*loader, state);
    EXPECT_EQ(&view.model, model.get());
    ASSERT_EQ(view.playLists[1].count(), 1);
    // The play's text is held by the loader and is reached through the view's playText by the
    // line's text index.
    EXPECT_EQ(view.playText(*view.playLists[1].item(0)), "Ruiz rush for 4 yards.");
    PlayLine outside;
    // A text index past the loader's texts gives an empty string rather than failing.
    outside.textIndex = 99;
    EXPECT_EQ(view.playText(outside), "");
    EXPECT_TRUE(view.viewer.arenaMode);
    EXPECT_EQ(view.viewer.playsQuarter, 3);
    // Team 0's chart mode was left alone, so it keeps the default Text.
    EXPECT_EQ(view.viewer.driveChartMode[0], DriveChartMode::Text);
    EXPECT_EQ(view.viewer.driveChartMode[1], DriveChartMode::Graphic);
}

} // namespace
