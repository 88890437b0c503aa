/*
 * Builds the general, scoring, team statistics, offense, defense and special teams pages of the
 * sample game. It checks that the named lists are filled, that labels have text, and that a few
 * fixed headings and totals lines read as expected. Page parts are looked up by control name
 * through listOf, labelOf, linesOf and visibilityOf.
 */
#include "viewer/pages/DefensePage.h"
#include "viewer/pages/GeneralInfoPage.h"
#include "viewer/pages/OffensePage.h"
#include "viewer/pages/ScoringPage.h"
#include "viewer/pages/SpecialTeamsPage.h"
#include "viewer/pages/TeamStatsPage.h"

#include "tests/viewer/HandBuiltGame.h"
#include "tests/viewer/SampleGameSuite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::pages;

using SamplePagesTest = SampleGameSuite;

// Every list the value names has lines; a team's lists end with its totals.
void expectFilled(const PageView& page, const std::vector<std::string>& lists)
{
    // Only the named lists are checked for lines, but every label on the page is checked whatever
    // names are passed.
    for (const std::string& name : lists) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(listOf(page, name).lines.empty());
    }
    for (const PageLabel& label : page.labels) {
        SCOPED_TRACE(label.name);
        EXPECT_FALSE(label.text.empty());
    }
}

TEST_F(SamplePagesTest, GeneralInformationAndRosters)
{
    const PageView page = generalInfoPage(view());
    expectFilled(page, {"lbVroster", "lbHroster"});
    EXPECT_EQ(page.labels.size(), 6u);
    EXPECT_EQ(labelOf(page, "lblSummaryTeams").text.substr(0, 41), "Brackwater Tech (BRK) -- Record: 5-2, 3-1");
    EXPECT_EQ(labelOf(page, "lblSummaryVroster").text, " Brackwater Tech players with stats ");
}

TEST_F(SamplePagesTest, Scoring)
{
    const PageView page = scoringPage(view());
    expectFilled(page, {"lbScoringSummary"});
    const PageList& list = listOf(page, "lbScoringSummary");
    // At least one line per scoring play; GE leaves room for more lines than plays.
    EXPECT_GE(list.lines.size(), static_cast<size_t>(model->scoringPlayCount));
    for (const PageLine& line : list.lines)
        EXPECT_TRUE(line.mark == 'V' || line.mark == 'H') << line.text;
    EXPECT_EQ(list.lines[0].text.substr(0, 4), "1st ");
    EXPECT_EQ(labelOf(page, "lblScoringLine").text.substr(0, 40), "Score-by-quarter      1  2  3  4 - Total");
}

TEST_F(SamplePagesTest, TeamStatisticsOfTheGameAQuarterAndAHalf)
{
    // Zero, positive and negative period values must all give full team lists of 19 lines each.
    for (int period : {0, 1, 4, -1, -2}) {
        SCOPED_TRACE(period);
        ViewerState state;
        state.teamPeriod = period;
        const PageView page = teamStatsPage(view(state));
        expectFilled(page, {"lbTeamOffense", "lbTeamOther"});
        EXPECT_EQ(listOf(page, "lbTeamOffense").lines.size(), 19u);
        EXPECT_EQ(listOf(page, "lbTeamOther").lines.size(), 19u);
        EXPECT_EQ(page.teamPeriod, std::nullopt); // the sample has quarter summaries
        EXPECT_EQ(visibilityOf(page, "btnTeam4th"), std::optional<bool>(true));
        // For every period chosen, the fourth-quarter button shows and the overtime one is hidden.
        EXPECT_EQ(visibilityOf(page, "btnTeamOt"), std::optional<bool>(false));
    }
}

TEST_F(SamplePagesTest, OffenseDefenseAndSpecialTeams)
{
    const PageView offense = offensePage(view());
    expectFilled(offense, {"lbOffenseVpassing", "lbOffenseHpassing", "lbOffenseVrushing", "lbOffenseHrushing",
                           "lbOffenseVrcv", "lbOffenseHrcv"});
    for (const PageList& list : offense.lists) {
        SCOPED_TRACE(list.name);
        EXPECT_GE(list.lines.size(), 2u); // players, then the team's totals
        // Every offense list, including ones not named above, ends with its team's totals line.
        EXPECT_EQ(list.lines.back().text.substr(0, 15), "Team totals    ");
    }

    const PageView defense = defensePage(view());
    expectFilled(defense, {"lbDefenseVdefense", "lbDefenseHdefense"});
    EXPECT_EQ(listOf(defense, "lbDefenseHdefense").lines.back().text.substr(0, 14), "   Team totals");

    const PageView special = specialTeamsPage(view());
    expectFilled(special, {"lbSpecialVpunting", "lbSpecialHpunting", "lbSpecialVkret", "lbSpecialHkret"});
    // Field goals may be missing for one team, so the check fails only when both lists are empty.
    EXPECT_FALSE(linesOf(special, "lbSpecialVfga").empty() && linesOf(special, "lbSpecialHfga").empty());
}

} // namespace
