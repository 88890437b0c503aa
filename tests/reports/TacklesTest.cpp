/*
 * Checks the tackles report: the exact text for two games, the arena-rules labels, the report
 * model with no team selected, empty and missing data, and counters that stop at INT32_MAX. The
 * Tackles fixture writes the report to the summary path and reads it back. addTackle appends
 * hand-made records after a load, and page puts the standard heading for the Tigers title above a
 * page body. The expected pages are joined with "<page>" markers and compared whole with the file.
 */
#include "reports/text/TacklesText.h"

#include "reports/generators/Tackles.h"
#include "tests/reports/SummaryReportsFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class Tackles : public SummaryReportsFixture {
protected:
    std::string runReport()
    {
        // The entry's result is not checked; the test judges only the text it left in the file.
        tacklesReport(loader, summaryPath("tackles.tem"), settings);
        return readFile(summaryPath("tackles.tem"));
    }

    void addTackle(int32_t team, int32_t player, int32_t context)
    {
        TackleRecord tackle;
        // The index is the list's current count, so each added record's index is its position in
        // the list.
        tackle.index = loader.tackleList.count();
        tackle.team = team;
        tackle.player = player;
        tackle.tackleContext = context;
        loader.tackleList.add(tackle);
    }

    std::vector<std::string> page(std::vector<std::string> body) const
    {
        std::vector<std::string> lines = header("Tigers - Tackles Breakdown", 9, 7);
        lines.insert(lines.end(), body.begin(), body.end());
        return lines;
    }
};

TEST_F(Tackles, TheTwoGamesLineByLine)
{
    setHeading();
    loadTwoGames();
    // Here the rows fall in order of total, 6 down to 1, and the TOTALS row sums each column:
    // Total 6+5+4+3+2+1 = 21, Rush 3+2 = 5.
    std::vector<std::string> expected = page({
        "                                          ALL TACKLES",
        "        ",
        "        Player               Total  Rush  Pass  Sack    KO  Punt   Int  Fumb    FF Other",
        "        Baker                    6     0     3     1     0     0     1     1     0     0",
        // The pass that forced a fumble counts under FF alone; the tackle
        // without a context under Other.
        "        Adams                    5     3     0     0     0     0     0     0     1     1",
        // NETRCV is a kickoff, FGA a punt, OWNFR a fumble; the sack flag alone a sack.
        "        Clark                    4     0     0     0     3     1     0     0     0     0",
        "        Davis                    3     2     1     0     0     0     0     0     0     0",
        "        Evans                    2     0     0     0     0     2     0     0     0     0",
        "        Frank                    1     0     0     1     0     0     0     0     0     0",
        "        TOTALS                  21     5     4     2     3     3     1     1     1     1",
    });
    expected.push_back("<page>");
    // The second page puts the rushing and passing tacklers side by side, and their totals match
    // the Rush and Pass columns of page one: 3+2 = 5 and 3+1 = 4.
    for (std::string& line : page({
             "          RUSHING TACKLES                                   PASSING TACKLES",
             "                                                            ",
             "          Player                 No.                        Player                 No.",
             "          Adams                    3                        Baker                    3",
             "          Davis                    2                        Davis                    1",
             "          TOTALS                   5                        TOTALS                   4",
         }))
        expected.push_back(std::move(line));
    expected.push_back("<page>");
    // On the third page, special teams gives Clark 3+1 and Evans 0+2, 6 in all. The punt list is
    // one row longer than the kickoff list, so its TOTALS sits alone on a line indented by 60
    // spaces.
    for (std::string& line : page({
             "                                        SPECIAL TEAMS TACKLES",
             "                                ",
             "                                Player               Total    KO  Punt",
             "                                Clark                    4     3     1",
             "                                Evans                    2     0     2",
             "                                TOTALS                   6     3     3",
             "",
             "          KICKOFF RETURN TACKLES                            PUNT RETURN TACKLES",
             "                                                            ",
             "          Player                 No.                        Player                 No.",
             "          Clark                    3                        Evans                    2",
             "          TOTALS                   3                        Clark                    1",
             "                                                            TOTALS                   3",
         }))
        expected.push_back(std::move(line));
    EXPECT_EQ(runReport(), joined(expected));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(Tackles, ArenaRulesChangeOnlyThePuntLabels)
{
    loadTwoGames();
    // The same loaded games are reported twice, so any difference between the two runs comes from
    // arenaRules alone.
    const std::vector<std::string> plain = linesOf(runReport());
    settings.arenaRules = true;
    const std::vector<std::string> arena = linesOf(runReport());
    ASSERT_EQ(arena.size(), plain.size());
    std::vector<std::pair<std::string, std::string>> changed;
    for (size_t i = 0; i < arena.size(); ++i) {
        if (arena[i] != plain[i])
            changed.emplace_back(plain[i], arena[i]);
    }
    // Only three heading lines differ, each showing MFG where plain rules show Punt; every row of
    // figures is the same.
    EXPECT_EQ(changed, (std::vector<std::pair<std::string, std::string>>{
                           {"        Player               Total  Rush  Pass  Sack    KO  Punt   Int  Fumb    FF Other",
                            "        Player               Total  Rush  Pass  Sack    KO   MFG   Int  Fumb    FF Other"},
                           {"                                Player               Total    KO  Punt",
                            "                                Player               Total    KO   MFG"},
                           {"          KICKOFF RETURN TACKLES                            PUNT RETURN TACKLES",
                            "          KICKOFF RETURN TACKLES                            MFG RETURN TACKLES"},
                       }));
}

TEST_F(Tackles, WithNoTeamSelectedEveryTeamsTacklersCount)
{
    loadTwoGames();
    settings.selectedTeamId = "";
    // Works on the report model rather than the text. An empty team id leaves the title starting
    // with " - ".
    const Report report = buildTackles(makeReportContext(loader, settings));
    ASSERT_EQ(report.pages.size(), 3u);
    EXPECT_EQ(report.pages[0].title, " - Tackles Breakdown");
    // at() throws if the first page has no band, column, section or table, so a missing level
    // fails the test instead of reading past the end.
    const ReportTable& all = report.pages[0].bands.at(0).columns.at(0).sections.at(0).tables.at(0);
    std::vector<std::string> names;
    for (const ReportRow& row : all.rows)
        names.push_back(row.cells.at(0));
    std::sort(names.begin(), names.end());
    // Two players of one name in two teams are two rows.
    EXPECT_EQ(names, (std::vector<std::string>{"Adams", "Adams", "Baker", "Clark", "Davis", "Evans", "Frank", "Gray",
                                               "TOTALS"}));
    // With both teams counted, the totals rise from 21 to 24 and Rush from 5 to 8, so the other
    // team adds three rushing tackles.
    EXPECT_EQ(all.rows.back().cells,
              (std::vector<std::string>{"TOTALS", "24", "8", "4", "2", "3", "3", "1", "1", "1", "1"}));
    EXPECT_TRUE(all.rows.back().total);
}

TEST_F(Tackles, NoTacklesGiveTitlesHeadsAndTotalsOfZeros)
{
    loadTwoGames();
    settings.selectedTeamId = "T3";
    const std::vector<std::string> lines = linesOf(runReport());
    // The four lines after the seven heading lines are the first page's title, blank line, column
    // heads and an all-zero TOTALS.
    const std::vector<std::string> firstPage(lines.begin() + 7, lines.begin() + 11);
    EXPECT_EQ(firstPage, (std::vector<std::string>{
                             "                                          ALL TACKLES",
                             "        ",
                             "        Player               Total  Rush  Pass  Sack    KO  Punt   Int  Fumb    FF Other",
                             "        TOTALS                   0     0     0     0     0     0     0     0     0     0",
                         }));
    EXPECT_EQ(lines.back(), "          TOTALS                   0                        TOTALS                   0");
}

// Indexes the database does not hold print as empty names; a name longer
// than its column pushes the row to the right.
TEST_F(Tackles, MissingRecordsPrintAsEmptyNames)
{
    // Only game one is loaded; the three tackles below are added by hand after the load.
    writePlayFile("g1.xpl", std::string(venueG1));
    loader.LoadDatabase();
    // The name has 28 characters, 8 more than the 20-character name column, so the figures of its
    // row sit 8 columns further right.
    addTackle(0, nameIndex(loader, "Christopher Montgomery-Smith"), TackleContext::rush);
    // Player 999 is not in the database, so the name prints empty and the row starts with 8 spaces
    // of indent plus the 20-wide blank name.
    addTackle(0, 999, TackleContext::pass);
    // Team 99, player -4 and context 7 all fall outside the data; the tackle counts under Other,
    // the last column.
    addTackle(99, -4, 7);
    settings.selectedTeamId = "";
    const std::vector<std::string> lines = linesOf(runReport());
    ASSERT_GT(lines.size(), 13u);
    EXPECT_EQ(lines[10],
              "        Christopher Montgomery-Smith     1     1     0     0     0     0     0     0     0     0");
    EXPECT_EQ(lines[11], std::string(28, ' ') + "     1     0     1     0     0     0     0     0     0     0");
    EXPECT_EQ(lines[12], std::string(28, ' ') + "     1     0     0     0     0     0     0     0     0     1");
    EXPECT_EQ(lines[13], "        TOTALS                   3     1     1     0     0     0     0     0     0     1");
    // With a team selected, a team the database does not hold is none of it.
    settings.selectedTeamId = "T1";
    EXPECT_EQ(linesOf(runReport())[12],
              "        TOTALS                   2     1     1     0     0     0     0     0     0     0");
}

TEST(TackleTallies, CountersSaturate)
{
    TackleTallies tallies;
    TackleRecord tackle;
    tackle.tackleContext = TackleContext::kickoff;
    // The first kickoff tackle creates the single tackler row; its counters are then pushed to
    // INT32_MAX before the second tally.
    tallyTackler(tallies, tackle);
    tallies.tacklers.item(0)->total = INT32_MAX;
    tallies.tacklers.item(0)->kickoff = INT32_MAX;
    tallies.tacklers.item(0)->punt = INT32_MAX;
    tallies.totals.total = INT32_MAX;
    tallyTackler(tallies, tackle);
    // Both tackles belong to the same default player, so there is still one row. Its counters stay
    // at INT32_MAX, while totals.kickoff was not raised and simply goes from 1 to 2.
    EXPECT_EQ(tallies.tacklers.count(), 1);
    EXPECT_EQ(tallies.tacklers.item(0)->total, INT32_MAX);
    EXPECT_EQ(tallies.tacklers.item(0)->kickoff, INT32_MAX);
    EXPECT_EQ(tallies.totals.total, INT32_MAX);
    EXPECT_EQ(tallies.totals.kickoff, 2);
    // Kickoff plus punt would overflow at INT32_MAX each, but the sum is capped at INT32_MAX.
    EXPECT_EQ(specialTeamsTackles(*tallies.tacklers.item(0)), INT32_MAX);
}

} // namespace
