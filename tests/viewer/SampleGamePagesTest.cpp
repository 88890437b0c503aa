/*
 * Builds the drive chart, play-by-play, box score and player sheet pages from the sample game,
 * which the shared fixture reads once. It checks their shape: how many lists and lines, fixed
 * columns and a few known texts. Each test asks the fixture's view for a page, optionally with a
 * viewer state that picks a quarter.
 */
#include "viewer/pages/BoxScoreText.h"
#include "viewer/pages/DriveChartBars.h"
#include "viewer/pages/DriveChartsPage.h"
#include "viewer/pages/PlayByPlayPage.h"
#include "viewer/pages/PlayerSheetPage.h"

#include "gamedata/CareerReader.h"
#include "gamedata/SeasonReader.h"
#include "tests/viewer/SampleGameSuite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::pages;

using SampleGamePagesTest = SampleGameSuite;

TEST_F(SampleGamePagesTest, DriveChartsListEveryDriveOfBothTeams)
{
    const PageView page = driveChartsPage(view());
    ASSERT_EQ(page.lists.size(), 2u);
    // Each drive appears in exactly one of the two teams' lists, so together they hold driveCount
    // lines.
    EXPECT_EQ(page.lists[0].lines.size() + page.lists[1].lines.size(), static_cast<size_t>(model->driveCount));
    for (const PageList& list : page.lists) {
        ASSERT_FALSE(list.lines.empty()) << list.name;
        for (size_t i = 0; i < list.lines.size(); ++i) {
            const std::string& line = list.lines[i].text;
            // A line must lead back to its drive and give a drive picture with a bar.
            const std::optional<int> drive = driveOfLine(line, *model);
            ASSERT_TRUE(drive) << line;
            EXPECT_TRUE(driveItemPicture(*model, line, static_cast<int>(i), 6).bar) << line;
        }
    }
    EXPECT_EQ(page.labels[0].text, " Brackwater Tech ");
}

TEST_F(SampleGamePagesTest, EveryQuarterOfPlays)
{
    for (int quarter = 1; quarter <= model->periodsPlayed; ++quarter) {
        SCOPED_TRACE(quarter);
        ViewerState state;
        state.playsQuarter = quarter;
        const PageView page = playByPlayPage(view(state));
        ASSERT_EQ(page.lists.size(), 1u);
        EXPECT_GT(page.lists[0].lines.size(), 10u);
        for (const PageLine& line : page.lists[0].lines)
            EXPECT_NE(std::string("VH><cs").find(line.mark), std::string::npos) << line.text;
        EXPECT_EQ(page.visibility.size(), 5u);
    }
}

TEST_F(SampleGamePagesTest, TheBoxScoreHasItsColumns)
{
    const std::vector<std::string> lines = writeBoxScoreText(*model, false);
    ASSERT_EQ(lines.size(), 23u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_LE(lines[i].size(), 80u);
        if (i < 5) {
            EXPECT_EQ(lines[i].substr(36, 2), "| ");
        }
        if (i > 5) {
            EXPECT_EQ(lines[i][27], '|');
            EXPECT_EQ(lines[i][55], '|');
        }
    }
    EXPECT_EQ(lines[1].substr(36, 23), "| BRK    Drew Hollister");
}

TEST_F(SampleGamePagesTest, ThePlayerSheetOfTheVisitorsQuarterback)
{
    const TformLoadSeason seasons;
    const TformLoadCareer careers;
    // Team 0 with the number "3", as the expected caption shows.
    const PlayerSheet sheet = playerSheetPage(view(), PlayerHistory{seasons, careers}, 0, "3");
    EXPECT_EQ(sheet.caption, "#3  - Hollister, Drew     ");
    ASSERT_EQ(sheet.page.memos.size(), 2u);
    EXPECT_EQ(sheet.page.memos[0].lines.at(0), "PASSING         Comp Att  Int Yards  TD Long Sacked-Yards");
    EXPECT_GT(sheet.page.memos[1].lines.size(), 4u + 10u); // the quarters and his plays
    EXPECT_EQ(sheet.page.memos[1].lines.at(0), "1st quarter");
}

} // namespace
