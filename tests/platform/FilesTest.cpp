/*
 * Tests the platform file helpers: case-blind pattern matching, directory listing, DOS time
 * stamps, whole-file reads, atomic and in-place writes, copying, folder creation and removal. The
 * tests pass relative paths to both TempDir and std::filesystem and then count the entries of
 * dir.path(), so they rely on the working directory being that TempDir while it lives. One
 * table-driven test runs every reading and writing function against every kind of special file and
 * checks that none is read, written, replaced or left with a temporary file. Another checks that
 * writers go through a link to a regular file instead of replacing the link.
 */
#include "platform/Files.h"

#include "platform/FileReplacer.h"
#include "platform/IniFile.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds a time_t from local calendar fields through mktime, so the stamps below are checked in
// the test machine's time zone.
int64_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    // tm counts years from 1900 and months from zero, so May 2014 becomes 114 and 4.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 lets mktime decide whether daylight saving applies; a fixed 0 would shift the hour by one
    // in summer.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

TEST(Files, MatchesPatternsWithoutRegardToCase)
{
    // Each row is a name, a pattern and whether they match: * takes any run of characters
    // including none, ? exactly one, and other characters, $ and a leading dot included, match
    // themselves. The rows with several stars check that a match is found when one exists and
    // refused when it needs more letters than the name has.
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"game1.xpl", "*.xpl", true},
        {"GAME1.XPL", "*.xpl", true},
        {"game1.xpl", "*.XPL", true},
        {"game1.xpl.bak", "*.xpl", false},
        {"xpl", "*.xpl", false},
        {".xpl", "*.xpl", true},
        {"a.xpl", "?.xpl", true},
        {"ab.xpl", "?.xpl", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"$teams$.fdr", "$teams$.fdr", true},
        {"abcabd", "*ab?", true},
        {"aaaa", "*a*a*a*a*", true},
        {"aaa", "*a*a*a*a*", false},
        {"caf\xE9.xpl", "CAF\xE9.*", true},
        {"\xC9T\xC9.xpl", "\xE9t\xE9.*", false}, // only ASCII letters fold, whatever the locale
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(Files, ListDirectoryRegularVisibleMatches)
{
    TempDir dir;
    dir.write("dba/one.xpl", "1");
    dir.write("dba/TWO.XPL", "22");
    dir.write("dba/.three.xpl", "333");
    dir.write("dba/four.txt", "4444");
    fs::create_directory("dba/five.xpl");
    fs::create_symlink("one.xpl", "dba/six.xpl");

    // Only visible regular files that match are listed: the dot name, the .txt file and the folder
    // named like a match are left out, while the link to a file is followed.
    std::vector<DirFileInfo> found = listDirectory("dba", "*.xpl");
    // The listing order is not relied on, so the result is sorted first; in byte order uppercase
    // comes before lowercase, which puts TWO.XPL first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, "TWO.XPL");
    EXPECT_EQ(found[0].size, 2);
    EXPECT_EQ(found[0].attributes, 0x20);
    EXPECT_EQ(found[1].name, "one.xpl");
    EXPECT_EQ(found[2].name, "six.xpl"); // a link to a file lists as that file
    // A missing folder and a path that names a file both give an empty list rather than an error.
    EXPECT_TRUE(listDirectory("missing", "*").empty());
    EXPECT_TRUE(listDirectory("dba/one.xpl", "*").empty());
}

TEST(Files, PacksDosStamps)
{
    // The date goes in the high 16 bits: years since 1980 from bit 9, month from bit 5, day in
    // bits 0 to 4, so 2014-05-26 gives 34<<9 | 5<<5 | 26. The time goes in the low 16 bits: hour
    // from bit 11, minute from bit 5 and seconds halved, so 13:07:09 gives 13<<11 | 7<<5 | 4, the
    // odd second dropped.
    const uint32_t stamp = packDosStamp(localTime(2014, 5, 26, 13, 7, 9));
    EXPECT_EQ(stamp >> 16, (34u << 9) | (5u << 5) | 26u);
    EXPECT_EQ(stamp & 0xFFFF, (13u << 11) | (7u << 5) | 4u);
    // Before 1980 there is no DOS stamp: the earliest one stands in.
    EXPECT_EQ(packDosStamp(localTime(1975, 6, 1, 0, 0, 0)), ((1u << 5) | 1u) << 16);
}

TEST(Files, FileDosStampFollowsTheLastChange)
{
    TempDir dir;
    const std::string path = dir.write("game.xml", "<fbgame/>");
    // Going 48 hours back keeps the stamp clear of the present; moving it three minutes then
    // always changes the minute field, which a change of a single second might not.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(path, when);
    const auto first = fileDosStamp(path);
    ASSERT_TRUE(first.has_value());
    fs::last_write_time(path, when + std::chrono::minutes(3));
    const auto second = fileDosStamp(path);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    // A missing path and a folder both give no stamp.
    EXPECT_FALSE(fileDosStamp("missing.xml").has_value());
    fs::create_directory("folder");
    EXPECT_FALSE(fileDosStamp("folder").has_value());
}

TEST(Files, RegularFileTest)
{
    TempDir dir;
    dir.write("plain", "");
    dir.write(".hidden", "x");
    fs::create_directory("folder");
    EXPECT_TRUE(isRegularFile("plain"));
    // A dot name counts as hidden, so isRegularFile reports false for it although it is a plain
    // file.
    EXPECT_FALSE(isRegularFile(".hidden"));
    EXPECT_FALSE(isRegularFile("folder"));
    EXPECT_FALSE(isRegularFile("missing"));
    EXPECT_TRUE(pathExists("folder"));
    EXPECT_FALSE(pathExists("missing"));
    EXPECT_TRUE(isDirectory("folder"));
    EXPECT_FALSE(isDirectory("plain"));
}

TEST(Files, ReadsWholeFiles)
{
    TempDir dir;
    // Six bytes, a zero, CR LF and 0xFF among them, given with an explicit length so the zero does
    // not end the string.
    const std::string bytes("a\0b\r\n\xFF", 6);
    dir.write("bin", bytes);
    dir.write("empty", "");
    fs::create_directory("folder");
    EXPECT_EQ(readWholeFile("bin"), bytes);
    EXPECT_EQ(readWholeFile("empty"), std::string());
    EXPECT_FALSE(readWholeFile("missing").has_value());
    // A folder gives no content, just as a missing file does.
    EXPECT_FALSE(readWholeFile("folder").has_value());
}

TEST(Files, ReadsOnlyRegularFilesWhole)
{
    TempDir dir;
    const std::string bytes("a\0b\r\n\xFF", 6);
    dir.write("bin", bytes);
    dir.write("empty", "");
    dir.write(".hidden", "dot");
    // Larger than one read is taken to return, so the reader must go on reading until the end of
    // the file.
    dir.write("large", std::string(100000, 'x'));
    fs::create_directory("folder");
    // Opening a FIFO that has no writer blocks, so the reader has to check the file type before it
    // opens; each case below runs under a Deadline named after it.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_symlink("pipe", "link-to-pipe");
    fs::create_symlink("bin", "link-to-bin");
    struct Case {
        const char* name;
        const char* path;
        std::optional<std::string> content;
    };
    const Case cases[] = {
        {"a file", "bin", bytes},
        {"an empty file", "empty", std::string()},
        {"a dot name", ".hidden", std::string("dot")},
        {"a file larger than one read", "large", std::string(100000, 'x')},
        {"a link to a file", "link-to-bin", bytes},
        {"missing", "missing", std::nullopt},
        {"a folder", "folder", std::nullopt},
        {"a FIFO", "pipe", std::nullopt},
        {"a link to a FIFO", "link-to-pipe", std::nullopt},
        {"a device", "/dev/zero", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Deadline deadline(std::string("reading ") + c.name);
        // errno is cleared first so that the check below sees only what readWholeFile set: 0 on
        // success, ENOENT for anything that is not a regular file.
        errno = 0;
        EXPECT_EQ(readWholeFile(c.path), c.content);
        EXPECT_EQ(errno, c.content ? 0 : ENOENT) << "anything but a regular file reads as a missing one";
    }
}

TEST(Files, ReadsIntoABufferThatOnlyGrows)
{
    TempDir dir;
    dir.write("long", std::string(5000, 'l'));
    dir.write("short", "short");
    std::string buffer;
    size_t length = 0;
    int error = 0;
    // readRegularFileInto fills buffer and puts the byte count in length, because the buffer may
    // be longer than the content.
    ASSERT_EQ(readRegularFileInto("long", buffer, length, error), FileRead::read);
    EXPECT_EQ(std::string_view(buffer.data(), length), std::string(5000, 'l'));
    // The buffer's size after the 5000-byte read; the short read must reuse the buffer without
    // shrinking it, with length alone marking its five bytes.
    const size_t room = buffer.size();
    ASSERT_EQ(readRegularFileInto("short", buffer, length, error), FileRead::read);
    EXPECT_EQ(std::string_view(buffer.data(), length), "short");
    EXPECT_EQ(buffer.size(), room);
}

TEST(Files, AnUnreadableRegularFileIsNoMissingOne)
{
    TempDir dir;
    dir.write("locked", "x");
    // With no permission bits the file is there but cannot be opened, and that must be told apart
    // from a missing file.
    fs::permissions("locked", fs::perms::none);
    // A user who gets past permission checks can still read the file, so the test is skipped for
    // that user.
    if (::access("locked", R_OK) == 0)
        GTEST_SKIP() << "this user reads files without read permission";
    std::string buffer;
    size_t length = 0;
    int error = 0;
    EXPECT_EQ(readRegularFileInto("locked", buffer, length, error), FileRead::unreadable);
    // error carries the errno value, which systemErrorText turns into the system's message.
    EXPECT_EQ(systemErrorText(error), "Permission denied");
    EXPECT_EQ(readRegularFileInto("missing", buffer, length, error), FileRead::missing);
    EXPECT_EQ(systemErrorText(error), "No such file or directory");
}

namespace {

// Where each platform function reads or writes a file, and what it gives
// when a special file is there: the missing file's result for a read, the
// unwritable file's for a write. Folders say so where a reason is given.
struct FileSlot {
    const char* name;
    // Runs one platform function on the path and turns its result into text, so that every slot
    // compares by string.
    std::function<std::string(const std::string& path)> outcome;
    std::string expected;
    std::string folderExpected; // empty: as expected
};

std::string yesNo(bool value)
{
    return value ? "yes" : "no";
}

const std::vector<FileSlot>& fileSlots()
{
    static const std::vector<FileSlot> slots = {
        {"readWholeFile", [](const std::string& path) { return yesNo(readWholeFile(path).has_value()); }, "no", ""},
        {"readRegularFileInto",
         [](const std::string& path) {
             std::string buffer;
             size_t length = 0;
             int error = 0;
             const FileRead outcome = readRegularFileInto(path, buffer, length, error);
             // The message is part of the outcome, so a special file must give the same error as a
             // missing file, and a folder must give its own.
             return std::string(outcome == FileRead::missing ? "missing: " : "not missing: ") + systemErrorText(error);
         },
         "missing: No such file or directory", "missing: Is a directory"},
        {"fileDosStamp", [](const std::string& path) { return yesNo(fileDosStamp(path).has_value()); }, "no", ""},
        {"copyFile from",
         [](const std::string& path) {
             std::string reason;
             // Copying from the special file must fail and must not leave copy.xml behind.
             const bool copied = copyFile(path, "copy.xml", &reason);
             return yesNo(copied) + ", " + reason + ", copy made: " + yesNo(pathExists("copy.xml"));
         },
         "no, No such file or directory, copy made: no", "no, Is a directory, copy made: no"},
        {"copyFile to",
         [](const std::string& path) {
             std::string reason;
             // Copying onto a special file must be refused with Operation not permitted, neither
             // writing into the file nor replacing it.
             const bool copied = copyFile("source.xml", path, &reason);
             return yesNo(copied) + ", " + reason;
         },
         "no, Operation not permitted", "no, Is a directory"},
        {"writeFileAtomically", [](const std::string& path) { return yesNo(writeFileAtomically(path, "new")); }, "no",
         ""},
        {"writeFileAtomicallyNoSync",
         [](const std::string& path) { return yesNo(writeFileAtomicallyNoSync(path, "new")); }, "no", ""},
        {"FileReplacer keeping a spare",
         [](const std::string& path) {
             FileReplacer replacer({.durable = false, .keepPermissions = false, .keepSpare = true});
             int error = 0;
             const bool written = replacer.write(path, "new", error);
             return yesNo(written) + ", " + systemErrorText(error);
         },
         "no, Operation not permitted", "no, Is a directory"},
        {"rewriteFile", [](const std::string& path) { return yesNo(rewriteFile(path, "new")); }, "no", ""},
        {"openFileForRewrite",
         [](const std::string& path) {
             // errno is cleared before the call and read right after it, before anything else can
             // change it.
             errno = 0;
             const FileHandle file = openFileForRewrite(path);
             const int error = errno;
             // A handle below zero means that no file was opened.
             return yesNo(file.get() >= 0) + ", " + systemErrorText(error);
         },
         "no, Operation not permitted", "no, Is a directory"},
        {"iniReadString", [](const std::string& path) { return iniReadString(path, "XML", "Alive", "default"); },
         "default", ""},
        {"iniWriteString", [](const std::string& path) { return yesNo(iniWriteString(path, "XML", "Alive", "a")); },
         "no", ""},
        {"isRegularOrAbsent", [](const std::string& path) { return yesNo(isRegularOrAbsent(path)); }, "no", ""},
        {"regularFileExists", [](const std::string& path) { return yesNo(regularFileExists(path)); }, "no", ""},
    };
    return slots;
}

} // namespace

TEST(Files, NoSpecialFileIsReadOrWrittenAnywhere)
{
    // Every slot runs against every kind of special file, each pair in a fresh TempDir that holds
    // a regular source.xml for the copy slot to read.
    for (const FileSlot& slot : fileSlots()) {
        for (const SpecialFile& special : specialFiles) {
            SCOPED_TRACE(std::string(slot.name) + " on " + special.name);
            TempDir dir;
            dir.write("source.xml", "<fbgame/>");
            // The special file is always named special, and the loop below treats any entry whose
            // name starts with .special as a temporary file left behind.
            makeSpecialFile(special.kind, "special");
            std::string outcome;
            {
                const Deadline deadline(std::string(slot.name) + " on " + special.name);
                // The call has a block of its own, so the Deadline covers only the call and not
                // the checks after it.
                outcome = slot.outcome("special");
            }
            const bool folder = special.kind == SpecialKind::folder;
            EXPECT_EQ(outcome, folder && !slot.folderExpected.empty() ? slot.folderExpected : slot.expected);
            EXPECT_TRUE(specialFileIsThere(special.kind, "special")) << "left as it was";
            for (const auto& entry : fs::directory_iterator("."))
                EXPECT_FALSE(entry.path().filename().string().starts_with(".special")) << "no temporary file left";
        }
    }
}

TEST(Files, ALinkToARegularFileIsReadAndWrittenThrough)
{
    struct Write {
        const char* name;
        std::function<bool(const std::string& path, const std::string& text)> write;
    };
    // Declared outside the loop and captured by reference; only the FileReplacer row uses it, for
    // both of that row's writes.
    FileReplacer spare({.durable = false, .keepPermissions = false, .keepSpare = true});
    const Write writes[] = {
        {"writeFileAtomically", [](const std::string& p, const std::string& t) { return writeFileAtomically(p, t); }},
        {"writeFileAtomicallyNoSync",
         [](const std::string& p, const std::string& t) { return writeFileAtomicallyNoSync(p, t); }},
        {"FileReplacer keeping a spare",
         [&spare](const std::string& p, const std::string& t) {
             int error = 0;
             return spare.write(p, t, error);
         }},
        {"rewriteFile", [](const std::string& p, const std::string& t) { return rewriteFile(p, t); }},
        {"copyFile",
         [](const std::string& p, const std::string& t) {
             // The copy row first writes the text to a source file, so that its write goes through
             // copyFile.
             writeFileAtomically("source.txt", t);
             return copyFile("source.txt", p);
         }},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        TempDir dir;
        dir.write("target.txt", "old");
        fs::create_symlink("target.txt", "link.txt");
        // Writing twice checks that the link is still there after the first write and still leads
        // to the same target for the second.
        for (const std::string text : {"first", "second"}) {
            ASSERT_TRUE(w.write("link.txt", text));
            EXPECT_TRUE(fs::is_symlink("link.txt"));
            EXPECT_EQ(readWholeFile("link.txt"), text);
            // The target must hold the text as well, showing that the write went through the link.
            EXPECT_EQ(readWholeFile("target.txt"), text);
        }
        EXPECT_TRUE(regularFileExists("link.txt"));
        EXPECT_TRUE(isRegularOrAbsent("link.txt"));
        EXPECT_TRUE(fileDosStamp("link.txt").has_value());
    }
}

TEST(Files, RewritesAFileInPlace)
{
    TempDir dir;
    // The old text is longer than the new one, so the file must be truncated and not only
    // overwritten from the start.
    dir.write("alive.txt", "a longer earlier text\n");
    // Reads the inode number of alive.txt; an unchanged number shows the file was rewritten in
    // place rather than replaced by a new one.
    const auto inode = [] {
        struct stat st {};
        ::stat("alive.txt", &st);
        return st.st_ino;
    };
    const auto before = inode();
    EXPECT_TRUE(rewriteFile("alive.txt", "new\n"));
    EXPECT_EQ(readFile("alive.txt"), "new\n");
    EXPECT_EQ(inode(), before) << "the same file, so an observer holding it open sees the new text";
    // rewriteFile also creates a file that is not there, but not a missing folder above it.
    EXPECT_TRUE(rewriteFile("made.txt", "made"));
    EXPECT_EQ(readFile("made.txt"), "made");
    EXPECT_FALSE(rewriteFile("missing/alive.txt", "x"));
}

TEST(Files, WritesAtomically)
{
    // With and without waiting for the disk.
    for (auto* write : {&writeFileAtomically, &writeFileAtomicallyNoSync}) {
        TempDir dir;
        EXPECT_TRUE(write("out.txt", "first"));
        EXPECT_EQ(readFile("out.txt"), "first");
        EXPECT_TRUE(write("out.txt", ""));
        EXPECT_EQ(readFile("out.txt"), "");
        EXPECT_FALSE(write("missing/out.txt", "x"));
        fs::create_directory("folder");
        // Writing onto a folder fails and leaves the folder as it was.
        EXPECT_FALSE(write("folder", "x"));
        EXPECT_TRUE(fs::is_directory("folder"));
        // Only out.txt and folder remain, so none of these writes, failed or not, leaves a
        // temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    }
}

TEST(Files, ANewFileFollowsTheUmaskAndARewriteKeepsTheTargetsPermissions)
{
    // Sets the umask to 027 for this test and puts the previous one back when the test ends, a
    // failed assertion included.
    struct Umask {
        mode_t previous = ::umask(027);
        ~Umask() { ::umask(previous); }
    } umask027;
    for (auto* write : {&writeFileAtomically, &writeFileAtomicallyNoSync}) {
        TempDir dir;
        // Under umask 027, newFileMode must give 0640, the mode that the first write then gives
        // out.txt.
        EXPECT_EQ(newFileMode(), 0640u);
        ASSERT_TRUE(write("out.txt", "first"));
        EXPECT_EQ(fs::status("out.txt").permissions(), fs::perms(0640));
        // 0604 keeps read for others, which umask 027 would clear, so finding it after the second
        // write shows the rewrite kept the old file's mode instead of applying the umask.
        fs::permissions("out.txt", fs::perms(0604));
        ASSERT_TRUE(write("out.txt", "second"));
        EXPECT_EQ(readFile("out.txt"), "second");
        EXPECT_EQ(fs::status("out.txt").permissions(), fs::perms(0604));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
            << "the file before is gone";
    }
}

TEST(Files, CopiesOverReadOnlyCopies)
{
    TempDir dir;
    const std::string source = dir.write("game.xml", "<fbgame>1</fbgame>");
    // A read-only source can still be copied.
    fs::permissions(source, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(copyFile("game.xml", "1.xml"));
    EXPECT_EQ(readFile("1.xml"), "<fbgame>1</fbgame>");

    fs::permissions(source, fs::perms::owner_all);
    dir.write("game.xml", "<fbgame>2</fbgame>");
    // The copy is made read-only for its owner, and copyFile must still replace it.
    fs::permissions("1.xml", fs::perms::owner_read);
    EXPECT_TRUE(copyFile("game.xml", "1.xml"));
    EXPECT_EQ(readFile("1.xml"), "<fbgame>2</fbgame>");

    EXPECT_FALSE(copyFile("missing.xml", "2.xml"));
    // A failed copy leaves no target behind.
    EXPECT_FALSE(fs::exists("2.xml"));
    fs::create_directory("folder");
    EXPECT_FALSE(copyFile("folder", "3.xml"));
    EXPECT_FALSE(copyFile("game.xml", "missing/4.xml"));
}

TEST(Files, AFailedCopySaysWhy)
{
    struct Row {
        const char* name;
        const char* from;
        const char* to;
        const char* reason;
    };
    const Row rows[] = {
        {"no source", "missing.xml", "1.xml", "No such file or directory"},
        {"source is a folder", "folder", "1.xml", "Is a directory"},
        {"no target folder", "game.xml", "missing/1.xml", "No such file or directory"},
        {"target folder is a file", "game.xml", "game.xml/1.xml", "Not a directory"},
    };
    TempDir dir;
    dir.write("game.xml", "<fbgame/>");
    fs::create_directory("folder");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every failing row must overwrite this marker with the error text; a successful copy,
        // checked last, must leave it untouched.
        std::string reason = "untouched";
        EXPECT_FALSE(copyFile(row.from, row.to, &reason));
        EXPECT_EQ(reason, row.reason);
    }
    std::string reason = "untouched";
    EXPECT_TRUE(copyFile("game.xml", "1.xml", &reason));
    EXPECT_EQ(reason, "untouched") << "a copy made says nothing";
}

TEST(Files, ACopyIntoAReadOnlyFolderIsRefusedWithTheReason)
{
    TempDir dir;
    dir.write("game.xml", "<fbgame/>");
    fs::create_directory("ro");
    fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
    // Gives the owner full permission back when the test ends, however it ends.
    struct Restore {
        ~Restore() { fs::permissions("ro", fs::perms::owner_all); }
    } restore;
    // A user for whom folder permissions do not bind would succeed at the copy, so the test is
    // skipped for that user.
    if (isWritableDirectory("ro"))
        GTEST_SKIP() << "this user writes in folders without write permission";
    std::string reason;
    EXPECT_FALSE(copyFile("game.xml", "ro/1.xml", &reason));
    EXPECT_EQ(reason, "Permission denied");
}

TEST(Files, FoldersMadeAndTestedForWriting)
{
    TempDir dir;
    // A path that does not exist is no writable folder.
    EXPECT_FALSE(isWritableDirectory(dir.file("a")));
    EXPECT_TRUE(makeDirectories(dir.file("a/b/c")));
    EXPECT_TRUE(isWritableDirectory(dir.file("a/b/c")));
    EXPECT_TRUE(makeDirectories(dir.file("a/b/c"))) << "one that is there already";
    // No folder can be made under a regular file.
    EXPECT_FALSE(makeDirectories(dir.write("file", "x") + "/d"));
    EXPECT_FALSE(isWritableDirectory(dir.file("file")));
}

TEST(Files, CopiesLargeFilesWhole)
{
    TempDir dir;
    std::string big;
    // i * 7 cycles through all 256 byte values because 7 is odd, so bytes copied to the wrong
    // offset would show in the comparison.
    for (int i = 0; i < 300000; ++i)
        big += static_cast<char>(i * 7);
    dir.write("big.bin", big);
    EXPECT_TRUE(copyFile("big.bin", "copy.bin"));
    EXPECT_EQ(readFile("copy.bin"), big);
}

TEST(Files, RemovesFiles)
{
    TempDir dir;
    dir.write("x", "1");
    EXPECT_TRUE(removeFile("x"));
    // A second removal fails because the file is already gone.
    EXPECT_FALSE(removeFile("x"));
    EXPECT_FALSE(pathExists("x"));
}

TEST(Files, RemovesRegularFilesWhateverTheirNames)
{
    TempDir dir;
    dir.write("plain", "1");
    dir.write(".5.xml", "2");
    fs::create_directory("folder");
    fs::create_directory(".folder");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    struct Case {
        const char* name;
        const char* path;
        bool removed;
        bool thereAfter;
    };
    // Only regular files are removed, dot names included; folders and FIFOs stay and give false,
    // and a missing path also gives false.
    const Case cases[] = {
        {"a file", "plain", true, false},    {"a dot name", ".5.xml", true, false},
        {"a folder", "folder", false, true}, {"a dot folder", ".folder", false, true},
        {"a FIFO", "pipe", false, true},     {"missing", "missing", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(removeRegularFile(c.path), c.removed);
        EXPECT_EQ(pathExists(c.path), c.thereAfter);
    }
}
