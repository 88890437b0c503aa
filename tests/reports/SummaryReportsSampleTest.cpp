/*
 * Runs the penalty summary, down breakdown and tackles reports on the sample season and checks
 * their figures against tallies taken straight from the loaded lists, then checks each report
 * entry against paths it cannot write. SampleSeasonReports saves the global program and directory
 * ini paths, points them at a temp file and the sample fbgames.ini, loads penalty types and the
 * database, and restores both paths when it is destroyed. Its run helper writes one report into
 * the temp dir and hands back the report's lines. The parameterised suite uses
 * SummaryReportsFixture with two small games instead of the sample season.
 */
#include "reports/text/DownBreakdownText.h"
#include "reports/text/PenaltySummaryText.h"
#include "reports/text/TacklesText.h"

#include "common/GalText.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "playdb/PenaltyTypes.h"
#include "reports/MainSettings.h"
#include "tests/reports/CaseName.h"
#include "tests/reports/SummaryReportsFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// The three reports on the bundled sample season, and what they share with
// every report: a file that cannot be written is passed over in silence.

namespace {

using reportcases::operator<<;

namespace fs = std::filesystem;

const std::string sampleData = pathJoin(QV_SOURCE_DIR, "samples/data");

// Splits on runs of spaces, dropping leading and trailing ones: "  12 ab  c" gives {"12", "ab",
// "c"}, because each pass skips spaces from at and then cuts up to the next space.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const size_t end = line.find(' ', at);
        out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // On the last field end is npos, so at becomes npos and the next find_first_not_of returns
        // npos, ending the loop.
        at = end;
    }
    return out;
}

// Counts whole-line matches, used for the "<page>" markers between pages and for the repeated note
// line.
int count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The sample season loaded as Dunmarsh loads it, with its team and heading.
class SampleSeasonReports : public testing::Test {
protected:
    // The saved copies are taken from the globals in the initialiser list, before the body
    // overwrites them, so the destructor can put the old values back.
    SampleSeasonReports() : host(sampleData), savedProgramIni(programIniPath), savedDirIni(dirIniPath)
    {
        programIniPath = temp.file("zelfb.ini");
        dirIniPath = pathJoin(sampleData, "fbgames.ini");
        // The penalty types go into the host, and the host is given to the loader, before
        // LoadDatabase runs.
        readPenaltyTypes(pathJoin(QV_SOURCE_DIR, "samples/start/$pen"), host.penaltyTypes);
        loader.setHost(&host);
        loader.LoadDatabase();
        // The selected team comes from the Options/Team key of the directory ini, or is empty when
        // the key is absent; isSelected compares team ids against it.
        settings.selectedTeamId = readDirSetting("Options", "Team", "");
        readReportSettingsFiles(settings);
    }
    ~SampleSeasonReports() override
    {
        programIniPath = savedProgramIni;
        dirIniPath = savedDirIni;
    }

    // The entry's return value is ignored here; what is checked is that nothing was recorded in
    // messages and what text ended up in the file.
    std::vector<std::string> run(bool (*entry)(TformLoadDir&, const std::string&, const ReportSettings&),
                                 const char* file)
    {
        const std::string path = temp.file(file);
        entry(loader, path, settings);
        EXPECT_TRUE(messages.messages().empty());
        return linesOf(readFile(path));
    }
    // Turns a team index into its id so it can be compared with the id string in settings.
    bool isSelected(int32_t team) const { return teamIdAt(loader, team) == settings.selectedTeamId; }

    TempDir temp;
    MessageRecorder messages;
    PlainLoadDirHost host;
    TformLoadDir loader;
    ReportSettings settings;

private:
    std::string savedProgramIni;
    std::string savedDirIni;
};

TEST_F(SampleSeasonReports, PenaltySummaryCountsEveryConferencePenalty)
{
    // Only penalties of conference teams are counted, and each distinct description is expected to
    // get one report row.
    ASSERT_GT(loader.penaltyList.count(), 0);
    int penalties = 0;
    std::set<std::string> descriptions;
    for (const PenaltyRecord& penalty : loader.penaltyList) {
        if (isConferenceTeam(loader, teamIdAt(loader, penalty.team))) {
            ++penalties;
            descriptions.insert(nameAt(loader, penalty.description));
        }
    }
    const std::vector<std::string> lines = run(penaltySummaryReport, "penalty.sum");
    // Nine lines of heading come before the rows, so a season with, say, 12 descriptions gives 21
    // lines.
    ASSERT_EQ(lines.size(), 9 + descriptions.size());
    EXPECT_EQ(lines[3], "                                Penalty Summary");
    EXPECT_EQ(lines[7], "  PENALTY SUMMARY");
    // The column heading line has four fields besides the team columns, so its field count minus 4
    // is the number of teams.
    const size_t teams = fields(lines[8]).size() - 4;
    EXPECT_GE(teams, 8u);
    int total = 0;
    for (size_t i = 9; i < lines.size(); ++i) {
        const std::vector<std::string> row = fields(lines[i]);
        // A row holds the total in row[0], one more field, the team counts from row[2], and at
        // least one field after them.
        ASSERT_GE(row.size(), teams + 3) << lines[i];
        int byTeam = 0;
        for (size_t t = 0; t < teams; ++t)
            byTeam += leadingInt(row[2 + t]);
        // The team counts of a row add up to its total, and the row totals together equal the
        // conference penalties counted above.
        EXPECT_EQ(byTeam, leadingInt(row[0])) << lines[i];
        total += leadingInt(row[0]);
    }
    EXPECT_EQ(total, penalties);
}

TEST_F(SampleSeasonReports, DownBreakdownCountsEverySelectedPlayOnThreePages)
{
    int plays = 0, rushes = 0;
    for (const PlayRecord& play : loader.playList) {
        // A play is counted when it is a rush, or a pass with a nonzero passer, in downs 1 to 4
        // for the selected team.
        const bool counted = play.type == PlayType::rush || (play.type == PlayType::pass && play.passer != 0);
        if (counted && isSelected(play.context.team) && play.context.down >= 1 && play.context.down <= 4) {
            ++plays;
            rushes += play.type == PlayType::rush;
        }
    }
    ASSERT_GT(rushes, 0);
    const std::vector<std::string> lines = run(downBreakdownReport, "down.sum");
    const std::string note =
        std::string(30, ' ') + "Note: Conversions include plays resulting in either a first down or a touchdown";
    // Three pages give two "<page>" markers, and each page ends with the note, so the note appears
    // three times and is also the last line.
    EXPECT_EQ(count(lines, "<page>"), 2);
    EXPECT_EQ(count(lines, note), 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), note);
    EXPECT_EQ(lines[3], "                           Mireford - Down Breakdown");
    // The attempts of the four All rows of each page.
    std::vector<int> attempts;
    for (const std::string& line : lines) {
        // A down's All row has "-All" at column 9; a "1-All" row starts a new page's sum, and
        // whatever follows the row's last '-' is read as its attempts.
        if (line.find("-All") == 9) {
            if (attempts.empty() || line.starts_with("        1-All"))
                attempts.push_back(0);
            attempts.back() += leadingInt(line.substr(line.rfind('-') + 1));
        }
    }
    ASSERT_EQ(attempts.size(), 3u);
    // The pages cover every counted play, then the rushes alone, then the passes alone.
    EXPECT_EQ(attempts[0], plays);
    EXPECT_EQ(attempts[1], rushes);
    EXPECT_EQ(attempts[2], plays - rushes);
}

TEST_F(SampleSeasonReports, TacklesCountEveryTackleOfTheTeamOnThreePages)
{
    int tackles = 0, forced = 0;
    for (const TackleRecord& tackle : loader.tackleList) {
        if (isSelected(tackle.team)) {
            ++tackles;
            forced += tackle.forcedFumble;
        }
    }
    ASSERT_GT(forced, 0);
    const std::vector<std::string> lines = run(tacklesReport, "tackles.tem");
    EXPECT_EQ(count(lines, "<page>"), 2);
    EXPECT_EQ(lines[3], "                          Mireford - Tackles Breakdown");
    const auto totals = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("        TOTALS "); });
    ASSERT_NE(totals, lines.end());
    const std::vector<std::string> all = fields(*totals);
    // The TOTALS row has 11 fields: the label, then Total, Rush, Pass, Sack, KO, Punt, Int, Fumb,
    // FF and Other, so all[1] is the total and all[9] the forced fumbles.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(leadingInt(all[1]), tackles);
    EXPECT_EQ(leadingInt(all[9]), forced);
    // The last line: the totals of kickoff and punt returns side by side.
    ASSERT_FALSE(lines.empty());
    const std::vector<std::string> last = fields(lines.back());
    ASSERT_EQ(last.size(), 4u) << lines.back();
    EXPECT_EQ(last[0], "TOTALS");
    EXPECT_EQ(last[2], "TOTALS");
    // The kickoff and punt return totals on the last line must equal the KO and Punt columns,
    // all[5] and all[6].
    EXPECT_EQ(leadingInt(last[1]), leadingInt(all[5]));
    EXPECT_EQ(leadingInt(last[3]), leadingInt(all[6]));
}

// Each entry, with the path it cannot write: nothing is written, nothing told.
struct EntryCase {
    const char* name;
    // Has the same signature as the three report entries: loader, output path and settings in,
    // success out.
    bool (*entry)(TformLoadDir&, const std::string&, const ReportSettings&);
    const char* file;
};

class SummaryReportFiles : public SummaryReportsFixture, public testing::WithParamInterface<EntryCase> {};

TEST_P(SummaryReportFiles, AFileThatCannotBeWrittenIsPassedOverSilently)
{
    const EntryCase& c = GetParam();
    loadTwoGames();
    // The directory is not created, so the write fails without leaving anything behind.
    EXPECT_FALSE(c.entry(loader, temp.file(std::string("data/missing/") + c.file), settings));
    EXPECT_FALSE(pathExists(temp.file("data/missing")));

    const std::string kept = temp.write(std::string("data/reports/") + c.file, "an older report\n");
    // Makes the old report read-only for everyone, so the entry cannot replace it and must leave
    // it as it was.
    fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    c.entry(loader, kept, settings);
    EXPECT_EQ(readFile(kept), "an older report\n");
    // Write permission is given back so the next call can write the file and the temp dir can be
    // cleaned up.
    fs::permissions(kept, fs::perms::owner_all);
    EXPECT_TRUE(messages.messages().empty());

    // Written, it replaces the older report whole.
    EXPECT_TRUE(c.entry(loader, kept, settings));
    // A successful write begins with the size and lpi lines, so the older report's text is not
    // left at the start of the file.
    EXPECT_TRUE(readFile(kept).starts_with("<size=11>\n<lpi=5>\n")) << readFile(kept);
}

INSTANTIATE_TEST_SUITE_P(SummaryReports, SummaryReportFiles,
                         testing::Values(EntryCase{"penaltySummary", penaltySummaryReport, "penalty.sum"},
                                         EntryCase{"downBreakdown", downBreakdownReport, "down.sum"},
                                         EntryCase{"tackles", tacklesReport, "tackles.tem"}),
                         reportcases::caseName);

} // namespace
