/*
 * Checks the GalText helpers: blank trimming, centring and padding of strings, DOS date and time
 * unpacking, error texts, and the file side that reads text files line by line, opens text files
 * with modes and options, and lists a directory by pattern. File tests write into a TempDir and
 * then open the files both by bare name and by full path. Two local helpers flatten a string list
 * and a directory list to vectors for comparison.
 */
#include "common/GalText.h"

#include "tests/support/SpecialFileCases.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <sys/time.h>
#include <vector>

namespace {

std::vector<std::string> texts(const GalList<std::string>& list)
{
    std::vector<std::string> out;
    for (const std::string& s : list)
        out.push_back(s);
    return out;
}

std::vector<std::string> names(const GalList<GalDirEntry>& list)
{
    std::vector<std::string> out;
    for (const GalDirEntry& e : list)
        out.push_back(e.name);
    return out;
}

} // namespace

TEST(GalText, TrimRight)
{
    struct Case {
        std::string in, out;
    } cases[] = {{"  ", ""},        {"ab  ", "ab"}, {"a b", "a b"}, {"ab\t", "ab\t"},
                 {"ab\t ", "ab\t"}, {"", ""},       {" x", " x"}};
    for (Case& c : cases) {
        std::string text = c.in;
        // Only the blank character is trimmed: a tab ends the trimming, so "ab\t " keeps its tab.
        EXPECT_EQ(GalTrimRight(text), c.out) << '"' << c.in << '"';
    }
}

TEST(GalText, BlankMeansTheBlankCharacterOnly)
{
    // A null pointer counts as blank; tabs and line feeds do not.
    EXPECT_TRUE(GalIsBlank(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(GalIsBlank(""));
    EXPECT_TRUE(GalIsBlank("   "));
    EXPECT_FALSE(GalIsBlank(" a "));
    EXPECT_FALSE(GalIsBlank("\t"));
    EXPECT_FALSE(GalIsBlank(std::string(" \n")));
}

TEST(GalText, StripNewlineRemovesOne)
{
    std::string text = "ab\n\n";
    // Each call drops one trailing line feed, and a text without one is left unchanged.
    EXPECT_EQ(GalStripNewline(text), "ab\n");
    EXPECT_EQ(GalStripNewline(text), "ab");
    EXPECT_EQ(GalStripNewline(text), "ab");
}

TEST(GalText, Center)
{
    struct Case {
        const char* name;
        std::string in;
        int width;
        std::string out;
    } cases[] = {
        {"odd room rounds down, nothing on the right", "ab", 7, "  ab"},
        {"trailing blanks filling the width stay", "ab  ", 2, "ab  "},
        {"trailing blank dropped when it fits", "ab ", 3, "ab"},
        {"exact width left as it is", "abc", 3, "abc"},
        {"longer than the width left as it is", "abcdef", 3, "abcdef"},
        {"trailing blanks do not count", "ab    ", 6, "  ab"},
        {"long text is not cut", std::string(300, 'x'), 400, std::string(50, ' ') + std::string(300, 'x')},
    };
    // The left pad is half the spare room of the trimmed text, rounded down, with nothing added on
    // the right: "ab" in 7 has 5 spare, so 2 blanks, and 300 characters in 400 get 50. When the
    // trimmed text is at least as wide as the width, the original comes back untouched, trailing
    // blanks included.
    for (const Case& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(GalCenter(text, c.width), c.out) << c.name;
    }
}

TEST(GalText, PadAndFill)
{
    std::string text = "abc";
    // GalPadRight both pads and cuts to exactly the width; GalFill replaces the text with the
    // given number of characters.
    EXPECT_EQ(GalPadRight(text, 5), "abc  ");
    text = "abcdef";
    EXPECT_EQ(GalPadRight(text, 4), "abcd");
    text = "ab";
    EXPECT_EQ(GalPadRightWith(text, 5, '.'), "ab...");
    EXPECT_EQ(GalFill(text, 3), "   ");
    EXPECT_EQ(GalFill(text, 0), "");
    EXPECT_EQ(GalFillWith(text, 4, '-'), "----");
}

TEST(GalText, UnpacksDosTime)
{
    GalDirEntry e;
    // 2014-05-26 23:59:58
    GalUnpackDosTime(static_cast<uint16_t>((34 << 9) | (5 << 5) | 26),
                     static_cast<uint16_t>((23 << 11) | (59 << 5) | 29), e);
    // The packed year counts from 1980 and the entry's year from 1900, so 34 becomes 114; the
    // packed time keeps seconds halved, so 29 becomes 58.
    EXPECT_EQ(e.year, 114);
    EXPECT_EQ(e.month, 5);
    EXPECT_EQ(e.day, 26);
    EXPECT_EQ(e.hour, 23);
    EXPECT_EQ(e.minute, 59);
    EXPECT_EQ(e.second, 58);
}

TEST(GalText, ErrorTexts)
{
    // Codes 0 to 36 have texts, the number right-aligned in two columns and some with nothing
    // after the colon; codes outside that range give null.
    EXPECT_STREQ(GalErrorText(0), " 0: Error 0");
    EXPECT_STREQ(GalErrorText(1), " 1:");
    EXPECT_STREQ(GalErrorText(2), " 2: No such file or directory");
    EXPECT_STREQ(GalErrorText(12), "12: Not enough core");
    EXPECT_STREQ(GalErrorText(19), "19:");
    EXPECT_STREQ(GalErrorText(28), "28: No space left on device");
    EXPECT_STREQ(GalErrorText(36), "36: Resource deadlock would occur");
    EXPECT_EQ(GalErrorText(37), nullptr);
    EXPECT_EQ(GalErrorText(-1), nullptr);
}

TEST(GalText, HomeDirIsTheCurrentDirectory)
{
    // The home directory is given as the relative path ".".
    EXPECT_EQ(GalHomeDir(), ".");
}

TEST(GalText, FileExistsOnlyForVisibleFiles)
{
    TempDir dir;
    dir.write("plain.txt", "x");
    dir.write(".hidden", "x");
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_TRUE(GalFileExists("plain.txt"));
    EXPECT_TRUE(GalFileExists(dir.file("plain.txt")));
    // Names starting with a dot and directories count as not existing, even though they are there.
    EXPECT_FALSE(GalFileExists(".hidden"));
    EXPECT_FALSE(GalFileExists("folder"));
    EXPECT_FALSE(GalFileExists("missing.txt"));
}

TEST(GalText, ReadLines)
{
    // A line is read in pieces of at most 510 characters.
    const std::string line510(510, 'a');
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty file", "", {}},
        {"last line without a line feed", "one\ntwo", {"one", "two"}},
        {"empty lines kept", "one\n\n\nfour\n", {"one", "", "", "four"}},
        {"trailing blanks removed", "ab  \n  \n", {"ab", ""}},
        {"CR LF, CR removed before the blanks", "ab  \r\ncd\r\n", {"ab", "cd"}},
        {"CR before the end of the file", "ab \r", {"ab"}},
        {"CR inside a line kept", "a\rb\n", {"a\rb"}},
        {"tabs are not blanks", "ab\t\n", {"ab\t"}},
        {"600 characters in two pieces", std::string(600, 'x') + "\n", {std::string(510, 'x'), std::string(90, 'x')}},
        {"a piece is trimmed on its own", std::string(505, 'x') + "     yy\n", {std::string(505, 'x'), "yy"}},
        {"exactly 510 characters are one line", line510 + "\nnext\n", {line510, "next"}},
        {"exactly 510 characters and CR LF", line510 + "\r\nnext", {line510, "next"}},
        {"1020 characters in two pieces",
         std::string(1020, 'b') + "\n",
         {std::string(510, 'b'), std::string(510, 'b')}},
        {"single-byte text passes as it is", "Andr\xE9 \xC4\n", {"Andr\xE9 \xC4"}},
    };
    // A CR at a line end or at the end of the file goes before the trailing blanks are trimmed.
    // Longer lines are cut into 510-character pieces, each trimmed on its own: 505 x's plus five
    // blanks fill the first piece, which trims to the x's. A line of exactly 510 or 1020
    // characters leaves no empty extra piece.
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("lines.txt", c.content);
        GalList<std::string> list;
        EXPECT_EQ(GalReadLines("lines.txt", list), 0) << c.name;
        EXPECT_EQ(texts(list), c.lines) << c.name;
    }
}

TEST(GalText, SplitLinesKeepsEachLineWhole)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty text", "", {}},
        {"last line without a line feed", "one\ntwo", {"one", "two"}},
        {"empty lines and blanks kept", "one\n\n  \n", {"one", "", "  "}},
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"CR inside a line kept", "a\rb\n", {"a\rb"}},
        {"600 characters in one line", std::string(600, 'x') + "\n", {std::string(600, 'x')}},
    };
    // Unlike GalReadLines, splitting keeps blanks and never cuts long lines; it only drops the
    // line feed and a CR right before it.
    for (const Case& c : cases)
        EXPECT_EQ(texts(GalSplitLines(c.text)), c.lines) << c.name;
}

TEST(GalText, ReadLinesAppendsAndReportsMissingFiles)
{
    TempDir dir;
    dir.write("lines.txt", "b\nc\n");
    std::filesystem::create_directory(dir.file("folder"));
    GalList<std::string> list;
    GalListAddString(list, "a");
    // Read lines go after what the list already holds; a missing file or a directory gives 1 and
    // adds nothing.
    EXPECT_EQ(GalReadLines("lines.txt", list), 0);
    EXPECT_EQ(GalReadLines("missing.txt", list), 1);
    EXPECT_EQ(GalReadLines("folder", list), 1);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(GalText, NoSpecialFileIsOpenedAsAText)
{
    // Each kind of special file is placed at this name in turn; none may be read, opened or
    // counted as existing, and the list's entry must stay.
    forEachSpecialFile("lines.fdr", [](const SpecialFile&) {
        GalList<std::string> list;
        list.add("kept");
        EXPECT_EQ(GalReadLines("lines.fdr", list), 1);
        EXPECT_EQ(list.count(), 1);
        GalTextFile file;
        // Open fails with 1 and leaves the file closed; reading from it then gives 0 and closing
        // gives 1.
        EXPECT_EQ(GalTextOpen(file, "lines.fdr", "r"), 1);
        EXPECT_FALSE(file.isOpen());
        std::string line;
        EXPECT_EQ(GalTextReadLine(file, line, 511), 0);
        EXPECT_EQ(GalTextClose(file), 1);
        EXPECT_FALSE(GalFileExists("lines.fdr"));
    });
}

TEST(GalText, TextFileModesAndOptions)
{
    TempDir dir;
    dir.write("crlf.txt", "ab \r\ncd");
    struct Case {
        const char* name;
        const char* mode;
        int options;
        std::vector<std::string> lines;
    } cases[] = {
        {"text mode, no options", "r", 0, {"ab \n", "cd"}},
        {"binary mode, no options", "rb", 0, {"ab \r\n", "cd"}},
        {"binary mode, line feeds stripped", "rb", GalTextFile::stripNewline, {"ab ", "cd"}},
        {"text mode, both", "r", 3, {"ab", "cd"}},
    };
    for (const Case& c : cases) {
        GalTextFile file;
        // Text mode turns CR LF into a line feed and binary mode keeps both. The strip option
        // removes the whole line end, and options 3 also trims trailing blanks. Every mode counts
        // two lines, the last one without a line feed.
        ASSERT_EQ(GalTextOpenFlags(file, "crlf.txt", c.mode, c.options), 0);
        EXPECT_EQ(file.openMode(), c.mode);
        std::vector<std::string> lines;
        std::string line;
        while (GalTextReadLine(file, line, 100))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(file.linesRead(), 2) << c.name;
        EXPECT_EQ(GalTextClose(file), 0);
    }

    GalTextFile none;
    std::string line = "stale";
    // A failed open still records the file name; reading then gives 0 and closing 1.
    EXPECT_EQ(GalTextOpen(none, "missing.txt", "r"), 1);
    EXPECT_EQ(none.fileName(), "missing.txt");
    EXPECT_EQ(GalTextReadLine(none, line, 100), 0);
    EXPECT_EQ(GalTextClose(none), 1);
}

TEST(GalText, ListDirectorySortsMatchesByName)
{
    TempDir dir;
    // Files that must not match: a .txt, a hidden .xpl, a .bak ending and, below, a directory
    // named like a match.
    for (const char* name : {"b.xpl", "a.xpl", "C.XPL", "notes.txt", ".hidden.xpl", "a.xpl.bak",
                             "a-game-id-that-is-much-longer-than-fifteen.xpl"})
        dir.write(std::string("dba/") + name, "x");
    std::filesystem::create_directory(dir.file("dba/folder.xpl"));

    GalList<GalDirEntry> list;
    // Matching ignores case, so C.XPL counts. Results sort by unsigned bytes, so upper case comes
    // first, and "-" sorts before "." and puts the long name, not cut short, ahead of a.xpl.
    EXPECT_EQ(GalListDirectory("dba", "*.xpl", 1, list), 0);
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"C.XPL", "a-game-id-that-is-much-longer-than-fifteen.xpl", "a.xpl", "b.xpl"}));
}

TEST(GalText, ListDirectoryWithoutMatches)
{
    TempDir dir;
    dir.write("dba/notes.txt", "x");
    GalList<GalDirEntry> list;
    GalDirEntry stale;
    stale.name = "stale";
    GalListAdd(list, &stale);
    // With no match the result is 1 and the list is emptied, stale entry included; a missing
    // directory behaves the same.
    EXPECT_EQ(GalListDirectory("dba", "*.xpl", 1, list), 1);
    EXPECT_EQ(GalListCount(list), 0);
    EXPECT_EQ(GalListDirectory("missing", "*.xpl", 1, list), 1);
    EXPECT_EQ(GalListCount(list), 0);
}

TEST(GalText, ListDirectoryEntryStampAndSize)
{
    TempDir dir;
    const std::string path = dir.write("dba/g1.xpl", "12345");
    std::tm local{};
    local.tm_year = 114;
    local.tm_mon = 4;
    local.tm_mday = 26;
    local.tm_hour = 13;
    local.tm_min = 7;
    local.tm_sec = 9;
    // -1 lets mktime decide on daylight saving, so the stamp is this local time.
    local.tm_isdst = -1;
    const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    // Sets both access and modification time to that moment.
    ASSERT_EQ(::utimes(path.c_str(), times), 0);

    GalList<GalDirEntry> list;
    ASSERT_EQ(GalListDirectory("dba", "*.XPL", 1, list), 0);
    const GalDirEntry& e = *GalListItem(list, 0);
    EXPECT_EQ(e.name, "g1.xpl");
    EXPECT_EQ(e.size, 5);
    EXPECT_EQ(e.year, 114);
    // Months come back 1-based (tm_mon 4 reads as 5) and years count from 1900; the stamp passes
    // through two-second DOS time, so second 9 reads back as 8.
    EXPECT_EQ(e.month, 5);
    EXPECT_EQ(e.day, 26);
    EXPECT_EQ(e.hour, 13);
    EXPECT_EQ(e.minute, 7);
    EXPECT_EQ(e.second, 8); // two-second steps
}
