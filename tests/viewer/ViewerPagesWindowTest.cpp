/*
 * Checks what one refresh of a TformViewer from a parsed game puts on its pages: the summary
 * labels and rosters, the scoring lines, the team page with its period buttons, the players'
 * offense, defense and special-teams lists, and how arena rules change them. Each test works
 * through the fixture. A GameModel is owned by the fixture, a TformLoadGame parses game text into
 * that model, and the viewer, given the host and the loader, reads from it when RefreshDisplay is
 * called. A parse has to succeed before the refresh, so the viewer has something to show. No
 * window is shown, so the checks on visibility are made against the page that holds a widget.
 */
#include "viewer/ui/ViewerWindow.h"

#include "gamedata/GameReader.h"
#include "platform/qt/Encoding.h"
#include "tests/support/TestSupport.h"
#include "viewer/pages/GeneralInfoPage.h"
#include "viewer/ui/OptionsWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::TformViewer;

// Gives the text of every row in display order, so whole lists can be compared with vector
// equality; an empty list gives an empty vector.
std::vector<std::string> items(const QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(fromQString(list->item(i)->text()));
    return texts;
}

std::string text(const QLabel* label)
{
    return fromQString(label->text());
}

// A viewer refreshed from the sample game, headless.
struct ViewerPagesWindowTest : ::testing::Test {
    // The host and loader are handed over before any refresh, because RefreshDisplay reads the
    // game through them; the temporary directory keeps files made during a test out of the source
    // tree.
    ViewerPagesWindowTest()
    {
        host.programDir = dir.path();
        host.workFile = "7.xml";
        viewer->setHost(host);
        viewer->setLoader(*loader);
    }

    // A failed ASSERT here leaves only this helper, so RefreshDisplay is skipped and the test's
    // later expectations fail on the untouched pages.
    void refresh(const std::string& gameText)
    {
        ASSERT_TRUE(loader->ParseGameText(gameText));
        viewer->RefreshDisplay();
    }
    void refreshSample() { refresh(readFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml")); }

    TempDir dir;
    ViewerHost host;
    // The declaration order matters: the loader keeps a reference to *model, so model must be
    // built first, and members are destroyed in reverse, so the viewer and loader go before the
    // model.
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformViewer> viewer = std::make_unique<TformViewer>();
};

TEST_F(ViewerPagesWindowTest, GeneralInformationLabelsStackedAndRostersListed)
{
    refreshSample();
    EXPECT_EQ(text(viewer->lblSummaryTeams), "Brackwater Tech (BRK) -- Record: 5-2, 3-1\n"
                                             "Linden Vale (LVU) -- Record: 6-1, 4-0");
    // Each following label must start 5 pixels below the bottom of the one above it; for example,
    // a label above at y 10 with height 30 puts the next at y 45.
    const QLabel* above = viewer->lblSummaryTeams;
    for (const QLabel* label : {viewer->lblSummaryGeneral, viewer->lblSummaryOfficials, viewer->lblSummaryNotes}) {
        SCOPED_TRACE(fromQString(label->objectName()));
        EXPECT_EQ(label->height(), label->sizeHint().height());
        EXPECT_EQ(label->y(), above->y() + above->height() + 5);
        above = label;
    }
    EXPECT_EQ(text(viewer->lblSummaryVroster), " Brackwater Tech players with stats ");
    const std::vector<std::string> roster = items(viewer->lbVroster);
    ASSERT_FALSE(roster.empty());
    EXPECT_EQ(roster.front(), "3  Hollister, Drew      QB       ");
    EXPECT_EQ(roster.back(), "TM TEAM                          ");
    EXPECT_FALSE(items(viewer->lbHroster).empty());
}

TEST_F(ViewerPagesWindowTest, ScoringLinesCarryTheirTeamsLetter)
{
    refreshSample();
    EXPECT_EQ(text(viewer->lblScoringLine).substr(0, 40), "Score-by-quarter      1  2  3  4 - Total");
    const std::vector<std::string> lines = items(viewer->lbScoringSummary);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 30), "V1st 11:14 BRK - Ruiz, Tomas 5");
    for (const std::string& line : lines)
        EXPECT_TRUE(line[0] == 'V' || line[0] == 'H') << line;
}

TEST_F(ViewerPagesWindowTest, PeriodButtonsChooseThePeriodAndRefillTheTeamPage)
{
    refreshSample();
    EXPECT_EQ(text(viewer->lblTeamQuarter), "GAME TOTALS");
    EXPECT_EQ(text(viewer->lblTeamOffense), " Offense statistics        BRK      LVU ");
    // Both team lists have 19 rows however the period is chosen, which the loop below rechecks for
    // each button.
    ASSERT_EQ(viewer->lbTeamOffense->count(), 19);
    ASSERT_EQ(viewer->lbTeamOther->count(), 19);
    // The sample has four quarters and no overtime, so the 4th-quarter and 2nd-half buttons show
    // and the overtime button does not.
    EXPECT_TRUE(viewer->btnTeam4th->isVisibleTo(viewer->tbTeam));
    EXPECT_TRUE(viewer->btn2ndHalf->isVisibleTo(viewer->tbTeam));
    EXPECT_FALSE(viewer->btnTeamOt->isVisibleTo(viewer->tbTeam));
    // Row 4, the rushing line of the game totals, serves as a reference: any single period must
    // give a different row, and totals must give it back.
    const std::string gameRow = items(viewer->lbTeamOffense)[4];
    EXPECT_EQ(gameRow, "RUSHING ATT-YARDS...   46-273    25-64");

    struct Step {
        QPushButton* button;
        int period;
        const char* label;
    };
    // Period codes as the viewer stores them: 1 to 4 for quarters, -1 and -2 for the halves, 5 for
    // overtime and 0 for the totals. click() also fires on the hidden overtime button.
    for (const Step& step : {Step{viewer->btnTeam1st, 1, "1st quarter"}, Step{viewer->btnTeam2nd, 2, "2nd quarter"},
                             Step{viewer->btn1stHalf, -1, "1st Half"}, Step{viewer->btnTeam3rd, 3, "3rd quarter"},
                             Step{viewer->btnTeam4th, 4, "4th quarter"}, Step{viewer->btn2ndHalf, -2, "2nd Half"},
                             Step{viewer->btnTeamOt, 5, "Overtime"}, Step{viewer->btnTeamTotals, 0, "GAME TOTALS"}}) {
        SCOPED_TRACE(step.label);
        step.button->click();
        EXPECT_EQ(viewer->teamPeriod, step.period);
        EXPECT_EQ(text(viewer->lblTeamQuarter), step.label);
        EXPECT_EQ(viewer->lbTeamOffense->count(), 19);
        // The totals step is the last, and it is checked after the loop against gameRow.
        if (step.period != 0) {
            EXPECT_NE(items(viewer->lbTeamOffense)[4], gameRow);
        }
    }
    EXPECT_EQ(items(viewer->lbTeamOffense)[4], gameRow);
}

TEST_F(ViewerPagesWindowTest, ARefreshAndTheRefillsAfterItLeaveTheModelAsLoaded)
{
    ASSERT_TRUE(loader->ParseGameText(readFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml")));
    // A copy of the model as parsed, compared with operator== after the refresh and after the
    // period buttons, to show that the display only reads the model.
    const GameModel loaded = *model;
    viewer->RefreshDisplay();
    EXPECT_TRUE(*model == loaded);
    const std::vector<std::string> totals = items(viewer->lbTeamOther);
    for (QPushButton* button : {viewer->btn1stHalf, viewer->btn2ndHalf, viewer->btn3rd, viewer->btnTeamTotals})
        button->click();
    EXPECT_TRUE(*model == loaded);
    EXPECT_EQ(items(viewer->lbTeamOther), totals);
}

TEST_F(ViewerPagesWindowTest, AGameWithoutQuarterSummariesHidesThePeriodButtons)
{
    // Set to a period other than 0, so the test can show that the refresh resets it when the game
    // has no quarter summaries.
    viewer->teamPeriod = 3;
    // A game with only the venue and the two team ids: there are no quarter summaries, so every
    // period button, totals included, is hidden.
    refresh("<fbgame><venue visid=\"VIS\" homeid=\"HOME\"/></fbgame>");
    EXPECT_EQ(viewer->teamPeriod, 0);
    EXPECT_EQ(text(viewer->lblTeamQuarter), "GAME TOTALS");
    for (const QPushButton* button : {viewer->btnTeamTotals, viewer->btnTeam1st, viewer->btnTeam2nd, viewer->btn1stHalf,
                                      viewer->btnTeam3rd, viewer->btnTeam4th, viewer->btn2ndHalf, viewer->btnTeamOt})
        EXPECT_FALSE(button->isVisibleTo(viewer->tbTeam)) << fromQString(button->objectName());
}

TEST_F(ViewerPagesWindowTest, PlayersListsOfOffenseDefenseAndSpecialTeams)
{
    refreshSample();
    EXPECT_EQ(text(viewer->lblOffenseVteam), " Brackwater Tech ");
    EXPECT_EQ(items(viewer->lbOffenseVpassing), (std::vector<std::string>{"Drew Hollister  19-30-1  186  1   31",
                                                                          "Team totals     19-30-1  186  1   31"}));
    EXPECT_EQ(items(viewer->lbOffenseHrushing).back(), "Team totals      25  64  1   14  2.6");
    EXPECT_EQ(text(viewer->lblDefenseVdefense),
              " ## Player          Solo  Ast  Tot  TFL/Yds  FF FR-Yd  Int   PBU Blk Sack/Yds QBH");
    EXPECT_EQ(items(viewer->lbDefenseVdefense).back(),
              "   Team totals       36   30   66  6.0/22    0  0-0   0-0     1   1  2.0/13    1");
    EXPECT_EQ(items(viewer->lbSpecialVpunting), (std::vector<std::string>{"Owen Dray         2  96 48.0 50   2   1",
                                                                          "Team totals       2  96 48.0 50   2   1"}));
    EXPECT_EQ(text(viewer->lblSpecialVfga), " Field goal attempts ");
    EXPECT_EQ(items(viewer->lbSpecialHfga), (std::vector<std::string>{
                                                "Piotr Szymanski 2nd 05:51 41 yds - Missed",
                                                "Piotr Szymanski 2nd 01:01 27 yds - Good",
                                                "Piotr Szymanski 4th 03:23 31 yds - Good",
                                            }));
    EXPECT_TRUE(viewer->lbSpecialVpunting->isVisibleTo(viewer->tbSpecial));
    EXPECT_TRUE(viewer->lblSpecialHpunting->isVisibleTo(viewer->tbSpecial));
}

TEST_F(ViewerPagesWindowTest, ArenaRulesHideThePuntingLists)
{
    // formOptions is a global pointer to a local here; the Restore guard, declared after options,
    // resets it to null when the test ends, before options is destroyed.
    velmora::TformOptions options;
    options.arenaRules = true;
    velmora::formOptions = &options;
    struct Restore {
        ~Restore() { velmora::formOptions = nullptr; }
    } restore;
    refreshSample();
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{viewer->lblSpecialVpunting, viewer->lbSpecialVpunting,
                                               viewer->lblSpecialHpunting, viewer->lbSpecialHpunting})
        EXPECT_FALSE(widget->isVisibleTo(viewer->tbSpecial)) << fromQString(widget->objectName());
    EXPECT_EQ(text(viewer->lblSpecialVpret), " MFG returns     No. Yds  Avg. TD Long ");
    // With arena rules the other-statistics list shrinks from 19 rows to 12, and its first row is
    // the MFG returns line.
    EXPECT_EQ(items(viewer->lbTeamOther).size(), 12u);
    EXPECT_EQ(items(viewer->lbTeamOther)[0], "MFG RETURNS-YARDS...     2-93      0-0");
}

} // namespace
