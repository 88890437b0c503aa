// The viewer while the scoring program rewrites the game file: a reload that
// meets half a file changes nothing that any refill shows.
#include "tests/viewer/ViewerCommandsFixture.h"

#include "platform/qt/Clipboard.h"
#include "platform/qt/Encoding.h"
#include "viewer/ui/WindowPrinting.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every text a window's lists, labels and memos show, by objectName.
std::string widgetTexts(const QWidget& window)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto* list : window.findChildren<QListWidget*>()) {
        std::string lines;
        for (int row = 0; row < list->count(); ++row)
            lines += fromQString(list->item(row)->text()) + "\n";
        texts.emplace_back(fromQString(list->objectName()), lines);
    }
    for (const auto* label : window.findChildren<QLabel*>())
        texts.emplace_back(fromQString(label->objectName()), fromQString(label->text()));
    for (const auto* memo : window.findChildren<QPlainTextEdit*>())
        texts.emplace_back(fromQString(memo->objectName()), fromQString(memo->toPlainText()));
    std::sort(texts.begin(), texts.end());
    std::string all = fromQString(window.windowTitle()) + "\n";
    for (const auto& [name, text] : texts)
        all += name + ": " + text + "\n";
    return all;
}

struct ViewerReloadTest : ViewerCommandsTest {
    // What the viewer and the player sheet show after each command that
    // refills a page without a load, in order.
    std::vector<std::pair<std::string, std::string>> everyRefill()
    {
        std::vector<std::pair<std::string, std::string>> shown;
        const auto note = [&](const std::string& step) {
            shown.emplace_back(step, widgetTexts(*viewer) + widgetTexts(*sheet));
        };
        for (QPushButton* period : {viewer->btnTeam1st, viewer->btnTeam2nd, viewer->btnTeam3rd, viewer->btnTeam4th,
                                    viewer->btnTeamOt, viewer->btn1stHalf, viewer->btn2ndHalf, viewer->btnTeamTotals}) {
            period->click();
            note("team " + fromQString(period->objectName()));
        }
        for (QPushButton* quarter : {viewer->btn2nd, viewer->btn3rd, viewer->btn4th, viewer->btnOt, viewer->btn1st}) {
            quarter->click();
            note("plays " + fromQString(quarter->objectName()));
        }
        doubleClick(viewer->lbVroster, 2);
        note("player sheet");
        viewer->btnPlus->click();
        note("zoomed in");
        viewer->btnMinus->click();
        note("zoomed out");

        const ScopedHook<velmora::WindowImagePrinter> printer(
            velmora::windowPrinter(), [&](const QImage& image, const std::string& title, const std::string&) {
                printed.push_back({image, title});
                return std::string();
            });
        const ScopedHook<ClipboardWriter> clipboard(clipboardWriter(), [&](const ClipboardContent& content) {
            copied.push_back(content.image);
            return true;
        });
        viewer->btnPrint->click();
        viewer->btnCopy->click();
        sheet->btnPrint->click();
        note("printed and copied");
        return shown;
    }

    std::vector<std::pair<QImage, std::string>> printed;
    std::vector<QImage> copied;
};

TEST_F(ViewerReloadTest, AHalfWrittenGameFileChangesNothingAnyRefillShows)
{
    const std::string game = sampleGame();
    viewSample();
    const std::string copy = host.programDir + "/" + host.workFile;
    ASSERT_EQ(readWholeFile(copy).value_or(""), game);
    // Once to bring the window to where each round starts (the sheet open),
    // then what a round shows of the whole game.
    everyRefill();
    printed.clear();
    copied.clear();
    const auto whole = everyRefill();
    const auto printedWhole = std::exchange(printed, {});
    const auto copiedWhole = std::exchange(copied, {});

    // The scoring program has written the first half of its next version.
    dir.write("fbgame.xml", game.substr(0, game.size() / 2));
    viewer->ReloadGame();
    EXPECT_EQ(viewer->reloadCount, 1);
    EXPECT_EQ(viewer->live.gameFileStamp, 0u) << "the next tick tries again";
    EXPECT_EQ(readWholeFile(copy).value_or(""), game);

    const auto afterHalf = everyRefill();
    ASSERT_EQ(afterHalf.size(), whole.size());
    for (size_t step = 0; step < whole.size(); ++step) {
        SCOPED_TRACE(whole[step].first);
        EXPECT_EQ(afterHalf[step].second, whole[step].second);
    }
    ASSERT_EQ(printed.size(), printedWhole.size());
    for (size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(printed[i].second, printedWhole[i].second);
        EXPECT_TRUE(printed[i].first == printedWhole[i].first) << "print " << i;
    }
    ASSERT_EQ(copied.size(), copiedWhole.size());
    EXPECT_TRUE(copied[0] == copiedWhole[0]);

    // The whole new version, once written, is shown.
    std::string next = game;
    const std::string oldName = "Brackwater Tech";
    for (size_t at = next.find(oldName); at != std::string::npos; at = next.find(oldName, at))
        next.replace(at, oldName.size(), "Copperfield Tech");
    dir.write("fbgame.xml", next);
    viewer->ReloadGame();
    EXPECT_EQ(viewer->reloadCount, 2);
    EXPECT_EQ(readWholeFile(copy).value_or(""), next);
    EXPECT_EQ(fromQString(viewer->windowTitle()).rfind("Copperfield Tech vs ", 0), 0u);
}

} // namespace
