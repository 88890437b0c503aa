/*
 * Tests how TformLoadDir::LoadDatabase turns a folder of play files and a conference list into its
 * game, team, play, penalty, tackle and name lists. Each test writes files into the fixture's
 * temporary data folder through writePlayFile or writeDataFile, runs the load, and checks the
 * lists, the recorded messages and the play context that carries between plays, files and loads.
 * MeddlingHost changes or removes a play file from inside the hook the loader calls when a penalty
 * asks for its codes. That reaches the error raised when a file that was listed can no longer be
 * opened. Loads that meet special files run inside a Deadline scope.
 */
#include "tests/playdb/PlayDbFixture.h"

#include "playdb/PlayFileError.h"
#include "tests/support/SpecialFiles.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

using LoadDirTest = PlayDbTest;

// Text of the message each load shows when the play folder exists but holds no play file; the
// tests compare it whole, so any change to the wording must be made here too.
const std::string emptyFolderText =
    "Run Corbanel | File | Update analysis database to update the statistics for play analysis reports.";

// Builds one venue element whose team names are the ids with " name" appended, e.g. venue("G1",
// "T1", "T2") gives visname "T1 name" and homename "T2 name"; each call adds one game and up to
// two teams.
std::string venue(const std::string& gameId, const std::string& visitor, const std::string& home)
{
    return "<venue gameid=\"" + gameId + "\" visid=\"" + visitor + "\" homeid=\"" + home + "\" visname=\"" + visitor +
           " name\" homename=\"" + home + " name\"></venue>";
}

// Only names ending in .xpl, in any letter case, are loaded, and in name order, so the games come
// out G1, G2, G3 whatever order they were written in. d.xml, e.xpl.bak and the folder sub.xpl with
// its file are skipped. Teams are kept once each, so three games give four teams, and the load
// records the folder once in memoLog and in loadDirPath.
TEST_F(LoadDirTest, LoadsEveryPlayFileInNameOrder)
{
    writePlayFile("b.xpl", venue("G2", "T3", "T4"));
    writePlayFile("A.XPL", venue("G1", "T1", "T2"));
    writePlayFile("c.Xpl", venue("G3", "T1", "T3"));
    writePlayFile("d.xml", venue("G4", "T5", "T6"));
    writePlayFile("e.xpl.bak", venue("G5", "T5", "T6"));
    writePlayFile("sub.xpl/f.xpl", venue("G6", "T5", "T6"));
    loader.LoadDatabase();
    ASSERT_EQ(loader.gameList.count(), 3);
    EXPECT_EQ(loader.gameList.item(0)->gameId, "G1");
    EXPECT_EQ(loader.gameList.item(1)->gameId, "G2");
    EXPECT_EQ(loader.gameList.item(2)->gameId, "G3");
    EXPECT_EQ(loader.teamList.count(), 4);
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_EQ(loader.memoLog.count(), 1);
    EXPECT_EQ(*loader.memoLog.item(0), host.dbaDir);
    EXPECT_EQ(loader.loadDirPath, host.dbaDir);
}

// The rush that opens b.xpl has no play element before it in that file, so it takes the quarter,
// ball spot, down context and game left by a.xpl, and the tackle after it takes the same context.
// The later play element of b.xpl sets a new quarter but keeps game 0, since b.xpl has no venue.
TEST_F(LoadDirTest, ContextAndGameCarryFromFileToFile)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2") + "<play qtr=\"4\" down=\"3\" togo=\"2\" ballon=\"70\" "
                                                     "dcontext=\"3S\"><rush team=\"T1\" name=\"A\" gain=\"1\">");
    writePlayFile("b.xpl", "<rush team=\"T2\" name=\"B\" gain=\"2\"><tackle team=\"T1\" name=\"C\">"
                           "<play qtr=\"1\"><pass team=\"T2\" name=\"D\">");
    loader.LoadDatabase();
    ASSERT_EQ(loader.playList.count(), 3);
    const PlayRecord& carried = *loader.playList.item(1);
    EXPECT_EQ(carried.context.game, 0);
    EXPECT_EQ(carried.context.quarter, 4);
    EXPECT_EQ(carried.context.ballOn, 70);
    EXPECT_EQ(carried.context.downContext, 0x404);
    EXPECT_EQ(loader.tackleList.item(0)->context.quarter, 4);
    // The play element of the second file still finds the game of the first.
    EXPECT_EQ(loader.playList.item(2)->context.game, 0);
    EXPECT_EQ(loader.playList.item(2)->context.quarter, 1);
    EXPECT_EQ(loader.currentGameId, "G1");
}

// playContext survives between LoadDatabase calls: after the first load it points at game 1, the
// second venue. The rush at the start of b.xpl comes before any venue or play of the second load,
// so it takes quarter 3, ball on 12 and game 1 from the first load, even though the rebuilt game
// list now has G2 at 0.
TEST_F(LoadDirTest, ContextCarriesIntoTheNextLoad)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2") + venue("G2", "T3", "T4") + "<play qtr=\"3\" ballon=\"12\">");
    loader.LoadDatabase();
    EXPECT_EQ(loader.playContext.game, 1);
    // Removing a.xpl makes b.xpl the only play file of the second load.
    std::filesystem::remove(temp.file("data/dba/a.xpl"));
    writePlayFile("b.xpl", "<rush name=\"A\">" + venue("G2", "T3", "T4") + "<play qtr=\"1\"><rush name=\"B\">");
    loader.LoadDatabase();
    ASSERT_EQ(loader.playList.count(), 2);
    // Read before any play of this load: the last context of the load before.
    EXPECT_EQ(loader.playList.item(0)->context.quarter, 3);
    EXPECT_EQ(loader.playList.item(0)->context.ballOn, 12);
    EXPECT_EQ(loader.playList.item(0)->context.game, 1);
    EXPECT_EQ(loader.playList.item(1)->context.game, 0);
}

// Each line of $conf$.fdr is kept with its trailing spaces cut. A team is a conference team when
// its id, padded or cut to eight characters, equals the first eight characters of a line. SHORT is
// kept as a line but never matches, being shorter than eight, and XYZ does not match the line
// starting XYZ12345.
TEST_F(LoadDirTest, ReadsTheConferenceList)
{
    writePlayFile("a.xpl", venue("G1", "ABC", "XYZ12345"));
    writeDataFile("$conf$.fdr", "ABC      Abbey College   \r\nXYZ12345 Xavier\r\nSHORT\r\n");
    loader.LoadDatabase();
    ASSERT_EQ(loader.conferenceList.count(), 3);
    EXPECT_EQ(*loader.conferenceList.item(0), "ABC      Abbey College");
    EXPECT_EQ(*loader.conferenceList.item(2), "SHORT");
    EXPECT_TRUE(isConferenceTeam(loader, "ABC"));
    EXPECT_TRUE(isConferenceTeam(loader, "XYZ12345"));
    EXPECT_FALSE(isConferenceTeam(loader, "SHORT"));
    EXPECT_FALSE(isConferenceTeam(loader, "XYZ"));
}

// Without $conf$.fdr the load goes on silently with an empty conference list, and not even an
// empty id matches.
TEST_F(LoadDirTest, MissingConferenceListLeavesItEmpty)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2"));
    loader.LoadDatabase();
    EXPECT_EQ(loader.gameList.count(), 1);
    EXPECT_EQ(loader.conferenceList.count(), 0);
    EXPECT_FALSE(isConferenceTeam(loader, "T1"));
    EXPECT_FALSE(isConferenceTeam(loader, ""));
    EXPECT_TRUE(messages.messages().empty());
}

// Blank, binary, tab-holding, over-long and unterminated lines are all kept but match only by
// their first eight characters. T1 followed by a tab does not match T1, a run of Q matches any id
// whose first eight characters are Q, and the last line is read though it has no line end.
TEST_F(LoadDirTest, OddConferenceListNeverMatchesWhatItDoesNotHold)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2"));
    using namespace std::string_literals;
    writeDataFile("$conf$.fdr", "\r\n\r\n        \r\n\xff\xfe\x00\x01 binary\r\nT1\tTab team\r\n"s +
                                    std::string(600, 'Q') + "\nT2       last line, no line end");
    loader.LoadDatabase();
    EXPECT_EQ(loader.conferenceList.count(), 8);
    EXPECT_FALSE(isConferenceTeam(loader, "T1"));
    EXPECT_FALSE(isConferenceTeam(loader, ""));
    EXPECT_TRUE(isConferenceTeam(loader, "T2"));
    EXPECT_TRUE(isConferenceTeam(loader, "QQQQQQQQ"));
    EXPECT_TRUE(isConferenceTeam(loader, "QQQQQQQQQQQQ"));
}

// A folder with no play file shows the message with its caption on every LoadDatabase, not just
// the first; nameList still holds its single entry.
TEST_F(LoadDirTest, EmptyFolderShowsTheMessageOncePerLoad)
{
    std::filesystem::create_directories(temp.file("data/dba"));
    writeDataFile("dba/readme.txt", "no play files here");
    writeDataFile("$conf$.fdr", "T1       Tigers\n");
    loader.LoadDatabase();
    ASSERT_EQ(messages.texts(), std::vector<std::string>{emptyFolderText});
    EXPECT_EQ(messages.messages()[0].caption, "Dunmarsh");
    EXPECT_EQ(loader.gameList.count(), 0);
    EXPECT_EQ(loader.playList.count(), 0);
    EXPECT_EQ(loader.nameList.count(), 1);
    // The conference list is read all the same.
    EXPECT_EQ(loader.conferenceList.count(), 1);
    loader.LoadDatabase();
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{emptyFolderText, emptyFolderText}));
}

// A missing play folder, unlike an empty one, shows no message; the conference list is then not
// read either, and nameList keeps only the empty name at position 0.
TEST_F(LoadDirTest, MissingFolderGivesAnEmptyDatabaseWithoutAMessage)
{
    writeDataFile("$conf$.fdr", "T1       Tigers\n");
    loader.LoadDatabase();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(loader.gameList.count(), 0);
    EXPECT_EQ(loader.teamList.count(), 0);
    EXPECT_EQ(loader.playList.count(), 0);
    EXPECT_EQ(loader.penaltyList.count(), 0);
    EXPECT_EQ(loader.tackleList.count(), 0);
    EXPECT_EQ(loader.conferenceList.count(), 0);
    ASSERT_EQ(loader.nameList.count(), 1);
    EXPECT_EQ(*loader.nameList.item(0), "");
    EXPECT_EQ(loader.memoLog.count(), 1);
}

// A loader with no host loads nothing but keeps the empty name, and its labels and penalty
// descriptions still answer; penaltyDescription falls back to the text it was given.
TEST_F(LoadDirTest, NoHostMeansNothingToLoad)
{
    TformLoadDir alone;
    alone.LoadDatabase();
    EXPECT_EQ(alone.gameList.count(), 0);
    EXPECT_EQ(alone.nameList.count(), 1);
    EXPECT_STREQ(playTypeLabel(alone, PlayType::puntReturn), "PR");
    EXPECT_EQ(alone.penaltyDescription("OH", "holding"), "holding");
}

// Paths keep the letter case they are given: the loader reads the dba folder inside the host's own
// folder, not DBA or "season data".
TEST_F(LoadDirTest, TheDataDirectoryIsUsedAsWritten)
{
    PlainLoadDirHost mixed(temp.file("Season Data"));
    loader.setHost(&mixed);
    temp.write("Season Data/DBA/a.xpl", "<dunmarsh>" + venue("G9", "T8", "T9") + "</dunmarsh>");
    temp.write("Season Data/dba/a.xpl", "<dunmarsh>" + venue("G1", "T1", "T2") + "</dunmarsh>");
    temp.write("Season Data/$conf$.fdr", "T1       One\n");
    temp.write("season data/$conf$.fdr", "T9       Nine\n");
    loader.LoadDatabase();
    ASSERT_EQ(loader.gameList.count(), 1);
    EXPECT_EQ(loader.gameList.item(0)->gameId, "G1");
    EXPECT_TRUE(isConferenceTeam(loader, "T1"));
    EXPECT_FALSE(isConferenceTeam(loader, "T9"));
}

// A second LoadDatabase first empties every list, memoLog included, so the counts equal those of a
// single load.
TEST_F(LoadDirTest, ReloadStartsFromAnEmptyDatabase)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2") + "<play><rush name=\"A\"><penalty code=\"X\"><tackle name=\"B\">");
    writeDataFile("$conf$.fdr", "T1       One\n");
    loader.LoadDatabase();
    loader.LoadDatabase();
    EXPECT_EQ(loader.gameList.count(), 1);
    EXPECT_EQ(loader.teamList.count(), 2);
    EXPECT_EQ(loader.playList.count(), 1);
    EXPECT_EQ(loader.penaltyList.count(), 1);
    EXPECT_EQ(loader.tackleList.count(), 1);
    EXPECT_EQ(loader.conferenceList.count(), 1);
    EXPECT_EQ(loader.nameList.count(), 4);
    EXPECT_EQ(loader.memoLog.count(), 1);
}

// Elements cut off by the end of a file (<tac, </pa) are dropped while everything read before them
// stays. c.xpl's play sets quarter 4 for the context, but the rush inside its unclosed comment is
// not read. Reading goes on to the next file and to the conference list.
TEST_F(LoadDirTest, TruncatedFilesKeepWhatWasRead)
{
    temp.write("data/dba/a.xpl", "<dunmarsh>" + venue("G1", "T1", "T2") +
                                     "<play qtr=\"2\"><rush team=\"T1\" name=\"A\" gain=\"4\"></rush><tac");
    temp.write("data/dba/b.xpl",
               "<dunmarsh>" + venue("G2", "T2", "T3") + "<play qtr=\"3\"><pass name=\"B\" gain=\"5\"></pa");
    temp.write("data/dba/c.xpl", "<dunmarsh><play qtr=\"4\"><!-- <rush name=\"Hidden\">");
    writeDataFile("$conf$.fdr", "T1       One\n");
    loader.LoadDatabase();
    EXPECT_EQ(loader.gameList.count(), 2);
    ASSERT_EQ(loader.playList.count(), 2);
    EXPECT_EQ(loader.playList.item(0)->gain, 4);
    EXPECT_EQ(nameAt(loader, loader.playList.item(1)->player), "B");
    EXPECT_EQ(loader.playList.item(1)->context.quarter, 3);
    EXPECT_EQ(loader.playContext.quarter, 4);
    EXPECT_EQ(loader.tackleList.count(), 0);
    EXPECT_EQ(loader.conferenceList.count(), 1);
}

// The reader goes on past junk rather than stopping: the doubled < still yields rush A, stray end
// tags are ignored, and the commented rush is skipped. The unclosed tackle tag still gives a
// tackle with the rush context, followed by rush C.
TEST_F(LoadDirTest, MalformedXmlIsReadAsFarAsItGoes)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2") +
                               "<play qtr=\"1\"><<rush name=\"A\" gain=\"3\"></pass></play></play><!-- <rush "
                               "name=\"Hidden\"> --><tackle name=\"B\" context=\"RUSH\" <rush name=\"C\">");
    loader.LoadDatabase();
    ASSERT_EQ(loader.playList.count(), 2);
    EXPECT_EQ(nameAt(loader, loader.playList.item(0)->player), "A");
    EXPECT_EQ(nameAt(loader, loader.playList.item(1)->player), "C");
    ASSERT_EQ(loader.tackleList.count(), 1);
    EXPECT_EQ(loader.tackleList.item(0)->tackleContext, TackleContext::rush);
}

// An empty file and one of binary bytes add no record and no message, and the load goes on to
// c.xpl.
TEST_F(LoadDirTest, EmptyAndBinaryFilesAddNothing)
{
    writeDataFile("dba/a.xpl", "");
    writeDataFile("dba/b.xpl", std::string("\x00\x01\x02\xff<\x00>", 7));
    writePlayFile("c.xpl", venue("G1", "T1", "T2"));
    loader.LoadDatabase();
    EXPECT_EQ(loader.gameList.count(), 1);
    EXPECT_TRUE(messages.messages().empty());
}

// Changes the play files while the loader is busy with an earlier one, so
// that a later file is not what was listed when its turn comes.
class MeddlingHost : public PlainLoadDirHost {
public:
    using PlainLoadDirHost::PlainLoadDirHost;
    // Runs the hook, if set, before answering, so the file change happens when the loader asks for
    // penalty codes, which a penalty element in a.xpl causes while b.xpl is still to come.
    const GalList<std::string>& penaltyCodeLines() const override
    {
        if (meddle)
            meddle();
        return PlainLoadDirHost::penaltyCodeLines();
    }
    // Set by each test; left empty, the host behaves as PlainLoadDirHost.
    std::function<void()> meddle;
};

// b.xpl is removed after the folder was listed, so opening it throws PlayFileError with the path
// and the system's reason, and LoadDatabase stops there: c.xpl is never read.
TEST_F(LoadDirTest, UnreadableFileEndsTheLoadWithItsError)
{
    MeddlingHost removing(temp.file("data"));
    removing.meddle = [this] { std::filesystem::remove(temp.file("data/dba/b.xpl")); };
    loader.setHost(&removing);
    writePlayFile("a.xpl", venue("G1", "T1", "T2") + "<play><penalty code=\"OH\" pentype=\"holding\">");
    writePlayFile("b.xpl", venue("G2", "T3", "T4"));
    writePlayFile("c.xpl", venue("G3", "T5", "T6"));
    writeDataFile("$conf$.fdr", "T1       One\n");
    try {
        loader.LoadDatabase();
        FAIL() << "the load went on past the unreadable file";
    } catch (const PlayFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file \"" + temp.file("data/dba/b.xpl") + "\". No such file or directory");
    }
    // What was read before the file stays; the conference list is not read.
    ASSERT_EQ(loader.gameList.count(), 1);
    EXPECT_EQ(loader.gameList.item(0)->gameId, "G1");
    EXPECT_EQ(loader.penaltyList.count(), 1);
    EXPECT_EQ(loader.conferenceList.count(), 0);
}

// For each special file kind, b.xpl is turned into that kind after it was listed, and the open
// fails with the same no-such-file message as a removed file.
TEST_F(LoadDirTest, APlayFileThatBecameASpecialFileGivesTheMissingFilesError)
{
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string victim = temp.file("data/dba/b.xpl");
        // The penalty asks the host for its codes, which is when b.xpl changes.
        writePlayFile("a.xpl", venue("G1", "T1", "T2") + "<play><penalty code=\"OH\" pentype=\"holding\">");
        writePlayFile("b.xpl", venue("G2", "T3", "T4"));
        MeddlingHost meddling(temp.file("data"));
        // std::exchange sets done and returns its old value, so only the first penalty-code
        // request changes b.xpl.
        meddling.meddle = [&victim, &special, done = false]() mutable {
            if (std::exchange(done, true))
                return;
            std::filesystem::remove(victim);
            makeSpecialFile(special.kind, victim);
        };
        loader.setHost(&meddling);
        const Deadline deadline(std::string("loading over ") + special.name);
        try {
            loader.LoadDatabase();
            FAIL() << "the load went on past the special file";
        } catch (const PlayFileError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + victim + "\". No such file or directory");
        }
        EXPECT_EQ(loader.gameList.count(), 1);
        // The fixture's own host is put back before meddling goes out of scope, and b.xpl removed,
        // so the next kind starts from the same files.
        loader.setHost(&host);
        std::filesystem::remove(victim);
    }
}

// Special files already in place when the folder is listed are passed over without a message: the
// regular play files still load, and a special $conf$.fdr reads as a missing list.
TEST_F(LoadDirTest, SpecialFilesAmongThePlayFilesAndAsTheConferenceListAreLeftAlone)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2"));
    writePlayFile("c.xpl", venue("G3", "T5", "T6"));
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string listed = temp.file("data/dba/b.xpl");
        const std::string conference = temp.file("data/$conf$.fdr");
        makeSpecialFile(special.kind, listed);
        makeSpecialFile(special.kind, conference);
        {
            const Deadline deadline(std::string("loading beside ") + special.name);
            loader.LoadDatabase();
        }
        EXPECT_EQ(loader.gameList.count(), 2) << "the other play files load";
        EXPECT_EQ(loader.conferenceList.count(), 0) << "read as a missing list";
        EXPECT_TRUE(messages.messages().empty());
        std::filesystem::remove(listed);
        std::filesystem::remove(conference);
    }
}

// LoadPlayFile takes a name inside the play folder and throws on a missing one without touching
// what was loaded. It merges without clearing, so loading a.xpl again adds its game a second time
// but no new teams.
TEST_F(LoadDirTest, LoadPlayFileOfAMissingFileRaisesItsError)
{
    writePlayFile("a.xpl", venue("G1", "T1", "T2"));
    loader.LoadDatabase();
    EXPECT_THROW(loader.LoadPlayFile("gone.xpl"), PlayFileError);
    EXPECT_EQ(loader.gameList.count(), 1);
    // A second reading of a file merges it once more.
    loader.LoadPlayFile("a.xpl");
    EXPECT_EQ(loader.gameList.count(), 2);
    EXPECT_EQ(loader.teamList.count(), 2);
}

} // namespace
