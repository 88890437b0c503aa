/*
 * Tests the helpers that the report generators share. makeReportContext turns the loader and
 * ReportSettings into a ReportContext, and the team, conference and yardline tests, the title
 * helpers and the page header all read that context. Text helpers centre, dot-pad and lay out
 * fields the way printf's %s does. Tally helpers compare without subtracting, find or append,
 * sort, saturate counts and build pair keys. canWriteReportFile and commitReportFile decide
 * whether a report file may be written and write it. The fixture rebuilds the context at each
 * call, so a change to settings shows up in the next result.
 */
#include "reports/generators/ReportFrame.h"

#include "platform/Files.h"
#include "reports/generators/PlayBreakdown.h"
#include "reports/text/ReportText.h"
#include "tests/reports/LongPlaysFixture.h"
#include "tests/support/SpecialFiles.h"

#include <filesystem>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ReportFrame : public LongPlaysFixture {
protected:
    // A new snapshot each call, so tests may change settings between calls.
    ReportContext context() { return makeReportContext(loader, settings); }

    // T1 and T3 in the conference; a line shorter than its id's field never matches.
    void writeDataFileForConference() { temp.write("data/$conf$.fdr", "T1       Tigers\nT2\nT3       Bears\n"); }

    // The header of a page built now: its heading the context's.
    std::string header(PageHeader h)
    {
        // Overwrites any heading set on h, so the header always shows the settings as they stand.
        h.heading = context().heading;
        std::ostringstream out;
        writePageHeader(out, h);
        return out.str();
    }
};

// Trailing blanks of the heading are cut before centring: "Northern League" has 15 characters, (80
// - 15) / 2 = 32 blanks. The 44-character title gets (80 - 44) / 2 = 18. The body's size and lpi
// lines follow, then one empty line.
TEST_F(ReportFrame, TheHeaderBlock)
{
    settings.heading = "Northern League   ";
    PageHeader h;
    h.title = "Tigers - Down Breakdown [Yardlines 20 to 50]";
    h.width = 80;
    h.bodySize = 10;
    h.bodyLpi = 6;
    EXPECT_EQ(header(h), "<size=11>\n"
                         "<lpi=5>\n" +
                             std::string(32, ' ') + "Northern League\n" + std::string(18, ' ') +
                             "Tigers - Down Breakdown [Yardlines 20 to 50]\n"
                             "<size=10>\n"
                             "<lpi=6>\n"
                             "\n");
}

// The empty heading centres to 40 blanks. The 20-character title gets 30. The definition line is
// set in size 7 at lpi 6 before the body's own size and lpi.
TEST_F(ReportFrame, TheMoneyHeaderCarriesTheDefinition)
{
    PageHeader h;
    h.title = "\"Money\" Play Leaders";
    h.width = 80;
    h.bodySize = 9;
    h.bodyLpi = 7;
    h.moneyDefinition = true;
    EXPECT_EQ(header(h), "<size=11>\n"
                         "<lpi=5>\n" +
                             std::string(40, ' ') + "\n" + std::string(30, ' ') +
                             "\"Money\" Play Leaders\n"
                             "<size=7>\n"
                             "<lpi=6>\n" +
                             std::string(34, ' ') +
                             "Money plays are defined as plays resulting in first down or a touchdown\n"
                             "<size=9>\n"
                             "<lpi=7>\n"
                             "\n");
}

// Nothing is cut: an 80-character heading and a 90-character title pass unchanged, and a
// 79-character heading gets (80 - 79) / 2 = 0 blanks.
TEST_F(ReportFrame, AHeadingOfTheFullWidthIsWrittenUnchanged)
{
    const std::string wide(80, 'H');
    settings.heading = wide;
    PageHeader h;
    h.title = std::string(90, 'T');
    EXPECT_EQ(linesOf(header(h))[2], wide);
    EXPECT_EQ(linesOf(header(h))[3], std::string(90, 'T'));
    settings.heading = std::string(79, 'H');
    EXPECT_EQ(linesOf(header(h))[2], std::string(79, 'H'));
}

// (80 - 0) / 2 = 40, (80 - 2) / 2 = 39, (80 - 4) / 2 = 38 leading blanks; the centred text has no
// right padding.
TEST_F(ReportFrame, HeadingIsTheSnapshotsForEveryPage)
{
    PageHeader h;
    h.title = "T";
    EXPECT_EQ(linesOf(header(h))[2], std::string(40, ' '));
    settings.heading = "AB";
    EXPECT_EQ(linesOf(header(h))[2], std::string(39, ' ') + "AB");
    settings.heading = "ABCD";
    EXPECT_EQ(linesOf(header(h))[2], std::string(38, ' ') + "ABCD");
}

// The team id loses its trailing blanks. Each yardline is the leading number of its text (" 20abc"
// gives 20, "x" gives 0). entireField false adds the yardline suffix to titles, and true removes
// it.
TEST_F(ReportFrame, TheContextTakesTheSnapshotAsTheControlsShowIt)
{
    settings.selectedTeamId = "T1   ";
    settings.entireField = false;
    settings.yardlineFromText = " 20abc";
    settings.yardlineToText = "x";
    settings.heading = " Northern League  ";
    const ReportContext c = context();
    EXPECT_EQ(c.database, &loader);
    // Kept as stored: the page header trims it when it centres it.
    EXPECT_EQ(c.heading, " Northern League  ");
    EXPECT_EQ(c.selectedTeamId, "T1");
    EXPECT_FALSE(c.entireField);
    EXPECT_EQ(c.yardlineFrom, 20);
    EXPECT_EQ(c.yardlineTo, 0);
    EXPECT_EQ(yardlineSuffix(c), " [Yardlines 20 to 0]");
    settings.entireField = true;
    EXPECT_EQ(yardlineSuffix(context()), "");
}

// SelectedOnly passes only the team whose id equals the trimmed selection, letter case counting.
// SelectedOrAll passes any team when the selection is blank. Indices 99 and -1 fail.
TEST_F(ReportFrame, TeamTests)
{
    loadSeason(); // T1 Tigers, T2 Hawks, T3 Bears
    struct Case {
        const char* name;
        const char* selected;
        int32_t team;
        TeamTest mode;
        bool passes;
    };
    const Case cases[] = {
        {"the selected team", "T1", 0, TeamTest::SelectedOnly, true},
        {"another team", "T1", 1, TeamTest::SelectedOnly, false},
        {"trailing blanks of the selection", "T1  ", 0, TeamTest::SelectedOnly, true},
        {"letter case counts", "t1", 0, TeamTest::SelectedOnly, false},
        {"no team, selected only", "", 0, TeamTest::SelectedOnly, false},
        {"blank team, selected only", "   ", 2, TeamTest::SelectedOnly, false},
        {"no team, or all", "", 2, TeamTest::SelectedOrAll, true},
        {"blank team, or all", "  ", 1, TeamTest::SelectedOrAll, true},
        {"a team, or all", "T3", 1, TeamTest::SelectedOrAll, false},
        {"a team index out of range", "T1", 99, TeamTest::SelectedOnly, false},
        {"a negative team index", "T1", -1, TeamTest::SelectedOrAll, false},
    };
    for (const Case& c : cases) {
        settings.selectedTeamId = c.selected;
        EXPECT_EQ(passesTeamTest(context(), c.team, c.mode), c.passes) << c.name;
    }
}

// Teams listed in $conf$.fdr pass: index 0 (T1) and index 2 (T3). T2's short line fails, and so
// does index 9, which is past the teams.
TEST_F(ReportFrame, ConferenceTest)
{
    writeDataFileForConference();
    loadSeason();
    const ReportContext c = context();
    EXPECT_TRUE(passesConferenceTest(c, 0));
    EXPECT_FALSE(passesConferenceTest(c, 1));
    EXPECT_TRUE(passesConferenceTest(c, 2));
    EXPECT_FALSE(passesConferenceTest(c, 9));
}

// Both ends are inclusive, so 20 and 50 pass and 19 and 51 fail. With entireField set, any
// yardline passes, even 0 or 120.
TEST_F(ReportFrame, YardlineWindowIncludesBothEnds)
{
    settings.entireField = false;
    settings.yardlineFromText = "20";
    settings.yardlineToText = "50";
    const ReportContext c = context();
    EXPECT_FALSE(passesYardlineWindow(c, 19));
    EXPECT_TRUE(passesYardlineWindow(c, 20));
    EXPECT_TRUE(passesYardlineWindow(c, 50));
    EXPECT_FALSE(passesYardlineWindow(c, 51));
    settings.entireField = true;
    EXPECT_TRUE(passesYardlineWindow(context(), 0));
    EXPECT_TRUE(passesYardlineWindow(context(), 120));
}

// The name is looked up by the trimmed id. An empty, unknown or over-long id gives "", and so does
// any id once the database is cleared.
TEST_F(ReportFrame, TheTeamNameOfATitle)
{
    loadSeason();
    struct Case {
        const char* selected;
        const char* name;
    };
    const Case cases[] = {{"T1", "Tigers"}, {"T3  ", "Bears"}, {"", ""}, {"T9", ""}, {"T1234567890", ""}};
    for (const Case& c : cases) {
        settings.selectedTeamId = c.selected;
        EXPECT_EQ(reportTeamName(context()), c.name) << c.selected;
    }
    loader.ClearDatabase();
    settings.selectedTeamId = "T1";
    EXPECT_EQ(reportTeamName(context()), "");
}

TEST(ReportFrameText, CentringAndDotLeaders)
{
    // centredText cuts trailing blanks and pads only on the left, by (width - length) / 2: "ABC"
    // in 10 gets 3 blanks, "" in 9 gets 4. dotPadded fills with dots up to the width or cuts to
    // it.
    EXPECT_EQ(centredText("ABC  ", 10), "   ABC");
    EXPECT_EQ(centredText("ABCD", 10), "   ABCD");
    EXPECT_EQ(centredText("", 9), "    ");
    EXPECT_EQ(centredText("ABCDEFGHIJ", 10), "ABCDEFGHIJ");
    EXPECT_EQ(dotPadded("Hill", 8), "Hill....");
    EXPECT_EQ(dotPadded("Hillingdon", 8), "Hillingd");
    EXPECT_EQ(dotPadded("", 3), "...");
}

// A field lays out its cell as printf's "%-Ns" or "%Ns" does, after the text
// that parts it from the one before.
TEST(ReportFrameText, FieldsLayOutTheirCells)
{
    // A TextField's five values are the cell index, the text before the cell, the width, right
    // alignment, and dot leaders.
    struct Case {
        const char* name;
        TextField field;
        std::string line;
    };
    // Cell 2 holds a NUL after "Ab", so only "Ab" is laid out, as %s would stop there.
    const std::vector<std::string> cells{"Hill", "102", std::string("Ab\0cd", 5), "Hillingdon"};
    // A missing index (-1) or one past the row lays out an empty cell: "  " plus 3 blanks gives 5
    // blanks. With dots on, the NUL cell still pads with blanks.
    const Case cases[] = {
        {"left in a width", {0, "", 6, false, false}, "Hill  "},
        {"right in a width", {1, "", 5, true, false}, "  102"},
        {"a wider text is not cut", {3, "", 4, false, false}, "Hillingdon"},
        {"dots to the width", {0, "", 8, false, true}, "Hill...."},
        {"dots cut a wider text", {3, "", 8, false, true}, "Hillingd"},
        {"no width: the text as it is", {1, "\t", 0, false, false}, "\t102"},
        {"the text ends at a NUL", {2, "", 4, false, false}, "Ab  "},
        {"dots, then the NUL, then blanks", {2, "", 4, false, true}, "Ab  "},
        {"no cell", {-1, "  ", 3, false, false}, "     "},
        {"a cell past the row", {9, "", 2, true, false}, "  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textLine(cells, {c.field}), c.line) << c.name;
    // Fields follow one another in order: " 102" + "  Hill " + " Hillingdon".
    EXPECT_EQ(textLine(cells, {{1, "", 4, true, false}, {0, "  ", 5, false, false}, {3, " ", 0, false, false}}),
              " 102  Hill  Hillingdon");
}

// Negative means the first value sorts first, that is, the larger one. INT32_MIN against INT32_MAX
// still gives the right sign, and doubles as close as 0 and 1e-9 still order.
TEST(ReportFrameSorting, ComparatorsCompareWithoutSubtracting)
{
    const int32_t lo = std::numeric_limits<int32_t>::min();
    const int32_t hi = std::numeric_limits<int32_t>::max();
    EXPECT_LT(compareDescending(hi, lo), 0);
    EXPECT_GT(compareDescending(lo, hi), 0);
    EXPECT_EQ(compareDescending(lo, lo), 0);
    EXPECT_LT(compareDescending(0.5, 0.25), 0);
    EXPECT_GT(compareDescending(0.0, 1e-9), 0);

    struct Tally {
        int32_t key = 0;
        int32_t second = 0;
    };
    GalList<Tally> list;
    for (const Tally t : {Tally{1, 0}, Tally{lo, 0}, Tally{hi, 1}, Tally{1, 5}, Tally{hi, 2}, Tally{-1, 0}})
        list.add(t);
    // Ties on key fall to second, also descending: (hi, 2) before (hi, 1), and (1, 5) before (1,
    // 0).
    sortTallies(list, [](const Tally& a, const Tally& b) {
        const int c = compareDescending(a.key, b.key);
        return c != 0 ? c : compareDescending(a.second, b.second);
    });
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const Tally& t : list)
        order.emplace_back(t.key, t.second);
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{hi, 2}, {hi, 1}, {1, 5}, {1, 0}, {-1, 0}, {lo, 0}}));
}

// findOrAddTally returns the first element the predicate matches, or appends the default and
// returns that. Teams 3, 1, 3, 3, 1, 2 leave the order 3, 1, 2 with counts 3, 2, 1.
TEST(ReportFrameSorting, ATallyIsFoundOrAppendedOnce)
{
    struct Tally {
        int32_t team = 0;
        int32_t count = 0;
    };
    GalList<Tally> list;
    for (const int32_t team : {3, 1, 3, 3, 1, 2}) {
        Tally& t = findOrAddTally(
            list, [&](const Tally& x) { return x.team == team; }, Tally{team, 0});
        ++t.count;
    }
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->team, 3);
    EXPECT_EQ(list.item(0)->count, 3);
    EXPECT_EQ(list.item(1)->count, 2);
    EXPECT_EQ(list.item(2)->count, 1);
}

// After the call, gains run from largest to smallest, and the season's longest play (102) comes
// first.
TEST_F(ReportFrame, PlaysAreSortedOnlyWhenOutOfOrder)
{
    loadSeason();
    ensurePlaysSortedByGain(loader);
    std::vector<int32_t> gains;
    for (const PlayRecord& p : loader.playList)
        gains.push_back(p.gain);
    EXPECT_TRUE(std::is_sorted(gains.rbegin(), gains.rend()));
    EXPECT_EQ(gains.front(), 102);
}

// The money plays and the down breakdown's conversions count the same plays.
TEST(ReportFramePlays, AFirstDownOrAScoreMakesAMoneyPlayAndAConversion)
{
    // first and score are counts, so any nonzero value qualifies, such as a first-down sum of 3
    // from a continued play. moneyValue turns the answer into 1 or 0.
    struct Row {
        const char* name;
        int32_t first;
        int32_t score;
        bool counts;
    };
    const Row rows[] = {
        {"neither", 0, 0, false}, {"first down", 1, 0, true},           {"touchdown", 0, 1, true},
        {"both", 1, 1, true},     {"continued play's sum", 3, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayRecord play;
        play.first = row.first;
        play.score = row.score;
        EXPECT_EQ(gainsFirstDownOrScores(play), row.counts);
        EXPECT_EQ(moneyValue(play), row.counts ? 1 : 0);
    }
}

// A zero divisor gives 0.0, not an infinity or NaN, even for 0 / 0.
TEST(ReportFrameRatio, AZeroDivisorGivesZero)
{
    EXPECT_EQ(safeRatio(2, 3), 2.0 / 3.0);
    EXPECT_EQ(safeRatio(5, 0), 0.0);
    EXPECT_EQ(safeRatio(0, 0), 0.0);
}

// bumpCount adds one but stops at INT32_MAX instead of wrapping.
TEST(ReportFrameTallies, ACountStopsAtTheLimit)
{
    int32_t count = std::numeric_limits<int32_t>::max() - 1;
    bumpCount(count);
    EXPECT_EQ(count, std::numeric_limits<int32_t>::max());
    bumpCount(count);
    EXPECT_EQ(count, std::numeric_limits<int32_t>::max());
}

// The six pairs include negative halves; keys.size() equal to pairs.size() proves no two of them
// share an int64 key.
TEST(ReportFrameTallies, NoTwoPairsShareAKey)
{
    const std::vector<std::pair<int32_t, int32_t>> pairs{{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}};
    std::set<int64_t> keys;
    for (const auto& [high, low] : pairs)
        keys.insert(tallyPairKey(high, low));
    EXPECT_EQ(keys.size(), pairs.size());
}

// A new file in an existing folder passes, as does a bare name in the current folder. An empty
// path, a missing folder, a directory and a read-only file are refused. The write permission is
// restored before commitReportFile replaces the content.
TEST_F(ReportFrame, WhereAReportFileCanBeWritten)
{
    EXPECT_TRUE(canWriteReportFile(temp.file("data/reports/new.sum")));
    EXPECT_TRUE(canWriteReportFile("here.sum"));
    EXPECT_FALSE(canWriteReportFile(""));
    EXPECT_FALSE(canWriteReportFile(temp.file("data/missing/new.sum")));
    EXPECT_FALSE(canWriteReportFile(temp.file("data/reports")));

    const std::string old = temp.write("data/reports/old.sum", "old\n");
    EXPECT_TRUE(canWriteReportFile(old));
    fs::permissions(old, fs::perms::owner_read);
    EXPECT_FALSE(canWriteReportFile(old));
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(commitReportFile(old, "new\n"));
    EXPECT_EQ(readFile(old), "new\n");
}

// For each kind in specialFiles, both calls refuse and the special file is still there afterwards.
// The Deadline is labelled with the case being checked.
TEST_F(ReportFrame, NoReportIsWrittenIntoASpecialFile)
{
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string path = temp.file("data/reports/" + std::string(special.name) + ".sum");
        makeSpecialFile(special.kind, path);
        const Deadline deadline(std::string("a report into ") + special.name);
        EXPECT_FALSE(canWriteReportFile(path));
        EXPECT_FALSE(commitReportFile(path, "new\n"));
        EXPECT_TRUE(specialFileIsThere(special.kind, path));
    }
}

} // namespace
