/*
 * Tests loading drive data and counting it into the drive summary report. The games named in
 * "data/$games$.fdr" are read from "data/dba", one XML file each, and each path is logged. A file
 * that cannot be read or parsed adds one message and no drives. buildDriveSummary sorts a team's
 * drives by how they began and averages their start spots for the team and its opponents.
 * driveSummaryReport writes that table as text and counts nothing when the file cannot be opened.
 * The value parsers for drive points, clock times and game list lines are tested alone at the end.
 */
#include "reports/generators/DriveSummary.h"

#include "platform/Files.h"
#include "reports/text/DriveSummaryText.h"
#include "tests/reports/CaseName.h"
#include "tests/reports/DriveSummaryFixture.h"
#include "tests/reports/ReportTextLines.h"
#include "tests/support/SpecialFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using reportcases::operator<<;

// The saturation limit that out-of-range numbers parse to.
constexpr int32_t int32Max = std::numeric_limits<int32_t>::max();

// Cells in report order: the label, then the count and average start spot for the team's own
// drives, then for its opponents'.
ReportRow row(const char* label, const char* ownCount, const char* ownAverage, const char* oppCount,
              const char* oppAverage, bool total = false)
{
    return ReportRow{{label, ownCount, ownAverage, oppCount, oppAverage}, total};
}

// For XY in G3: its kickoffs start at 25 and 35, averaging 30.0, and its punts at 10 and 5,
// averaging 7.5, the lower-case v drive counting as home. Own drives total 8 with starts summing
// to 270, so 270 / 8 = 33.75 prints as 33.8. The opponent's 7 drives sum to 215, giving 30.7.
// Possession drives and the lower-case "ko" drive stay out of every row.
const std::vector<ReportRow> threeGamesRows{
    row("Kickoff", "2", "30.0", "1", "20.0"),          row("Punt", "2", "7.5", "2", "22.5"),
    row("Field goal", "1", "20.0", "1", "27.0"),       row("Fumble", "1", "60.0", "1", "33.0"),
    row("Interception", "1", "45.0", "1", "50.0"),     row("Downs", "1", "70.0", "1", "40.0"),
    row("All drives", "8", "33.8", "7", "30.7", true),
};

// The single table of the first page; each .at throws if the report lacks that level.
const ReportTable& summaryTable(const Report& report)
{
    return report.pages.at(0).bands.at(0).columns.at(0).sections.at(0).tables.at(0);
}

TEST_F(DriveSeason, ThreeGamesOneMissingOneMalformed)
{
    // G1MISS has no file and G2BAD holds an unknown entity, so only G3's drives load.
    writeThreeGames();
    load();
    EXPECT_EQ(log, threeGamesLoadLog);
    // gameCount counts every listed game, the two that failed included.
    EXPECT_EQ(drives.gameCount, 3);
    // Each unreadable file gives the parser's message once, and adds nothing.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "XML Parsing error inside file 'data/dba/G1MISS.xml'.\nError: File not found\nAt line 0, column 0.\n",
                  "XML Parsing error inside file 'data/dba/G2BAD.xml'.\nError: Unknown character entity\nAt line 2, "
                  "column 76.\n"}));
    ASSERT_EQ(drives.driveGames.count(), 1);
    const GameRecord& game = *drives.driveGames.item(0);
    // The loaded game's index is 0 although it is third in the list, so indexes count loaded games
    // only.
    EXPECT_EQ(game.index, 0);
    EXPECT_EQ(game.gameId, "G3");
    // The date comes from the venue element, not from the game list line.
    EXPECT_EQ(game.date, "9/2/2023");
    EXPECT_EQ(game.visitorId, "ABC12345");
    EXPECT_EQ(game.homeId, "XY");
    EXPECT_EQ(game.visitorName, "Alpha College");
    EXPECT_EQ(game.homeName, "Xylo State");
    ASSERT_EQ(drives.driveList.count(), 18);

    // Clearing the log leaves only the counting lines for comparison.
    log.clear();
    const Report report = buildDriveSummary(drives, "XY", toLog);
    // Eighteen drives yield seventeen log lines, because the lower-case "ko" drive is neither
    // logged nor counted.
    EXPECT_EQ(log, threeGamesCountLog);
    ASSERT_EQ(report.pages.size(), 1u);
    EXPECT_EQ(report.pages[0].title, "Drive Summary");
    const ReportTable& table = summaryTable(report);
    EXPECT_EQ(table.heads, (std::vector<std::string>{"Obtained", "#", "Avg", "#", "Avg"}));
    EXPECT_EQ(table.rows, threeGamesRows);
}

TEST_F(DriveSeason, ReportFileLines)
{
    writeThreeGames();
    load();
    log.clear();
    // The writer fails on a missing folder, as a later test shows, so the folder is made first.
    std::filesystem::create_directories("data/reports");
    EXPECT_TRUE(driveSummaryReport(drives, "XY", "data/reports/drives.sum", toLog));
    EXPECT_EQ(linesOf(readFile("data/reports/drives.sum")), (std::vector<std::string>{
                                                                "<size=12>",
                                                                "<bold>",
                                                                "Drive Summary",
                                                                "</bold>",
                                                                "<size=10>",
                                                                "                      Own            Opp",
                                                                "Obtained        # /   Avg      # /   Avg",
                                                                "------------ ---- / -----   ---- / -----",
                                                                "Kickoff         2 /  30.0      1 /  20.0",
                                                                "Punt            2 /   7.5      2 /  22.5",
                                                                "Field goal      1 /  20.0      1 /  27.0",
                                                                "Fumble          1 /  60.0      1 /  33.0",
                                                                "Interception    1 /  45.0      1 /  50.0",
                                                                "Downs           1 /  70.0      1 /  40.0",
                                                                "All drives      8 /  33.8      7 /  30.7",
                                                            }));
    // The file ends with a newline after the last row.
    EXPECT_TRUE(readFile("data/reports/drives.sum").ends_with("30.7\n"));
    EXPECT_EQ(log, threeGamesCountLog);
}

TEST_F(DriveSeason, ReportThatCannotBeWrittenCountsNothingAndKeepsTheOlderFile)
{
    writeThreeGames();
    load();
    log.clear();
    // A read-only older report cannot be opened for writing. The report then returns false, counts
    // nothing and logs nothing, and the old text stays.
    const std::string old = temp.write("data/reports/drives.sum", "an older report\n");
    std::filesystem::permissions(old, std::filesystem::perms::owner_read);
    EXPECT_FALSE(driveSummaryReport(drives, "XY", "data/reports/drives.sum", toLog));
    EXPECT_FALSE(driveSummaryReport(drives, "XY", "data/no such folder/drives.sum", toLog));
    EXPECT_EQ(readFile(old), "an older report\n");
    EXPECT_TRUE(log.empty());
}

TEST_F(DriveSeason, FirstFileMissingStillGivesEachLaterGameItsDrives)
{
    // Only the text before a colon names the file, and a line without a colon names it whole.
    writeGameList("MISSING:x\nG4:y\nG3:z\n");
    writeGame("G4",
              gameFile("G4", "QQ", "XY", driveElement("V", "KO,1,15:00,22") + driveElement("H", "INT,1,3:00,41")));
    writeGame("G3", gameFile("G3", "ABC12345", "XY", driveElement("H", "KO,1,15:00,30")));
    load();
    EXPECT_EQ(messages.messages().size(), 1u);
    ASSERT_EQ(drives.driveGames.count(), 2);
    // G4 and G3 are numbered 0 and 1 in load order after the missing first game.
    EXPECT_EQ(drives.driveGames.item(0)->gameId, "G4");
    EXPECT_EQ(drives.driveGames.item(1)->gameId, "G3");
    ASSERT_EQ(drives.driveList.count(), 3);
    std::vector<std::string> owners;
    for (const DriveRecord& drive : drives.driveList)
        owners.push_back(std::to_string(drive.game) + " " + drives.DriveTeamId(drive));
    EXPECT_EQ(owners, (std::vector<std::string>{"0 QQ", "0 XY", "1 XY"}));

    log.clear();
    const Report report = buildDriveSummary(drives, "XY", toLog);
    // Counting goes kind by kind, kickoffs before interceptions, so G3's kickoff is logged before
    // G4's interception. QQ's kickoff in G4 counts as the opponent's when XY is home.
    EXPECT_EQ(log, (std::vector<std::string>{"0 by QQ on KO: at 22", "1 by XY on KO: at 30", "0 by XY on INT: at 41"}));
    EXPECT_EQ(summaryTable(report).rows[0], row("Kickoff", "1", "30.0", "1", "22.0"));
}

TEST_F(DriveSeason, TwoOwnKickoffsAndNoneOfTheOpponent)
{
    writeGameList("G5\n");
    writeGame("G5", gameFile("G5", "ABC12345", "XY",
                             driveElement("V", "KO,1,15:00,20") + driveElement("V", "KO,3,15:00,30") +
                                 driveElement("H", "PUNT,2,4:00,12")));
    load();
    const Report report = buildDriveSummary(drives, "ABC12345", toLog);
    // With no opponent kickoff the count is 0 and the average prints as 0.0.
    EXPECT_EQ(summaryTable(report).rows[0], row("Kickoff", "2", "25.0", "0", "0.0"));
    EXPECT_EQ(driveSummaryText(report).find("Kickoff         2 /  25.0      0 /   0.0\n") != std::string::npos, true)
        << driveSummaryText(report);
}

TEST_F(DriveSeason, WithoutATeamNothingCounts)
{
    writeThreeGames();
    // A game whose visitor id is missing is no game of the empty team.
    writeGameList("G3\nNOVIS\n");
    writeGame("NOVIS", gameFile("NOVIS", "", "XY", driveElement("V", "KO,1,15:00,30")));
    load();
    // An empty or blank team logs nothing and leaves every count and average at zero.
    for (const char* team : {"", "  "}) {
        SCOPED_TRACE(std::string("team '") + team + "'");
        log.clear();
        const Report report = buildDriveSummary(drives, team, toLog);
        EXPECT_TRUE(log.empty());
        for (const ReportRow& row : summaryTable(report).rows) {
            EXPECT_EQ(row.cells[1], "0");
            EXPECT_EQ(row.cells[2], "0.0");
            EXPECT_EQ(row.cells[3], "0");
            EXPECT_EQ(row.cells[4], "0.0");
        }
    }
}

TEST_F(DriveSeason, PossessionsAreLoggedButInNoRow)
{
    writeGameList("G6\n");
    writeGame("G6", gameFile("G6", "ABC12345", "XY",
                             driveElement("V", "POSS,5,15:00,75") + driveElement("H", "POSS,5,15:00,75")));
    load();
    const Report report = buildDriveSummary(drives, "XY", toLog);
    // The file path stays in the log because it was not cleared after loading. Possession drives
    // are logged but land in no row, so All drives stays at zero.
    EXPECT_EQ(log,
              (std::vector<std::string>{"data/dba/G6.xml", "0 by ABC12345 on POSS: at 75", "0 by XY on POSS: at 75"}));
    EXPECT_EQ(summaryTable(report).rows.back(), row("All drives", "0", "0.0", "0", "0.0", true));
}

TEST_F(DriveSeason, EachCountLogsTheDrivesAgain)
{
    writeGameList("G6\n");
    writeGame("G6", gameFile("G6", "ABC12345", "XY", driveElement("H", "KO,1,15:00,30")));
    load();
    log.clear();
    // Each build walks the drives again and logs them again; nothing is kept from an earlier
    // count.
    buildDriveSummary(drives, "XY", toLog);
    buildDriveSummary(drives, "XY", toLog);
    EXPECT_EQ(log, (std::vector<std::string>{"0 by XY on KO: at 30", "0 by XY on KO: at 30"}));
}

TEST_F(DriveSeason, ReloadingStartsAfresh)
{
    writeThreeGames();
    load();
    // A second load replaces the first instead of adding to it.
    load();
    EXPECT_EQ(drives.gameCount, 3);
    EXPECT_EQ(drives.driveGames.count(), 1);
    EXPECT_EQ(drives.driveList.count(), 18);
    // No game list: no games.
    std::filesystem::remove("data/$games$.fdr");
    load();
    EXPECT_EQ(drives.gameCount, 0);
    EXPECT_EQ(drives.driveGames.count(), 0);
    EXPECT_EQ(drives.driveList.count(), 0);
}

TEST_F(DriveSeason, ASpecialGameListIsAMissingOne)
{
    // Each kind of special file stands in the game list's place in turn. It is treated like a
    // missing list: no games, no log, no message, and the file is left where it was.
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        std::filesystem::remove("data/$games$.fdr");
        makeSpecialFile(special.kind, "data/$games$.fdr");
        {
            // load runs inside this Deadline's scope, named for the case in its text.
            const Deadline deadline(std::string("the drive summary of ") + special.name);
            load();
        }
        EXPECT_EQ(drives.gameCount, 0);
        EXPECT_EQ(drives.driveGames.count(), 0);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_TRUE(specialFileIsThere(special.kind, "data/$games$.fdr"));
    }
}

// Exercises the game list line rules end to end: a CR before the line feed, trailing blanks, an
// empty line, blanks before the colon, a 200-character id and a last line with no line feed.
TEST_F(DriveSeason, GameListLinesNameTheirFiles)
{
    const std::string longLine(200, 'L');
    writeGameList("ABC12345:09/02/2023 ABC at XY\r\nNOCOLON   \n\nID  :x\n" + longLine + ":y\nLAST:no line feed");
    load();
    // The empty line still names a file, "data/dba/.xml", and the long id is cut to 135
    // characters. None of the files exist, so each of the six lines adds a game and a message.
    EXPECT_EQ(log, (std::vector<std::string>{"data/dba/ABC12345.xml", "data/dba/NOCOLON.xml", "data/dba/.xml",
                                             "data/dba/ID.xml", "data/dba/" + longLine.substr(0, 135) + ".xml",
                                             "data/dba/LAST.xml"}));
    EXPECT_EQ(drives.gameCount, 6);
    EXPECT_EQ(messages.messages().size(), 6u);
}

// Every id here names a game file that holds a whole game: read, it would count.
TEST_F(DriveSeason, OnlyPlainIdsOfRegularFilesAreRead)
{
    // The same whole game is placed at every path below, so a file that were read would add a
    // drive.
    const std::string game = gameFile("OUT", "ABC12345", "XY", driveElement("V", "KO,1,15:00,20"));
    temp.write("data/x.xml", game);
    temp.write("outside/secret.xml", game);
    temp.write("data/dba/a/b.xml", game);
    temp.write("data/dba/...xml", game); // what ".." would join to
    temp.write("data/dba/..xml", game);  // and "."
    temp.write("data/dba/NUL", game);    // where a name cut at its zero byte would lead
    temp.write("data/dba/PLAIN.xml", game);
    std::filesystem::create_directories("data/dba/FOLDER.xml");
    // A named pipe to stand as a game file.
    ASSERT_EQ(::mkfifo("data/dba/PIPE.xml", 0600), 0);
    std::filesystem::create_symlink("PIPE.xml", "data/dba/LINKTOPIPE.xml");
    makeSpecialFile(SpecialKind::deviceLink, "data/dba/LINKTOZERO.xml");
    std::filesystem::create_symlink("PLAIN.xml", "data/dba/LINKTOGAME.xml");
    writeGame("GOOD", gameFile("GOOD", "QQ", "XY", driveElement("H", "PUNT,2,9:00,30")));

    struct Case {
        const char* name;
        std::string id;
        bool read; // else missing: the missing file's message, nothing added
    };
    // Only a plain id and a link to a regular file are read; every other id is handled as a
    // missing file.
    const Case cases[] = {
        {"a plain id", "PLAIN", true},
        {"a link to a game file", "LINKTOGAME", true},
        {"a step up", "../x", false},
        {"steps out of the data directory", "../../outside/secret", false},
        {"a folder below", "a/b", false},
        {"the folder above", "..", false},
        {"the folder itself", ".", false},
        {"a zero byte", std::string("NUL\0x", 5), false},
        {"a FIFO", "PIPE", false},
        {"a link to a FIFO", "LINKTOPIPE", false},
        {"a link to a device", "LINKTOZERO", false},
        {"a folder named like a game", "FOLDER", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's id is listed first and GOOD second, so GOOD must load whatever happens to
        // the first.
        writeGameList(c.id + ":first\nGOOD:second\n");
        log.clear();
        // A fresh recorder for each case keeps messages from other cases out of its check.
        const MessageRecorder rowMessages;
        {
            const Deadline deadline(std::string("the drive summary of ") + c.name);
            load();
        }
        // The log shows the whole joined path, zero byte included, but the expected message takes
        // it through c_str, so the message's name ends at that byte.
        const std::string path = "data/dba/" + c.id + ".xml";
        EXPECT_EQ(log, (std::vector<std::string>{path, "data/dba/GOOD.xml"}));
        EXPECT_EQ(drives.gameCount, 2);
        if (c.read) {
            EXPECT_TRUE(rowMessages.texts().empty());
            ASSERT_EQ(drives.driveGames.count(), 2);
            // The game's id comes from its venue, OUT, not from the id that named the file.
            EXPECT_EQ(drives.driveGames.item(0)->gameId, "OUT");
            EXPECT_EQ(drives.driveList.count(), 2);
        } else {
            EXPECT_EQ(rowMessages.texts(),
                      std::vector<std::string>{"XML Parsing error inside file '" + std::string(path.c_str()) +
                                               "'.\nError: File not found\nAt line 0, column 0.\n"});
            ASSERT_EQ(drives.driveGames.count(), 1);
            EXPECT_EQ(drives.driveList.count(), 1);
        }
        // GOOD is always the last game, and its drive points at GOOD's own index.
        const GameRecord& last = *drives.driveGames.item(drives.driveGames.count() - 1);
        EXPECT_EQ(last.gameId, "GOOD");
        EXPECT_EQ(drives.driveList.item(drives.driveList.count() - 1)->game, last.index);
    }
}

// The venue fields are cut to fixed lengths: the game id and the team ids to 8 characters, the
// names to 20 characters and the date to 19. Trailing blanks are then dropped, so "XY   " becomes
// "XY" and the home name, cut to "Xylo State Fighting ", loses its last blank.
TEST_F(DriveSeason, VenueTextsAreCutToTheirFields)
{
    writeGameList("G7\n");
    writeGame("G7", "<fbgame><venue gameid=\"G7-LONG-GAME-ID\" date=\"Saturday, September 2, 2023\" "
                    "visid=\"VISITORS-LONG\" homeid=\"XY   \" visname=\"The Visiting Team With A Name\" "
                    "homename=\"Xylo State Fighting Owls\" location=\"ignored\" VisName=\"other case\"/>"
                    "<drive vh=\"V\" start=\"KO,1,15:00,30\"/><drive vh=\"H\" start=\"KO,1,14:00,40\"/></fbgame>");
    load();
    ASSERT_EQ(drives.driveGames.count(), 1);
    const GameRecord& game = *drives.driveGames.item(0);
    EXPECT_EQ(game.gameId, "G7-LONG-");
    EXPECT_EQ(game.date, "Saturday, September");
    EXPECT_EQ(game.visitorId, "VISITORS");
    EXPECT_EQ(game.homeId, "XY");
    EXPECT_EQ(game.visitorName, "The Visiting Team Wi");
    EXPECT_EQ(game.homeName, "Xylo State Fighting");
    // The team chosen by its long id is the one stored for it.
    log.clear();
    // The long id, cut the same way, matches the visitor stored as "VISITORS".
    buildDriveSummary(drives, "VISITORS-LONG", toLog);
    EXPECT_EQ(log, (std::vector<std::string>{"0 by VISITORS on KO: at 30", "0 by XY on KO: at 40"}));
    ASSERT_EQ(drives.driveList.count(), 2);
    EXPECT_TRUE(drives.IsOwnDrive(*drives.driveList.item(0), "VISITORS-LONG"));
    EXPECT_FALSE(drives.IsOwnDrive(*drives.driveList.item(1), "VISITORS-LONG"));
}

TEST_F(DriveSeason, DrivesBelongToTheirFilesVenueWhereverItStands)
{
    writeGameList("G8\nG9\n");
    // G8 lists its drives before its venue, deep inside other elements; G9 has no venue.
    std::string open;
    // 100000 levels of nesting around G8's one drive, which must still be found.
    std::string close;
    for (int i = 0; i < 100000; ++i) {
        open += "<q>";
        close += "</q>";
    }
    writeGame("G8", "<fbgame><drives>" + open +
                        "<DRIVE vh=\"H\" start=\"FUMB,2,7:00,48\" plays=\"4\" yards=\"-3\" "
                        "top=\"2:10\" end=\"SAF,2,5:00,0\"/>" +
                        close +
                        "</drives><venue gameid=\"G8\" visid=\"AA\" "
                        "homeid=\"XY\"/></fbgame>");
    writeGame("G9", "<fbgame><drive vh=\"V\" start=\"KO,1,15:00,30\"/></fbgame>");
    load();
    // The deep nesting and the venue after the drives parse without a message.
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_EQ(drives.driveList.count(), 2);
    const DriveRecord& found = *drives.driveList.item(0);
    EXPECT_EQ(found.game, 0);
    // Side 1 is the home side, from vh "H", and the upper-case DRIVE element is read too.
    EXPECT_EQ(found.side, 1);
    EXPECT_EQ(found.plays, 4);
    EXPECT_EQ(found.yards, -3);
    // "2:10" is 2 * 60 + 10 = 130 seconds.
    EXPECT_EQ(found.timeOfPossession, 130);
    // The end point is parsed like the start, with ":" after its kind.
    EXPECT_EQ(found.end.how, "SAF:");
    EXPECT_EQ(found.end.minutes, 5);
    EXPECT_EQ(drives.DriveTeamId(found), "XY");
    // G9 has no venue, so its drive has no game and no team.
    EXPECT_EQ(drives.driveList.item(1)->game, noDriveGame);
    EXPECT_EQ(drives.DriveTeamId(*drives.driveList.item(1)), "");
    log.clear();
    buildDriveSummary(drives, "XY", toLog);
    // Only G8's drive is counted for XY; G9's drive belongs to no team.
    EXPECT_EQ(log, (std::vector<std::string>{"0 by XY on FUMB: at 48"}));
}

struct PointCase {
    const char* name;
    const char* value;
    const char* how;
    int32_t quarter;
    int32_t minutes;
    int32_t seconds;
    int32_t spot;
};

class DrivePointParse : public testing::TestWithParam<PointCase> {};

TEST_P(DrivePointParse, FieldsAsTheValueGivesThem)
{
    const PointCase& c = GetParam();
    // The value is split on commas into kind, quarter, clock and spot, and the kind keeps its case
    // with a ":" added. An empty field ends the split, leaving the later fields at 0. Fields
    // longer than 11 characters are cut: "KICKOFFRETURNED" becomes "KICKOFFRETU". Numbers too
    // large saturate at int32Max, and a spot that is not a number gives 0.
    const DrivePoint point = parseDrivePoint(c.value);
    EXPECT_EQ(point.how, c.how);
    EXPECT_EQ(point.quarter, c.quarter);
    EXPECT_EQ(point.minutes, c.minutes);
    EXPECT_EQ(point.seconds, c.seconds);
    EXPECT_EQ(point.spot, c.spot);
}

// Each case name becomes the test's name through caseName.
INSTANTIATE_TEST_SUITE_P(DriveSummary, DrivePointParse,
                         testing::Values(PointCase{"Kickoff", "KO,1,15:00,35", "KO:", 1, 15, 0, 35},
                                         PointCase{"LowerCaseHowKeptAsWritten", "ko,1,15:00,35", "ko:", 1, 15, 0, 35},
                                         PointCase{"EmptyFieldStopsTheSplit", "PUNT,,9:12,20", "PUNT:", 0, 0, 0, 0},
                                         PointCase{"EmptyValue", "", ":", 0, 0, 0, 0},
                                         PointCase{"LongFieldsCutToEleven", "KICKOFFRETURNED,123456789012345,7:05,18",
                                                   "KICKOFFRETU:", int32Max, 7, 5, 18},
                                         PointCase{"BlanksAroundTheClock", "INT,3, 7:32 ,x", "INT:", 3, 7, 32, 0},
                                         PointCase{"ClockWithoutSeconds", "FGA,4,12", "FGA:", 4, 12, 0, 0},
                                         PointCase{"SpotBeyondTheIntegers", "DOWNS,4,1:00,99999999999", "DOWNS:", 4, 1,
                                                   0, int32Max}),
                         reportcases::caseName);

TEST(DriveSummaryValues, TimeOfPossessionInSeconds)
{
    // "3:05" gives 3 * 60 + 5 = 185 seconds, and a bare "12" is read as minutes, giving 720.
    // Values beyond the int32 range saturate at either end.
    EXPECT_EQ(parseTimeOfPossession("3:05"), 185);
    EXPECT_EQ(parseTimeOfPossession("12"), 720);
    EXPECT_EQ(parseTimeOfPossession(""), 0);
    EXPECT_EQ(parseTimeOfPossession("99999999999:59"), int32Max);
    EXPECT_EQ(parseTimeOfPossession("-99999999999:0"), std::numeric_limits<int32_t>::min());
}

TEST(DriveSummaryValues, GameIdOfALine)
{
    // The id is the text before the first colon, or the whole line when there is none, with
    // trailing blanks dropped.
    EXPECT_EQ(gameIdOfLine("ABC12345:09/02/2023 ABC at XY"), "ABC12345");
    EXPECT_EQ(gameIdOfLine("NOCOLON   "), "NOCOLON");
    EXPECT_EQ(gameIdOfLine("ID  :x:y"), "ID");
    EXPECT_EQ(gameIdOfLine(""), "");
}

} // namespace
