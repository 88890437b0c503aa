/*
 * Tests the colour settings dialog, TformColors, as it works with a TformViewer. Before each test
 * the fixture points the program's ini path into a temporary directory, gives the viewer a host
 * and makes the dialog follow the viewer. The colour chooser is replaced by a hook that records
 * each title and starting colour and answers from a prepared map. EditViewerColors returns only
 * once the dialog closes, so the work done inside the dialog is queued on a zero-delay timer
 * before the call. The tests cover the captions, what the chooser is asked, how the sample is
 * painted, and what OK, Cancel, Esc and view-only mode leave in the viewer and the ini file.
 */
#include "viewer/ui/ColorsWindow.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/qt/Color.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Encoding.h"
#include "tests/support/TestSupport.h"
#include "viewer/ui/ViewerWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::TformColors;
using velmora::TformViewer;

// What the colour chooser was asked.
struct ChooserCall {
    std::string title;
    uint32_t initial = 0;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of recorded calls against
    // expected ones.
    bool operator==(const ChooserCall&) const = default;
};

struct ColorsDialogTest : ::testing::Test {
    ColorsDialogTest()
    {
        // programIniPath is not a fixture member. It is set before the viewer and dialog are wired
        // up, and cleared in the destructor so it never names this test's temporary directory
        // after the directory goes away.
        programIniPath = dir.file("zelfb.ini");
        viewer->setHost(host);
        // Linking the dialog to the viewer gives the viewer its loadViewerColors and
        // editViewerColors calls, and destroying the dialog takes them away again (see the last
        // test).
        colors->followViewer(*viewer);
    }
    ~ColorsDialogTest() override { programIniPath.clear(); }

    // The chooser answers each title with a prepared colour; a title without
    // one is cancelled.
    void prepareChooser(std::map<std::string, uint32_t> answers)
    {
        // The answers are captured by value, so the hook does not depend on the argument after
        // prepareChooser returns. A second call replaces the earlier hook.
        chooser = std::make_unique<ScopedHook<ColorDialog>>(
            colorDialog(), [this, answers](uint32_t initial, const std::string& title, QWidget*) {
                calls.push_back({title, initial});
                const auto at = answers.find(title);
                // An empty optional is how the hook reports a cancelled chooser.
                return at == answers.end() ? std::nullopt : std::optional<uint32_t>(at->second);
            });
    }

    // The dialog opened, the work done in it while it is shown.
    bool edit(const std::function<void()>& inDialog)
    {
        // With the dialog as the timer's context, the lambda runs on the first turn of the event
        // loop that EditViewerColors runs while the dialog is shown, and Qt drops it if the dialog
        // is destroyed first.
        QTimer::singleShot(0, colors.get(), inDialog);
        return colors->EditViewerColors();
    }

    // Window and WindowText are the palette roles these widgets use for their background and text
    // colours.
    static QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }
    static QColor text(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

    TempDir dir;
    MessageRecorder messages;
    ViewerHost host;
    std::unique_ptr<TformViewer> viewer = std::make_unique<TformViewer>();
    std::unique_ptr<TformColors> colors = std::make_unique<TformColors>();
    std::unique_ptr<ScopedHook<ColorDialog>> chooser;
    std::vector<ChooserCall> calls;
};

TEST_F(ColorsDialogTest, TheWindowAsMade)
{
    EXPECT_EQ(fromQString(colors->windowTitle()), "Color settings");
    const std::vector<std::pair<QPushButton*, const char*>> buttons = {{colors->btnPageBack, "Page background color"},
                                                                       {colors->btnHomeText, "Home text color"},
                                                                       {colors->btnHomeBack, "Home text background"},
                                                                       {colors->btnVisText, "Visitor text color"},
                                                                       {colors->btnVisBack, "Visitor text background"},
                                                                       {colors->btnOk, "OK"},
                                                                       {colors->btnCancel, "Cancel"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(fromQString(button->text()), caption);
    EXPECT_TRUE(colors->btnOk->isDefault());
    EXPECT_EQ(fromQString(colors->lblSampleHeader->text()), "Page Text");
    // These children are found only by object name, so renaming any of them fails this test.
    for (const char* name : {"pnlPageback", "pnlHtext", "pnlHback", "pnlVtext", "pnlVback", "pnlSample", "lblVsample",
                             "lbVsample", "lblHsample", "lbHsample"})
        EXPECT_NE(colors->findChild<QWidget*>(name), nullptr) << name;
    // Before any button is used, no chooser title is pending.
    EXPECT_EQ(colors->pendingCaption, "");
}

TEST_F(ColorsDialogTest, EachButtonAsksTheChooserUnderItsTitleOnItsColour)
{
    prepareChooser({});
    colors->btnPageBack->click();
    colors->btnHomeText->click();
    colors->btnHomeBack->click();
    colors->btnVisText->click();
    colors->btnVisBack->click();
    // The recorded starting colours are the defaults. The button captions are not always the
    // chooser titles: "Home text background" asks under "Home text background color".
    EXPECT_EQ(calls, (std::vector<ChooserCall>{{"Page background color", 0xE1FFFF},
                                               {"Home text color", 0x000080},
                                               {"Home text background color", 0xEBEBEB},
                                               {"Visitor text color", 0x800000},
                                               {"Visitor text background color", 0xEBEBEB}}));
    // Cancelled choosers change nothing; the last title stays.
    EXPECT_EQ(colors->colors.pageColor, 0xE1FFFFu);
    EXPECT_EQ(colors->pendingCaption, "Visitor text background color");
}

TEST_F(ColorsDialogTest, ASwatchClickDoesWhatItsButtonDoes)
{
    prepareChooser({});
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, colors->pnlVback->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Only a release is sent, with no press before it, so a release alone is enough to start the
    // swatch's chooser.
    QApplication::sendEvent(colors->pnlVback, &release);
    EXPECT_EQ(calls, (std::vector<ChooserCall>{{"Visitor text background color", 0xEBEBEB}}));
}

TEST_F(ColorsDialogTest, TheSampleShowsTheColoursAsTheViewerDoes)
{
    // The five fields are filled by position, each with a distinct value: page, visitor
    // background, home background, visitor text, home text. That order can be read off from the
    // expected colours below, and the distinct values show which field drives each widget.
    colors->colors = {0x000011, 0x000022, 0x000033, 0x000044, 0x000055};
    colors->PaintColorSample();
    const QColor page = toQColor(0x000011), visBack = toQColor(0x000022), homeBack = toQColor(0x000033),
                 visText = toQColor(0x000044), homeText = toQColor(0x000055);
    for (const QWidget* w : {colors->pnlPageback, colors->pnlSample, static_cast<QWidget*>(colors->lblSampleHeader)})
        EXPECT_EQ(back(w), page) << fromQString(w->objectName());
    EXPECT_EQ(back(colors->pnlHtext), homeText);
    EXPECT_EQ(back(colors->pnlHback), homeBack);
    EXPECT_EQ(back(colors->pnlVtext), visText);
    EXPECT_EQ(back(colors->pnlVback), visBack);
    // The sample labels are inverted: each label's background takes the team's text colour and its
    // text takes the background colour. The list boxes use the colours the normal way round, with
    // Base as the background and Text as the text.
    EXPECT_EQ(back(colors->lblVsample), visText);
    EXPECT_EQ(text(colors->lblVsample), visBack);
    EXPECT_EQ(colors->lbVsample->palette().color(QPalette::Base), visBack);
    EXPECT_EQ(colors->lbVsample->palette().color(QPalette::Text), visText);
    EXPECT_EQ(back(colors->lblHsample), homeText);
    EXPECT_EQ(text(colors->lblHsample), homeBack);
    EXPECT_EQ(colors->lbHsample->palette().color(QPalette::Base), homeBack);
    EXPECT_EQ(colors->lbHsample->palette().color(QPalette::Text), homeText);
}

TEST_F(ColorsDialogTest, OkKeepsTheChosenColoursAndStoresAllFive)
{
    prepareChooser({{"Page background color", 0x00FFFFFF}, {"Visitor text color", 0x00112233}});
    QColor sampleWhileOpen;
    const bool ok = edit([&] {
        colors->btnPageBackClick();
        colors->btnVisTextClick();
        sampleWhileOpen = back(colors->pnlSample);
        colors->btnOk->click();
    });
    EXPECT_TRUE(ok);
    // The sample panel is already repainted while the dialog is still open, before OK is pressed.
    EXPECT_EQ(sampleWhileOpen, QColor(Qt::white));
    EXPECT_EQ(viewer->pageColor, 0xFFFFFFu);
    EXPECT_EQ(viewer->visTextColor, 0x112233u);
    EXPECT_EQ(viewer->homeTextColor, 0x000080u);
    // All five colours are stored, including those left unchanged. They are written in the order
    // page, home back, home text, visitor back, visitor text, each as "0x00" followed by six
    // lowercase hex digits.
    EXPECT_EQ(readFile(dir.file("zelfb.ini")), "[Colors]\nColorPageback=0x00ffffff\nColorHback=0x00ebebeb\n"
                                               "ColorHtext=0x00000080\nColorVback=0x00ebebeb\nColorVtext=0x00112233\n");
}

TEST_F(ColorsDialogTest, CancelPutsEveryColourBackAndStoresNothing)
{
    prepareChooser({{"Page background color", 0x00FFFFFF}, {"Home text background color", 0x00445566}});
    const bool ok = edit([&] {
        colors->btnPageBackClick();
        colors->btnHomeBackClick();
        colors->btnCancel->click();
    });
    EXPECT_FALSE(ok);
    // Both the viewer and the dialog's own copy return to the default page colour, and no ini file
    // is created at all.
    EXPECT_EQ(viewer->palette().pageColor, 0xE1FFFFu);
    EXPECT_EQ(viewer->homeBackColor, 0xEBEBEBu);
    EXPECT_EQ(colors->colors.pageColor, 0xE1FFFFu);
    EXPECT_FALSE(pathExists(dir.file("zelfb.ini")));
}

TEST_F(ColorsDialogTest, EscClosesTheDialogAsCancel)
{
    prepareChooser({{"Page background color", 0x00FFFFFF}});
    const bool ok = edit([&] {
        colors->btnPageBackClick();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The Escape key press goes straight to the dialog, with no button clicked, and gives the
        // same false result as Cancel.
        QApplication::sendEvent(colors.get(), &esc);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(viewer->pageColor, 0xE1FFFFu);
}

TEST_F(ColorsDialogTest, ViewOnlyModeKeepsTheColoursForTheScreenOnly)
{
    // With noSave set on the host, OK still hands the colour to the viewer but writes no ini file.
    host.noSave = true;
    prepareChooser({{"Home text color", 0x00FF0000}});
    EXPECT_TRUE(edit([&] {
        colors->btnHomeTextClick();
        colors->btnOkClick();
    }));
    EXPECT_EQ(viewer->homeTextColor, 0xFF0000u);
    EXPECT_FALSE(pathExists(dir.file("zelfb.ini")));
}

TEST_F(ColorsDialogTest, TheViewersColorsButtonOpensTheDialogAndRepaintsThePages)
{
    prepareChooser({{"Page background color", 0x00FFFFFF}});
    // The timer is queued before btnColorsClick because that call only returns once the dialog it
    // opens has closed.
    QTimer::singleShot(0, colors.get(), [&] {
        colors->btnPageBackClick();
        colors->btnOkClick();
    });
    viewer->btnColorsClick();
    EXPECT_EQ(viewer->pnlPlays->palette().color(QPalette::Window), QColor(Qt::white));
    // An empty message recorder shows that the viewer's path through the dialog reported nothing.
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ColorsDialogTest, TheViewersActivationReadsTheStoredColours)
{
    // The stored values cover three cases: "ffffff" with no "0x" prefix is read as hex, an empty
    // ColorVback keeps the default 0xEBEBEB, and ColorHtext uses the prefixed form.
    dir.write("zelfb.ini", "[Colors]\nColorPageback=ffffff\nColorVback=\nColorHtext=0x00ff0000\n");
    viewer->FormActivate();
    EXPECT_EQ(viewer->pageColor, 0xFFFFFFu);
    EXPECT_EQ(viewer->visBackColor, 0xEBEBEBu);
    EXPECT_EQ(viewer->homeTextColor, 0xFF0000u);
    EXPECT_EQ(viewer->pnlPlays->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(ColorsDialogTest, AGoneDialogLeavesTheViewerWithoutItsCalls)
{
    colors.reset();
    EXPECT_FALSE(viewer->loadViewerColors);
    EXPECT_FALSE(viewer->editViewerColors);
    // With the dialog gone, the click has no dialog to open, and the test passes if the call
    // returns.
    viewer->btnColorsClick();
}

} // namespace
