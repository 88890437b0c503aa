#include "platform/qt/WidgetKit.h"

#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// An icon that cannot be had, and the text of the failure.
struct IconCase {
    const char* name;
    void (*make)(const TempDir& dir);
    const char* reason;
};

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
        loadApplicationIcon(path);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\". " + GetParam().reason);
    }
}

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
    EXPECT_EQ(QApplication::windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(SetLabelText, ACarriageReturnBreaksTheLine)
{
    QLabel label;
    setLabelText(&label, "\r *** PAUSED *** \r Press <Resume>");
    EXPECT_EQ(label.text().toStdString(), "\n *** PAUSED *** \n Press <Resume>");
}

} // namespace
