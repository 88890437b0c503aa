/*
 * Tests the settings-file code in two layers. iniLookup, iniUpdate and the name helpers work on
 * the file's text in memory, while iniReadString, iniWriteString and iniExchangeString read and
 * write the file on disk on each call. A write must keep every other line as it was and refuse
 * names that would not read back as written. It must also leave the old file whole on any failure,
 * write through links while keeping permissions, and lose no change when several processes write
 * at once.
 */
#include "platform/IniFile.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(IniLookup, ProfileStringRules)
{
    // Each row gives the file text, the names asked for and the expected value, where <default>
    // means the lookup fell back. Names match without regard to case and with blanks trimmed, only
    // the first section and the first key of a name count, and the value is everything after the
    // first equals sign, trimmed but with any quotes kept.
    struct Case {
        const char* name;
        std::string content;
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"plain key", "[XML]\nSequence=4\n", "XML", "Sequence", "4"},
        {"names ignore case", "[xml]\nSEQUENCE=4\n", "Xml", "sequence", "4"},
        {"blanks around key and value", "[XML]\n  Sequence  =  4 5  \n", "XML", "Sequence", "4 5"},
        {"blanks around the section name", "  [ XML ]  \nSequence=4\n", "XML", "Sequence", "4"},
        {"present but empty", "[XML]\nSequence=\n", "XML", "Sequence", ""},
        {"present, blanks only", "[XML]\nSequence=   \n", "XML", "Sequence", ""},
        {"first matching key wins", "[XML]\nSequence=1\nsequence=2\n", "XML", "Sequence", "1"},
        {"first matching section wins", "[XML]\nA=1\n[XML]\nSequence=2\n", "XML", "Sequence", "<default>"},
        {"key of another section", "[Colors]\nSequence=3\n[XML]\nAlive=x\n", "XML", "Sequence", "<default>"},
        {"key before any section", "Sequence=3\n[XML]\n", "XML", "Sequence", "<default>"},
        {"missing section", "[Colors]\nA=1\n", "XML", "A", "<default>"},
        {"empty file", "", "XML", "A", "<default>"},
        {"value keeps further equals signs", "[Opt]\nHeading=a=b\n", "Opt", "Heading", "a=b"},
        {"CR LF line ends", "[XML]\r\nSequence=4\r\nAlive=x\r\n", "XML", "Sequence", "4"},
        {"last line without a line end", "[XML]\nSequence=4", "XML", "Sequence", "4"},
        {"comment lines are no keys", "[XML]\n;Sequence=9\nSequence=4\n", "XML", "Sequence", "4"},
        {"line without an equals sign", "[XML]\nSequence\nSequence=5\n", "XML", "Sequence", "5"},
        {"quotes are kept", "[XML]\nAlive=\"a b\"\n", "XML", "Alive", "\"a b\""},
        {"single-byte text", "[Opt]\nHeading=Caf\xE9\n", "Opt", "Heading", "Caf\xE9"},
        {"binary junk does not match", std::string("\0\xFF[XML\n\0=\n", 10), "XML", "A", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iniLookup(c.content, c.section, c.key, "<default>"), c.expected) << c.name;
}

TEST(IniUpdate, KeepsEverythingElse)
{
    // Each row gives the text before, the change and the text after. A replaced key keeps its
    // spelling but loses the blanks around it, a new key goes after the last non-blank line of its
    // section, comments included, and a new section goes at the end, using the file's own line
    // end. A value is cut at its first line break, and a name that would not read back as written
    // leaves the text unchanged.
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"new file", "", "Window", "Report", "10,20,300,200", "[Window]\nReport=10,20,300,200\n"},
        {"replaced in place", "; settings\n[XML]\nSequence=4\nAlive=x\n", "XML", "Sequence", "5",
         "; settings\n[XML]\nSequence=5\nAlive=x\n"},
        {"replaced, key keeps its spelling", "[XML]\n  SEQUENCE = 4\n", "xml", "Sequence", "5", "[XML]\nSEQUENCE=5\n"},
        {"added at the end of its section", "[A]\nx=1\n\n[B]\ny=2\n", "a", "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"added after a comment of its section", "[A]\nx=1\n; note\n[B]\n", "A", "z", "3",
         "[A]\nx=1\n; note\nz=3\n[B]\n"},
        {"added to an empty section", "[A]\n[B]\ny=2\n", "A", "z", "3", "[A]\nz=3\n[B]\ny=2\n"},
        {"section appended", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
        {"section appended after a last line without end", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
        {"only the first matching key", "[A]\nx=1\nx=2\n", "A", "x", "9", "[A]\nx=9\nx=2\n"},
        {"only the first matching section", "[A]\nx=1\n[A]\ny=2\n", "A", "y", "3", "[A]\nx=1\ny=3\n[A]\ny=2\n"},
        {"CR LF kept", "[A]\r\nx=1\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"CR LF for a new section", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"empty value", "[A]\nx=1\n", "A", "x", "", "[A]\nx=\n"},
        {"a line break cannot add a key", "[A]\nx=1\n", "A", "x", "2\n[B]\nevil=1", "[A]\nx=2\n"},
        {"an empty key writes nothing", "[A]\nx=1\n", "A", " ", "2", "[A]\nx=1\n"},
        {"a key with an equals sign writes nothing", "[A]\nx=1\n", "A", "y=z", "2", "[A]\nx=1\n"},
        {"a key like a section writes nothing", "[A]\nx=1\n", "A", "[B]", "2", "[A]\nx=1\n"},
        {"a key like a comment writes nothing", "[A]\nx=1\n", "A", ";y", "2", "[A]\nx=1\n"},
        {"a section with a bracket writes nothing", "[A]\nx=1\n", "A]B", "y", "2", "[A]\nx=1\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iniUpdate(c.before, c.section, c.key, c.value), c.after) << c.name;
}

TEST(IniUpdate, WrittenValueReadsBack)
{
    std::string content = "[A]\nx=1\n";
    // Blanks around the value are dropped on reading, so the round trip gives the trimmed path,
    // with its non-ASCII byte kept.
    content = iniUpdate(content, "B", "path", "  /data/Caf\xE9 dir  ");
    EXPECT_EQ(iniLookup(content, "b", "PATH", ""), "/data/Caf\xE9 dir");
    EXPECT_EQ(iniLookup(content, "A", "x", ""), "1");
}

// A name as the file takes it, writable exactly when iniUpdate writes it.
TEST(IniNames, TakenAndWritableAsIniUpdateWrites)
{
    // takenKey is the name as iniTakenText cuts it, up to the first CR or LF and with blanks
    // trimmed; writable says whether iniUpdate writes anything for the row.
    struct Case {
        const char* section;
        const char* key;
        const char* takenKey;
        bool writable;
    } cases[] = {
        {"A", "x", "x", true},      {" A \r\n[B]", "\t x y \nevil=1", "x y", true},
        {"A", "x\r", "x", true},    {"A", " ", "", false},
        {"A", "\nx", "", false},    {"A", "y=z", "y=z", false},
        {"A", "[B]", "[B]", false}, {"A", ";y", ";y", false},
        {"A]B", "y", "y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string_view key = iniTakenText(c.key);
        EXPECT_EQ(key, c.takenKey);
        EXPECT_EQ(iniWritableName(iniTakenText(c.section), key), c.writable);
        // The update starts from an empty file, so an update that writes nothing gives empty text.
        EXPECT_EQ(iniUpdate("", c.section, c.key, "1").empty(), !c.writable);
    }
}

TEST(IniFile, ReadsAndWritesTheFileEachTime)
{
    TempDir dir;
    EXPECT_EQ(iniReadString("zelfb.ini", "XML", "Sequence", "1"), "1");
    EXPECT_TRUE(iniWriteString("zelfb.ini", "XML", "Sequence", "2"));
    EXPECT_EQ(iniReadString("zelfb.ini", "XML", "Sequence", "1"), "2");
    // The file is changed without going through these functions and the next read sees the change,
    // so nothing is kept between calls.
    dir.write("zelfb.ini", "# by hand\n[XML]\nSequence=7\n");
    EXPECT_EQ(iniReadString("zelfb.ini", "XML", "Sequence", "1"), "7");
    EXPECT_TRUE(iniWriteString("zelfb.ini", "XML", "Alive", "hb.txt"));
    // The hand-written comment is kept and the new key goes at the end of its section.
    EXPECT_EQ(readFile("zelfb.ini"), "# by hand\n[XML]\nSequence=7\nAlive=hb.txt\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              1); // no temporary file left behind
}

TEST(IniFile, FailedWriteLeavesTheOldFile)
{
    TempDir dir;
    // A folder under the ini name must not be replaced by a file.
    std::filesystem::create_directory("folder.ini");
    EXPECT_FALSE(iniWriteString("folder.ini", "A", "x", "1"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
    EXPECT_FALSE(iniWriteString("missing/zelfb.ini", "A", "x", "1"));
    // An empty key is refused before any file is made.
    EXPECT_FALSE(iniWriteString("zelfb.ini", "A", "", "1"));
    EXPECT_FALSE(std::filesystem::exists("zelfb.ini"));
}

namespace {

// Run in a child process: files may not grow beyond 64 bytes there.
[[noreturn]] void writeWithSmallFileLimit(const std::string& old)
{
    // A write past the size limit raises SIGXFSZ, which would kill the child; with the signal
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = 64;
    // Only the soft limit is lowered.
    limit.rlim_max = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = iniWriteString("zelfb.ini", "A", "y", std::string(100, 'y'));
    // The child exits with 0 only if the write failed and the old text is still there.
    std::exit(!written && readFile("zelfb.ini") == old ? 0 : 1);
}

} // namespace

TEST(IniFileDeathTest, WriteThatRunsOutOfRoomLeavesTheOldFile)
{
    TempDir dir;
    const std::string old = "[A]\nx=1\n";
    dir.write("zelfb.ini", old);
    // EXPECT_EXIT runs the function in a child process, so the file size limit never binds this
    // test process.
    EXPECT_EXIT(writeWithSmallFileLimit(old), testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile("zelfb.ini"), old);
    // Besides the old file being whole, no partly written temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(IniFile, UnreadableFileIsNotReplaced)
{
    // The super-user reads files without read permission, so the read below could not fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    TempDir dir;
    const std::string path = dir.write("zelfb.ini", "[A]\nx=1\n");
    // Write-only: the file cannot be read, so a write must not replace it with a file built from
    // an empty read, which would lose x=1.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    EXPECT_EQ(iniReadString(path, "A", "x", "d"), "d");
    EXPECT_FALSE(iniWriteString(path, "A", "y", "2"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(readFile(path), "[A]\nx=1\n");
}

TEST(IniFile, WritesThroughALinkAndKeepsPermissions)
{
    TempDir dir;
    const std::string real = dir.write("real.ini", "[A]\nx=1\n");
    // Owner read and write only, a mode that the write through the link must keep on the target.
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("real.ini", "link.ini");
    EXPECT_TRUE(iniWriteString("link.ini", "A", "x", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink("link.ini"));
    EXPECT_EQ(readFile(real), "[A]\nx=2\n");
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

namespace {

// Run in a child process: adds one to the shared count, and writes a key of
// its own, that many times.
[[noreturn]] void countAndWrite(int child, int times)
{
    // Each child waits for the go file so that all of them start together and their writes
    // overlap.
    while (!std::filesystem::exists("go"))
        ::usleep(1000);
    bool ok = true;
    for (int i = 1; i <= times; ++i) {
        // iniExchangeString reads Count and writes back the value the lambda makes from it; adding
        // one each time shows whether any increment was lost. The call comes before && ok, so it
        // still runs after an earlier failure.
        ok = iniExchangeString("zelfb.ini", "XML", "Count", "0",
                               [](const std::string& value) { return std::to_string(std::stoi(value) + 1); }) &&
             ok;
        ok = iniWriteString("zelfb.ini", "Own", "child" + std::to_string(child), std::to_string(i)) && ok;
    }
    // _Exit ends the forked child without running exit handlers or flushing stdio buffers copied
    // from the parent.
    std::_Exit(ok ? 0 : 1);
}

} // namespace

// Programs that write one settings file at the same time each read and write
// it whole; the lock keeps every one's change.
TEST(IniFile, WritesOfSeveralProgramsAtOnceLoseNone)
{
    TempDir dir;
    constexpr int children = 6;
    constexpr int times = 30;
    std::vector<pid_t> pids;
    for (int child = 0; child < children; ++child) {
        // The child runs countAndWrite, which never returns, so only the parent records pids.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            countAndWrite(child, times);
        pids.push_back(pid);
    }
    // Made after every child exists, so all of them are released at once.
    dir.write("go", "");
    for (const pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Six children adding one thirty times each make 180 only if no read-modify-write was lost.
    EXPECT_EQ(iniReadString("zelfb.ini", "XML", "Count", ""), std::to_string(children * times));
    // Each child's own key ends at the value of its last write, 30.
    for (int child = 0; child < children; ++child)
        EXPECT_EQ(iniReadString("zelfb.ini", "Own", "child" + std::to_string(child), ""), std::to_string(times));
}

TEST(IniFile, AnExchangeGetsTheValueReadAndWritesItsOwn)
{
    TempDir dir;
    std::vector<std::string> seen;
    // Records each value handed over and writes it back with a plus added.
    const auto next = [&seen](const std::string& value) {
        seen.push_back(value);
        return value + "+";
    };
    // The first exchange finds no file, so the default 1 is handed over and 1+ is written; the
    // second reads 1+ and writes 1++.
    EXPECT_TRUE(iniExchangeString("zelfb.ini", "XML", "Sequence", "1", next));
    EXPECT_TRUE(iniExchangeString("zelfb.ini", "XML", "Sequence", "1", next));
    EXPECT_EQ(readFile("zelfb.ini"), "[XML]\nSequence=1++\n");
    // A key that cannot be written still hands over the value read.
    EXPECT_FALSE(iniExchangeString("zelfb.ini", "XML", "", "d", next));
    // A missing folder also hands over the default d before the write fails.
    EXPECT_FALSE(iniExchangeString("missing/zelfb.ini", "XML", "Sequence", "d", next));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "1+", "d", "d"}));
    EXPECT_EQ(readFile("zelfb.ini"), "[XML]\nSequence=1++\n");
    // The failed exchanges leave no other file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}
