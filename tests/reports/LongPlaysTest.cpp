/*
 * Checks the long-plays report from end to end. Each test loads plays into the fixture's loader,
 * adjusts the ReportSettings snapshot, then calls longPlaysReport on a file in the reports folder
 * and checks what it wrote, either as one whole text or line by line. LongPlaysText adds the
 * helpers that run the report and read it back. LongPlaysTabCases drives table-built seasons
 * through the tab-stop form, and the LongPlayRules tests call the band, comparator, sort and tally
 * functions directly. Loading must come before a run, and because the settings live as long as the
 * test, a later run sees every earlier change.
 */
#include "reports/text/LongPlaysText.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "reports/generators/LongPlays.h"
#include "tests/reports/CaseName.h"
#include "tests/reports/LongPlaysFixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using reportcases::operator<<;

namespace fs = std::filesystem;

// One line of the two-column form: the left text in 85 columns, then the right.
std::string row(const std::string& left, const std::string& right = "")
{
    // %-85s left-justifies and pads to 85 columns but does not cut a longer text, so the right
    // column starts at column 86 only while the left text fits. row("") is 85 blanks, not an empty
    // line, and that is what each blank row of the two-column form must equal.
    return strFormat("%-85s%s", left.c_str(), right.c_str());
}

// Ends every line with a newline, the last one too, so the expected text equals a report file
// whose final line is terminated; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Every run writes the same reportPath, so each run replaces the file of the previous one, and a
// test can run several times after changing settings.
class LongPlaysText : public LongPlaysFixture {
protected:
    // The default threshold of 20 agrees with the default title text, so tests that pass nothing
    // get 20-YARD headings that match the selection.
    std::string runReport(int32_t threshold = 20)
    {
        longPlaysReport(loader, reportPath(), threshold, settings);
        return readFile(reportPath());
    }
    // For tests that look lines up by place or content rather than comparing the whole file.
    std::vector<std::string> reportLines(int32_t threshold = 20) { return linesOf(runReport(threshold)); }

    // Matches whole lines exactly, so trailing blanks and tabs count.
    static bool contains(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The fixture season at threshold 20 lists nine T1 plays by falling gain, and a 20-yard gain
// counts. The 15-yard rush, the field goal, the punt and the other team's 80-yard rush stay out of
// the list, though the field goal and the punt still get longest-play entries. Worked tally: 102,
// 68, 45 and 22 carry touchdowns, which gives TOTAL 9 4, and 25, 22 and 20 fill the 20-29 band as
// 3 1.
TEST_F(LongPlaysText, TheFixtureSeasonInTwoColumns)
{
    // The heading is centred in 80 columns and the odd blank is dropped: this 20-character heading
    // gets (80 - 20) / 2 = 30 leading blanks.
    settings.heading = "Northern League 2014";
    loadSeason();
    // Opponents follow the venue. In G1 T1 visits T2, so the opponent is Hawks; in G2 T3 visits
    // T1, so it is Bears. Cole's field-goal return is counted in the FR column of the player
    // table, which is why that column totals 2 with only one fumble return.
    const std::string expected = joined({
        "<size=11>",
        "<lpi=5>",
        "                              Northern League 2014",
        "                              Tigers - Long Plays",
        "<size=7>",
        "<lpi=8>",
        "",
        row("20-YARD PLUS PLAYS", "LONG PLAYS BY THE NUMBERS"),
        row("Yards  Type   Player(s)                                      Opponent            ",
            "Long Plays By Yards  No.  TD"),
        row("-----  ----   ---------                                      --------            ",
            "100+................   1   1"),
        row(" 102*  KR     Hill.........................................  Bears               ",
            "90-99...............   0   0"),
        row("  68*  Pass   Jones from Brown.............................  Hawks               ",
            "80-89...............   0   0"),
        row("  55   FGR    Cole.........................................  Hawks               ",
            "70-79...............   0   0"),
        row("  45*  Rush   Smith........................................  Hawks               ",
            "60-69...............   1   1"),
        row("  35   KR     Hill.........................................  Bears               ",
            "50-59...............   1   0"),
        row("  30   INT    Ward.........................................  Bears               ",
            "40-49...............   1   1"),
        row("  25   Rush   Smith........................................  Bears               ",
            "30-39...............   2   0"),
        row("  22*  PR     Hill.........................................  Hawks               ",
            "20-29...............   3   1"),
        row("  20   FR     Ward.........................................  Bears               ", ""),
        row("", "Long Plays By Type   No.  TD"),
        row("    * touchdown scored on play", "Rushing.............   2   1"),
        row("", "Passing.............   1   1"),
        row("", "Punt returns........   1   1"),
        row("", "Kick returns........   2   1"),
        row("", "Interceptions.......   1   0"),
        row("", "Fumble returns......   1   0"),
        row("", "Other...............   1   0"),
        row("", "TOTAL...............   9   4"),
        row(""),
        row("", "20-YARD PLUS BY PLAYER"),
        row("", "Player               No. TD  R  P KR PR IR FR"),
        row("", "Hill................   3  2  0  0  2  1  0  0"),
        row("", "Smith...............   2  1  2  0  0  0  0  0"),
        row("", "Ward................   2  0  0  0  0  0  1  1"),
        row("", "Jones...............   1  1  0  1  0  0  0  0"),
        row("", "Cole................   1  0  0  0  0  0  0  1"),
        row("", "TOTAL...............   9  4  2  1  2  1  1  2"),
        row(""),
        row("", "LONGEST PLAYS OF THE YEAR"),
        row("", "Rushing"),
        row("", "45   Smith vs Hawks (9/6/2014)"),
        row(""),
        row("", "Rushing Touchdown"),
        row("", "45   Smith vs Hawks (9/6/2014)"),
        row(""),
        row("", "Passing"),
        row("", "68   Jones from Brown"),
        row("", "     vs Hawks (9/6/2014)"),
        row(""),
        row("", "Passing Touchdown"),
        row("", "68   Jones from Brown"),
        row("", "     vs Hawks (9/6/2014)"),
        row(""),
        row("", "Punt Return"),
        row("", "22   Hill vs Hawks (9/6/2014)"),
        row(""),
        row("", "Kick Return"),
        row("", "102  Hill vs Bears (9/13/2014)"),
        row(""),
        row("", "Interception Return"),
        row("", "30   Ward vs Bears (9/13/2014)"),
        row(""),
        row("", "Fumble Return"),
        row("", "20   Ward vs Bears (9/13/2014)"),
        row(""),
        row("", "Field Goal Return"),
        row("", "55   Cole vs Hawks (9/6/2014)"),
        row(""),
        row("", "Punt"),
        row("", "52   Punter vs Bears (9/13/2014)"),
        row(""),
        row("", "Field Goal"),
        row("", "48   Kicker vs Hawks (9/6/2014)"),
    });
    // The whole file is compared, so any change in spacing, leader dots or line order fails the
    // test.
    EXPECT_EQ(runReport(), expected);
}

// The same season in the tab-stop form. The touchdown star moves in front of the gain, and a blank
// takes its place when there is no touchdown. The right-column tables follow the play list instead
// of standing beside it.
TEST_F(LongPlaysText, TheFixtureSeasonWithTabStops)
{
    loadSeason();
    settings.tabStops = true;
    const std::string expected = joined({
        "<size=11>",
        "<lpi=5>",
        std::string(40, ' '), // the empty Heading, centred
        "                              Tigers - Long Plays",
        "<size=7>",
        "<lpi=8>",
        "",
        "20-YARD PLUS PLAYS",
        "\tYards\tType\tPlayer(s)\tOpponent",
        "\t*102\tKR\tHill\tBears",
        "\t*68\tPass\tJones from Brown\tHawks",
        "\t 55\tFGR\tCole\tHawks",
        "\t*45\tRush\tSmith\tHawks",
        "\t 35\tKR\tHill\tBears",
        "\t 30\tINT\tWard\tBears",
        "\t 25\tRush\tSmith\tBears",
        "\t*22\tPR\tHill\tHawks",
        "\t 20\tFR\tWard\tBears",
        "* touchdown scored on play",
        "",
        "LONG PLAYS BY THE NUMBERS",
        "Long Plays By Yards\tNo.\tTD",
        "100+\t1\t1",
        "90-99\t0\t0",
        "80-89\t0\t0",
        "70-79\t0\t0",
        "60-69\t1\t1",
        "50-59\t1\t0",
        "40-49\t1\t1",
        "30-39\t2\t0",
        "20-29\t3\t1",
        "",
        "Long Plays By Type\tNo.\tTD",
        "Rushing\t2\t1",
        "Passing\t1\t1",
        "Punt returns\t1\t1",
        "Kick returns\t2\t1",
        "Interceptions\t1\t0",
        "Fumble returns\t1\t0",
        "Other\t1\t0",
        "TOTAL\t9\t4",
        "",
        "20-YARD PLUS BY PLAYER",
        "Player\tNo.\tTD\tR\tP\tKR\tPR\tIR\tFR",
        "Hill\t3\t2\t0\t0\t2\t1\t0\t0",
        "Smith\t2\t1\t2\t0\t0\t0\t0\t0",
        "Ward\t2\t0\t0\t0\t0\t0\t1\t1",
        "Jones\t1\t1\t0\t1\t0\t0\t0\t0",
        "Cole\t1\t0\t0\t0\t0\t0\t0\t1",
        "TOTAL\t9\t4\t2\t1\t2\t1\t1\t2",
        "",
        "LONGEST PLAYS OF THE YEAR",
        "Rushing",
        "45\tSmith vs Hawks (9/6/2014)",
        "",
        "Rushing Touchdown",
        "45\tSmith vs Hawks (9/6/2014)",
        "",
        "Passing",
        "68\tJones from Brown",
        "\tvs Hawks (9/6/2014)",
        "",
        "Passing Touchdown",
        "68\tJones from Brown",
        "\tvs Hawks (9/6/2014)",
        "",
        "Punt Return",
        "22\tHill vs Hawks (9/6/2014)",
        "",
        "Kick Return",
        "102\tHill vs Bears (9/13/2014)",
        "",
        "Interception Return",
        "30\tWard vs Bears (9/13/2014)",
        "",
        "Fumble Return",
        "20\tWard vs Bears (9/13/2014)",
        "",
        "Field Goal Return",
        "55\tCole vs Hawks (9/6/2014)",
        "",
        "Punt",
        "52\tPunter vs Bears (9/13/2014)",
        "",
        "Field Goal",
        "48\tKicker vs Hawks (9/6/2014)",
    });
    EXPECT_EQ(runReport(), expected);
}

// The threshold argument picks which plays are listed and counted, while the titles come only from
// longThreshText. The bands always start at 20-29, so a play under 20 that passes a lower
// threshold shows up in the list and in the by-type and by-player tables but in no band.
TEST_F(LongPlaysText, TheThresholdSelectsAndLongThreshTitles)
{
    loadRunnerAndDasher();
    settings.tabStops = true;

    struct Case {
        const char* name;
        const char* longThresh; // nullptr leaves the snapshot's default
        int32_t threshold;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Case two as a worked example: with threshold 10 both the 25-yard and the 15-yard runs count,
    // which gives Rushing 2 and TOTAL 2, but only the 25-yard run falls in 20-29.
    const Case cases[] = {
        {"threshold 30: the 25-yard run is neither listed nor counted",
         "30",
         30,
         {"30-YARD PLUS PLAYS", "20-29\t0\t0", "Rushing\t0\t0", "30-YARD PLUS BY PLAYER"},
         {"\t 25\tRush\tRunner\tHawks"}},
        {"threshold 10: the 15-yard run is counted by type, in no band",
         "10",
         10,
         {"\t 25\tRush\tRunner\tHawks", "\t 15\tRush\tDasher\tHawks", "20-29\t1\t0", "Rushing\t2\t0", "TOTAL\t2\t0",
          "Dasher\t1\t0\t1\t0\t0\t0\t0\t0"},
         {}},
        // The titles follow the setting, the selection the argument.
        {"the setting differs from the argument",
         "45",
         20,
         {"45-YARD PLUS PLAYS", "45-YARD PLUS BY PLAYER", "\t 25\tRush\tRunner\tHawks"},
         {}},
        {"the default titles with 20", nullptr, 10, {"20-YARD PLUS PLAYS", "\t 15\tRush\tDasher\tHawks"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the title text afresh, taking the default from a default-constructed
        // ReportSettings. The fixture's settings carry over between iterations, so without this
        // the last case would keep the previous case's 45.
        settings.longThreshText = c.longThresh != nullptr ? c.longThresh : ReportSettings{}.longThreshText;
        const std::vector<std::string> lines = reportLines(c.threshold);
        for (const std::string& line : c.present)
            EXPECT_TRUE(contains(lines, line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(contains(lines, line)) << line;
    }
}

// The heading is read from the settings at each run, not kept from the first. The 5-character text
// gets (80 - 5) / 2 = 37 blanks and the 14-character one gets (80 - 14) / 2 = 33.
TEST_F(LongPlaysText, HeadingIsTheSnapshotsOfEachRun)
{
    loadSeason();
    settings.heading = "First";
    // Index 2 is the heading line, after the <size=11> and <lpi=5> lines.
    EXPECT_EQ(reportLines()[2], std::string(37, ' ') + "First");
    settings.heading = "Second Heading";
    EXPECT_EQ(reportLines()[2], std::string(33, ' ') + "Second Heading");
}

// Two touchdown passes share the longest touchdown gain of 68, so both are listed; their order is
// not fixed, and the test accepts either. The 70-yard pass has no touchdown, so it heads only the
// plain Passing section. The 40-yard touchdown pass is shorter than the tie and is left out.
TEST_F(LongPlaysText, TiedLongestPlaysAreAllListed)
{
    writePlayFile("g1.xpl", std::string(venueG1) +
                                play("pass", "team=\"T1\" name=\"Jones\" qbname=\"Brown\" gain=\"68\" score=\"Y\"") +
                                play("pass", "team=\"T1\" name=\"Lee\" qbname=\"Brown\" gain=\"68\" score=\"Y\"") +
                                play("pass", "team=\"T1\" name=\"Moss\" qbname=\"Brown\" gain=\"70\"") +
                                play("pass", "team=\"T1\" name=\"Dunn\" qbname=\"Brown\" gain=\"40\" score=\"Y\""));
    loader.LoadDatabase();
    settings.tabStops = true;
    const std::vector<std::string> lines = reportLines();
    const auto section = std::find(lines.begin(), lines.end(), "Passing Touchdown");
    ASSERT_NE(section, lines.end());
    // Makes sure section + 5 lies inside the list before the four entry lines and the closing
    // blank are read.
    ASSERT_GE(lines.end() - section, 6);
    // Each passer entry takes two lines, so the two tied plays fill the four lines after the
    // heading.
    std::vector<std::string> listed(section + 1, section + 5);
    std::vector<std::string> twoOrders[] = {
        {"68\tJones from Brown", "\tvs Hawks (9/6/2014)", "68\tLee from Brown", "\tvs Hawks (9/6/2014)"},
        {"68\tLee from Brown", "\tvs Hawks (9/6/2014)", "68\tJones from Brown", "\tvs Hawks (9/6/2014)"},
    };
    EXPECT_TRUE(listed == twoOrders[0] || listed == twoOrders[1]) << listed[0] << " / " << listed[2];
    // A blank right after the second entry shows that no third play was listed under the heading.
    EXPECT_EQ(*(section + 5), "");
    // Passing without the touchdown flag: the 70-yard pass alone.
    const auto passing = std::find(lines.begin(), lines.end(), "Passing");
    ASSERT_NE(passing, lines.end());
    // The first exact Passing line is the longest-play heading, because the by-type row has
    // tab-separated counts after the word. Moss's entry takes lines + 1 and + 2, and the blank at
    // + 3 shows it stands alone.
    EXPECT_EQ(*(passing + 1), "70\tMoss from Brown");
    EXPECT_EQ(*(passing + 3), "");
}

// A pass with no qbname still prints "from" with an empty passer. This leaves "Jones from" with a
// trailing blank, followed by leader dots in the two-column form.
TEST_F(LongPlaysText, APassWithoutPasser)
{
    writePlayFile("g1.xpl", std::string(venueG1) + play("pass", "team=\"T1\" name=\"Jones\" gain=\"30\" score=\"Y\""));
    loader.LoadDatabase();
    const std::vector<std::string> lines = reportLines();
    // Index 10 is the first play row. It comes after the two size lines, the heading, the title,
    // the two body-size lines, the blank, the section titles, the column heads and the dashes. Its
    // first 85 characters are the left column only.
    EXPECT_EQ(lines[10].substr(0, 85),
              row("  30*  Pass   Jones from ..................................  Hawks               "));
    settings.tabStops = true;
    const std::vector<std::string> tabbed = reportLines();
    EXPECT_TRUE(contains(tabbed, "\t*30\tPass\tJones from \tHawks"));
    // The longest-play entry keeps the same trailing blank.
    EXPECT_TRUE(contains(tabbed, "30\tJones from "));
}

// Running the report leaves the loader's own play list ordered by falling gain. The index check
// proves the reorder only permutes the records: the sorted indexes must run 0, 1, 2 and so on,
// with none lost or repeated.
TEST_F(LongPlaysText, ThePlayListStaysSortedByGain)
{
    loadSeason();
    runReport();
    // Starting at the largest int32_t lets the first play pass with any gain.
    int32_t previous = std::numeric_limits<int32_t>::max();
    std::vector<int32_t> indexes;
    for (const PlayRecord& p : loader.playList) {
        EXPECT_LE(p.gain, previous);
        previous = p.gain;
        indexes.push_back(p.index);
    }
    std::sort(indexes.begin(), indexes.end());
    for (size_t i = 0; i < indexes.size(); ++i)
        EXPECT_EQ(indexes[i], static_cast<int32_t>(i));
}

// Three paths that cannot be written: a folder that does not exist, a read-only file and a
// directory. Each run must leave its path as it was and record no message.
TEST_F(LongPlaysText, AFileThatCannotBeWrittenIsPassedOverSilently)
{
    loadSeason();
    const std::vector<int32_t> before = [&] {
        std::vector<int32_t> gains;
        for (const PlayRecord& p : loader.playList)
            gains.push_back(p.gain);
        return gains;
    }();

    // The missing folder must not be created on the way.
    longPlaysReport(loader, temp.file("data/missing/long.sum"), 20, settings);
    EXPECT_FALSE(pathExists(temp.file("data/missing")));
    EXPECT_TRUE(messages.messages().empty());
    // Nothing was tallied: the play list keeps its load order.
    std::vector<int32_t> after;
    for (const PlayRecord& p : loader.playList)
        after.push_back(p.gain);
    // The same gains in the same order show the play list was not sorted, so a failed open leaves
    // the loaded data as it was.
    EXPECT_EQ(after, before);

    // A report the user made read-only is kept as it is.
    const std::string kept = temp.write("data/reports/long.sum", "an older report\n");
    // Takes away write permission for everyone, so the run cannot open the file for writing.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    longPlaysReport(loader, kept, 20, settings);
    EXPECT_EQ(readFile(kept), "an older report\n");
    // Gives the owner full rights again, so that fs::remove below and the temporary folder's
    // cleanup can delete the file.
    fs::permissions(kept, fs::perms::owner_all);

    // A folder standing at the path.
    fs::remove(kept);
    fs::create_directory(kept);
    // A directory standing where the report would go must still be a directory after the run.
    longPlaysReport(loader, kept, 20, settings);
    EXPECT_TRUE(isDirectory(kept));
}

// The 100000-byte old report must be replaced completely, not just overwritten at its start. The
// reports folder must then hold only .keep and the report, so nothing written on the way is left
// behind.
TEST_F(LongPlaysText, AnEarlierReportIsReplacedWholeAndNoTemporaryFileStays)
{
    loadSeason();
    temp.write("data/reports/long.sum", std::string(100000, 'x'));
    const std::string text = runReport();
    EXPECT_TRUE(text.starts_with("<size=11>\n"));
    // Any x left over would mean the shorter new text was written over the old one without cutting
    // it short.
    EXPECT_EQ(text.find('x'), std::string::npos);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.file("data/reports")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".keep", "long.sum"}));
}

TEST_F(LongPlaysText, PlayersSortByCountThenTouchdowns)
{
    std::string elements(venueG1);
    // A: 2 plays, 0 TD; B: 2 plays, 2 TD; C: 3 plays, 0 TD; D: 1 play, 1 TD.
    for (const char* p : {"A:30:N", "A:31:N", "B:32:Y", "B:33:Y", "C:34:N", "C:35:N", "C:36:N", "D:37:Y"}) {
        // Each entry reads name:gain:flag and is cut at fixed offsets, so "A:30:N" gives name A,
        // gain 30 and score N.
        const std::string s(p);
        elements += play("rush", "team=\"T1\" name=\"" + s.substr(0, 1) + "\" gain=\"" + s.substr(2, 2) +
                                     "\" score=\"" + s.substr(5) + "\"");
    }
    writePlayFile("g1.xpl", elements);
    loader.LoadDatabase();
    settings.tabStops = true;
    const std::vector<std::string> lines = reportLines();
    const auto heads = std::find(lines.begin(), lines.end(), "Player\tNo.\tTD\tR\tP\tKR\tPR\tIR\tFR");
    ASSERT_NE(heads, lines.end());
    const std::vector<std::string> rows(heads + 1, heads + 6);
    // C with 3 plays comes ahead of B with 2 touchdowns, so the count decides first. Touchdowns
    // decide only between equal counts, which puts B before A.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "C\t3\t0\t3\t0\t0\t0\t0\t0",
                        "B\t2\t2\t2\t0\t0\t0\t0\t0",
                        "A\t2\t0\t2\t0\t0\t0\t0\t0",
                        "D\t1\t1\t1\t0\t0\t0\t0\t0",
                        "TOTAL\t8\t3\t8\t0\t0\t0\t0\t0",
                    }));
}

// --- The TAB form under other seasons and settings ----------------------------

// A season and the settings of a run; tab stops are on.
struct TabCase {
    const char* name;
    // A captureless lambda converts to this pointer. It loads a season and may change the
    // fixture's settings or host before the run.
    void (*setup)(LongPlaysFixture&);
    // Passed to the report as the threshold that selects plays.
    int32_t threshold = 20;
    // Lines at their places in the report.
    std::vector<std::pair<size_t, std::string>> at;
    // Lines found one after the other somewhere in the report.
    std::vector<std::vector<std::string>> runs;
    // Lines that must appear nowhere in the report.
    std::vector<std::string> absent;
    // Lines found that many times.
    std::vector<std::pair<std::string, long>> counts;
};

// gtest builds a fresh fixture for each instance, with its own temporary folder, so cases cannot
// see each other's files or settings.
class LongPlaysTabCases : public LongPlaysText, public testing::WithParamInterface<TabCase> {};

TEST_P(LongPlaysTabCases, Lines)
{
    const TabCase& c = GetParam();
    // Tab stops are switched on before setup, so a setup can still change any other setting.
    settings.tabStops = true;
    c.setup(*this);
    const std::vector<std::string> lines = reportLines(c.threshold);
    for (const auto& [index, line] : c.at) {
        // The assertion stops the case before an index past the end is read.
        ASSERT_LT(index, lines.size()) << line;
        EXPECT_EQ(lines[index], line);
    }
    for (const std::vector<std::string>& run : c.runs)
        EXPECT_NE(std::search(lines.begin(), lines.end(), run.begin(), run.end()), lines.end()) << run.front();
    for (const std::string& line : c.absent)
        EXPECT_FALSE(contains(lines, line)) << line;
    for (const auto& [line, times] : c.counts)
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), times) << line;
}

// The int32_t extremes serve as gains and as the lowest possible threshold.
constexpr int32_t largest = std::numeric_limits<int32_t>::max();
constexpr int32_t smallest = std::numeric_limits<int32_t>::min();

// In the eighty-rush case the gains run from 100 down to 21. Rows 9 to 83 hold the first 75 plays;
// the 75th is 26 by Back4, since 74 % 7 = 4. Band 20-29 gets 21 to 29, which is nine plays. In the
// 76-rush case the last play, 25 by Back5, is tallied but not listed. caseName turns each TabCase
// name into the test name.
INSTANTIATE_TEST_SUITE_P(
    SeasonsAndSettings, LongPlaysTabCases,
    testing::Values(TabCase{"noTeamSelectedListsNothing",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                // With no team selected nothing is listed: the footnote follows
                                // the heads at once, every count is 0, and the longest-play
                                // sections print None, 10 times here.
                                f.settings.selectedTeamId = "";
                            },
                            20,
                            // The title names no team rather than the first team of the list.
                            {{3, "                                  - Long Plays"},
                             {8, "\tYards\tType\tPlayer(s)\tOpponent"},
                             {9, "* touchdown scored on play"}},
                            {{"TOTAL\t0\t0"},
                             {"20-29\t0\t0"},
                             {"Player\tNo.\tTD\tR\tP\tKR\tPR\tIR\tFR", "TOTAL\t0\t0\t0\t0\t0\t0\t0\t0"}},
                            {"Field Goal Return"},
                            {{"None", 10}}},
                    TabCase{"theSelectedIdLosesItsTrailingBlanks",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                // T1 followed by blanks must still find Tigers and all nine plays.
                                f.settings.selectedTeamId = "T1   ";
                            },
                            20,
                            {{3, "                              Tigers - Long Plays"}},
                            {{"TOTAL\t9\t4"}},
                            {},
                            {}},
                    TabCase{"anUnknownTeamIsNotNamedAfterTheFirstTeam",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                // An id that matches no team leaves the title with no name at all.
                                f.settings.selectedTeamId = "T9";
                            },
                            20,
                            {{3, "                                  - Long Plays"}},
                            {},
                            {},
                            {}},
                    // The title, the heads and 75 rows, then the footnote.
                    TabCase{"eightyLongPlaysListSeventyFiveAndCountAll",
                            [](LongPlaysFixture& f) { f.loadManyRushes(80); },
                            20,
                            {{7, "20-YARD PLUS PLAYS"},
                             {9, "\t 100\tRush\tBack0\tHawks"},
                             {83, "\t 26\tRush\tBack4\tHawks"},
                             {84, "* touchdown scored on play"}},
                            {{"Rushing\t80\t0"},
                             {"TOTAL\t80\t0"},
                             {"100+\t1\t0"},
                             {"20-29\t9\t0"},
                             {"TOTAL\t80\t0\t80\t0\t0\t0\t0\t0"}},
                            {},
                            {}},
                    TabCase{"theSeventySixthPlayIsTalliedButNotListed",
                            [](LongPlaysFixture& f) { f.loadManyRushes(76); },
                            20,
                            {{83, "\t 26\tRush\tBack4\tHawks"}, {84, "* touchdown scored on play"}},
                            {{"Rushing\t76\t0"}},
                            {"\t 25\tRush\tBack5\tHawks"},
                            {}},
                    // The top row counts its own band only: the 55-yard return, not the 102-yard one.
                    TabCase{"arenaRules",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                f.host.arenaRules = true;
                                // Both the host flag and the settings flag are switched on after
                                // loading. With them the 22-yard punt return shows as MFG and is
                                // counted as Missed FG returns, the PR column head reads FG, and
                                // the Field Goal Return and Punt sections disappear.
                                f.settings.arenaRules = true;
                            },
                            20,
                            {},
                            {{"\t*22\tMFG\tHill\tHawks"},
                             {"Missed FG returns\t1\t1"},
                             {"Player\tNo.\tTD\tR\tP\tKR\tFG\tIR\tFR"},
                             {"Missed FG Return"},
                             {"Field Goal"},
                             {"Long Plays By Yards\tNo.\tTD", "50+\t1\t0", "40-49\t1\t1", "30-39\t2\t0", "20-29\t3\t1",
                              ""}},
                            {"Field Goal Return", "Punt"},
                            {}},
                    TabCase{"canadianRulesStartAtOneHundredAndTen",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                f.settings.canadianRules = true;
                                // The 102-yard kick return falls in 100-109, because the top band
                                // starts at 110.
                                f.settings.arenaRules = true; // Canadian wins
                            },
                            20,
                            {},
                            {{"Long Plays By Yards\tNo.\tTD", "110+\t0\t0", "100-109\t1\t1"}},
                            {},
                            {}},
                    TabCase{"aMissingGameRecordPrintsEmptyTexts",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                // Game 7 has no game record, so the opponent and the date print as
                                // empty texts. The listed Ghost row shows that team 0 is counted
                                // for the selected T1.
                                f.addPlay(PlayType::rush, 0, "Ghost", 90, 7);
                            },
                            20,
                            {},
                            {{"\t 90\tRush\tGhost\t"}, {"90\tGhost vs  ()"}},
                            {},
                            {}},
                    // In the by-type and by-player tables, in no printed band.
                    TabCase{"extremeGainsStayInsideTheTables",
                            [](LongPlaysFixture& f) {
                                f.loadSeason();
                                // Game 0 prints as Hawks on 9/6/2014, and a nonzero score marks a
                                // touchdown.
                                f.addPlay(PlayType::rush, 0, "Far", largest, 0, 1);
                                f.addPlay(PlayType::rush, 0, "Back", smallest, 0, 1);
                                f.addPlay(PlayType::kickReturn, 0, "Long", 215, 0);
                                // With the smallest threshold every rush counts: the fixture's 45,
                                // 15 and 25 plus Far, Back and Loss make Rushing 6 with 3
                                // touchdowns. The 215-yard return and both extremes fall in no
                                // printed band, so 100+ still holds only the 102-yard return, and
                                // 20-29 keeps 25, 22 and 20.
                                f.addPlay(PlayType::rush, 0, "Loss", -15, 0);
                            },
                            smallest,
                            {},
                            {{"\t*2147483647\tRush\tFar\tHawks"},
                             {"\t*-2147483648\tRush\tBack\tHawks"},
                             {"Rushing\t6\t3"},
                             {"100+\t1\t1"},
                             {"20-29\t3\t1"},
                             {"2147483647\tFar vs Hawks (9/6/2014)"}},
                            {},
                            {}}),
    reportcases::caseName);

// --- The shared rules of both forms ------------------------------------------

TEST(LongPlayRules, BandsStayInRange)
{
    struct Case {
        const char* name;
        int32_t gain;
        int band;
    };
    // The cases fit gain / 10 truncated toward zero from -9 up to 209, so 25 gives 2 and -9 gives
    // 0. Gains of 210 and more, gains of -10 and less, and both int32_t extremes all go to band
    // 20.
    const Case cases[] = {
        {"zero", 0, 0},
        {"nine", 9, 0},
        {"twenty-five", 25, 2},
        {"one hundred", 100, 10},
        {"one hundred and nine", 109, 10},
        {"two hundred and nine", 209, 20},
        {"two hundred and ten", 210, 20},
        {"largest", std::numeric_limits<int32_t>::max(), 20},
        {"loss of nine", -9, 0},
        {"loss of ten", -10, 20},
        {"smallest", std::numeric_limits<int32_t>::min(), 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(longPlayBand(c.gain), c.band) << c.name;
}

// A comparator that subtracted would overflow here, since max minus min does not fit in int32_t. A
// negative result puts the first tally ahead, so the larger count leads, and among equal counts
// the larger touchdown total leads.
TEST(LongPlayRules, ComparatorsCompareWithoutSubtracting)
{
    LongPlayTally big, small;
    big.count = std::numeric_limits<int32_t>::max();
    small.count = std::numeric_limits<int32_t>::min();
    EXPECT_LT(compareLongPlayers(big, small), 0);
    EXPECT_GT(compareLongPlayers(small, big), 0);
    small.count = big.count;
    big.touchdowns = std::numeric_limits<int32_t>::max();
    small.touchdowns = -1;
    EXPECT_LT(compareLongPlayers(big, small), 0);
    small.touchdowns = big.touchdowns;
    EXPECT_EQ(compareLongPlayers(big, small), 0);

    GalList<LongPlayTally> list;
    // The input mixes both extremes, zero and a negative count in no order, and the sort must
    // return them in falling order.
    for (const int32_t count : {0, std::numeric_limits<int32_t>::min(), 5, std::numeric_limits<int32_t>::max(), -3}) {
        LongPlayTally t;
        t.count = count;
        list.add(t);
    }
    sortLongPlayers(list);
    std::vector<int32_t> counts;
    for (const LongPlayTally& t : list)
        counts.push_back(t.count);
    EXPECT_EQ(counts, (std::vector<int32_t>{std::numeric_limits<int32_t>::max(), 5, 0, -3,
                                            std::numeric_limits<int32_t>::min()}));
}

// Calls sharing the leading pair 1, 7 merge into one tally that keeps its first-seen place, and
// the pair 2, 7 opens a second. The touchdowns come to 2 from scores 1, 0 and 2. That fits
// counting plays with a nonzero score; adding the scores would give 3. The field goal raises the
// count to 3.
TEST(LongPlayRules, APlayerIsTalliedOncePerTeam)
{
    GalList<LongPlayTally> list;
    tallyLongPlayer(list, 1, 7, PlayType::rush, 1);
    tallyLongPlayer(list, 1, 7, PlayType::fieldGoalReturn, 0);
    tallyLongPlayer(list, 2, 7, PlayType::pass, 0);
    tallyLongPlayer(list, 1, 7, PlayType::fieldGoal, 2);
    ASSERT_EQ(list.count(), 2);
    const LongPlayTally& first = *list.item(0);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(first.touchdowns, 2);
    EXPECT_EQ(first.rush, 1);
    EXPECT_EQ(first.fieldGoalReturn, 1);
    EXPECT_EQ(list.item(1)->pass, 1);
}

} // namespace
