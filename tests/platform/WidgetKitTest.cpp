/*
 * Tests the Qt widget helpers: loading the application icon and the exact text of each failure,
 * label text that holds carriage returns, and how BusyCursor and message boxes share the override
 * cursor. The cursor tests check that every box is shown with the arrow cursor, that the busy
 * shape comes back once the box closes, and that no override cursor is left after the last
 * BusyCursor ends.
 */
#include "platform/qt/WidgetKit.h"

#include "platform/qt/Application.h"
#include "tests/support/QtBoxCursor.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// An icon that cannot be had, and the text of the failure.
struct IconCase {
    // Names the case in the Deadline text and in the generated test name.
    const char* name;
    // Prepares zelfb.ico inside the temporary folder; the Missing case leaves nothing there.
    void (*make)(const TempDir& dir);
    // The text expected after the quoted path in the exception message.
    const char* reason;
};

// Every case uses the same file name, so the cases differ only in what make puts at that path.
const IconCase iconCases[] = {
    {"Missing", [](const TempDir&) {}, "No such file or directory"},
    {"Folder", [](const TempDir& dir) { std::filesystem::create_directory(dir.file("zelfb.ico")); },
     "It is a folder, not a file"},
    {"NoImage", [](const TempDir& dir) { dir.write("zelfb.ico", "not an icon\n"); },
     "It holds no icon that can be read"},
    {"Fifo", [](const TempDir& dir) { makeSpecialFile(SpecialKind::fifo, dir.file("zelfb.ico")); },
     "It cannot be read"},
    {"LinkToDevZero", [](const TempDir& dir) { makeSpecialFile(SpecialKind::deviceLink, dir.file("zelfb.ico")); },
     "It cannot be read"},
};

class LoadApplicationIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(LoadApplicationIcon, FailsWithTheReason)
{
    TempDir dir;
    GetParam().make(dir);
    const std::string path = dir.file("zelfb.ico");
    const Deadline deadline(std::string("the icon of ") + GetParam().name);
    try {
        // Returning normally reaches FAIL; only a std::runtime_error is caught and checked.
        loadApplicationIcon(path);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The message is the quoted full path, a period and a blank, then the case's reason.
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\". " + GetParam().reason);
    }
}

// The name lambda gives test names such as Icons/LoadApplicationIcon.Missing.
INSTANTIATE_TEST_SUITE_P(Icons, LoadApplicationIcon, ::testing::ValuesIn(iconCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadApplicationIconFile, AnImageBecomesTheWindowIcon)
{
    TempDir dir;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::string path = dir.file("zelfb.png");
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    loadApplicationIcon(path);
    // The centre pixel of a 16 by 16 pixmap must be the red the image was filled with, so the
    // saved file itself became the window icon.
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(SetLabelText, ACarriageReturnBreaksTheLine)
{
    QLabel label;
    // Each \r becomes \n, and the rest of the text, blanks and angle brackets included, stays as
    // given.
    setLabelText(&label, "\r *** PAUSED *** \r Press <Resume>");
    EXPECT_EQ(label.text().toStdString(), "\n *** PAUSED *** \n Press <Resume>");
}

using Box = BoxCursorRecorder::Box;

TEST(BusyCursor, ABoxShowsTheNormalCursorAndTheBusyOneComesBack)
{
    // Records every box opened while it lives, with the cursor shape seen while that box was open.
    const BoxCursorRecorder boxes;
    {
        const BusyCursor busy;
        // With no argument BusyCursor shows Qt::WaitCursor.
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);
        showMessage("first", "Test");
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);
        {
            // A nested BusyCursor stacks its own shape, and leaving its block brings the wait
            // shape back.
            const BusyCursor inner(Qt::BusyCursor);
            showMessage("nested", "Test");
            EXPECT_EQ(shownCursor(), Qt::BusyCursor);
        }
        // The exception box of work that failed under the cursor.
        GalApplication::runShowingExceptions([] { throw std::runtime_error("failed"); });
        // After the exception box closes, the outer busy shape is shown again.
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);
    }
    // Once the last BusyCursor is gone, no override cursor remains.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Without a busy cursor a box changes none.
    showMessage("after", "Test");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // All four boxes saw the arrow, whether a busy cursor was up or not; the exception box shows
    // the exception's what() text.
    EXPECT_EQ(boxes.boxes(), (std::vector<Box>{{"first", Qt::ArrowCursor},
                                               {"nested", Qt::ArrowCursor},
                                               {"failed", Qt::ArrowCursor},
                                               {"after", Qt::ArrowCursor}}));
}

// The program's own box, open under the busy cursor until a timer answers it.
TEST(BusyCursor, TheRealBoxShowsTheNormalCursor)
{
    // The sink is cleared again with setMessageSink({}) once the box has been answered.
    installQtMessageSink();
    std::vector<Qt::CursorShape> whileOpen;
    QTimer poll;
    // Polls every 10 ms while showMessage runs the box's event loop.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Only a modal QMessageBox is answered: the cursor is recorded at that moment and Ok
        // closes the box so showMessage returns.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            whileOpen.push_back(shownCursor());
            box->done(QMessageBox::Ok);
        }
    });
    // A safety net, never reached when all is well.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    // After five seconds any modal widget is hidden, so a box that is never answered cannot hang
    // the test.
    giveUp.start(5000);
    poll.start();
    MsgResult answer = MsgResult::Cancel;
    {
        const BusyCursor busy;
        // showMessage blocks until the box closes, which is why the poll timer must already be
        // running.
        answer = showMessage("Run Corbanel", "Test");
        EXPECT_EQ(shownCursor(), Qt::WaitCursor);
    }
    poll.stop();
    setMessageSink({});
    EXPECT_EQ(answer, MsgResult::Ok);
    // Exactly one box was seen open, and it showed the arrow.
    EXPECT_EQ(whileOpen, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A watcher installed before the busy cursor is put back after it.
TEST(BusyCursor, PutsTheWatcherBeforeItBack)
{
    std::vector<bool> told;
    // The watcher records true when a box opens and false when it closes.
    setMessageBoxWatcher([&told](bool opening) { told.push_back(opening); });
    {
        // Creating and destroying a BusyCursor must leave the watcher installed before it in
        // place.
        const BusyCursor busy;
    }
    const BoxCursorRecorder boxes;
    showMessage("after", "Test");
    setMessageBoxWatcher({});
    // The one box shown afterwards reached the watcher both when it opened and when it closed.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

} // namespace
