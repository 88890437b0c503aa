/*
 * Tests the play-by-play page. The tests cover how playByPlayPage lays out each kind of play line
 * for the chosen quarter, wraps long texts, sets the list's top index and the quarter label, and
 * shows quarter buttons by periods played, plus the three marks that playMarks gives a play. The
 * fixture's play() adds a play to a DrivesAndPlaysGame and fills in the down, distance, spot, type
 * and first-down flag from a context string. Tests then set game.viewer.playsQuarter and build the
 * page from game.view().
 */
#include "viewer/pages/PlayByPlayPage.h"

#include "tests/viewer/DrivesAndPlaysGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

struct PlayByPlayTest : ::testing::Test {
    // The context reads "down,togo,spot", so "1,10,V25" gives down 1, togo 10 and spot V25.
    PlayLine& play(int quarter, int team, const char* context, int type, int first, const char* text)
    {
        PlayLine& p = game.addPlay(quarter, 'p', text, team);
        // If the context does not start with two comma-separated numbers, sscanf leaves down and
        // togo as addPlay set them.
        std::sscanf(context, "%d,%d", &p.down, &p.togo);
        // The spot is everything after the last comma; with no comma, rfind gives npos, which plus
        // one wraps to 0, so the whole context becomes the spot.
        p.spot = std::string(context).substr(std::string(context).rfind(',') + 1);
        p.type = type;
        p.first = first;
        return p;
    }
    DrivesAndPlaysGame game;
};

std::vector<PageLine> linesOf(const PageView& page)
{
    // Exactly one list is expected; with none, an empty vector is returned so the caller compares
    // instead of indexing past the end.
    EXPECT_EQ(page.lists.size(), 1u);
    return page.lists.empty() ? std::vector<PageLine>{} : page.lists[0].lines;
}

TEST_F(PlayByPlayTest, EachKindOfLineWithItsMark)
{
    game.addPlay(1, '>', "Visitors drive start on own 25 at 12:05");
    // Team 0 gives the V mark and team 1 the H mark; the down and distance are padded to four
    // characters before the spot.
    play(1, 0, "1,10,V25", 'R', ' ', "Ruiz rush for 4 yards.");
    // The spot H455 shows as H45 on the page, so the spot is cut to three characters.
    play(1, 1, "3,7,H455", 'P', 'P', "Lee pass complete to Cole for 12 yards, 1ST DOWN.");
    game.addPlay(1, '<', "7 plays, 45 yards, 3:35");
    game.addPlay(1, 'c', "Timeout Homers.");
    game.addPlay(1, 's', "Homers 7 - Visitors 3");
    game.viewer.playsQuarter = 1;
    const PageView page = playByPlayPage(game.view());
    EXPECT_EQ(page.lists[0].name, "lbPlays");
    EXPECT_EQ(linesOf(page),
              (std::vector<PageLine>{
                  {'>', "                    Visitors drive start on own 25 at 12:05"},
                  {'V', "1-10 V25 Ruiz rush for 4 yards.                                                r  "},
                  {'H', "3-7  H45 Lee pass complete to Cole for 12 yards, 1ST DOWN.                     P 1"},
                  {'<', "               ----------   7 plays, 45 yards, 3:35   ----------"},
                  {'c', "                                Timeout Homers."},
                  {'s', "                             Homers 7 - Visitors 3"}}));
    ASSERT_EQ(page.labels.size(), 1u);
    EXPECT_EQ(page.labels[0].name, "lblPlays");
    // The quarter's name sits in a blank-padded field; compare the blank name for quarter 9 and "
    // OT " for overtime below.
    EXPECT_EQ(page.labels[0].text, " 1st Quarter ");
    EXPECT_EQ(page.lists[0].topIndex, 0);
}

TEST_F(PlayByPlayTest, ALongTextGoesOnLinesThatStartUnderItsDescription)
{
    std::string text;
    for (int i = 1; i <= 15; ++i)
        text += "segment" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ";
    // Each segment is ten characters, so the text is 150 long, more than the 134 asserted.
    ASSERT_GT(text.size(), 134u);
    play(2, 0, "2,8,V36", 'R', ' ', text.c_str());
    game.addPlay(2, 'c', text);
    game.viewer.playsQuarter = 2;
    const std::string first = "segment01 segment02 segment03 segment04 segment05 segment06";
    const std::string second = "segment07 segment08 segment09 segment10 segment11 segment12";
    const std::string third = "segment13 segment14 segment15";
    // Continuation lines repeat the mark, begin with nine blanks under the description's first
    // column, and carry no play marks; the comment's first line keeps its own ten-blank indent
    // instead of being centred like a short comment.
    EXPECT_EQ(linesOf(playByPlayPage(game.view())),
              (std::vector<PageLine>{{'V', "2-8  V36 " + first + "           r  "},
                                     {'V', "         " + second},
                                     {'V', "         " + third},
                                     {'c', "          " + first},
                                     {'c', "         " + second},
                                     {'c', "         " + third}}));
}

// The three marks of a play.
struct MarkCase {
    const char* name;
    int type;
    int first;
    const char* text;
    // Three characters: the type's mark, a star for a penalty and a 1 for a first down.
    const char* marks;
};

// gtest prints a parameter through this overload, so a failing case shows its name rather than raw
// bytes.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

// In these cases R gives r and P gives P while other types leave the first column blank.
// Upper-case PENALTY gives the star unless the text also says declined, and lower-case penalty
// gives none. A first flag of P or Y gives the 1, while a blank or zero gives none.
const MarkCase markCases[] = {
    {"Rush", 'R', ' ', "Ruiz rush for 4 yards.", "r  "},
    {"Pass", 'P', ' ', "Lee pass incomplete.", "P  "},
    {"PassForAFirstDown", 'P', 'P', "Lee pass complete for 12 yards.", "P 1"},
    {"OtherTypesHaveNoFirstMark", 'K', ' ', "Kickoff 60 yards.", "   "},
    {"PenaltyInTheText", 'R', ' ', "Ruiz rush for 4 yards. PENALTY VIS holding.", "r* "},
    {"PenaltyDeclined", 'R', ' ', "Ruiz rush, PENALTY HOME offside declined.", "r  "},
    {"PenaltyPlayWithAFirstDown", 'E', 'Y', "PENALTY HOME pass interference 15 yards.", " *1"},
    {"LowerCasePenaltyIsNoPenalty", 'R', ' ', "Ruiz rush, penalty flag picked up.", "r  "},
    {"NoFirstDownMark", 'R', 0, "Ruiz rush for 2 yards.", "r  "},
};

struct PlayMarks : ::testing::TestWithParam<MarkCase> {};

TEST_P(PlayMarks, FollowTheTypeTheFirstDownAndTheText)
{
    PlayLine line;
    line.type = GetParam().type;
    line.first = GetParam().first;
    EXPECT_EQ(playMarks(line, GetParam().text), GetParam().marks);
}

// Each instantiation is named after its case, so failures read as Cases/PlayMarks.Rush and so on.
INSTANTIATE_TEST_SUITE_P(Cases, PlayMarks, ::testing::ValuesIn(markCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayByPlayTest, PlaysThatStartAQuarterOrADriveAreLeftOut)
{
    // Play lines whose text starts a quarter or a drive are dropped, but the separate drive-start
    // line with the > mark is kept.
    play(1, 0, "1,10,V25", ' ', ' ', "Start of 1st quarter, clock 15:00.");
    play(1, 0, "1,10,V25", ' ', ' ', "Visitors drive start at 15:00.");
    play(1, 0, "1,10,V25", 'R', ' ', "Ruiz rush for 4 yards.");
    game.addPlay(1, '>', "Visitors drive start on own 25 at 15:00");
    // playsQuarter keeps the game's default here, which shows quarter 1's plays.
    const std::vector<PageLine> lines = linesOf(playByPlayPage(game.view()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].mark, 'V');
    EXPECT_EQ(lines[1].mark, '>');
}

TEST_F(PlayByPlayTest, TheLatestPlaysStayInView)
{
    for (int i = 0; i < 25; ++i)
        game.addPlay(3, 'c', "Comment " + std::to_string(i));
    game.addPlay(4, 'c', "Only a few");
    game.viewer.playsQuarter = 3;
    // Twenty-five lines give a top index of 6, so the last 19 lines stay in view; quarter 4's
    // single line leaves it at 0.
    EXPECT_EQ(playByPlayPage(game.view()).lists[0].topIndex, 6);
    game.viewer.playsQuarter = 4;
    EXPECT_EQ(playByPlayPage(game.view()).lists[0].topIndex, 0);
}

TEST_F(PlayByPlayTest, AQuarterWithoutAListShowsTheNearestAndANameOnlyWhereItHasOne)
{
    game.addPlay(5, 'c', "Overtime comment");
    // Quarter 9 falls back to the overtime's list, so its comment shows, while -4 lands on a list
    // with nothing in it. Both headings leave the name's place blank, and 5 itself is named OT.
    game.viewer.playsQuarter = 9;
    PageView page = playByPlayPage(game.view());
    EXPECT_EQ(page.labels[0].text, "     Quarter ");
    EXPECT_EQ(linesOf(page), (std::vector<PageLine>{{'c', "                                Overtime comment"}}));
    game.viewer.playsQuarter = -4;
    page = playByPlayPage(game.view());
    EXPECT_EQ(page.labels[0].text, "     Quarter ");
    EXPECT_TRUE(linesOf(page).empty());
    EXPECT_EQ(quarterPlaysHeading(5), " OT  Quarter ");
}

// The quarter buttons a game of so many periods shows.
struct ButtonsCase {
    const char* name;
    int periods;
    std::vector<bool> shown; // 1st, 2nd, 3rd, 4th, OT
};

void PrintTo(const ButtonsCase& c, std::ostream* os)
{
    *os << c.name;
}

const ButtonsCase buttonsCases[] = {
    {"OnePeriod", 1, {true, false, false, false, false}},  {"TwoPeriods", 2, {true, true, false, false, false}},
    {"ThreePeriods", 3, {true, true, true, false, false}}, {"FourPeriods", 4, {true, true, true, true, false}},
    {"Overtime", 5, {true, true, true, true, true}},
};

// Joins the play-by-play fixture with a ButtonsCase parameter, so each case starts from a fresh
// game.
struct QuarterButtons : PlayByPlayTest, ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(QuarterButtons, ShowForThePeriodsPlayed)
{
    game.model->periodsPlayed = GetParam().periods;
    const PageView page = playByPlayPage(game.view());
    const char* names[] = {"btn1st", "btn2nd", "btn3rd", "btn4th", "btnOt"};
    // Exactly five entries, in button order from 1st to OT, each compared with the case's expected
    // visibility.
    ASSERT_EQ(page.visibility.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(page.visibility[i].name, names[i]);
        EXPECT_EQ(page.visibility[i].visible, GetParam().shown[i]) << names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuarterButtons, ::testing::ValuesIn(buttonsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
