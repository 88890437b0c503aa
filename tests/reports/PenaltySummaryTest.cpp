#include "reports/text/PenaltySummaryText.h"

#include "reports/generators/PenaltySummary.h"
#include "tests/reports/SummaryReportsFixture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class PenaltySummary : public SummaryReportsFixture {
protected:
    std::string runReport()
    {
        penaltySummaryReport(loader, summaryPath("penalty.sum"), settings);
        return readFile(summaryPath("penalty.sum"));
    }

    // A penalty straight into the database, for records no play file gives.
    void addPenalty(int32_t team, int32_t code, int32_t description, int32_t yards)
    {
        PenaltyRecord penalty;
        penalty.index = loader.penaltyList.count();
        penalty.type = PlayType::penalty;
        penalty.team = team;
        penalty.code = code;
        penalty.description = description;
        penalty.yards = yards;
        loader.penaltyList.add(penalty);
    }
};

TEST_F(PenaltySummary, TheTwoGamesLineByLine)
{
    setHeading();
    loadTwoGames();
    std::vector<std::string> expected = header("Penalty Summary", 8, 7);
    for (const char* line : {
             "  PENALTY SUMMARY",
             " Total  Yards   T1   T2 LION     Code Description",
             // Two codes of one description: the first code tallied shows.
             "     2     20    1    1    0       OH OFFENSIVE HOLDING",
             // Equal counts: the larger yards first.
             "     2     10    1    1    0       FS FALSE START",
             // No description: the penalties without one in one row.
             "     2      5    1    1    0       ZZ ",
             "     1     15    1    0    0       PI PASS INTERFERENCE",
             // A code not in the list: the play file's own text, upper case.
             "     1      5    0    1    0       XX DELAY OF GAME",
         })
        expected.push_back(line);
    EXPECT_EQ(runReport(), joined(expected));
    // The settings give no team copy, and the team selected changes nothing.
    settings.selectedTeamId = "T3";
    EXPECT_EQ(runReport(), joined(expected));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PenaltySummary, WithoutAConferenceListNothingIsCounted)
{
    loadTwoGames();
    std::filesystem::remove(temp.file("data/$conf$.fdr"));
    loader.LoadDatabase();
    std::vector<std::string> expected = header("Penalty Summary", 8, 7);
    expected[2] = std::string(40, ' '); // no Heading
    expected.push_back("  PENALTY SUMMARY");
    expected.push_back(" Total  Yards     Code Description");
    EXPECT_EQ(runReport(), joined(expected));
}

TEST_F(PenaltySummary, ADatabaseWithoutPenaltiesGivesTheHeadsOnly)
{
    writeConference();
    writePlayFile("g1.xpl", std::string(venueG1) + std::string(venueBearsAtLions));
    loader.LoadDatabase();
    const std::vector<std::string> lines = linesOf(runReport());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], "  PENALTY SUMMARY");
    EXPECT_EQ(lines[8], " Total  Yards   T1   T2 LION     Code Description");
}

// About ninety teams fill the 511 characters a row once had; a hundred are
// written whole, each with its column.
TEST_F(PenaltySummary, AConferenceOfAHundredTeamsIsWrittenWhole)
{
    std::string conference, games;
    for (int game = 0; game < 50; ++game) {
        const std::string visitor = strFormat("C%03d", 2 * game), home = strFormat("C%03d", 2 * game + 1);
        conference += visitor + "     Team\n" + home + "     Team\n";
        games += strFormat("<venue gameid=\"G%i\" date=\"9/6/2014\" visid=\"%s\" homeid=\"%s\" visname=\"V\" "
                           "homename=\"H\"></venue>\r\n",
                           game, visitor.c_str(), home.c_str());
    }
    temp.write("data/$conf$.fdr", conference);
    games += downPlay(1, 10, 30, penalty("C099", "code=\"FS\" pentype=\"false start\" yards=\"5\""));
    writePlayFile("g1.xpl", games);
    loader.LoadDatabase();

    std::string heads = " Total  Yards ", row = "     1      5 ";
    for (int team = 0; team < 100; ++team) {
        heads += strFormat("C%03d ", team);
        row += team == 99 ? "   1 " : "   0 ";
    }
    const std::vector<std::string> lines = linesOf(runReport());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], heads + "    Code Description");
    EXPECT_EQ(lines[9], row + "      FS FALSE START");
    EXPECT_GT(lines[9].size(), 511u);
}

TEST_F(PenaltySummary, YardsSaturate)
{
    writeConference();
    writePlayFile("g1.xpl",
                  std::string(venueG1) +
                      downPlay(1, 10, 30,
                               penalty("T2", "code=\"PF\" pentype=\"personal foul\" yards=\"-99\"") +
                                   penalty("T1", "code=\"PF\" pentype=\"personal foul\" yards=\"2000000000\"") +
                                   penalty("T1", "code=\"PF\" pentype=\"personal foul\" yards=\"2000000000\"")));
    loader.LoadDatabase();
    const std::vector<std::string> lines = linesOf(runReport());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[9], "     3 2147483647    2    1       PF PERSONAL FOUL");

    // A tally at its limits stays there.
    PenaltyTallies tallies;
    PenaltyRecord foul;
    foul.yards = -5;
    tallyPenaltyCode(tallies, loader, foul);
    tallies.byDescription.item(0)->count = INT32_MAX;
    tallies.byDescription.item(0)->yards = INT32_MIN;
    tallyPenaltyCode(tallies, loader, foul);
    EXPECT_EQ(tallies.byDescription.item(0)->count, INT32_MAX);
    EXPECT_EQ(tallies.byDescription.item(0)->yards, INT32_MIN);
}

// Indexes the database does not hold: a team's penalty counts nowhere; a
// code and a description print as empty texts, the description counted
// with the penalties that have none.
TEST_F(PenaltySummary, MissingRecordsPrintAsEmptyTexts)
{
    writeConference();
    writePlayFile("g1.xpl", std::string(venueG1));
    loader.LoadDatabase();
    addPenalty(0, 999, 999, 7);
    addPenalty(1, 0, -3, 1);
    addPenalty(99, 0, 0, 50);
    addPenalty(-1, 0, 0, 50);
    const std::vector<std::string> lines = linesOf(runReport());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], " Total  Yards   T1   T2     Code Description");
    EXPECT_EQ(lines[9], "     2      8    1    1          ");
}

} // namespace
