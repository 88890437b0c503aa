/*
 * Exercises the viewer's main logic through table-driven gtest cases: the run counter and the
 * claiming of a working-copy name against the settings file, the reading of the command line and
 * the text boxes, the choice of the program directory and of help and read-only files, lookup
 * files, and the order in which View loads team files. Each table feeds a parameterized fixture
 * through ValuesIn, and a PrintTo plus a name generator show each case by its name. Tests that
 * write files use a TempDir whose folder is also the current directory, which is why relative
 * names such as a box score file are checked there. Tests that set the global programIniPath clear
 * it before they end.
 */
#include "viewer/MainLogic.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tests/support/SpecialFileCases.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- run counter ----

struct CounterCase {
    const char* name;
    std::string sequence; // as read (the default "1" when the key is missing)
    // Expected working-copy name: the sequence text kept as it is, with each "/" and "\" turned
    // into "_", then ".xml" added, so "../7" gives ".._7.xml".
    std::string workFile;
    // Expected value written back: one more than the leading integer when the text starts with
    // one, else "1". For example "12ab" reads as 12 and gives "13", and "  5" gives "6".
    std::string next;
};

// Shown as its name in the test list.
void PrintTo(const CounterCase& c, std::ostream* os)
{
    *os << c.name;
}

// The last rows trace the edges. 2147483647 keeps its own name but restarts the count at "1"
// rather than overflowing. "99999999999" is past the int range and also gives "1". Text that does
// not start with a number, such as "../7" or "/tmp/x", gives "1" while still naming its copy from
// the text with separators replaced.
const CounterCase counterCases[] = {
    {"Missing", "1", "1.xml", "2"},
    {"Seven", "7", "7.xml", "8"},
    {"Letters", "abc", "abc.xml", "1"},
    {"Empty", "", ".xml", "1"},
    {"DigitsThenLetters", "12ab", "12ab.xml", "13"},
    {"LeadingBlanks", "  5", "  5.xml", "6"},
    {"Negative", "-3", "-3.xml", "-2"},
    {"Largest", "2147483647", "2147483647.xml", "1"},
    {"BeyondTheLargest", "99999999999", "99999999999.xml", "1"},
    {"Smallest", "-2147483648", "-2147483648.xml", "-2147483647"},
    {"ParentFolder", "../7", ".._7.xml", "1"},
    {"DotsAlone", "..", "...xml", "1"},
    {"AbsolutePath", "/tmp/x", "_tmp_x.xml", "1"},
    {"Backslashes", "..\\..\\x", ".._.._x.xml", "1"},
};

class RunCounterTest : public ::testing::TestWithParam<CounterCase> {};

// Checks both outputs of advanceRunCounter for one row: the name the run uses and the text stored
// for the next run.
TEST_P(RunCounterTest, NamesTheWorkingCopyAndTheNextValue)
{
    const CounterCase& c = GetParam();
    const RunCounter counter = advanceRunCounter(c.sequence);
    EXPECT_EQ(counter.workFile, c.workFile);
    EXPECT_EQ(counter.nextSequence, c.next);
}

// Joins each case's name onto a fixed folder and requires that the directory of the result be that
// folder, so no sequence text, whether "..", an absolute path or backslashes, can put the working
// copy anywhere else.
TEST_P(RunCounterTest, TheWorkingCopyStaysInTheProgramDirectory)
{
    const std::string programDir = "/opt/velmora";
    const RunCounter counter = advanceRunCounter(GetParam().sequence);
    const std::string copy = pathJoin(programDir, counter.workFile);
    EXPECT_EQ(pathDirectory(copy), programDir);
    // A work file of "." or ".." would join to the folder itself or to its parent, so the two
    // names are refused outright as well.
    EXPECT_NE(counter.workFile, "..");
    EXPECT_NE(counter.workFile, ".");
    // The text box score file, named after it, stays in the current directory.
    EXPECT_EQ(pathDirectory(counter.workFile + ".txt"), ".");
}

// The generator makes each row's name the test's name, so names in the table must be unique and
// use only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, RunCounterTest, ::testing::ValuesIn(counterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Names other runs hold: "prog/" and a working copy, a box score file in the
// current directory, or a folder (ending in "/") in a working copy's place.
struct TakenCase {
    const char* name;
    std::string sequence;
    // Paths below the test's folder to create before the run: a trailing "/" makes a folder,
    // anything else a file holding fixed text.
    std::vector<std::string> taken;
    std::string workFile;
    std::string next;
};

void PrintTo(const TakenCase& c, std::ostream* os)
{
    *os << c.name;
}

// SeveralInARow shows the search: 7, 8 and 9 are each held in a different way, so the run claims
// 10 and stores 11. A file of another run's downloads, named after its working copy, also holds
// that name. With 2147483647 free the run claims it and stores 1; once 2147483647 is taken the
// search goes on from 1.
const TakenCase takenCases[] = {
    {"NoneTaken", "7", {}, "7.xml", "8"},
    {"AWorkingCopyThere", "7", {"prog/7.xml"}, "8.xml", "9"},
    {"ABoxScoreFileThere", "7", {"7.xml.txt"}, "8.xml", "9"},
    {"AFolderThere", "7", {"prog/7.xml/"}, "8.xml", "9"},
    {"SeveralInARow", "7", {"prog/7.xml", "8.xml.txt", "prog/9.xml"}, "10.xml", "11"},
    {"ADownloadOfAnotherRunThere", "7", {"prog/7.xml.game.xml"}, "8.xml", "9"},
    {"LettersTaken", "abc", {"prog/abc.xml"}, "1.xml", "2"},
    {"TheLargest", "2147483647", {}, "2147483647.xml", "1"},
    {"TheLargestTaken", "2147483647", {"prog/2147483647.xml"}, "1.xml", "2"},
    {"TheLargestAndOneTaken", "2147483647", {"prog/2147483647.xml", "1.xml.txt"}, "2.xml", "3"},
};

// Points the global programIniPath at the settings file in the fixture's folder for every test and
// clears it afterwards, so no later test writes there.
class TakeWorkFileTest : public ::testing::TestWithParam<TakenCase> {
protected:
    // The constructor body runs after the member dir is built, so dir.file can already name paths
    // in it.
    TakeWorkFileTest() { programIniPath = dir.file("prog/zelfb.ini"); }
    ~TakeWorkFileTest() override { programIniPath.clear(); }
    TempDir dir;
};

TEST_P(TakeWorkFileTest, PassesOverTheNamesOfOtherRuns)
{
    const TakenCase& c = GetParam();
    // Writes a settings file holding only the Sequence key, so the counter starts from the case's
    // text.
    dir.write("prog/zelfb.ini", "[XML]\nSequence=" + c.sequence + "\n");
    for (const std::string& name : c.taken) {
        // A trailing "/" marks a folder standing where a working copy would go. It must count as
        // taken, just as a file does.
        if (name.ends_with('/'))
            std::filesystem::create_directories(dir.file(name));
        else
            dir.write(name, "another run's");
    }
    // takeWorkFile is given the program folder. It reads the counter, passes over held names,
    // writes back the next value and returns the name it claimed.
    EXPECT_EQ(takeWorkFile(dir.file("prog")), c.workFile);
    // The whole file is compared, so the write-back must keep the section and key layout exactly
    // as they were read.
    EXPECT_EQ(readFile(dir.file("prog/zelfb.ini")), "[XML]\nSequence=" + c.next + "\n");
    // Both files are created at once, so a run starting later sees this name as held.
    EXPECT_TRUE(regularFileExists(dir.file("prog/" + c.workFile))) << "the run claims its working copy";
    EXPECT_TRUE(regularFileExists(dir.file(c.workFile + ".txt"))) << "and its box score file";
    // Other runs' files must keep their text. Folders are skipped because they have no text to
    // read.
    for (const std::string& name : c.taken) {
        if (name.ends_with('/'))
            continue;
        EXPECT_EQ(readFile(dir.file(name)), "another run's") << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeWorkFileTest, ::testing::ValuesIn(takenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A settings file in a folder that does not exist cannot be written. The run is still named,
// starting from the default "1".
TEST(TakeWorkFile, ASettingsFileThatCannotBeWrittenStillNamesTheRun)
{
    TempDir dir;
    programIniPath = dir.file("missing-folder/zelfb.ini");
    EXPECT_EQ(takeWorkFile(dir.path()), "1.xml");
    // The failed write does not create the folder or the file.
    EXPECT_FALSE(pathExists(programIniPath));
    EXPECT_EQ(takeWorkFile(dir.path()), "2.xml") << "the next run passes over the name the first claimed";
    programIniPath.clear();
}

// ---- command line ----

struct CommandCase {
    // Arguments as the program receives them, without the program's own name.
    const char* name;
    std::vector<std::string> arguments;
    bool viewOnly;
    std::string viewPath;
};

// Shown as its name in the test list.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only the first argument counts. Only an exact, lower-case "-v" sets view-only with no path.
// Anything else, including "-V", "-v " and "@" lookup text, becomes the view path unchanged. An
// empty first argument gives an empty path even when a path follows it.
const CommandCase commandCases[] = {
    {"None", {}, false, ""},
    {"ViewOnly", {"-v"}, true, ""},
    {"ViewOnlyUpperCase", {"-V"}, false, "-V"},
    {"ViewOnlyWithBlank", {"-v "}, false, "-v "},
    {"GamePath", {"/games/g.xml"}, false, "/games/g.xml"},
    {"Address", {"http://host/g.xml"}, false, "http://host/g.xml"},
    {"Lookup", {"@/games/now.txt"}, false, "@/games/now.txt"},
    {"EmptyFirst", {"", "/games/g.xml"}, false, ""},
    {"OnlyTheFirstCounts", {"/games/g.xml", "-v"}, false, "/games/g.xml"},
    {"SwitchThenPath", {"-v", "/games/g.xml"}, true, ""},
};

class CommandLineTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineTest, ReadsTheFirstArgument)
{
    const CommandCase& c = GetParam();
    // readCommandLine returns both fields from the argument vector alone.
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.viewOnly, c.viewOnly);
    EXPECT_EQ(line.viewPath, c.viewPath);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(commandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- texts of the boxes ----

struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

// Shown as its name in the test list.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// Trimming removes blanks, tabs and line ends at both ends but keeps blanks inside the path. Bytes
// above 0x7F are kept at either end, so they are not taken for blanks.
const TextCase trimCases[] = {
    {"Plain", "/g/game.xml", "/g/game.xml"},
    {"Blanks", "  /g/game.xml  ", "/g/game.xml"},
    {"TabsAndLineEnds", "\t/g/game.xml\r\n", "/g/game.xml"},
    {"InnerBlanksKept", " /g/my game.xml ", "/g/my game.xml"},
    {"OnlyBlanks", " \t ", ""},
    {"Empty", "", ""},
    {"HighBytesKept", "\xA0/g/\xE9.xml", "\xA0/g/\xE9.xml"},
};

class TrimPathTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimPathTest, RemovesBlanksAndControlsAtBothEnds)
{
    // trimPathText is compared on its whole result for each row.
    EXPECT_EQ(trimPathText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimPathTest, ::testing::ValuesIn(trimCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder for the browse dialog is the text up to and including its last "/". If that "/" is
// the first character, as in "/x.xml" or "/a", the text is kept whole. Text with no "/" is kept
// whole too. "ab/c.xml" gives "ab/", and an address is cut after its host part.
const TextCase folderCases[] = {
    {"Empty", "", ""},
    {"TwoCharacters", "/a", "/a"},
    {"RootFile", "/x.xml", "/x.xml"},
    {"SeparatorThird", "ab/c.xml", "ab/"},
    {"NestedFile", "/home/ann/games/g.xml", "/home/ann/games/"},
    {"FolderWithSeparator", "/home/ann/", "/home/ann/"},
    {"NoSeparator", "game.xml", "game.xml"},
    {"Address", "http://host/g.xml", "http://host/"},
};

class BrowseFolderTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BrowseFolderTest, StartsInTheBoxFolder)
{
    // browseInitialFolder works on the box text alone and reads no file.
    EXPECT_EQ(browseInitialFolder(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrowseFolderTest, ::testing::ValuesIn(folderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a lower-case "http" at the very start counts, so "https" passes here as well, while a
// leading blank, upper case or "http" inside a path do not.
TEST(MainLogic, WebAddressesBeginWithLowerCaseHttp)
{
    EXPECT_TRUE(isWebAddress("http://host/g.xml"));
    EXPECT_TRUE(isWebAddress("https://host/g.xml")); // refused later by the fetch
    EXPECT_FALSE(isWebAddress("HTTP://host/g.xml"));
    EXPECT_FALSE(isWebAddress("htt"));
    EXPECT_FALSE(isWebAddress(" http://host/g.xml"));
    EXPECT_FALSE(isWebAddress("/games/http.xml"));
}

// programDirOf gives the folder of the executable's path. A bare name with no folder falls back to
// the second argument, and an executable at the root gives "/".
TEST(MainLogic, ProgramDirectoryIsTheProgramsFolder)
{
    EXPECT_EQ(programDirOf("/opt/velmora/velmora", "/home/ann"), "/opt/velmora");
    EXPECT_EQ(programDirOf("velmora", "/home/ann"), "/home/ann");
    EXPECT_EQ(programDirOf("/velmora", "/home/ann"), "/");
}

// On exit the run removes its working copy in the program directory, its box score file by
// relative name in the current directory, and the four downloads named after the working copy in
// the program directory, in this order.
TEST(MainLogic, ExitRemovesTheWorkingCopyTheBoxScoreFileAndTheRunsDownloads)
{
    EXPECT_EQ(exitCleanupFiles("/opt/velmora", "12.xml"),
              (std::vector<std::string>{"/opt/velmora/12.xml", "12.xml.txt", "/opt/velmora/12.xml.game.xml",
                                        "/opt/velmora/12.xml.seas.xml", "/opt/velmora/12.xml.car.xml",
                                        "/opt/velmora/12.xml.body.htm"}));
}

// helpFilePath looks first in the current directory, which here is the test's folder, and then in
// the program directory. When neither has the file it returns the bare name.
TEST(MainLogic, HelpIsReadHereElseBesideTheProgram)
{
    TempDir dir;
    const std::string programDir = dir.file("prog");
    dir.write("prog/hsetup.rtf", "{\\rtf1 setup}");
    EXPECT_EQ(helpFilePath("hsetup.rtf", programDir), programDir + "/hsetup.rtf");
    dir.write("hsetup.rtf", "{\\rtf1 here}");
    // The copy in the current directory wins over the one in the program directory, once both
    // exist.
    EXPECT_EQ(helpFilePath("hsetup.rtf", programDir), "hsetup.rtf");
    EXPECT_EQ(helpFilePath("hviewer.rtf", programDir), "hviewer.rtf") << "neither: the name as it is";
}

// The three-argument form adds the executable's folder as a last place to look. The program
// directory still wins when both folders hold the file.
TEST(MainLogic, HelpIsFoundBesideTheExecutableWhenTheProgramDirectoryLacksIt)
{
    TempDir dir;
    dir.write("opt/hviewer.rtf", "{\\rtf1 installed}");
    const std::string data = dir.file("data");
    EXPECT_EQ(helpFilePath("hviewer.rtf", data, dir.file("opt")), dir.file("opt/hviewer.rtf"));
    dir.write("data/hviewer.rtf", "{\\rtf1 own}");
    EXPECT_EQ(helpFilePath("hviewer.rtf", data, dir.file("opt")), dir.file("data/hviewer.rtf"));
    EXPECT_EQ(helpFilePath("hsetup.rtf", data, dir.file("opt")), "hsetup.rtf") << "none: the name as it is";
}

// ---- the program directory ----

struct ProgramDirCase {
    const char* name;
    // Whether the executable's folder may be written. The test passes this in rather than checking
    // a real folder.
    bool executableDirWritable;
    // Data folder to use instead. An empty value means there is none.
    const char* dataDir;
    const char* programDir;
};

// Shown as its name in the test list.
void PrintTo(const ProgramDirCase& c, std::ostream* os)
{
    *os << c.name;
}

// A writable executable folder is the program directory. A read-only one gives the data folder,
// unless that is empty, in which case the executable folder is kept anyway.
const ProgramDirCase programDirCases[] = {
    {"writable_folder_of_the_executable", true, "/home/ann/.local/share/velmora", "/opt/velmora"},
    {"read_only_folder_gives_the_data_folder", false, "/home/ann/.local/share/velmora",
     "/home/ann/.local/share/velmora"},
    {"read_only_folder_and_no_data_folder", false, "", "/opt/velmora"},
};

class ProgramDirTest : public ::testing::TestWithParam<ProgramDirCase> {};

TEST_P(ProgramDirTest, IsWhereTheProgramMayWrite)
{
    // programDirFor decides from its three arguments alone.
    EXPECT_EQ(programDirFor("/opt/velmora", GetParam().executableDirWritable, GetParam().dataDir),
              GetParam().programDir);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramDirTest, ::testing::ValuesIn(programDirCases),
                         [](const auto& info) { return std::string(info.param.name); });

// writableProgramDir checks the real folder. When that folder may be written it is returned, and
// the data folder is not even created.
TEST(MainLogic, AWritableExecutableFolderIsTheProgramDirectoryAndMakesNoDataFolder)
{
    TempDir dir;
    // An empty file written inside the folder makes the folder exist.
    dir.write("opt/velmora", "");
    EXPECT_EQ(writableProgramDir(dir.file("opt"), dir.file("data/velmora")), dir.file("opt"));
    EXPECT_FALSE(pathExists(dir.file("data")));
}

TEST(MainLogic, AReadOnlyExecutableFolderGivesTheDataFolderMadeOnFirstUse)
{
    namespace fs = std::filesystem;
    TempDir dir;
    dir.write("opt/velmora", "");
    // Leaves the owner only read and search rights on the folder, so it cannot be written.
    fs::permissions(dir.file("opt"), fs::perms::owner_read | fs::perms::owner_exec);
    // Gives the owner full rights again when the test leaves, even after a skip or a failure, so
    // TempDir can remove the folder.
    struct Restore {
        std::string path;
        ~Restore() { fs::permissions(path, fs::perms::owner_all); }
    } restore{dir.file("opt")};
    // A user such as root may write whatever the rights say. The test then skips rather than fail
    // on a folder it cannot make read-only.
    if (isWritableDirectory(dir.file("opt")))
        GTEST_SKIP() << "this user writes in folders without write permission";

    // The data folder is returned and created on first use, with its parent "data" made as well.
    EXPECT_EQ(writableProgramDir(dir.file("opt"), dir.file("data/velmora")), dir.file("data/velmora"));
    EXPECT_TRUE(isDirectory(dir.file("data/velmora")));
}

struct ReadOnlyFileCase {
    const char* name;
    // Files to create with fixed text before the lookup.
    std::vector<const char*> files; // what exists, below the test's folder
    const char* found;              // below the test's folder
};

// Shown as its name in the test list.
void PrintTo(const ReadOnlyFileCase& c, std::ostream* os)
{
    *os << c.name;
}

// A file in the program directory wins over one beside the executable. When neither exists, the
// program directory's path is returned.
const ReadOnlyFileCase readOnlyFileCases[] = {
    {"in_the_program_directory", {"data/zelfb.ico", "opt/zelfb.ico"}, "data/zelfb.ico"},
    {"beside_the_executable", {"opt/zelfb.ico"}, "opt/zelfb.ico"},
    {"nowhere_names_the_program_directory", {}, "data/zelfb.ico"},
};

class ReadOnlyFileTest : public ::testing::TestWithParam<ReadOnlyFileCase> {};

TEST_P(ReadOnlyFileTest, IsFoundInTheProgramDirectoryElseBesideTheExecutable)
{
    TempDir dir;
    for (const char* file : GetParam().files)
        dir.write(file, "icon");
    // The second argument is the program directory and the third is the executable's folder.
    EXPECT_EQ(readOnlyFilePath("zelfb.ico", dir.file("data"), dir.file("opt")), dir.file(GetParam().found));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyFileTest, ::testing::ValuesIn(readOnlyFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- lookup files ----

struct LookupCase {
    const char* name;
    std::string content;
    std::string gamePath; // "=" stands for the lookup file itself
};

// Shown as its name in the test list.
void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first line is the game path, cut at LF, at CRLF or at a lone CR, with blanks kept. An empty
// first line resolves to an empty path. Content whose very first byte is "<" is a game itself, so
// the lookup file's own path is used. A blank before the "<" makes it an ordinary path line
// instead.
const LookupCase lookupCases[] = {
    {"OneLine", "/games/now.xml", "/games/now.xml"},
    {"LineFeed", "/games/now.xml\nold.xml\n", "/games/now.xml"},
    {"CrLf", "/games/now.xml\r\nold.xml\r\n", "/games/now.xml"},
    {"TrailingCrAtTheEnd", "/games/now.xml\r", "/games/now.xml"},
    {"LoneCrs", "/games/now.xml\rold.xml\r", "/games/now.xml"},
    {"BlanksKept", " /games/now.xml ", " /games/now.xml "},
    {"Address", "http://host/now.xml\r\n", "http://host/now.xml"},
    {"EmptyFirstLine", "\n/games/now.xml\n", ""},
    {"XmlDeclaration", "<?xml version=\"1.0\"?>\r\n<fbgame></fbgame>\r\n", "="},
    {"XmlOnOneLine", "<fbgame></fbgame>", "="},
    {"BlankBeforeTheBracket", " <fbgame>", " <fbgame>"},
};

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, FirstLineNamesTheGame)
{
    TempDir dir;
    const std::string lookup = dir.write("now.txt", GetParam().content);
    // The "@" prefix marks the rest of the text as the path of a lookup file.
    const LookupResult result = resolveLookup("@" + lookup);
    // A result converts to true when resolved or when the text was no lookup at all. It converts
    // to false when the file is missing or empty.
    EXPECT_TRUE(result);
    EXPECT_EQ(result.status, LookupStatus::Resolved);
    EXPECT_EQ(result.lookupPath, lookup);
    // "=" in the table is replaced here by the lookup file's own path.
    EXPECT_EQ(result.gamePath, GetParam().gamePath == "=" ? lookup : GetParam().gamePath);
    EXPECT_EQ(result.failureText(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupTest, ::testing::ValuesIn(lookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text without a leading "@" is returned untouched as the game path, with the status NotLookup.
TEST(Lookup, APathWithoutTheAtSignIsUsedAsItIs)
{
    const LookupResult result = resolveLookup("/games/g.xml");
    EXPECT_TRUE(result);
    EXPECT_EQ(result.status, LookupStatus::NotLookup);
    EXPECT_EQ(result.gamePath, "/games/g.xml");
}

// A missing lookup file is reported in an ordinary message box, not the exception box, with the
// path as it was given.
TEST(Lookup, AMissingLookupFileIsReportedInAMessageBox)
{
    TempDir dir;
    const LookupResult result = resolveLookup("@" + dir.file("gone.txt"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.status, LookupStatus::Missing);
    EXPECT_FALSE(result.exceptionBox());
    EXPECT_EQ(result.failureText(), "Cannot find lookup file " + dir.file("gone.txt"));
}

// A folder at the path counts as a missing lookup file, not as one that cannot be read.
TEST(Lookup, AFolderIsNoLookupFile)
{
    TempDir dir;
    dir.write("sub/x", "");
    const LookupResult result = resolveLookup("@" + dir.file("sub"));
    EXPECT_EQ(result.status, LookupStatus::Missing);
    EXPECT_EQ(result.failureText(), "Cannot find lookup file " + dir.file("sub"));
}

// The lookup name is relative, so it resolves in the current directory, where forEachSpecialFile
// places each special file in turn. Every kind must give Missing rather than be read.
TEST(Lookup, ASpecialFileIsAMissingLookupFile)
{
    forEachSpecialFile("live.txt", [](const SpecialFile&) {
        const LookupResult result = resolveLookup("@live.txt");
        EXPECT_EQ(result.status, LookupStatus::Missing);
        EXPECT_EQ(result.failureText(), "Cannot find lookup file live.txt");
    });
}

// "@" alone looks up an empty path, so the message ends with the trailing blank of its text.
TEST(Lookup, AtSignAloneLooksForAnEmptyPath)
{
    const LookupResult result = resolveLookup("@");
    EXPECT_EQ(result.status, LookupStatus::Missing);
    EXPECT_EQ(result.failureText(), "Cannot find lookup file ");
}

// An existing but empty file goes to the exception box, with a message that ends in the list-index
// wording.
TEST(Lookup, AnEmptyLookupFileGoesToTheExceptionBox)
{
    TempDir dir;
    const std::string lookup = dir.write("empty.txt", "");
    const LookupResult result = resolveLookup("@" + lookup);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.status, LookupStatus::Empty);
    EXPECT_TRUE(result.exceptionBox());
    EXPECT_EQ(result.failureText(), "The lookup file " + lookup + " holds no line (list index out of bounds)");
}

// Only the first 65536 bytes of a 200000-byte first line are kept, and the status is still
// Resolved.
TEST(Lookup, AVeryLongFirstLineIsCutNotReadWhole)
{
    TempDir dir;
    const std::string lookup = dir.write("long.txt", std::string(200000, 'a') + "\nsecond\n");
    const LookupResult result = resolveLookup("@" + lookup);
    EXPECT_EQ(result.status, LookupStatus::Resolved);
    EXPECT_EQ(result.gamePath, std::string(65536, 'a'));
}

// ---- season and career files of View ----

struct TeamFilesRun {
    // Every call the loader makes, in order, as text such as "season 0 /s/v.xml".
    std::vector<std::string> calls;
    std::vector<std::string> failingLoads; // paths whose load fails
    std::vector<std::string> failingFetches;
    // Builds the loader's callbacks. Each callback records its call into calls, and the lists
    // decide which calls fail.
    TeamFileCalls teamCalls()
    {
        TeamFileCalls c;
        // A season load fails only for paths listed in failingLoads. The bool it returns is what
        // the loader reports on.
        c.loadSeasonFile = [this](int side, const std::string& path) {
            calls.push_back("season " + std::to_string(side) + " " + path);
            return std::find(failingLoads.begin(), failingLoads.end(), path) == failingLoads.end();
        };
        // A career load returns nothing, so the loader has no failure of a career to report.
        c.loadCareerFile = [this](int side, const std::string& path) {
            calls.push_back("career " + std::to_string(side) + " " + path);
        };
        // A listed address gives NotWritten with reason "status 404". Any other address gives
        // Downloaded, with the path "own/" plus the target, which the loader must read next.
        c.fetchXmlFile = [this](const std::string& address, const std::string& target) {
            calls.push_back("fetch " + address + " " + target);
            if (std::find(failingFetches.begin(), failingFetches.end(), address) != failingFetches.end())
                return FetchResult{FetchResult::Outcome::NotWritten, "status 404", {}};
            return FetchResult{FetchResult::Outcome::Downloaded, {}, "own/" + target};
        };
        return c;
    }
};

// Seasons are loaded before careers, and side 0, the visitor, comes before side 1, the home team,
// in each. Local paths produce no messages.
TEST(TeamFiles, SeasonsThenCareersVisitorFirst)
{
    MessageRecorder messages;
    TeamFilesRun run;
    // The arguments are the season paths, then the career paths, each as visitor then home, then
    // the callbacks.
    loadTeamFiles({"/s/v.xml", "/s/h.xml"}, {"/c/v.xml", "/c/h.xml"}, run.teamCalls());
    EXPECT_EQ(run.calls, (std::vector<std::string>{"season 0 /s/v.xml", "season 1 /s/h.xml", "career 0 /c/v.xml",
                                                   "career 1 /c/h.xml"}));
    EXPECT_TRUE(messages.texts().empty());
}

TEST(TeamFiles, AddressesAreFetchedFirstAndTheRunsOwnCopyRead)
{
    MessageRecorder messages;
    TeamFilesRun run;
    // An empty path is skipped. An address is fetched to the fixed target "seas.xml" or "car.xml",
    // and the path the fetch returns, not the target, is what gets loaded.
    loadTeamFiles({"", "http://host/s.xml"}, {"http://host/c.xml", ""}, run.teamCalls());
    EXPECT_EQ(run.calls, (std::vector<std::string>{"fetch http://host/s.xml seas.xml", "season 1 own/seas.xml",
                                                   "fetch http://host/c.xml car.xml", "career 0 own/car.xml"}))
        << "the empty visitor season path loads nothing";
    EXPECT_TRUE(messages.texts().empty());
}

// A failed fetch loads nothing. The loader reports the season by its address but says nothing of
// the career. Any message from the fetch itself comes from the fetch, not the loader.
TEST(TeamFiles, AFailedFetchReportsTheSeasonButNotTheCareer)
{
    MessageRecorder messages;
    TeamFilesRun run;
    run.failingFetches = {"http://host/s.xml", "http://host/c.xml"};
    loadTeamFiles({"http://host/s.xml", ""}, {"", "http://host/c.xml"}, run.teamCalls());
    EXPECT_EQ(run.calls,
              (std::vector<std::string>{"fetch http://host/s.xml seas.xml", "fetch http://host/c.xml car.xml"}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Unable to locate season file http://host/s.xml"}));
}

TEST(TeamFiles, UpperCaseHttpIsALocalPath)
{
    MessageRecorder messages;
    TeamFilesRun run;
    run.failingLoads = {"HTTP://host/s.xml"};
    loadTeamFiles({"HTTP://host/s.xml", ""}, {"", ""}, run.teamCalls());
    EXPECT_EQ(run.calls, (std::vector<std::string>{"season 0 HTTP://host/s.xml"}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Unable to locate season file HTTP://host/s.xml"}));
}

// Once a fetch returns Stopped and stopRequested is true, the home season and the visitor career
// are never loaded, and nothing is reported.
TEST(TeamFiles, AStopEndsTheStepWithoutAWord)
{
    MessageRecorder messages;
    TeamFilesRun run;
    bool stop = false;
    TeamFileCalls calls = run.teamCalls();
    // The fetch is replaced by one that sets the stop flag before it returns.
    calls.fetchXmlFile = [&](const std::string& address, const std::string& target) {
        run.calls.push_back("fetch " + address + " " + target);
        stop = true; // the program is asked to end while the fetch runs, which then stops
        return FetchResult{FetchResult::Outcome::Stopped, "the program is closing", {}};
    };
    // stopRequested is read by the loader between steps. The other tests leave it unset.
    calls.stopRequested = [&stop] { return stop; };
    loadTeamFiles({"http://host/v.xml", "/s/h.xml"}, {"/c/v.xml", ""}, calls);
    EXPECT_EQ(run.calls, (std::vector<std::string>{"fetch http://host/v.xml seas.xml"}));
    EXPECT_TRUE(messages.texts().empty());
}

// Each failed season is reported with the path as typed, so the address appears in the message
// rather than the run's own copy that failed to load.
TEST(TeamFiles, EachUnreadSeasonIsReportedWithItsPathAsStored)
{
    MessageRecorder messages;
    TeamFilesRun run;
    run.failingLoads = {"/s/v.xml", "own/seas.xml"};
    loadTeamFiles({"/s/v.xml", "http://host/h.xml"}, {"", ""}, run.teamCalls());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Unable to locate season file /s/v.xml",
                                                          "Unable to locate season file http://host/h.xml"}));
    // Both messages carry the program's caption.
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].caption, "Velmora");
}

} // namespace
