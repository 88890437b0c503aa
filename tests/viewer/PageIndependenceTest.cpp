// Every page shows the same whichever pages were filled before it, and no
// page changes the game model: filled in other orders than a refresh's, each
// page equals what it shows in the refresh order, and the model stays equal
// to a copy taken before.
#include "viewer/pages/BoxScoreText.h"
#include "viewer/pages/DefensePage.h"
#include "viewer/pages/DriveChartsPage.h"
#include "viewer/pages/GeneralInfoPage.h"
#include "viewer/pages/OffensePage.h"
#include "viewer/pages/PlayByPlayPage.h"
#include "viewer/pages/PlayerSheetPage.h"
#include "viewer/pages/ScoringPage.h"
#include "viewer/pages/SpecialTeamsPage.h"
#include "viewer/pages/StatsSummaryPage.h"
#include "viewer/pages/TeamStatsPage.h"

#include "gamedata/CareerReader.h"
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/Files.h"
#include "tests/gamedata/PlayerSums.h"
#include "tests/support/TempDir.h"
#include "tests/viewer/DrivesAndPlaysGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora::pages;

using ViewOf = std::function<GameView(const ViewerState&)>;

// Everything a page value names, as text.
std::string shownBy(const PageView& page)
{
    // Writes labels, lists, memos, visibility and period in a fixed order, so two page values
    // compare by string equality and a difference shows up readably in the failure output.
    std::string text;
    for (const PageLabel& label : page.labels)
        text += "label " + label.name + (label.below.empty() ? "" : " under " + label.below) + ": " + label.text + "\n";
    for (const PageList& list : page.lists) {
        text += "list " + list.name +
                (list.topIndex ? " from line " + std::to_string(*list.topIndex) : " where it stands") + "\n";
        for (const PageLine& line : list.lines)
            text += "  " + line.itemText() + "\n";
    }
    for (const PageMemo& memo : page.memos) {
        text += "memo " + memo.name + "\n";
        for (const std::string& line : memo.lines)
            text += "  " + line + "\n";
    }
    for (const PageVisibility& part : page.visibility)
        text += part.name + (part.visible ? " shown\n" : " hidden\n");
    // The period is written only when the page sets one.
    if (page.teamPeriod)
        text += "period " + std::to_string(*page.teamPeriod) + "\n";
    return text;
}

// A viewer state with only the team period set and every other field left at its default.
ViewerState period(int teamPeriod)
{
    ViewerState state;
    state.teamPeriod = teamPeriod;
    return state;
}

// A player sheet to fill: a display name, the team side index and the uniform as text.
struct Sheet {
    const char* name;
    int team;
    std::string uniform;
};

// show fills the page from the view that viewOf returns and gives back its shownBy text.
struct Page {
    std::string name;
    std::function<std::string(const ViewOf&)> show;
};

// The pages of a refresh in its order, then what the buttons and a
// double-click fill afterwards: the halves, a quarter and players' sheets.
std::vector<Page> viewerPages(const std::vector<Sheet>& sheets)
{
    // Captures the filler and the state by value, so every call of the returned show asks viewOf
    // for the same state.
    auto page = [](PageView (*fill)(const GameView&), ViewerState state = {}) {
        return [fill, state](const ViewOf& viewOf) { return shownBy(fill(viewOf(state))); };
    };
    std::vector<Page> pages = {
        {"general info", page(generalInfoPage)},
        {"scoring", page(scoringPage)},
        {"team totals", page(teamStatsPage)},
        {"offense", page(offensePage)},
        {"defense", page(defensePage)},
        {"special teams", page(specialTeamsPage)},
        {"drive charts", page(driveChartsPage)},
        {"play-by-play", page(playByPlayPage)},
        {"stats summary",
         [](const ViewOf& viewOf) {
             const GameView view = viewOf({});
             const std::string here = std::filesystem::current_path().string();
             // The callback writes the view's box score under the name it is given; the stats
             // summary page is then expected to contain its text, which the reference check below
             // looks for.
             const BoxScoreFile file{"7.xml.txt", here + "/prog", here,
                                     [&view](const std::string& name) { saveBoxScoreText(view, name); }};
             return shownBy(statsSummaryPage(view, file));
         }},
        {"first half", page(teamStatsPage, period(-1))},
        {"second half", page(teamStatsPage, period(-2))},
        {"1st quarter", page(teamStatsPage, period(1))},
    };
    for (const Sheet& sheet : sheets) {
        // Each sheet page builds fresh season and career readers on every call and puts the
        // caption in the text, so the caption is compared too.
        pages.push_back({sheet.name, [sheet](const ViewOf& viewOf) {
                             const TformLoadSeason seasons;
                             const TformLoadCareer careers;
                             const PlayerSheet shown = playerSheetPage(viewOf({}), PlayerHistory{seasons, careers},
                                                                       sheet.team, sheet.uniform);
                             return "caption " + shown.caption + "\n" + shownBy(shown.page);
                         }});
    }
    return pages;
}

// An order of filling: the pages named first, then the others in the
// refresh's order; or all of them the other way round.
struct FillOrder {
    const char* name;
    std::vector<std::string> first;
    bool reversed = false;
};

// Each order fills some pages before pages the refresh fills earlier; every name here must match a
// page, including the two sheets each test supplies.
const FillOrder fillOrders[] = {
    {"the stats summary, then the roster", {"stats summary", "general info"}},
    {"special teams, then the roster", {"special teams", "general info"}},
    {"the first half, then the totals", {"first half", "team totals", "second half"}},
    {"a quarter, then a half", {"1st quarter", "second half", "first half"}},
    {"the scoring page's unknown kicker, then the roster", {"scoring", "sheet of an unknown uniform", "general info"}},
    {"the box score, then the sheets and the team page", {"stats summary", "sheet of the kicker", "team totals"}},
    {"every page backwards", {}, true},
};

// A name that matches no page adds nothing, so the size check catches a misspelt name; with first
// {"stats summary", "general info"} the result starts with those two, then scoring, team totals
// and so on.
std::vector<const Page*> inOrder(const std::vector<Page>& pages, const FillOrder& order)
{
    std::vector<const Page*> filled;
    for (const std::string& name : order.first)
        for (const Page& page : pages)
            if (page.name == name)
                filled.push_back(&page);
    // The pointers point into pages, which must not change while they are used.
    EXPECT_EQ(filled.size(), order.first.size()) << "a page named first is not among the pages";
    for (const Page& page : pages)
        if (std::find(filled.begin(), filled.end(), &page) == filled.end())
            filled.push_back(&page);
    if (order.reversed)
        std::reverse(filled.begin(), filled.end());
    return filled;
}

void expectEveryOrderShowsWhatTheRefreshShows(GameModel& model, const ViewOf& viewOf, const std::vector<Sheet>& sheets)
{
    TempDir dir;
    const std::vector<Page> pages = viewerPages(sheets);
    // A copy of the model before any page is filled; every page is then checked to leave the model
    // equal to it.
    const GameModel loaded = model;

    std::map<std::string, std::string> refreshed;
    for (const Page& page : pages) {
        // The refresh order's texts become the reference for every other order.
        refreshed[page.name] = page.show(viewOf);
        EXPECT_TRUE(model == loaded) << "the model differs after " << page.name;
    }
    // The box score was written and read back, and the kicker's attempts are on his sheet.
    EXPECT_NE(refreshed["stats summary"].find("----RUSHING---- #-Yds TD"), std::string::npos);
    EXPECT_NE(refreshed["sheet of the kicker"].find("FG attempt"), std::string::npos);

    for (const FillOrder& order : fillOrders) {
        SCOPED_TRACE(order.name);
        // Each order starts from the copied model and with no box score file, so the stats summary
        // must write it again rather than read one left by an earlier order.
        model = loaded;
        std::filesystem::remove("7.xml.txt");
        for (const Page* page : inOrder(pages, order)) {
            SCOPED_TRACE(page->name);
            // The same page must give the same text whatever pages were filled before it in this
            // order.
            EXPECT_EQ(page->show(viewOf), refreshed[page->name]);
            EXPECT_TRUE(model == loaded) << "the model differs after " << page->name;
        }
    }
}

// A small game whose lists all hold ties, whose totals, final scores and
// quarter 0 are as a file may give them (totals with a team rush no player
// has, no final scores, figures filed under quarter 0), with uniforms that
// no player wears in a scoring play and in field-goal attempts, and free
// slots that an earlier game left a name in.
struct TiedGame : DrivesAndPlaysGame {
    TiedGame()
    {
        GameModel& m = *model;
        // Three visitors rush for 10 yards each, two receivers catch 3 for 30, two defenders have
        // 5 solo and 2 assisted, and two punters punt 3 times, so every list has a tie.
        StatLine& ruiz = addPlayer(0, "12", "Ruiz, Nate", "N. Ruiz");
        ruiz.passAtt = 20, ruiz.passComp = 12, ruiz.passYds = 150, ruiz.rushAtt = 3, ruiz.rushYds = 10;
        StatLine& cox = addPlayer(0, "7", "Cox, Al", "A. Cox");
        cox.passAtt = 20, cox.passComp = 9, cox.passYds = 80, cox.rushAtt = 5, cox.rushYds = 10;
        StatLine& keel = addPlayer(0, "22", "Keel, Sam", "S. Keel");
        keel.rushAtt = 10, keel.rushYds = 10, keel.rcvNo = 3, keel.rcvYds = 30, keel.krNo = 2, keel.krYds = 40;
        StatLine& vance = addPlayer(0, "81", "Vance, Ty", "T. Vance");
        vance.rcvNo = 3, vance.rcvYds = 30, vance.prNo = 1, vance.prYds = 5, vance.krNo = 2, vance.krYds = 35;
        StatLine& stone = addPlayer(0, "44", "Stone, Rob", "R. Stone");
        stone.tackSolo = 5, stone.tackAst = 2, stone.irNo = 1, stone.irYds = 10;
        StatLine& price = addPlayer(0, "21", "Price, Cal", "C. Price");
        price.tackSolo = 5, price.tackAst = 2, price.irNo = 1, price.irYds = 4, price.prNo = 1, price.prYds = 7;
        StatLine& hart = addPlayer(0, "39", "Hart, Pat", "P. Hart");
        hart.puntNo = 3, hart.puntYds = 120;
        StatLine& brandt = addPlayer(0, "3", "Brandt, Ola", "O. Brandt");
        brandt.puntNo = 3, brandt.puntYds = 100, brandt.koNo = 4, brandt.koYds = 240, brandt.fgAtt = 2;
        brandt.fgMade = 1, brandt.patKickAtt = 2, brandt.patKickMade = 2;
        addPlayer(0, "TM", "Team", "Team");
        StatLine& hale = addPlayer(1, "5", "Hale, Tom", "T. Hale");
        hale.passAtt = 15, hale.passComp = 8, hale.passYds = 120, hale.rushAtt = 4, hale.rushYds = -2;
        StatLine& boatman = addPlayer(1, "30", "Boatman, Ray", "R. Boatman");
        boatman.rushAtt = 12, boatman.rushYds = 40, boatman.rcvNo = 4, boatman.rcvYds = 60, boatman.tackSolo = 2;
        StatLine& diaz = addPlayer(1, "88", "Diaz, Max", "M. Diaz");
        diaz.rcvNo = 4, diaz.rcvYds = 60, diaz.krNo = 3, diaz.krYds = 50;
        StatLine& brooks = addPlayer(1, "52", "Brooks, Lou", "L. Brooks");
        brooks.tackSolo = 6, brooks.tackAst = 1;
        StatLine& webb = addPlayer(1, "2", "Webb, Eli", "E. Webb");
        webb.tackSolo = 6, webb.tackAst = 1;
        // Each free slot, marked by a uniform of two spaces, gets a leftover name.
        for (auto& side : m.players)
            for (StatLine& slot : side)
                if (slot.uniform == "  ")
                    slot.name = "Stale Name          ";

        teamTotalsFromPlayers(m);
        // Visitors' totals gain a rush for 6 yards that no player has: players total 18 rushes for
        // 30, the totals 19 for 36, as the offense page and box score checks below expect.
        m.teamTotals[0].rushAtt += 1, m.teamTotals[0].rushYds += 6;
        m.teamSummary[0] = {14, 6, 7, 1, 5, 45, 11, 4, 2, 1, 2, 1, 300, 31 * 60 + 20};
        m.teamSummary[1] = {19, 9, 8, 2, 7, 60, 13, 6, 1, 0, 1, 0, 290, 28 * 60 + 40};
        summaryCount = 4;
        // Quarters 0 to 4 are filled, so figures filed under quarter 0 are present alongside the
        // four quarters.
        for (int q = 0; q <= 4; ++q) {
            for (int side = 0; side < 2; ++side) {
                StatLine& line = m.qtrLines[static_cast<size_t>(q)][static_cast<size_t>(side)];
                line.rushAtt = 3 + q + side, line.rushYds = 10 * q - side, line.passAtt = 5 + side;
                line.passYds = 30 + q, line.puntNo = 1, line.puntYds = 40 + q;
                TeamSummary& summary = m.qtrSummary[static_cast<size_t>(q)][static_cast<size_t>(side)];
                summary.firstDowns = q + side, summary.penalties = 1, summary.possessionSeconds = 400 + q;
            }
        }
        // Quarter scores give 7+3+0+7 = 17 for visitors and 0+14+0+3 = 17 for the home team,
        // matching the scoring line below.
        m.lineScore[0] = {0, 7, 3, 0, 7, 0};
        m.lineScore[1] = {0, 0, 14, 0, 3, 0};
        m.periodsPlayed = 4;
        m.situation = {4, 1, 60, 2, 7};

        addScore(0, 1, "TD:", "RUSH:", "22", "", "3 ", PAT_GOOD);
        // The field-goal scorer "9 " is a uniform no visitor wears.
        addScore(0, 2, "FG:", "", "9 ", "", "", 0);
        addScore(1, 2, "TD:", "PASS:", "88", "5 ", "66", 0x02 | PAT_FAILED);
        addFieldGoal(0, "3 ", 2, 4, 11, 27, 'G');
        addFieldGoal(0, "9 ", 2, 0, 3, 44, 'M');
        // The home kicker "4 " is a uniform no home player wears.
        addFieldGoal(1, "4 ", 4, 9, 40, 38, 'B');
        addFieldGoal(0, "3 ", 4, 1, 2, 31, 'M');

        DriveEntry& first = addDrive(0, 1, 25, 97);
        first.startHow = "KO:", first.endHow = "TD:", first.plays = 9, first.yards = 72, first.topSeconds = 280;
        DriveEntry& going = addDrive(1, 4, 20, 40);
        going.startHow = "PUNT:", going.endHow = ":", going.startMin = 6, going.plays = 4, going.yards = 20;
        addPlay(1, '>', "BRK drive start at 15:00.", 0);
        addPlay(1, 'p', "N. Ruiz pass complete to S. Keel for 12 yards.", 0);
        addPlay(1, 'p', "S. Keel rush for 3 yards, TOUCHDOWN.", 0);
        addPlay(2, 'p', "O. Brandt field goal attempt from 27 GOOD.", 0);
        addPlay(2, 'p', "T. Hale pass complete to M. Diaz for 25 yards, TOUCHDOWN.", 1);
        addPlay(4, 'c', "Injury timeout.", 1);
    }

    void addScore(int team, int qtr, const char* type, const char* how, const char* scorer, const char* passer,
                  const char* patBy, uint8_t patFlags)
    {
        // Pre-increments the count and writes that slot, so plays fill from index 1 and slot 0 is
        // never written.
        ScoringPlay& play = model->scoringPlays[static_cast<size_t>(++model->scoringPlayCount)];
        play.team = team, play.qtr = static_cast<uint8_t>(qtr), play.type = type, play.how = how;
        play.scorer = scorer, play.passer = passer, play.patBy = patBy, play.patFlags = patFlags;
        play.yards = 12, play.plays = 6, play.drive = 60, play.topMin = 2, play.topSec = 40;
        // Fixed scores from the arguments: team 1 in quarter 2 gives 14 to 7.
        play.vScore = static_cast<uint8_t>(7 * qtr), play.hScore = static_cast<uint8_t>(team * 7);
    }
};

TEST(PageIndependenceTest, EveryPageOfATiedGameShowsTheSameInEveryOrder)
{
    TiedGame game;
    expectEveryOrderShowsWhatTheRefreshShows(*game.model,
                                             [&game](const ViewerState& state) {
                                                 // Each page's state replaces the viewer state before
                                                 // the view is built, so a page sees only the state
                                                 // it asked for.
                                                 game.viewer = state;
                                                 return game.view();
                                             },
                                             {{"sheet of a passer", 0, "12"},
                                              {"sheet of the kicker", 0, "3"},
                                              {"sheet of a tackler", 1, "52"},
                                              {"sheet of an unknown uniform", 0, "9"}});
}

TEST(PageIndependenceTest, EveryPageOfTheSampleGameShowsTheSameInEveryOrder)
{
    auto model = std::make_unique<GameModel>();
    TformLoadGame loader(*model);
    const auto text = readWholeFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml");
    ASSERT_TRUE(text && loader.ParseGameText(*text));
    // At least one attempt is required because the kicker's sheet reads the attempt at index 1.
    ASSERT_GE(model->fgAttemptCount, 1);
    expectEveryOrderShowsWhatTheRefreshShows(
        *model, [&loader](const ViewerState& state) { return gameViewOf(loader, state); },
        {{"sheet of a passer", 0, "3"},
         {"sheet of the kicker", model->fgAttempts[1].team, model->fgAttempts[1].kicker},
         {"sheet of an unknown uniform", 1, "ZZ"}});
}

// What a refresh shows of the tied game: each list's ties in the order of
// the slots, the totals and scores as the file gave them on the pages, and
// rebuilt from the players in the box score only.
TEST(PageIndependenceTest, TiesComeOutInTheOrderOfTheSlots)
{
    TiedGame game;
    const GameView view = game.view();
    const PageView offense = offensePage(view);
    // The passers come out in slot order.
    EXPECT_EQ(listOf(offense, "lbOffenseVpassing").lines.at(0).text.substr(0, 15), "N. Ruiz        ");
    EXPECT_EQ(listOf(offense, "lbOffenseVpassing").lines.at(1).text.substr(0, 15), "A. Cox         ");
    std::vector<std::string> rushers;
    for (const PageLine& line : listOf(offense, "lbOffenseVrushing").lines)
        rushers.push_back(line.text.substr(0, 15));
    // Three rushers tie at 10 yards and come out in slot order, then the team totals line.
    EXPECT_EQ(rushers,
              (std::vector<std::string>{"N. Ruiz        ", "A. Cox         ", "S. Keel        ", "Team totals    "}));
    // The pages show the totals as given, 19 rushes for 36 yards, not rebuilt from players.
    EXPECT_EQ(linesOf(offense, "lbOffenseVrushing").back(), "Team totals      19  36  0    0  1.9");
    const PageView defense = defensePage(view);
    EXPECT_EQ(listOf(defense, "lbDefenseVdefense").lines.at(0).text.substr(0, 18), "44 R. Stone       ");
    EXPECT_EQ(listOf(defense, "lbDefenseHdefense").lines.at(0).text.substr(0, 18), "52 L. Brooks      ");
    EXPECT_EQ(listOf(defense, "lbDefenseHdefense").lines.at(1).text.substr(0, 18), "2  E. Webb        ");
    // The scoring line sums the four quarters to 17 each, with no final scores set.
    EXPECT_EQ(labelOf(scoringPage(view), "lblScoringLine").text, "Score-by-quarter      1  2  3  4 - Total\r"
                                                                 "Visitors............  7  3  0  7 -  17\r"
                                                                 "Homers..............  0 14  0  3 -  17");
    const std::vector<std::string> box = writeBoxScoreText(*game.model, false);
    EXPECT_EQ(box.at(3).substr(0, 24), "    VIS.....  7  3  0  7");
    // The box score rebuilds totals from players: visitors 18-30, home 4+12 = 16 rushes for -2+40
    // = 38 yards.
    EXPECT_EQ(box.at(8).substr(0, 27), "Rushes-Yds 18-30    16-38  ");
    EXPECT_EQ(box.at(7).substr(27), "| N. Ruiz         3-10   0  |R. Boatman     12-40   0");
}

} // namespace
