/*
 * Checks the player-stats window, which shows one player's game statistics and the plays involving
 * him. Each fixture parses a small generated game into a shared model, refreshes the viewer and
 * adds one season line for the home quarterback. The player window follows the viewer, so a
 * refresh refills the window only while it is shown, and destroying the window detaches it. The
 * clipboard and print paths are swapped for recording hooks with ScopedHook, and user messages are
 * caught by a MessageRecorder. A final test loads the sample game file to check the viewer pages
 * and the player window on full data.
 */
#include "viewer/ui/PlayerWindow.h"

#include "common/Settings.h"
#include "gamedata/CareerReader.h"
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/Files.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Color.h"
#include "platform/qt/Encoding.h"
#include "tests/support/TestSupport.h"
#include "viewer/ui/ViewerWindow.h"
#include "viewer/ui/WindowPrinting.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using velmora::TformPlayer;
using velmora::TformViewer;

// The only player is home #7 Calloway, whose passing yards vary so a reload can be seen in the
// stats. The visitor's rush by Ruiz does not involve him, and the 2nd-quarter comment names him by
// his short name.
std::string game(int passYards)
{
    return "<fbgame source=\"test\">\n"
           "<venue gameid=\"G1\" visid=\"VIS\" homeid=\"HOME\" visname=\"Visitors\" homename=\"Homers\"/>\n"
           "<team vh=\"V\" id=\"VIS\" name=\"Visitors\"><linescore prds=\"2\" line=\"7,3\"/></team>\n"
           "<team vh=\"H\" id=\"HOME\" name=\"Homers\"><linescore prds=\"2\" line=\"0,14\"/>\n"
           "<player uni=\"7\" name=\"Calloway, Reese\" shortname=\"Reese Calloway\" gp=\"1\">"
           "<pass comp=\"15\" att=\"25\" yds=\"" +
           std::to_string(passYards) +
           "\" td=\"2\" long=\"40\"></pass></player>\n"
           "</team>\n"
           "<plays><qtr number=\"1\" text=\"1st\">\n"
           "<play context=\"H,3,7,H45\" type=\"P\" text=\"Calloway, Reese pass complete to Cole for 12 yards.\"/>\n"
           "<play context=\"V,1,10,V25\" type=\"R\" text=\"Ruiz, Tomas rush for 4 yards.\"/>\n"
           "</qtr><qtr number=\"2\" text=\"2nd\">\n"
           "<comment text=\"Reese Calloway leaves the game.\"/>\n"
           "</qtr></plays>\n"
           "</fbgame>\n";
}

// The expected play lines: quarter headings plus the two entries that mention Calloway, with the
// Ruiz rush left out. Context "H,3,7,H45" becomes down-distance 3-7 and spot H45, and the comment
// line shows 0-0 with a blank spot.
const std::vector<std::string> calloway = {"1st quarter",
                                           "  3-7  H45 Calloway, Reese pass complete to Cole for 12 yards.",
                                           "2nd quarter", "  0-0      Reese Calloway leaves the game."};

std::string text(const QPlainTextEdit* memo)
{
    return fromQString(memo->toPlainText());
}

// Joins with end between lines and none after the last. "\n" matches the memo text, and "\r\n"
// matches what Copy puts on the clipboard.
std::string joined(const std::vector<std::string>& lines, const char* end = "\n")
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? end : "") + lines[i];
    return out;
}

struct PlayerWindowTest : ::testing::Test {
    PlayerWindowTest()
    {
        // The settings file path is pointed into the temporary directory for this test and cleared
        // again by the destructor.
        programIniPath = dir.file("zelfb.ini");
        host.programDir = dir.path();
        host.workFile = "7.xml";
        viewer->setHost(host);
        viewer->setLoader(*loader);
        // Must follow setHost and setLoader, since load refreshes the viewer through them.
        load(190);
        StatLine season;
        season.shortName = "Calloway, Reese";
        season.gp = 5, season.passAtt = 120, season.passComp = 70, season.passYds = 900;
        // The season figures go in list 1, the home team's. The sheet's Season row adds this game
        // to them: 70 + 15 = 85, 120 + 25 = 145 and 900 + 190 = 1090 yards.
        seasons->seasonLists[1].add(season);
        // Hooks the sheet onto the viewer's refresh, which the refresh tests and the destruction
        // test rely on.
        player->followViewer(*viewer);
        player->setHistory(*seasons, *careers);
    }
    ~PlayerWindowTest() override { programIniPath.clear(); }

    void load(int passYards)
    {
        ASSERT_TRUE(loader->ParseGameText(game(passYards)));
        viewer->RefreshDisplay();
    }

    TempDir dir;
    MessageRecorder messages;
    ViewerHost host;
    // Declared in this order, so the model exists before the loader built on it. Being destroyed
    // in reverse, the sheet goes before the viewer it follows.
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformLoadSeason> seasons = std::make_unique<TformLoadSeason>();
    std::unique_ptr<TformLoadCareer> careers = std::make_unique<TformLoadCareer>();
    std::unique_ptr<TformViewer> viewer = std::make_unique<TformViewer>();
    std::unique_ptr<TformPlayer> player = std::make_unique<TformPlayer>();
};

// The state before any ShowPlayer: hidden, 640 by 480, with generic captions and read-only memos.
TEST_F(PlayerWindowTest, TheWindowAsMade)
{
    EXPECT_EQ(fromQString(player->objectName()), "formPlayer");
    EXPECT_EQ(fromQString(player->windowTitle()), "Player stats");
    EXPECT_EQ(player->size(), QSize(640, 480));
    EXPECT_FALSE(player->isVisible());
    EXPECT_EQ(fromQString(player->lblGameStats->text()), "Game statistics:");
    EXPECT_EQ(fromQString(player->lblPlays->text()), "Game plays:");
    EXPECT_TRUE(player->lblGameStats->font().bold());
    EXPECT_TRUE(player->memoStats->isReadOnly());
    EXPECT_TRUE(player->memoPlays->isReadOnly());
    EXPECT_TRUE(QFontInfo(player->memoStats->font()).fixedPitch());
    EXPECT_TRUE(player->btnDone->font().bold());
    for (const auto& [button, caption] : std::vector<std::pair<QPushButton*, const char*>>{
             {player->btnPrint, "Print"}, {player->btnCopy, "Copy"}, {player->btnDone, "Done"}})
        EXPECT_EQ(fromQString(button->text()), caption);
}

TEST_F(PlayerWindowTest, ShowPlayerFillsAndShowsTheSheet)
{
    viewer->pageColor = 0x00FFFFFF;
    player->ShowPlayer(1, "7");
    EXPECT_TRUE(player->isVisible());
    // Team 1 is the home side, where uniform 7 was loaded.
    EXPECT_EQ(player->team, 1);
    EXPECT_EQ(player->uniform, "7");
    EXPECT_EQ(fromQString(player->windowTitle()), "#7  - Calloway, Reese     ");
    EXPECT_EQ(fromQString(player->lblGameStats->text()), "Game statistics for #7  - Calloway, Reese     ");
    EXPECT_EQ(fromQString(player->lblPlays->text()), "Plays involving #7  - Calloway, Reese     ");
    const std::string stats = text(player->memoStats);
    EXPECT_EQ(stats.substr(0, stats.find('\n')), "PASSING         Comp Att  Int Yards  TD Long Sacked-Yards");
    EXPECT_NE(stats.find("  Season          85  145   0  1090"), std::string::npos);
    EXPECT_EQ(text(player->memoPlays), joined(calloway));
    // Shown in the viewer's page colour, Done taking the focus.
    EXPECT_EQ(fromQColor(player->palette().color(QPalette::Window)), 0x00FFFFFFu);
    EXPECT_EQ(player->focusWidget(), player->btnDone);
}

// A reload while shown refills the statistics but keeps whatever caption the window has. After
// Done hides the window, a reload of 250 yards leaves no trace in the sheet.
TEST_F(PlayerWindowTest, EveryRefreshWhileShownFillsTheSheetAgain)
{
    player->ShowPlayer(1, "7");
    player->setWindowTitle("kept");
    load(230);
    EXPECT_NE(text(player->memoStats).find("  Game            15   25   0   230"), std::string::npos);
    EXPECT_EQ(fromQString(player->windowTitle()), "kept"); // the caption is not renewed

    player->btnDone->click();
    EXPECT_FALSE(player->isVisible());
    load(250);
    EXPECT_EQ(text(player->memoStats).find("250"), std::string::npos);
}

TEST_F(PlayerWindowTest, EscPressesDone)
{
    player->ShowPlayer(1, "7");
    // The Escape shortcut is the only QShortcut the test looks for, and it is found by type.
    auto* escape = player->findChild<QShortcut*>();
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->key(), QKeySequence(Qt::Key_Escape));
    emit escape->activated();
    EXPECT_FALSE(player->isVisible());
}

TEST_F(PlayerWindowTest, AnEmptyUniformShowsNoPlayer)
{
    player->ShowPlayer(1, "7");
    // An empty uniform blanks the sheet and puts back the captions of the unshown window,
    // whichever player was shown before.
    player->ShowPlayer(0, "");
    EXPECT_EQ(fromQString(player->windowTitle()), "Player stats");
    EXPECT_EQ(fromQString(player->lblGameStats->text()), "Game statistics:");
    EXPECT_EQ(text(player->memoStats), "");
    EXPECT_EQ(text(player->memoPlays), "");
}

TEST_F(PlayerWindowTest, CopyWithoutASelectionCopiesEveryPlayAndSelectsNothing)
{
    std::vector<std::string> copied;
    // Stands in for the real clipboard for this scope and records each text instead, reporting
    // success.
    ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), [&](const ClipboardContent& content) {
        copied.push_back(content.text);
        return true;
    });
    player->ShowPlayer(1, "7");
    player->btnCopy->click();
    EXPECT_EQ(copied, std::vector<std::string>{joined(calloway, "\r\n")});
    EXPECT_FALSE(player->memoPlays->textCursor().hasSelection());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Play text copied to the clipboard."});
}

TEST_F(PlayerWindowTest, CopyASelection)
{
    std::vector<std::string> copied;
    ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), [&](const ClipboardContent& content) {
        copied.push_back(content.text);
        return true;
    });
    player->ShowPlayer(1, "7");
    QTextCursor cursor = player->memoPlays->textCursor();
    cursor.setPosition(0);
    // From the start, moving down and then to the line end with KeepAnchor selects the first two
    // lines whole.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    player->memoPlays->setTextCursor(cursor);
    player->btnCopy->click();
    EXPECT_EQ(copied, std::vector<std::string>{calloway[0] + "\r\n" + calloway[1]});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Selected play text copied to the clipboard."});
}

TEST_F(PlayerWindowTest, ACopyThatFailsIsNotToldAsDone)
{
    ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), [](const ClipboardContent&) { return false; });
    player->ShowPlayer(1, "7");
    // Called directly, so the exception from the failed clipboard write reaches EXPECT_THROW. No
    // message is shown, and no selection is left behind.
    EXPECT_THROW(player->btnCopyClick(), std::runtime_error);
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(player->memoPlays->textCursor().hasSelection());
}

TEST_F(PlayerWindowTest, PrintPrintsTheWindowsImage)
{
    std::vector<std::tuple<QSize, std::string, std::string>> printed;
    // Records the image size, title and PDF name. An empty return means the job went to a printer,
    // which brings the default-printer message.
    ScopedHook<velmora::WindowImagePrinter> printer(
        velmora::windowPrinter(), [&](const QImage& image, const std::string& title, const std::string& pdf) {
            printed.emplace_back(image.size(), title, pdf);
            return std::string();
        });
    player->ShowPlayer(1, "7");
    player->btnPrint->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(std::get<0>(printed[0]), player->size());
    EXPECT_EQ(std::get<1>(printed[0]), "#7  - Calloway, Reese     ");
    EXPECT_EQ(std::get<2>(printed[0]), "velmora-player.pdf");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Printing screen to the default printer."});
}

// Without a printer, or when the job fails, one box says what happened.
TEST_F(PlayerWindowTest, APrintToAPdfOrAFailedOneIsToldInOneBox)
{
    player->ShowPlayer(1, "7");
    {
        ScopedHook<velmora::WindowImagePrinter> printer(
            velmora::windowPrinter(),
            [](const QImage&, const std::string&, const std::string&) { return std::string("/w/velmora-player.pdf"); });
        // A non-empty path back from the printer hook means the sheet went to that PDF, and the
        // message names it.
        player->btnPrintClick();
    }
    {
        ScopedHook<velmora::WindowImagePrinter> printer(
            velmora::windowPrinter(), [](const QImage&, const std::string&, const std::string&) -> std::string {
                throw std::runtime_error("the printer Office reported an error.");
            });
        // A thrown error is caught and shown in a box, with its text appended to the message, and
        // the window stays shown.
        player->btnPrintClick();
    }
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{
                                    "No printer is installed: the player sheet was printed to /w/velmora-player.pdf",
                                    "The window could not be printed: the printer Office reported an error."}));
    EXPECT_TRUE(player->isVisible());
}

TEST_F(PlayerWindowTest, ADestroyedSheetIsNoLongerRefreshed)
{
    // Destroying the sheet must clear the viewer's refresh hook, so the next refresh does not
    // reach a deleted window.
    player.reset();
    load(230); // would call into the sheet if the hook were left
    EXPECT_FALSE(viewer->refreshPlayer);
}

// The sample game in the viewer: the drive charts, the plays, the text box
// score and a player sheet all filled.
TEST_F(PlayerWindowTest, TheSampleGameFillsThePagesAndTheSheet)
{
    // QV_SOURCE_DIR locates the sample game in the source tree.
    const auto sample = readWholeFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml");
    ASSERT_TRUE(sample);
    ASSERT_TRUE(loader->ParseGameText(*sample));
    viewer->RefreshDisplay();
    EXPECT_GT(viewer->lbDrivesVdrives->count(), 5);
    EXPECT_GT(viewer->lbDrivesHdrives->count(), 5);
    EXPECT_GT(viewer->lbPlays->count(), 20);
    EXPECT_EQ(fromQString(viewer->lblPlays->text()), " 1st Quarter ");
    const std::string box = text(viewer->memoStatsSummary);
    // 22 newlines mean 23 lines in the text box score.
    EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), 22);
    EXPECT_EQ(box.substr(0, 6), "Down: ");
    player->ShowPlayer(0, "3");
    // The sample's visiting #3 gets the same padded caption layout as the generated game.
    EXPECT_EQ(fromQString(player->windowTitle()), "#3  - Hollister, Drew     ");
    EXPECT_FALSE(text(player->memoStats).empty());
    EXPECT_GT(player->memoPlays->document()->blockCount(), 10);
}

} // namespace
