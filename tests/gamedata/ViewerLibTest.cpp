/*
 * Checks three helpers from the viewer library: blank trimming on a modifiable string, a file-time
 * stamp that reports each change of a file's time once, and byte and field zero tests. Each stamp
 * case works in its own temporary folder, and the caller holds the stamp, which the helper updates
 * in place.
 */
#include "gamedata/ViewerLib.h"

#include "gamedata/GameModel.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(GalTrimLeft, Texts)
{
    struct Case {
        const char* name;
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"both ends", "  ab  ", "ab"},
        {"right only", "ab  ", "ab"},
        {"blanks only stay", "   ", "   "},
        {"single blank stays", " ", " "},
        {"empty", "", ""},
        {"tab is not a blank", "\tab ", "\tab"},
        {"inner blanks stay", " a b", "a b"},
    };
    // SCOPED_TRACE adds the row's name to any failure inside the loop, so a failing row is named
    // and not only shown by its strings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call gets a copy, so the constant table row is never handed to it.
        std::string text = c.text;
        EXPECT_EQ(GalTrimLeft(text), c.trimmed);
    }
}

TEST(GalFileTimeChanged, ReportsEachChangeOnce)
{
    TempDir dir;
    const std::string path = dir.write("game.xml", "<fbgame/>");
    uint32_t stamp = 0;
    // Starting from stamp 0, the first call sees a difference and stores the file's time.
    EXPECT_TRUE(GalFileTimeChanged(path, stamp));
    EXPECT_NE(stamp, 0u);
    EXPECT_FALSE(GalFileTimeChanged(path, stamp));

    // An older copy counts as changed too: any difference does.
    const uint32_t before = stamp;
    namespace fs = std::filesystem;
    // The time moves three days back, so a change is found by inequality and not by the new time
    // being later.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(24 * 3));
    EXPECT_TRUE(GalFileTimeChanged(path, stamp));
    EXPECT_NE(stamp, before);
}

TEST(GalFileTimeChanged, MissingFileLeavesTheStamp)
{
    TempDir dir;
    uint32_t stamp = 1234;
    // A missing file reports no change, and the stamp keeps 1234.
    EXPECT_FALSE(GalFileTimeChanged(dir.file("gone.xml"), stamp));
    EXPECT_EQ(stamp, 1234u);
}

TEST(GalFileTimeChanged, SpecialFilesAreMissingAndADotNameIsAnyFile)
{
    TempDir dir;
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string path = dir.file(special.name);
        makeSpecialFile(special.kind, path);
        const Deadline deadline(std::string("the stamp of ") + special.name);
        uint32_t stamp = 0;
        EXPECT_FALSE(GalFileTimeChanged(path, stamp));
        EXPECT_EQ(stamp, 0u);
    }
    uint32_t stamp = 0;
    // A name starting with a dot is read like any other file.
    EXPECT_TRUE(GalFileTimeChanged(dir.write(".game.xml", "<fbgame/>"), stamp));
    EXPECT_NE(stamp, 0u);
}

TEST(GalIsNonZero, Bytes)
{
    // 256 has a zero lowest byte and a one in the next, so a test of the first byte alone would
    // call it zero.
    const int32_t value = 256;
    EXPECT_TRUE(GalIsNonZero(&value, sizeof value));
    EXPECT_FALSE(GalIsAllZero(&value, sizeof value));
    EXPECT_FALSE(GalIsNonZero(&value, 0));
    // A negative length counts as no bytes, so the all-zero test holds.
    EXPECT_TRUE(GalIsAllZero(&value, -1));
    const int32_t zero = 0;
    EXPECT_FALSE(GalIsNonZero(&zero, sizeof zero));
}

TEST(GalIsNonZero, Fields)
{
    StatLine line;
    EXPECT_FALSE(GalIsNonZeroFields(line.rcvNo, line.rcvYds, line.rcvLong, line.rcvTd));
    line.rcvTd = 1;
    EXPECT_TRUE(GalIsNonZeroFields(line.rcvNo, line.rcvYds, line.rcvLong, line.rcvTd));
    // A negative field counts as non-zero too.
    line.rushLoss = -3;
    EXPECT_TRUE(GalIsNonZeroFields(line.rushAtt, line.rushLoss));
}
