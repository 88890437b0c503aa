/*
 * Tests the settings functions against two ini files, the program's and the directory's, whose
 * paths are the globals programIniPath and dirIniPath. SettingsFiles points both into a TempDir
 * for one test and restores them on destruction, so tests do not share files. Parsing and
 * formatting of window placements is covered too.
 */
#include "common/Settings.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Points both settings paths into the test's directory.
class SettingsFiles {
public:
    // The old paths are saved before they are replaced so the destructor can put them back for
    // later tests.
    SettingsFiles() : saved_{programIniPath, dirIniPath}
    {
        programIniPath = dir_.file("zelfb.ini");
        dirIniPath = dir_.file("fbgames.ini");
    }
    ~SettingsFiles()
    {
        programIniPath = saved_[0];
        dirIniPath = saved_[1];
    }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::string saved_[2];
};

} // namespace

TEST(Settings, PathsBeforeAnyWindowSetsThem)
{
    // Runs without SettingsFiles, so it sees the paths as no test has left them.
    EXPECT_EQ(programIniPath, "program.ini");
    EXPECT_EQ(dirIniPath, "dir.ini");
}

TEST(Settings, AbsentKeyGivesTheDefault)
{
    SettingsFiles files;
    EXPECT_EQ(readSetting("XML", "Sequence", "1"), "1");
    EXPECT_EQ(readDirSetting("Options", "Team", "LIONS"), "LIONS");
    // Section and key names match regardless of case, and a key in another section is not found.
    files.dir().write("zelfb.ini", "[XML]\nAlive=beat.txt\n[Other]\nSequence=9\n");
    EXPECT_EQ(readSetting("XML", "Sequence", "1"), "1");
    EXPECT_EQ(readSetting("Missing", "Alive", "none"), "none");
    EXPECT_EQ(readSetting("xml", "ALIVE", "none"), "beat.txt");
}

TEST(Settings, WriteCreatesTheFile)
{
    SettingsFiles files;
    writeSetting("Window", "Report", "10,20,300,200");
    // Writing to a missing file creates it with the section header and the key.
    EXPECT_EQ(readFile(programIniPath), "[Window]\nReport=10,20,300,200\n");
    EXPECT_EQ(readSetting("Window", "Report", ""), "10,20,300,200");
}

TEST(Settings, EveryReadSeesTheFileAsItIsNow)
{
    SettingsFiles files;
    writeSetting("XML", "Sequence", "7");
    EXPECT_EQ(readSetting("XML", "Sequence", "1"), "7");
    files.dir().write("zelfb.ini", "[XML]\nSequence=8\n");
    // Nothing is cached: a change made to the file outside the functions shows in the next read.
    EXPECT_EQ(readSetting("XML", "Sequence", "1"), "8");
    writeSetting("XML", "Sequence", "9");
    writeSetting("XML", "Alive", "beat.txt");
    // An existing key is replaced in place and a new key goes at the end of its section.
    EXPECT_EQ(readFile(programIniPath), "[XML]\nSequence=9\nAlive=beat.txt\n");
}

TEST(Settings, LongValuesAreReadWholeAndWrittenBackWhole)
{
    SettingsFiles files;
    const std::string longPath = "/games/" + std::string(289, 'p') + ".xml"; // 300 characters
    files.dir().write("zelfb.ini", "[XML]\nGame=" + longPath + "\nSequence=4\n");
    const std::string read = readSetting("XML", "Game", "");
    EXPECT_EQ(read, longPath);
    writeSetting("XML", "Game", read);
    // A 300-character value survives a read and a write unchanged.
    EXPECT_EQ(readFile(programIniPath), "[XML]\nGame=" + longPath + "\nSequence=4\n");
    EXPECT_EQ(readSetting("Options", "Missing", longPath), longPath) << "a long default comes whole too";
    files.dir().write("fbgames.ini", "[Options]\nHeading=" + std::string(300, 'h') + "\n");
    EXPECT_EQ(readDirSetting("Options", "Heading", ""), std::string(300, 'h'));
}

TEST(Settings, DirectorySettingsAreSeparate)
{
    SettingsFiles files;
    files.dir().write("fbgames.ini", "[ZelfbOptions]\nArena = Y \n");
    writeSetting("ZelfbOptions", "Arena", "N");
    // Directory settings come from their own file with the blanks around key and value trimmed,
    // and writeSetting leaves that file as it was.
    EXPECT_EQ(readDirSetting("ZelfbOptions", "Arena", "N"), "Y");
    EXPECT_EQ(readSetting("ZelfbOptions", "Arena", ""), "N");
    EXPECT_EQ(readFile(dirIniPath), "[ZelfbOptions]\nArena = Y \n");
}

TEST(WindowPlacementValue, ReadsLikeScanf)
{
    struct Case {
        const char* value;
        WindowPlacement p;
    } cases[] = {
        {"1,2,3,4", {1, 2, 3, 4}},
        {"10,20", {10, 20, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"-10,-20,300,200", {-10, -20, 300, 200}},
        {" 5, 6,\t7,+8", {5, 6, 7, 8}},
        {"5 ,6,7,8", {5, 0, 0, 0}},
        {"10,x,30,40", {10, 0, 0, 0}},
        {"abc", {0, 0, 0, 0}},
        {"1,2,3,4,5", {1, 2, 3, 4}},
        {"1;2;3;4", {1, 0, 0, 0}},
        {"99999999999,1,2,3", {INT_MAX, 1, 2, 3}},
        {"-99999999999,1,2,3", {INT_MIN, 1, 2, 3}},
        {"12px,3", {12, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Fields fill in the order top, left, width, height, and parsing stops at the first field
        // that fails, leaving the rest 0. A blank before a comma stops it, while leading blanks,
        // tabs and a plus sign are accepted. Extra fields are ignored, and numbers out of range
        // clamp to INT_MAX or INT_MIN.
        const WindowPlacement p = parseWindowPlacement(c.value);
        EXPECT_EQ((std::vector<int>{p.top, p.left, p.width, p.height}),
                  (std::vector<int>{c.p.top, c.p.left, c.p.width, c.p.height}))
            << '"' << c.value << '"';
    }
    // Formatting joins the four numbers with commas and no blanks.
    EXPECT_EQ(formatWindowPlacement({10, 20, 300, 200}), "10,20,300,200");
    EXPECT_EQ(formatWindowPlacement({-4, 0, 1, 2}), "-4,0,1,2");
}
