/*
 * Tests playerSheetPage, which builds a player's caption, two labels and two memos, for stats and
 * plays, from the game view plus the season and career readers passed as a PlayerHistory. The
 * fixture fills a DrivesAndPlaysGame with home and visitor players, field goal attempts and plays.
 * It adds season and career StatLines to the readers by team, so each test picks a team and a
 * uniform and compares whole memo lines. The helpers passing, rushing and named fill StatLine
 * fields in bulk, while memo and label find a page part by name and fail the test when it is
 * missing.
 */
#include "viewer/pages/PlayerSheetPage.h"

#include "gamedata/CareerReader.h"
#include "gamedata/SeasonReader.h"
#include "tests/viewer/DrivesAndPlaysGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora::pages;

// The counters stored as uint8_t are cast, so a value above 255 would wrap; each figure the
// fixture passes is below that.
StatLine& passing(StatLine& p, int att, int comp, int interceptions, int yds, int td, int lng, int sacks, int sackYds)
{
    p.passAtt = att, p.passComp = comp, p.passInt = static_cast<uint8_t>(interceptions), p.passYds = yds;
    p.passTd = static_cast<uint8_t>(td), p.passLong = static_cast<uint8_t>(lng);
    p.passSacks = static_cast<uint8_t>(sacks), p.passSackYds = sackYds;
    return p;
}

StatLine& rushing(StatLine& p, int att, int yds, int td, int lng)
{
    p.rushAtt = att, p.rushYds = yds, p.rushTd = static_cast<uint8_t>(td), p.rushLong = static_cast<uint8_t>(lng);
    return p;
}

// Season and career lines are built this way: a check name to pair them with a game player, and
// their games played, which feed the yds/game figures.
StatLine named(const char* checkName, int gp)
{
    StatLine line;
    line.shortName = checkName;
    line.gp = static_cast<uint8_t>(gp);
    return line;
}

// The home quarterback with game, season and career lines; a kicker with
// this game's attempts and a season line; the visitor's kicker and backup
// quarterback with season figures only; a defender.
struct PlayerSheetTest : ::testing::Test {
    PlayerSheetTest()
    {
        GameModel& m = *game.model;
        // Two periods played, so the play added for quarter 3 below stays out of the plays memo.
        m.periodsPlayed = 2;
        StatLine& qb = game.addPlayer(1, "7", "Calloway, Reese", "Reese Calloway");
        qb.gp = 1;
        passing(qb, 25, 15, 0, 190, 2, 40, 2, 14);
        rushing(qb, 4, 12, 0, 9);
        StatLine qbSeason = named("Calloway, Reese", 5);
        passing(qbSeason, 120, 70, 3, 900, 6, 55, 8, 50);
        rushing(qbSeason, 20, 60, 1, 15);
        // Season and career lists are indexed by team, 1 being the home side here.
        seasons->seasonLists[1].add(qbSeason);
        StatLine qbCareer = named("Calloway, Reese", 20);
        passing(qbCareer, 400, 240, 10, 3000, 20, 61, 20, 120);
        rushing(qbCareer, 60, 150, 3, 22);
        careers->careerLists[1].add(CareerRecord{"TOTAL", qbCareer});

        StatLine& kicker = game.addPlayer(1, "3", "Szymanski, Piotr", "Piotr Szymanski");
        kicker.fgAtt = 2, kicker.fgMade = 1, kicker.fgLong = 27;
        kicker.patKickAtt = 3, kicker.patKickMade = 2;
        kicker.koNo = 5, kicker.koYds = 300, kicker.koTb = 2;
        StatLine kickerSeason = named("Szymanski,Piotr", 5); // a check name within 15
        kickerSeason.fgAtt = 10, kickerSeason.fgMade = 8, kickerSeason.fgLong = 48;
        kickerSeason.patKickAtt = 20, kickerSeason.patKickMade = 18;
        kickerSeason.koNo = 25, kickerSeason.koYds = 1490, kickerSeason.koTb = 10, kickerSeason.koOb = 1;
        seasons->seasonLists[1].add(kickerSeason);
        game.addFieldGoal(1, "3", 2, 1, 1, 27, 'G');
        // The trailing blank in "3 " still pairs this attempt with the home number 3, as the
        // kicker test's two listed attempts show.
        game.addFieldGoal(1, "3 ", 4, 3, 23, 31, 'M');
        game.addFieldGoal(0, "3", 1, 9, 0, 44, 'G'); // the visitor's number 3

        game.addPlayer(0, "5", "Lund, Eric", "Eric Lund");
        StatLine lundSeason = named("Lund, Eric", 6);
        lundSeason.fgAtt = 6, lundSeason.fgMade = 5, lundSeason.fgLong = 44;
        seasons->seasonLists[0].add(lundSeason);
        StatLine lundCareer = named("Lund, Eric", 30);
        lundCareer.fgAtt = 30, lundCareer.fgMade = 25, lundCareer.fgLong = 52;
        rushing(lundCareer, 2, 10, 0, 7); // a career figure only: no section of its own
        careers->careerLists[0].add(CareerRecord{"TOTAL", lundCareer});

        game.addPlayer(0, "15", "Backup, Ben", "Ben Backup");
        StatLine backupSeason = named("Backup, Ben", 3);
        passing(backupSeason, 18, 10, 1, 95, 1, 22, 1, 6);
        seasons->seasonLists[0].add(backupSeason);

        StatLine& d = game.addPlayer(0, "44", "Castellano, Ivan", "Ivan Castellano");
        d.tackSolo = 5, d.tackAst = 3, d.tflSolo = 3, d.tflAst = 1, d.tflYds = -12, d.defFf = 1;
        d.defFr = 1, d.frNo = 1, d.frYds = 48, d.frTd = 1, d.frLong = 48;
        d.defInt = 1, d.irNo = 1, d.irYds = 22, d.irLong = 22;
        d.brup = 2, d.sackSolo = 1, d.sackAst = 1, d.sackYds = -9, d.qbh = 2;

        // This text holds the check name and the next two hold neither name form, so only this one
        // of the three appears in his quarter 1 plays.
        PlayLine& pass = game.addPlay(1, 'p', "Calloway, Reese pass complete to Cole for 12 yards.", 1);
        pass.down = 3, pass.togo = 7, pass.spot = "H45";
        game.addPlay(1, 'p', "Calloway sacked for a loss of 7.", 1);
        game.addPlay(1, '>', "Homers drive start on own 20 at 10:00", 1);
        game.addPlay(2, 'c', "Reese Calloway leaves the game.");
        game.addPlay(3, 'c', "Reese Calloway returns."); // a period not played yet
    }

    PlayerSheet sheet(int team, const char* uniform)
    {
        // The history is built fresh on each call from the fixture's readers, so lines added to
        // them later in a test are used.
        return playerSheetPage(game.view(), PlayerHistory{*seasons, *careers}, team, uniform);
    }

    // The named memo's lines; every sheet fills both memos.
    static std::vector<std::string> memo(const PlayerSheet& s, const char* name)
    {
        // The first memo with the given name wins.
        for (const PageMemo& m : s.page.memos)
            if (m.name == name)
                return m.lines;
        ADD_FAILURE() << "no " << name;
        return {};
    }

    static std::string label(const PlayerSheet& s, const char* name)
    {
        for (const PageLabel& l : s.page.labels)
            if (l.name == name)
                return l.text;
        ADD_FAILURE() << "no " << name;
        return {};
    }

    DrivesAndPlaysGame game;
    std::unique_ptr<TformLoadSeason> seasons = std::make_unique<TformLoadSeason>();
    std::unique_ptr<TformLoadCareer> careers = std::make_unique<TformLoadCareer>();
};

TEST_F(PlayerSheetTest, GameSeasonAndCareerLinesOfEachSection)
{
    const PlayerSheet s = sheet(1, "7");
    EXPECT_EQ(s.caption, "#7  - Calloway, Reese     ");
    EXPECT_EQ(label(s, "lblGameStats"), "Game statistics for #7  - Calloway, Reese     ");
    // Season and career rows add this game to the stored totals and divide yards by the stored
    // games plus this game's one. For passing, season comp is 70+15=85 and 1090/(5+1)=181.7
    // yds/game; career is 3190/(20+1)=151.9. For rushing, season is 72/6=12.0 and career
    // 162/21=7.7.
    EXPECT_EQ(memo(s, "memoStats"), (std::vector<std::string>{
                                        "PASSING         Comp Att  Int Yards  TD Long Sacked-Yards",
                                        "  Game            15   25   0   190   2   40      2-14   ",
                                        "  Season          85  145   3  1090   8   55     10-64     181.7 yds/game",
                                        "  Career         255  425  10  3190  22   61     22-134    151.9 yds/game",
                                        "",
                                        "RUSHING         Att  Yds  TD Long  Avg ",
                                        "  Game            4   12   0    9  3.0",
                                        "  Season         24   72   1   15  3.0  12.0 yds/game",
                                        "  Career         64  162   3   22  2.5  7.7 yds/game",
                                        "",
                                        "ALL-PURPOSE     Rush  Rcv PRet KRet IRet Total ",
                                        "  Game            12    0    0    0    0    12",
                                        "  Season          72    0    0    0    0    72  12.0 yds/game",
                                        "  Career         162    0    0    0    0   162  7.7 yds/game",
                                        "",
                                    }));
}

TEST_F(PlayerSheetTest, HisPlaysOfEveryQuarterPlayed)
{
    const PlayerSheet s = sheet(1, "7");
    EXPECT_EQ(label(s, "lblPlays"), "Plays involving #7  - Calloway, Reese     ");
    // Plays are listed under each played quarter's heading when their text holds either "Calloway,
    // Reese" or "Reese Calloway"; the comment has no down or spot, so it shows 0-0 and blanks.
    EXPECT_EQ(memo(s, "memoPlays"), (std::vector<std::string>{
                                        "1st quarter",
                                        "  3-7  H45 Calloway, Reese pass complete to Cole for 12 yards.",
                                        "2nd quarter",
                                        "  0-0      Reese Calloway leaves the game.",
                                    }));
}

TEST_F(PlayerSheetTest, TheFieldGoalBlockStandsBetweenPatsAndKickoffs)
{
    // The kicker's season rows add the game too: PATs 18+2 of 20+3, field goals 8+1 of 10+2, and
    // kickoffs 25+5 for 1490+300, an average of 1790/30=59.7. Each attempt line gives quarter,
    // minute:second, yards and result, and the visitor's number 3 is left out.
    EXPECT_EQ(memo(sheet(1, "3"), "memoStats"), (std::vector<std::string>{
                                                    "PAT ATTEMPTS     Kick   Rush Pass  Rcv ",
                                                    "  Game            2-3    0-0  0-0   0",
                                                    "  Season         20-23   0-0  0-0   0",
                                                    "",
                                                    "FG attempt      2nd 01:01 27 yds - Good",
                                                    "FG attempt      4th 03:23 31 yds - Missed",
                                                    "   Season        9 of 12, longest 48 yards",
                                                    "",
                                                    "KICKOFFS        No.  Yds   Avg TB OB",
                                                    "  Game            5  300  60.0  2  0",
                                                    "  Season         30 1790  59.7 12  1",
                                                    "",
                                                }));
}

TEST_F(PlayerSheetTest, AKickerWithSeasonAttemptsOnlyGetsTheSummariesWithoutAnEmptyLine)
{
    // His career rushing opens no section.
    EXPECT_EQ(memo(sheet(0, "5"), "memoStats"), (std::vector<std::string>{
                                                    "   Season        5 of 6, longest 44 yards",
                                                    "   Career        25 of 30, longest 52 yards",
                                                }));
}

TEST_F(PlayerSheetTest, SeasonFiguresWithoutAnyInThisGameShowAGameLineOfZeros)
{
    // The backup's season row divides by his stored 3 games alone, 95/3=31.7, since his game line
    // is all zeros.
    EXPECT_EQ(memo(sheet(0, "15"), "memoStats"),
              (std::vector<std::string>{
                  "PASSING         Comp Att  Int Yards  TD Long Sacked-Yards",
                  "  Game             0    0   0     0   0    0      0-0    ",
                  "  Season          10   18   1    95   1   22      1-6      31.7 yds/game",
                  "",
              }));
    // Each played quarter keeps its heading even with no play of his in it.
    EXPECT_EQ(memo(sheet(0, "15"), "memoPlays"), (std::vector<std::string>{"1st quarter", "2nd quarter"}));
}

TEST_F(PlayerSheetTest, DefenceWithHalfCountsAndLossYardsPositive)
{
    // Assisted tackles for loss and sacks count half, so 3 solo plus 1 assist give 3.5 and 1 plus
    // 1 give 1.5. Loss yards show without their sign, and the total is solo plus assists, 5+3=8.
    // The all-purpose row counts the 22 interception yards but not the 48 fumble return yards.
    EXPECT_EQ(memo(sheet(0, "44"), "memoStats"),
              (std::vector<std::string>{
                  "INTERCEPTIONS   No. Yds   Avg  TD Long ",
                  "  Game            1  22  22.0   0   22",
                  "",
                  "FUMBLE RETURNS  No. Yds   Avg  TD Long ",
                  "  Game            1  48  48.0   1   48",
                  "",
                  "ALL-PURPOSE     Rush  Rcv PRet KRet IRet Total ",
                  "  Game             0    0    0    0   22    22",
                  "",
                  "DEFENSE         Solo  Ast  Tot  TFL/Yds  FF FR-Yd  Int   BrUp Blkd Sack/Yds QBH",
                  "  Game             5    3    8  3.5/12    1  1-48  1-22     2    0  1.5/9     2",
                  "",
              }));
}

TEST_F(PlayerSheetTest, ArenaRulesNameMissedFieldGoalReturnsInTheAllPurposeHeading)
{
    game.viewer.arenaMode = true;
    const std::vector<std::string> lines = memo(sheet(1, "7"), "memoStats");
    ASSERT_GT(lines.size(), 10u);
    // In arena mode the all-purpose heading shows MFG where the punt return column stands
    // otherwise.
    EXPECT_EQ(lines[10], "ALL-PURPOSE     Rush  Rcv  MFG KRet IRet Total ");
}

TEST_F(PlayerSheetTest, AnAttemptInAQuarterWithoutANameShowsBlanks)
{
    // Quarter 9 has no name, so its place is blanked, and the X result shows as U/I.
    game.addFieldGoal(1, "3", 9, 9, 59, 40, 'X');
    const std::vector<std::string> lines = memo(sheet(1, "3"), "memoStats");
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[6], "FG attempt          09:59 40 yds - U/I");
}

TEST_F(PlayerSheetTest, CountsPastTheirListsReadOnlyTheLists)
{
    // Both counts run far past what the model holds; the sheet reads only as many attempts and
    // quarter lists as exist.
    game.model->fgAttemptCount = 1000;
    game.model->periodsPlayed = 2000000000;
    const PlayerSheet s = sheet(1, "7");
    const std::vector<std::string> plays = memo(s, "memoPlays");
    // Five quarters, the last the overtime's list (which holds any later period).
    ASSERT_EQ(plays.size(), 5u + 3u);
    EXPECT_EQ(plays[4], "3rd quarter");
    EXPECT_EQ(plays[5], "  0-0      Reese Calloway returns.");
    EXPECT_EQ(plays[6], "4th quarter");
    EXPECT_EQ(plays[7], "OT  quarter");
    // The free slots' empty attempts name no kicker of the team: nothing listed.
    EXPECT_EQ(memo(sheet(1, "3"), "memoStats").size(), 12u);
}

TEST_F(PlayerSheetTest, AnEmptyUniformShowsNoPlayer)
{
    // A copy of every slot's uniform, to prove afterwards that building the sheet claimed no free
    // slot.
    const auto before = game.model->players;
    // An empty uniform and an all-blank one both give the default captions and labels with empty
    // memos.
    for (const char* uniform : {"", "  "}) {
        SCOPED_TRACE(std::string("uniform '") + uniform + "'");
        const PlayerSheet s = sheet(1, uniform);
        EXPECT_EQ(s.caption, "Player stats");
        EXPECT_EQ(label(s, "lblGameStats"), "Game statistics:");
        EXPECT_EQ(label(s, "lblPlays"), "Game plays:");
        EXPECT_TRUE(memo(s, "memoStats").empty());
        EXPECT_TRUE(memo(s, "memoPlays").empty());
    }
    // No free slot was handed out.
    for (int team = 0; team < 2; ++team)
        for (int slot = 0; slot < GameModel::playerSlots; ++slot)
            EXPECT_EQ(game.model->players[team][slot].uniform, before[team][slot].uniform);
}

TEST_F(PlayerSheetTest, AUniformNoPlayerWearsShowsNoPlayerAndClaimsNoSlot)
{
    // What an earlier game left in the free slots: the reset keeps names.
    for (StatLine& slot : game.model->players[1])
        if (slot.uniform == "  ")
            slot.name = "Stale Name          ";
    const GameModel before = *game.model;
    // 77 is worn by nobody on the home side; the whole model must compare equal afterwards, stale
    // names in free slots included.
    const PlayerSheet s = sheet(1, "77");
    EXPECT_EQ(s.caption, "Player stats");
    EXPECT_EQ(label(s, "lblGameStats"), "Game statistics:");
    EXPECT_EQ(label(s, "lblPlays"), "Game plays:");
    EXPECT_TRUE(memo(s, "memoStats").empty());
    EXPECT_TRUE(memo(s, "memoPlays").empty());
    EXPECT_TRUE(*game.model == before);
}

TEST_F(PlayerSheetTest, APlayerWithoutANameShowsNoPlayerRatherThanEveryPlay)
{
    // An empty name would match every play's text, so the sheet must show no player rather than
    // list them all.
    StatLine& nameless = game.addPlayer(1, "60", "", "");
    nameless.rushAtt = 3;
    const PlayerSheet s = sheet(1, "60");
    EXPECT_EQ(s.caption, "Player stats");
    EXPECT_TRUE(memo(s, "memoStats").empty());
    EXPECT_TRUE(memo(s, "memoPlays").empty());
}

TEST_F(PlayerSheetTest, APlayerFoundAgainByUniformAfterTheArraysWereSorted)
{
    // Swapping the first two home slots moves Calloway; the lookup goes by uniform, not by slot,
    // and a trailing blank in the uniform still matches.
    std::swap(game.model->players[1][0], game.model->players[1][1]);
    EXPECT_EQ(sheet(1, "7").caption, "#7  - Calloway, Reese     ");
    EXPECT_EQ(sheet(1, "7 ").caption, "#7  - Calloway, Reese     ");
}

} // namespace
