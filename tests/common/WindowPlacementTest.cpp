/*
 * Tests that a widget's geometry is written to and read back from the [Window] section of the
 * program's ini file under a given key, stored as top, left, width, height. For each test the
 * fixture points the global programIniPath at a file in a fresh temporary directory, and it puts
 * the old path back afterwards.
 */
#include "common/qt/WindowPlacement.h"

#include "common/Settings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

// Widgets can only be made once a QApplication exists, and the static local makes it once per
// process. argc and argv are static because QApplication keeps using them after construction.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "placement-test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

class WindowPlacementTest : public testing::Test {
protected:
    void SetUp() override
    {
        application();
        saved_ = programIniPath;
        programIniPath = dir_.file("zelfb.ini");
    }
    void TearDown() override { programIniPath = saved_; }

    TempDir dir_;
    std::string saved_;
};

} // namespace

TEST_F(WindowPlacementTest, SavesANormalWindow)
{
    QWidget form;
    // x 20, y 10 is saved as 10,20 because the top comes before the left.
    form.setGeometry(20, 10, 300, 200);
    saveWindowPlacement(form, "Report");
    EXPECT_EQ(readFile(programIniPath), "[Window]\nReport=10,20,300,200\n");
}

TEST_F(WindowPlacementTest, MaximisedOrMinimisedWindowIsNotSaved)
{
    dir_.write("zelfb.ini", "[Window]\nReport=1,2,3,4\n");
    QWidget form;
    form.setGeometry(20, 10, 300, 200);
    form.showMaximized();
    saveWindowPlacement(form, "Report");
    form.showMinimized();
    saveWindowPlacement(form, "Report");
    form.showFullScreen();
    saveWindowPlacement(form, "Report");
    EXPECT_EQ(readFile(programIniPath), "[Window]\nReport=1,2,3,4\n");
}

TEST_F(WindowPlacementTest, RestoresTopLeftWidthHeight)
{
    dir_.write("zelfb.ini", "[Window]\nReport=15,25,320,240\nShort=10,20\n");
    QWidget form;
    restoreWindowPlacement(form, "Report");
    EXPECT_EQ(form.geometry(), QRect(25, 15, 320, 240));

    QWidget shortForm;
    shortForm.setMinimumSize(0, 0);
    restoreWindowPlacement(shortForm, "Short");
    EXPECT_EQ(shortForm.geometry().topLeft(), QPoint(20, 10));
    // Only two numbers are stored for Short, so width and height become 0 and the widget's minimum
    // size decides its size.
    EXPECT_EQ(shortForm.geometry().size(), QSize(0, 0).expandedTo(shortForm.minimumSize()));
}

TEST_F(WindowPlacementTest, BlankOrMissingValueChangesNothing)
{
    dir_.write("zelfb.ini", "[Window]\nReport=   \n");
    QWidget form;
    form.setGeometry(20, 10, 300, 200);
    restoreWindowPlacement(form, "Report");
    restoreWindowPlacement(form, "Missing");
    EXPECT_EQ(form.geometry(), QRect(20, 10, 300, 200));
}

TEST_F(WindowPlacementTest, RoundTrip)
{
    QWidget form;
    form.setGeometry(33, 44, 555, 366);
    saveWindowPlacement(form, "Main");
    QWidget other;
    restoreWindowPlacement(other, "Main");
    EXPECT_EQ(other.geometry(), form.geometry());
}
