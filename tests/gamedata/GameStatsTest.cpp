/*
 * Feeds fragments of a game statistics document through the GameFixture parser and checks where
 * each element's figures land: team totals, player slots, quarter lines and summaries, the team
 * summary and the red zone. A parameter table covers the attribute-to-field mapping of the
 * statistics elements, including sign flips, character references and out-of-range numbers. Later
 * tests cover time of possession and quarter numbers past five. They also show that overtime
 * quarters are each read on their own and then added into the fifth, saturating at each field's
 * limit.
 */
#include "GameFixture.h"
#include "StatFigures.h"

#include <memory>
#include <ostream>
#include <string>

namespace {
using GameStatsRead = GameFixture;

TEST_F(GameStatsRead, TargetsBySection)
{
    // Placement follows the enclosing section: totals go to teamTotals, a player's element to that
    // player's slot, a dnp group to the next free slot after the players, and a qtrsummary to
    // qtrLines[quarter][side] with V as 0 and H as 1.
    ASSERT_TRUE(parse(R"(<team vh="V"><totals><rush att="30"/></totals><player uni="1"><rush att="12"/></player></team>
<dnp vh="V"><rush att="6"/></dnp>
<plays><qtr number="2"><qtrsummary vh="H"><rush att="9"/></qtrsummary></qtr></plays>)"));
    EXPECT_EQ(model().teamTotals[0].rushAtt, 30); // in the team, before any player
    EXPECT_EQ(player(0, 0).rushAtt, 12);
    EXPECT_EQ(player(0, 1).rushAtt, 6); // a dnp group: its first free slot
    EXPECT_EQ(model().qtrLines[2][1].rushAtt, 9);
    EXPECT_EQ(model().qtrLines[2][0].rushAtt, 0);
    EXPECT_EQ(model().teamTotals[1].rushAtt, 0);
}

TEST_F(GameStatsRead, StatisticsAfterTheFirstPlayerFillTheCurrentSlot)
{
    // After the player element closes, the loose rush lands in slot 1, not in slot 0 or in the
    // team totals.
    ASSERT_TRUE(parse(R"(<team vh="H"><player uni="1"></player><rush att="4" yds="20"/></team>)"));
    EXPECT_EQ(model().teamTotals[1].rushAtt, 0);
    EXPECT_EQ(player(1, 1).rushAtt, 4);
    EXPECT_EQ(player(1, 1).rushYds, 20);
}

// Statistics outside every group fill the current slot, the first player's.
struct FieldCase {
    // Case label, also used as the instantiated test's name.
    const char* name;
    // Markup parsed on its own, with no team or player element around it.
    const char* elements;
    Figures<StatLine> figures; // of the first player's line
};

// Lets googletest print a failing case by its label instead of by its raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

using L = StatLine;

// Loss, sack and tackle-for-loss yards under defense are stored negated, while pass sack yards
// stay as written; gain and the defense's fryds and intyds are not read. Character references are
// decoded before the number is read, so &#49;2 is 12, a leading blank is skipped and &amp;1 gives
// 0. Between sacks and sackua the later attribute sets sackSolo. Out-of-range numbers clamp to
// 2147483647, negating -2147483648 clamps there too, and the byte long wraps -3 to 253.
const FieldCase fieldCases[] = {
    {"OutsideEveryGroupFillsTheCurrentSlot",
     R"(<pass att="5" comp="3"/>)",
     {{"passAtt", &L::passAtt, 5}, {"passComp", &L::passComp, 3}}},
    {"NegatedAndAsWrittenFields",
     R"(<rush loss="7" gain="99" long="12" td="1"/><pass sackyds="7" sacks="2" long="40" int="1"/>
<defense sackyds="7" tflyds="4" fryds="30" intyds="12" int="2"/>)",
     {{"rushLoss", &L::rushLoss, -7},
      {"rushYds", &L::rushYds, 0}, // gain is not read
      {"rushLong", &L::rushLong, 12},
      {"passSackYds", &L::passSackYds, 7},
      {"passSacks", &L::passSacks, 2},
      {"sackYds", &L::sackYds, -7},
      {"tflYds", &L::tflYds, -4},
      {"defInt", &L::defInt, 2},
      {"frYds", &L::frYds, 0},
      {"irYds", &L::irYds, 0}}},
    {"NumbersWrittenWithReferencesOrBlanks",
     R"(<rush att="&#49;2" yds="1&#50;" loss=" 7" td="&amp;1"/>)",
     {{"rushAtt", &L::rushAtt, 12},
      {"rushYds", &L::rushYds, 12},
      {"rushLoss", &L::rushLoss, -7},
      {"rushTd", &L::rushTd, 0}}},
    {"SackuaAfterSacksWins", R"(<defense sacks="2" sackua="3"/>)", {{"sackSolo", &L::sackSolo, 3}}},
    {"SacksAfterSackuaWins",
     R"(<defense sackua="3" sacks="2" sacka="1"/>)",
     {{"sackSolo", &L::sackSolo, 2}, {"sackAst", &L::sackAst, 1}}},
    {"EveryDefenseField",
     R"(<defense tackua="5" tacka="4" tflua="1" tfla="2" brup="3" qbh="6" fr="1" saf="1"
 blkd="2" ff="1"/>)",
     {{"tackSolo", &L::tackSolo, 5},
      {"tackAst", &L::tackAst, 4},
      {"tflSolo", &L::tflSolo, 1},
      {"tflAst", &L::tflAst, 2},
      {"brup", &L::brup, 3},
      {"qbh", &L::qbh, 6},
      {"defFr", &L::defFr, 1},
      {"defSaf", &L::defSaf, 1},
      {"defBlkd", &L::defBlkd, 2},
      {"defFf", &L::defFf, 1}}},
    {"KickingAndReturnFields",
     R"(<punt no="5" yds="210" long="55" blkd="1" tb="1" fc="2" plus50="1" inside20="3"/>
<ko no="6" yds="380" tb="2" ob="1"/><fg att="3" made="2" long="47" blkd="1"/>
<pr no="2" yds="15" td="0" long="11"/><kr no="3" yds="70" td="1" long="45"/>
<ir no="1" yds="30" td="1" long="30"/><fr no="1" yds="5" long="5"/>
<pat kickatt="3" kickmade="2" rushatt="1" rushmade="1" passatt="2" passmade="1" rcvatt="1" rcvmade="1"
 retfatt="1" retfmade="1" retkatt="1" retkmade="1"/>)",
     {{"puntNo", &L::puntNo, 5},
      {"puntYds", &L::puntYds, 210},
      {"puntLong", &L::puntLong, 55},
      {"puntInside20", &L::puntInside20, 3},
      {"koYds", &L::koYds, 380},
      {"koTb", &L::koTb, 2},
      {"koOb", &L::koOb, 1},
      {"fgMade", &L::fgMade, 2},
      {"fgLong", &L::fgLong, 47},
      {"prLong", &L::prLong, 11},
      {"krTd", &L::krTd, 1},
      {"irYds", &L::irYds, 30},
      {"frLong", &L::frLong, 5},
      {"patKickAtt", &L::patKickAtt, 3},
      {"patKickMade", &L::patKickMade, 2},
      {"patPassAtt", &L::patPassAtt, 2},
      {"patRetkMade", &L::patRetkMade, 1}}},
    {"ScoringPatKickLeavesTheReturnKick",
     R"(<pat retkmade="1"/><scoring td="2" patkick="2" fg="1" saf="1" rouge="1" patrush="1"/>)",
     {{"patKickMade", &L::patKickMade, 2},
      {"patRetkMade", &L::patRetkMade, 1},
      {"scoreTd", &L::scoreTd, 2},
      {"scoreFg", &L::scoreFg, 1},
      {"scoreSaf", &L::scoreSaf, 1},
      {"rouges", &L::rouges, 1},
      {"patRushMade", &L::patRushMade, 1}}},
    {"HostileNumbers",
     R"(<rush att="99999999999" loss="-2147483648" td="300" long="-3"/>)",
     {{"rushAtt", &L::rushAtt, 2147483647},
      {"rushLoss", &L::rushLoss, 2147483647},
      {"rushTd", &L::rushTd, 300 & 0xFF}, // a byte keeps its low eight bits
      {"rushLong", &L::rushLong, 253}}},
};

// Joins the parser fixture with the FieldCase parameter so each table row runs as a test of its
// own.
class GameStatFields : public GameFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(GameStatFields, FillTheirFields)
{
    ASSERT_TRUE(parse(GetParam().elements));
    // Every case is checked in player(0, 0), the slot that receives elements when no team or
    // player group encloses them.
    expectFigures(player(0, 0), GetParam().figures);
}

// The lambda names each instance by its case label, so a failure is reported under that label.
INSTANTIATE_TEST_SUITE_P(Elements, GameStatFields, ::testing::ValuesIn(fieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStatsRead, FumblesFeedTheSummaryInTeamAndSummarySections)
{
    // A team-level fumbles element feeds both teamTotals and teamSummary (3 fumbles, 1 lost), one
    // inside a player feeds only that player's line, and one in a qtrsummary feeds both qtrLines
    // and qtrSummary for its quarter.
    ASSERT_TRUE(parse(R"(<team vh="V"><fumbles no="3" lost="1"/><player uni="1"><fumbles no="2" lost="2"/></player>
</team><plays><qtr number="1"><qtrsummary vh="V"><fumbles no="1" lost="1"/></qtrsummary></qtr></plays>)"));
    EXPECT_EQ(model().teamTotals[0].fumbles, 3);
    EXPECT_EQ(model().teamSummary[0].fumbles, 3);
    EXPECT_EQ(model().teamSummary[0].fumblesLost, 1);
    EXPECT_EQ(player(0, 0).fumbles, 2);
    EXPECT_EQ(model().qtrLines[1][0].fumbles, 1);
    EXPECT_EQ(model().qtrSummary[1][0].fumblesLost, 1);
}

TEST_F(GameStatsRead, TeamSummaryElements)
{
    ASSERT_TRUE(parse(R"(<team vh="H"><totals><firstdowns no="20" rush="9" pass="10" penalty="1"/>
<penalties no="6" yds="55"/><conversions thirdconv="5" thirdatt="12" fourthconv="1" fourthatt="2"/>
<misc yds="12" top="28:45"/></totals></team>)"));
    using S = TeamSummary;
    // top="28:45" becomes 28 * 60 + 45 = 1725 seconds; each other attribute maps to one summary
    // field.
    expectFigures(model().teamSummary[1], {{"firstDowns", &S::firstDowns, 20},
                                           {"firstDownsRush", &S::firstDownsRush, 9},
                                           {"firstDownsPass", &S::firstDownsPass, 10},
                                           {"firstDownsPenalty", &S::firstDownsPenalty, 1},
                                           {"penalties", &S::penalties, 6},
                                           {"penaltyYds", &S::penaltyYds, 55},
                                           {"thirdConv", &S::thirdConv, 5},
                                           {"thirdAtt", &S::thirdAtt, 12},
                                           {"fourthConv", &S::fourthConv, 1},
                                           {"fourthAtt", &S::fourthAtt, 2},
                                           {"yds", &S::yds, 12},
                                           {"possessionSeconds", &S::possessionSeconds, 1725}});
}

TEST_F(GameStatsRead, TimeOfPossession)
{
    struct Case {
        const char* name;
        const char* top;
        int seconds;
    };
    // Minutes alone count too (28 * 60 = 1680); an empty value or a non-numeric minute part gives
    // 0.
    const Case cases[] = {
        {"minutes and seconds", "28:45", 1725}, {"minutes only", "28", 1680}, {"empty", "", 0}, {"garbage", "x:10", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare misc element outside any team lands in the visitor's summary, teamSummary[0].
        ASSERT_TRUE(parse(std::string("<misc top=\"") + c.top + "\"/>"));
        EXPECT_EQ(model().teamSummary[0].possessionSeconds, c.seconds);
    }
}

TEST_F(GameStatsRead, QuarterSummaryGoesByQuarterAndSide)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="3"><qtrsummary vh="V"><firstdowns no="4"/></qtrsummary>
<qtrsummary vh="H"><penalties no="2"/></qtrsummary></qtr></plays>)"));
    // Quarter summaries fill qtrSummary by quarter and side and leave the game-wide teamSummary
    // alone; summaryCount counts each qtrsummary read.
    EXPECT_EQ(model().qtrSummary[3][0].firstDowns, 4);
    EXPECT_EQ(model().qtrSummary[3][1].penalties, 2);
    EXPECT_EQ(model().teamSummary[0].firstDowns, 0);
    EXPECT_EQ(reader().summaryCount, 2);
}

TEST_F(GameStatsRead, RedZone)
{
    ASSERT_TRUE(parse(R"(<team vh="H"><redzone points="17" att="4" scores="3" tdrush="1" tdpass="1" fgmade="1"
 endfga="0" enddowns="1" endint="0" endfumb="0" endhalf="0" endgame="0"/></team>
<plays><qtr number="1"><qtrsummary vh="H"><redzone points="99" att="9"/></qtrsummary></qtr></plays>)"));
    using R = RedZoneLine;
    expectFigures(model().redZone[1], {{"points", &R::points, 17}, // the summary's redzone changes nothing
                                       {"att", &R::att, 4},
                                       {"scores", &R::scores, 3},
                                       {"tdRush", &R::tdRush, 1},
                                       {"fgMade", &R::fgMade, 1},
                                       {"endDowns", &R::endDowns, 1}});
}

TEST_F(GameStatsRead, QuarterNumbersAboveFiveFileUnderFive)
{
    // Quarter 7 is clamped to 5 in qtrNumber, and its figures go to the fifth quarter's rows.
    ASSERT_TRUE(parse(R"(<plays><qtr number="7"><qtrsummary vh="V"><rush att="3"/><misc yds="5"/></qtrsummary>
</qtr></plays>)"));
    EXPECT_EQ(reader().qtrNumber, 5);
    EXPECT_EQ(model().qtrLines[5][0].rushAtt, 3);
    EXPECT_EQ(model().qtrSummary[5][0].yds, 5);
}

// Overtimes written each as a qtr of its own (5, 6, 7), with quarter
// statistics for both teams; the fourth quarter before them.
constexpr std::string_view overtimeQuarters = R"(<plays>
<qtr number="4"><qtrsummary vh="V"><rush att="9" yds="40" long="12"/><firstdowns no="2"/></qtrsummary>
<qtrsummary vh="H"><rush att="8" yds="30"/><penalties no="3" yds="25"/></qtrsummary></qtr>
<qtr number="5"><qtrsummary vh="V"><rush att="3" yds="10" loss="2" td="200" long="20"/>
<pass att="2" yds="2147483000" long="30"/><scoring td="1"/><firstdowns no="1"/><fumbles no="250" lost="1"/>
<misc yds="2147483600" top="5:00"/></qtrsummary>
<qtrsummary vh="H"><rush att="2" yds="5"/><penalties no="1" yds="5"/><defense sackyds="2147483647"/></qtrsummary></qtr>
<qtr number="6"><qtrsummary vh="V"><rush att="4" yds="12" loss="3" td="50" long="25"/>
<pass att="3" yds="1000" long="45"/><scoring td="1"/><firstdowns no="2"/><fumbles no="10"/>
<misc yds="100" top="4:30"/></qtrsummary>
<qtrsummary vh="H"><rush att="6" yds="20"/><penalties no="2" yds="15"/><defense sackyds="5"/></qtrsummary></qtr>
<qtr number="7"><qtrsummary vh="V"><rush att="5" yds="-4" td="10" long="9"/><scoring td="2"/></qtrsummary>
<qtrsummary vh="H"><rush att="1" yds="1"/><penalties no="1" yds="10"/></qtrsummary></qtr>
</plays>)";

TEST_F(GameStatsRead, OvertimeQuartersAddUpInTheFifth)
{
    ASSERT_TRUE(parse(overtimeQuarters));
    using L = StatLine;
    using S = TeamSummary;
    // Visitor rushing over quarters 5, 6 and 7: attempts 3 + 4 + 5 = 12, yards 10 + 12 - 4 = 18,
    // losses -2 - 3 = -5, longest of 20, 25 and 9 is 25. Touchdowns 200 + 50 + 10 and fumbles 250
    // + 10 both reach 260 and stop at 255, and passing yards 2147483000 + 1000 stop at the int32
    // maximum.
    expectFigures(model().qtrLines[5][0], {{"rushAtt", &L::rushAtt, 12},
                                           {"rushYds", &L::rushYds, 18},
                                           {"rushLoss", &L::rushLoss, -5},
                                           {"rushTd", &L::rushTd, 255},    // a byte stops at its limit
                                           {"rushLong", &L::rushLong, 25}, // the longest, not a sum
                                           {"passAtt", &L::passAtt, 5},
                                           {"passYds", &L::passYds, 2147483647},
                                           {"passLong", &L::passLong, 45},
                                           {"scoreTd", &L::scoreTd, 4},
                                           {"fumbles", &L::fumbles, 255}});
    // Summaries add as well: first downs 1 + 2 = 3, yards 2147483600 + 100 clamps, and possession
    // 5:00 + 4:30 is 300 + 270 = 570 seconds.
    expectFigures(model().qtrSummary[5][0], {{"firstDowns", &S::firstDowns, 3},
                                             {"fumbles", &S::fumbles, 255},
                                             {"fumblesLost", &S::fumblesLost, 1},
                                             {"yds", &S::yds, 2147483647},
                                             {"possessionSeconds", &S::possessionSeconds, 570}});
    // Home: attempts 2 + 6 + 1 = 9, yards 5 + 20 + 1 = 26, and sack yards, stored negated, go from
    // -2147483647 down by 5, which clamps at the int32 minimum.
    expectFigures(
        model().qtrLines[5][1],
        {{"rushAtt", &L::rushAtt, 9}, {"rushYds", &L::rushYds, 26}, {"sackYds", &L::sackYds, -2147483647 - 1}});
    // Penalties 1 + 2 + 1 = 4 for 5 + 15 + 10 = 30 yards.
    expectFigures(model().qtrSummary[5][1], {{"penalties", &S::penalties, 4}, {"penaltyYds", &S::penaltyYds, 30}});
    // The fourth quarter as written.
    expectFigures(model().qtrLines[4][0], {{"rushAtt", &L::rushAtt, 9},
                                           {"rushYds", &L::rushYds, 40},
                                           {"rushLong", &L::rushLong, 12},
                                           {"passAtt", &L::passAtt, 0}});
    // The fourth quarter stays out of the overtime sum; its yds is 0 because misc appears only in
    // overtime.
    expectFigures(model().qtrSummary[4][0], {{"firstDowns", &S::firstDowns, 2}, {"yds", &S::yds, 0}});
    expectFigures(model().qtrLines[4][1], {{"rushAtt", &L::rushAtt, 8}, {"rushYds", &L::rushYds, 30}});
    expectFigures(model().qtrSummary[4][1], {{"penalties", &S::penalties, 3}, {"penaltyYds", &S::penaltyYds, 25}});
    // Eight qtrsummary elements, two in each of quarters 4 to 7; qtrNumber ends at 5 because 6 and
    // 7 are clamped.
    EXPECT_EQ(reader().summaryCount, 8);
    EXPECT_EQ(reader().qtrNumber, 5);
}

TEST_F(GameStatsRead, EachOvertimeQuarterIsReadAsAQuarterOfItsOwn)
{
    struct Case {
        const char* name;
        std::string body;
        bool complete;
        int32_t rushAtt, rushLong; // the visitor's in the fifth quarter
    };
    // Within one quarter a later element overwrites only the attributes it carries, so att becomes
    // 4 while long stays 20. A later quarter is settled the same way and then added, 2 + 4 = 6,
    // and the order of quarters does not matter, 3 attempts with long 9. An unclosed quarter ends
    // when the next one opens, 3 + 4 = 7, and a cut-off file still adds what it read of quarter 6,
    // 2 + 3 = 5.
    const Case cases[] = {
        {"a lone fifth quarter: a later element replaces an earlier one",
         R"(<plays><qtr number="5"><qtrsummary vh="V"><rush att="3" long="20"/><rush att="4"/></qtrsummary></qtr>
</plays>)",
         true, 4, 20},
        {"within a later quarter too, then added",
         R"(<plays><qtr number="5"><qtrsummary vh="V"><rush att="2"/></qtrsummary></qtr>
<qtr number="6"><qtrsummary vh="V"><rush att="3" long="20"/><rush att="4"/></qtrsummary></qtr></plays>)",
         true, 6, 20},
        {"a later quarter before the fifth",
         R"(<plays><qtr number="6"><qtrsummary vh="V"><rush att="3"/></qtrsummary></qtr>
<qtr number="5"><qtrsummary vh="V"><rush long="9"/></qtrsummary></qtr></plays>)",
         true, 3, 9},
        {"a quarter whose end tag is missing ends where the next begins",
         R"(<plays><qtr number="6"><qtrsummary vh="V"><rush att="3"/></qtrsummary>
<qtr number="7"><qtrsummary vh="V"><rush att="4"/></qtrsummary></qtr></plays>)",
         true, 7, 0},
        {"a file cut off inside a later quarter",
         R"(<plays><qtr number="5"><qtrsummary vh="V"><rush att="2"/></qtrsummary></qtr>
<qtr number="6"><qtrsummary vh="V"><rush att="3"/>)",
         false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file the first a reader reads: one cut off then shows what it read.
        auto m = std::make_unique<GameModel>();
        TformLoadGame reader(*m);
        // Only complete bodies get the closing fbgame tag, and ParseGameText returns true exactly
        // for those, while the model keeps what was read before the cut.
        const std::string text = "<fbgame>\n" + c.body + (c.complete ? "\n</fbgame>\n" : "\n");
        EXPECT_EQ(reader.ParseGameText(text), c.complete);
        EXPECT_EQ(m->qtrLines[5][0].rushAtt, c.rushAtt);
        EXPECT_EQ(m->qtrLines[5][0].rushLong, c.rushLong);
        // Every case uses only vh="V", so the home side's fifth quarter must stay empty.
        EXPECT_EQ(m->qtrLines[5][1].rushAtt, 0);
    }
}

} // namespace
