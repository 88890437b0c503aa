#include "GameFixture.h"

namespace {
using GameStatsRead = GameFixture;
}

TEST_F(GameStatsRead, TargetsBySection)
{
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
    ASSERT_TRUE(parse(R"(<team vh="H"><player uni="1"></player><rush att="4" yds="20"/></team>)"));
    EXPECT_EQ(model().teamTotals[1].rushAtt, 0);
    EXPECT_EQ(player(1, 1).rushAtt, 4);
    EXPECT_EQ(player(1, 1).rushYds, 20);
}

TEST_F(GameStatsRead, OutsideEveryGroupFillsTheCurrentSlot)
{
    ASSERT_TRUE(parse(R"(<pass att="5" comp="3"/>)"));
    EXPECT_EQ(player(0, 0).passAtt, 5);
    EXPECT_EQ(player(0, 0).passComp, 3);
}

TEST_F(GameStatsRead, NegatedAndAsWrittenFields)
{
    ASSERT_TRUE(parse(R"(<rush loss="7" gain="99" long="12" td="1"/><pass sackyds="7" sacks="2" long="40" int="1"/>
<defense sackyds="7" tflyds="4" fryds="30" intyds="12" int="2"/>)"));
    const StatLine& p = player(0, 0);
    EXPECT_EQ(p.rushLoss, -7);
    EXPECT_EQ(p.rushYds, 0); // gain is not read
    EXPECT_EQ(p.rushLong, 12);
    EXPECT_EQ(p.passSackYds, 7);
    EXPECT_EQ(p.passSacks, 2);
    EXPECT_EQ(p.sackYds, -7);
    EXPECT_EQ(p.tflYds, -4);
    EXPECT_EQ(p.defInt, 2);
    EXPECT_EQ(p.frYds, 0);
    EXPECT_EQ(p.irYds, 0);
}

TEST_F(GameStatsRead, SacksAndSackuaTheLaterWins)
{
    ASSERT_TRUE(parse(R"(<defense sacks="2" sackua="3"/>)"));
    EXPECT_EQ(player(0, 0).sackSolo, 3);
    ASSERT_TRUE(parse(R"(<defense sackua="3" sacks="2" sacka="1"/>)"));
    EXPECT_EQ(player(0, 0).sackSolo, 2);
    EXPECT_EQ(player(0, 0).sackAst, 1);
}

TEST_F(GameStatsRead, EveryDefenseField)
{
    ASSERT_TRUE(parse(R"(<defense tackua="5" tacka="4" tflua="1" tfla="2" brup="3" qbh="6" fr="1" saf="1"
 blkd="2" ff="1"/>)"));
    const StatLine& p = player(0, 0);
    EXPECT_EQ(p.tackSolo, 5);
    EXPECT_EQ(p.tackAst, 4);
    EXPECT_EQ(p.tflSolo, 1);
    EXPECT_EQ(p.tflAst, 2);
    EXPECT_EQ(p.brup, 3);
    EXPECT_EQ(p.qbh, 6);
    EXPECT_EQ(p.defFr, 1);
    EXPECT_EQ(p.defSaf, 1);
    EXPECT_EQ(p.defBlkd, 2);
    EXPECT_EQ(p.defFf, 1);
}

TEST_F(GameStatsRead, KickingAndReturnFields)
{
    ASSERT_TRUE(parse(R"(<punt no="5" yds="210" long="55" blkd="1" tb="1" fc="2" plus50="1" inside20="3"/>
<ko no="6" yds="380" tb="2" ob="1"/><fg att="3" made="2" long="47" blkd="1"/>
<pr no="2" yds="15" td="0" long="11"/><kr no="3" yds="70" td="1" long="45"/>
<ir no="1" yds="30" td="1" long="30"/><fr no="1" yds="5" long="5"/>
<pat kickatt="3" kickmade="2" rushatt="1" rushmade="1" passatt="2" passmade="1" rcvatt="1" rcvmade="1"
 retfatt="1" retfmade="1" retkatt="1" retkmade="1"/>)"));
    const StatLine& p = player(0, 0);
    EXPECT_EQ(p.puntNo, 5);
    EXPECT_EQ(p.puntYds, 210);
    EXPECT_EQ(p.puntLong, 55);
    EXPECT_EQ(p.puntInside20, 3);
    EXPECT_EQ(p.koYds, 380);
    EXPECT_EQ(p.koTb, 2);
    EXPECT_EQ(p.koOb, 1);
    EXPECT_EQ(p.fgMade, 2);
    EXPECT_EQ(p.fgLong, 47);
    EXPECT_EQ(p.prLong, 11);
    EXPECT_EQ(p.krTd, 1);
    EXPECT_EQ(p.irYds, 30);
    EXPECT_EQ(p.frLong, 5);
    EXPECT_EQ(p.patKickAtt, 3);
    EXPECT_EQ(p.patKickMade, 2);
    EXPECT_EQ(p.patPassAtt, 2);
    EXPECT_EQ(p.patRetkMade, 1);
}

TEST_F(GameStatsRead, ScoringPatKickLeavesTheReturnKick)
{
    ASSERT_TRUE(parse(R"(<pat retkmade="1"/><scoring td="2" patkick="2" fg="1" saf="1" rouge="1" patrush="1"/>)"));
    const StatLine& p = player(0, 0);
    EXPECT_EQ(p.patKickMade, 2);
    EXPECT_EQ(p.patRetkMade, 1);
    EXPECT_EQ(p.scoreTd, 2);
    EXPECT_EQ(p.scoreFg, 1);
    EXPECT_EQ(p.scoreSaf, 1);
    EXPECT_EQ(p.rouges, 1);
    EXPECT_EQ(p.patRushMade, 1);
}

TEST_F(GameStatsRead, FumblesFeedTheSummaryInTeamAndSummarySections)
{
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
    const TeamSummary& s = model().teamSummary[1];
    EXPECT_EQ(s.firstDowns, 20);
    EXPECT_EQ(s.firstDownsRush, 9);
    EXPECT_EQ(s.firstDownsPass, 10);
    EXPECT_EQ(s.firstDownsPenalty, 1);
    EXPECT_EQ(s.penalties, 6);
    EXPECT_EQ(s.penaltyYds, 55);
    EXPECT_EQ(s.thirdConv, 5);
    EXPECT_EQ(s.thirdAtt, 12);
    EXPECT_EQ(s.fourthConv, 1);
    EXPECT_EQ(s.fourthAtt, 2);
    EXPECT_EQ(s.yds, 12);
    EXPECT_EQ(s.possessionSeconds, 1725);
}

TEST_F(GameStatsRead, TimeOfPossession)
{
    struct Case {
        const char* name;
        const char* top;
        int seconds;
    };
    const Case cases[] = {
        {"minutes and seconds", "28:45", 1725}, {"minutes only", "28", 1680}, {"empty", "", 0}, {"garbage", "x:10", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(parse(std::string("<misc top=\"") + c.top + "\"/>"));
        EXPECT_EQ(model().teamSummary[0].possessionSeconds, c.seconds);
    }
}

TEST_F(GameStatsRead, QuarterSummaryGoesByQuarterAndSide)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="3"><qtrsummary vh="V"><firstdowns no="4"/></qtrsummary>
<qtrsummary vh="H"><penalties no="2"/></qtrsummary></qtr></plays>)"));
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
    const RedZoneLine& r = model().redZone[1];
    EXPECT_EQ(r.points, 17); // the summary's redzone changes nothing
    EXPECT_EQ(r.att, 4);
    EXPECT_EQ(r.scores, 3);
    EXPECT_EQ(r.tdRush, 1);
    EXPECT_EQ(r.fgMade, 1);
    EXPECT_EQ(r.endDowns, 1);
}

TEST_F(GameStatsRead, QuarterNumbersAboveFiveFileUnderFive)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="7"><qtrsummary vh="V"><rush att="3"/><misc yds="5"/></qtrsummary>
</qtr></plays>)"));
    EXPECT_EQ(reader().qtrNumber, 5);
    EXPECT_EQ(model().qtrLines[5][0].rushAtt, 3);
    EXPECT_EQ(model().qtrSummary[5][0].yds, 5);
}

TEST_F(GameStatsRead, HostileNumbers)
{
    ASSERT_TRUE(parse(R"(<rush att="99999999999" loss="-2147483648" td="300" long="-3"/>)"));
    const StatLine& p = player(0, 0);
    EXPECT_EQ(p.rushAtt, 2147483647);
    EXPECT_EQ(p.rushLoss, 2147483647);
    EXPECT_EQ(p.rushTd, 300 & 0xFF); // a byte keeps its low eight bits
    EXPECT_EQ(p.rushLong, 253);
}
