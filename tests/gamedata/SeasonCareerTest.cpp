#include "gamedata/CareerReader.h"
#include "gamedata/SeasonReader.h"

#include "gamedata/GameReader.h"
#include "gamedata/GameModel.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::string seasonText(std::string_view players, bool withEnd = true)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<fbseas source=\"test\">\r\n";
    text += players;
    if (withEnd)
        text += "\r\n</fbseas>\r\n";
    return text;
}

std::string careerText(std::string_view players)
{
    return "<fbcareer>\n" + std::string(players) + "\n</fbcareer>\n";
}

StatLine gameLine(std::string_view shortName)
{
    StatLine line;
    line.shortName = std::string(shortName);
    line.shortName.resize(StatLine::shortNameWidth, ' ');
    line.uniform = "12";
    line.gp = 1;
    return line;
}

// Each test has readers of its own, so the program's instances stay alone.
class SeasonReader : public ::testing::Test {
protected:
    bool load(std::string_view text, int team = 1)
    {
        return season->LoadSeasonFile(team, dir.write("season.xml", text));
    }
    const StatLine& item(int index, int team = 1) { return *season->seasonLists[team].item(index); }
    int count(int team = 1) { return season->seasonLists[team].count(); }

    TempDir dir;
    std::unique_ptr<TformLoadSeason> season = std::make_unique<TformLoadSeason>();
};

class CareerReader : public ::testing::Test {
protected:
    void load(std::string_view text, int team = 1) { career->LoadCareerFile(team, dir.write("career.xml", text)); }
    const CareerRecord& record(int index, int team = 1) { return *career->careerLists[team].item(index); }
    int count(int team = 1) { return career->careerLists[team].count(); }

    TempDir dir;
    std::unique_ptr<TformLoadCareer> career = std::make_unique<TformLoadCareer>();
};

} // namespace

// ---------------------------------------------------------------- season ---

TEST_F(SeasonReader, MergesThisGameIntoTheSeasonLine)
{
    ASSERT_TRUE(load(seasonText(R"(<player name="Smith, John" checkname="Smith, John" gp="9" gs="4">
<rcv no="3" yds="40" td="1" long="25"></rcv>
<rush att="10" yds="31" loss="6" long="12"></rush>
</player>)")));
    StatLine game = gameLine("John Smith");
    game.gs = 1;
    game.rcvNo = 2;
    game.rcvYds = 30;
    game.rcvLong = 28;
    game.rushAtt = 1;
    game.rushYds = -2;
    game.rushLoss = -2;
    game.rushLong = 0;
    game.scoreTd = 1;

    StatLine out;
    ASSERT_TRUE(season->FindSeasonLine(1, game, out));
    EXPECT_EQ(out.rcvNo, 5);
    EXPECT_EQ(out.rcvYds, 70);
    EXPECT_EQ(out.rcvLong, 28);
    EXPECT_EQ(out.rcvTd, 1);
    EXPECT_EQ(out.rushAtt, 11);
    EXPECT_EQ(out.rushYds, 29);
    EXPECT_EQ(out.rushLoss, -8);
    EXPECT_EQ(out.rushLong, 12);
    EXPECT_EQ(out.gp, 10);
    EXPECT_EQ(out.gs, 5);
    // The identity and the scoring counts stay the season's.
    EXPECT_EQ(out.scoreTd, 0);
    EXPECT_EQ(out.name, "Smith, John");
    EXPECT_EQ(out.shortName, "Smith, John");
    EXPECT_EQ(out.uniform, "");
}

TEST_F(SeasonReader, FirstLineWithTheKeyWinsAndNoMatchLeavesOutAlone)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="SMITH,JOHN" gp="3"><rush att="4"></rush></player>
<player checkname="John Smith" gp="5"><rush att="9"></rush></player>
<player checkname="Doe, Jim" gp="2"></player>)")));
    StatLine out;
    ASSERT_TRUE(season->FindSeasonLine(1, gameLine("Smith, John"), out));
    EXPECT_EQ(out.rushAtt, 4);
    EXPECT_EQ(out.gp, 4);

    StatLine untouched;
    untouched.rushAtt = 77;
    EXPECT_FALSE(season->FindSeasonLine(1, gameLine("Jim Roe"), untouched));
    EXPECT_EQ(untouched.rushAtt, 77);
    EXPECT_FALSE(season->FindSeasonLine(0, gameLine("John Smith"), untouched));
}

TEST_F(SeasonReader, ElementsFillTheirFields)
{
    ASSERT_TRUE(load(seasonText(R"(<player name="Roe, Al" checkname="Al Roe" gp="6" gs="2">
<rush att="12" yds="40" gain="52" loss="12" td="1" long="15"></rush>
<pass comp="9" att="15" int="1" yds="120" td="2" long="33" sacks="3" sackyds="17"></pass>
<rcv no="4" yds="51" td="1" long="22"></rcv>
<pr no="5" yds="44" td="1" long="30"></pr>
<kr no="2" yds="41" td="0" long="24"></kr>
<fr no="1" yds="12" td="1" long="12"></fr>
<punt no="7" yds="290" long="55" blkd="1" tb="2" fc="3" plus50="1" inside20="4"></punt>
<ko no="8" yds="480" tb="3" ob="1"></ko>
<fg att="5" made="4" long="47" blkd="1"></fg>
<pat kickatt="20" kickmade="19" rushatt="2" rushmade="1" passatt="3" passmade="2" rcvatt="4" rcvmade="3" retfatt="5" retfmade="6" retkatt="7" retkmade="8"></pat>
<defense tackua="30" tacka="12" tflua="4" tfla="2" tflyds="19" sacks="2" sackua="3" sacka="1" sackyds="21" brup="5" ff="2" qbh="6" saf="1" blkd="1" fr="2" int="1" fryds="40" intyds="25"></defense>
<fumbles no="3" lost="2"></fumbles>
<scoring td="4"></scoring>
</player>)")));
    ASSERT_EQ(count(), 1);
    const StatLine& l = item(0);
    EXPECT_EQ(l.name, "Roe, Al");
    EXPECT_EQ(l.shortName, "Al Roe");
    EXPECT_EQ(l.gp, 6);
    EXPECT_EQ(l.gs, 2);
    EXPECT_EQ(l.rushAtt, 12);
    EXPECT_EQ(l.rushYds, 40);
    EXPECT_EQ(l.rushLoss, -12);
    EXPECT_EQ(l.rushTd, 1);
    EXPECT_EQ(l.rushLong, 15);
    EXPECT_EQ(l.passComp, 9);
    EXPECT_EQ(l.passAtt, 15);
    EXPECT_EQ(l.passInt, 1);
    EXPECT_EQ(l.passYds, 120);
    EXPECT_EQ(l.passTd, 2);
    EXPECT_EQ(l.passLong, 33);
    EXPECT_EQ(l.passSacks, 3);
    EXPECT_EQ(l.passSackYds, 17);
    EXPECT_EQ(l.rcvNo, 4);
    EXPECT_EQ(l.rcvYds, 51);
    EXPECT_EQ(l.rcvTd, 1);
    EXPECT_EQ(l.rcvLong, 22);
    EXPECT_EQ(l.prNo, 5);
    EXPECT_EQ(l.prYds, 44);
    EXPECT_EQ(l.prTd, 1);
    EXPECT_EQ(l.prLong, 30);
    EXPECT_EQ(l.krNo, 2);
    EXPECT_EQ(l.krYds, 41);
    EXPECT_EQ(l.krLong, 24);
    EXPECT_EQ(l.frNo, 1);
    EXPECT_EQ(l.frYds, 12);
    EXPECT_EQ(l.frTd, 1);
    EXPECT_EQ(l.puntNo, 7);
    EXPECT_EQ(l.puntYds, 290);
    EXPECT_EQ(l.puntLong, 55);
    EXPECT_EQ(l.puntBlkd, 1);
    EXPECT_EQ(l.puntTb, 2);
    EXPECT_EQ(l.puntFc, 3);
    EXPECT_EQ(l.puntPlus50, 1);
    EXPECT_EQ(l.puntInside20, 4);
    EXPECT_EQ(l.koNo, 8);
    EXPECT_EQ(l.koYds, 480);
    EXPECT_EQ(l.koTb, 3);
    EXPECT_EQ(l.koOb, 1);
    EXPECT_EQ(l.fgAtt, 5);
    EXPECT_EQ(l.fgMade, 4);
    EXPECT_EQ(l.fgLong, 47);
    EXPECT_EQ(l.fgBlkd, 1);
    EXPECT_EQ(l.patKickAtt, 20);
    EXPECT_EQ(l.patKickMade, 19);
    EXPECT_EQ(l.patRushAtt, 2);
    EXPECT_EQ(l.patRushMade, 1);
    EXPECT_EQ(l.patPassAtt, 3);
    EXPECT_EQ(l.patPassMade, 2);
    EXPECT_EQ(l.patRcvAtt, 4);
    EXPECT_EQ(l.patRcvMade, 3);
    EXPECT_EQ(l.patRetfAtt, 5);
    EXPECT_EQ(l.patRetfMade, 6);
    EXPECT_EQ(l.patRetkAtt, 7);
    EXPECT_EQ(l.patRetkMade, 8);
    EXPECT_EQ(l.tackSolo, 30);
    EXPECT_EQ(l.tackAst, 12);
    EXPECT_EQ(l.tflSolo, 4);
    EXPECT_EQ(l.tflAst, 2);
    EXPECT_EQ(l.tflYds, -19);
    EXPECT_EQ(l.sackSolo, 3); // sackua after sacks: the later wins
    EXPECT_EQ(l.sackAst, 1);
    EXPECT_EQ(l.sackYds, -21);
    EXPECT_EQ(l.brup, 5);
    EXPECT_EQ(l.defFf, 2);
    EXPECT_EQ(l.qbh, 6);
    EXPECT_EQ(l.defSaf, 1);
    EXPECT_EQ(l.defBlkd, 1);
    EXPECT_EQ(l.defFr, 2);
    EXPECT_EQ(l.defInt, 1);
    EXPECT_EQ(l.irNo, 1);  // raised to the interceptions
    EXPECT_EQ(l.irYds, 0); // intyds is not a return
    EXPECT_EQ(l.fumbles, 3);
    EXPECT_EQ(l.fumblesLost, 2);
    EXPECT_EQ(l.scoreTd, 0); // the season file's scoring is not read
}

TEST_F(SeasonReader, InterceptionReturnsRiseToTheInterceptions)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A"><defense int="3"></defense><ir no="1" yds="9"></ir></player>
<player checkname="B"><defense int="3"></defense><ir no="4"></ir></player>)")));
    EXPECT_EQ(item(0).irNo, 3);
    EXPECT_EQ(item(0).irYds, 9);
    EXPECT_EQ(item(1).irNo, 4);
}

TEST_F(SeasonReader, SelfClosingElementsAreNotSeen)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A" gp="3"><rush att="5"/><rcv no="2"></rcv></player>
<player checkname="B" gp="4"/>)")));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(item(0).rushAtt, 0);
    EXPECT_EQ(item(0).rcvNo, 2);
}

TEST_F(SeasonReader, NamesMatchWithoutRegardToCaseAndValuesAreDecoded)
{
    ASSERT_TRUE(load(seasonText(
        R"(<PLAYER NAME="O&amp;Neil, Pat" CheckName="O&amp;Neil, Pat" GP="2"><Rush ATT="7"></Rush></PLAYER>)")));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(item(0).name, "O&Neil, Pat");
    EXPECT_EQ(item(0).rushAtt, 7);
    StatLine out;
    EXPECT_TRUE(season->FindSeasonLine(1, gameLine("Pat O&Neil"), out));
}

TEST_F(SeasonReader, BlankCheckNameMatchesBlankShortName)
{
    ASSERT_TRUE(load(seasonText(R"(<player name="Nobody" gp="2"><rush att="3"></rush></player>)")));
    StatLine out;
    EXPECT_TRUE(season->FindSeasonLine(1, gameLine(""), out));
    EXPECT_EQ(out.rushAtt, 3);
    EXPECT_FALSE(season->FindSeasonLine(1, gameLine("Al Roe"), out));
}

// The model keeps 15 characters of a short name and 20 of a name: the season
// file's long names are cut the same way, so they key like the game's.
TEST_F(SeasonReader, LongNamesAreCutToTheirFieldsAndStillMatch)
{
    ASSERT_TRUE(load(seasonText(
        R"(<player name="Vanderhoeven, Maximilian" checkname="Max Vanderhoeven" gp="7"><rcv no="31"></rcv></player>
<player checkname="Quentin Merriweather" gp="5"><rcv no="8"></rcv></player>)")));
    EXPECT_EQ(item(0).name, "Vanderhoeven, Maximi");
    EXPECT_EQ(item(0).shortName, "Max Vanderhoeve");

    StatLine out;
    ASSERT_TRUE(season->FindSeasonLine(1, gameLine("Max Vanderhoeve"), out)); // as the game model holds it
    EXPECT_EQ(out.rcvNo, 31);
    ASSERT_TRUE(season->FindSeasonLine(1, gameLine("Quentin Merriwe"), out));
    EXPECT_EQ(out.rcvNo, 8);
    // A caller's line with the whole name is cut the same way.
    StatLine whole = gameLine("");
    whole.shortName = "Quentin Merriweather";
    ASSERT_TRUE(season->FindSeasonLine(1, whole, out));
    EXPECT_EQ(out.rcvNo, 8);
}

TEST_F(SeasonReader, NumbersKeepTheirFieldsRange)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A" gp="300">
<rush att="99999999999" yds="-99999999999" loss="-2147483648" td="300" long="abc"></rush>
</player>)")));
    const StatLine& l = item(0);
    EXPECT_EQ(l.gp, 44); // low eight bits
    EXPECT_EQ(l.rushAtt, INT32_MAX);
    EXPECT_EQ(l.rushYds, INT32_MIN);
    EXPECT_EQ(l.rushLoss, INT32_MAX); // negated without overflow
    EXPECT_EQ(l.rushTd, 44);
    EXPECT_EQ(l.rushLong, 0);
}

TEST_F(SeasonReader, MergedByteSumsKeepTheirLowBitsAndWideSumsSaturate)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A" gp="250"><rush td="250" yds="2147483647"></rush></player>)")));
    StatLine game = gameLine("A");
    game.gp = 10;
    game.rushTd = 10;
    game.rushYds = 5;
    StatLine out;
    ASSERT_TRUE(season->FindSeasonLine(1, game, out));
    EXPECT_EQ(out.gp, 4);
    EXPECT_EQ(out.rushTd, 4);
    EXPECT_EQ(out.rushYds, INT32_MAX);
}

TEST_F(SeasonReader, EveryPlayerEndTagAppendsTheLineAsItStands)
{
    // No nesting check: statistics outside a player fill the next line's
    // scratch until a player start clears it.
    ASSERT_TRUE(load(seasonText(R"(<totals><rush att="500"></rush></totals>
<player checkname="A"><rush att="2"></rush></player>
<rcv no="9"></rcv></player>)")));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(item(0).rushAtt, 2);
    EXPECT_EQ(item(1).rushAtt, 2);
    EXPECT_EQ(item(1).rcvNo, 9);
}

TEST_F(SeasonReader, ASecondLoadReplacesOnlyItsOwnSide)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="Vis One"></player>)"), 0));
    ASSERT_TRUE(load(seasonText(R"(<player checkname="Old One"></player><player checkname="Old Two"></player>)")));
    ASSERT_TRUE(load(seasonText(R"(<player checkname="New One"></player>)")));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(item(0).shortName, "New One");
    ASSERT_EQ(count(0), 1);
    EXPECT_EQ(item(0, 0).shortName, "Vis One");
}

TEST_F(SeasonReader, MissingOrUnreadableFileEmptiesTheSide)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A"></player>)")));
    EXPECT_FALSE(season->LoadSeasonFile(1, dir.file("no-such-season.xml")));
    EXPECT_EQ(count(), 0);

    ASSERT_TRUE(load(seasonText(R"(<player checkname="A"></player>)")));
    dir.write("folder/x.txt", "");
    EXPECT_FALSE(season->LoadSeasonFile(1, dir.file("folder")));
    EXPECT_EQ(count(), 0);
}

TEST_F(SeasonReader, TruncatedFileKeepsThePlayersReadSoFar)
{
    const std::string whole = seasonText(R"(<player checkname="A"><rush att="1"></rush></player>
<player checkname="B"><rush att="2"></rush></player>
<player checkname="C"><rush att="3"></rush>)",
                                         false);
    EXPECT_FALSE(load(whole));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(item(1).shortName, "B");

    // Cut inside a start tag, an attribute value or an end tag.
    for (size_t cut = 0; cut < whole.size(); cut += 7) {
        EXPECT_FALSE(load(std::string_view(whole).substr(0, cut))) << cut;
        EXPECT_LE(count(), 2) << cut;
    }
}

TEST_F(SeasonReader, HostileInputNeverBreaksTheReader)
{
    std::string junk;
    for (int i = 0; i < 256; ++i)
        junk += static_cast<char>(i);
    EXPECT_FALSE(load(junk + "<<<>>></ /><player <rush att=\"\x01\x02\xff\" =\"\" att></player"));
    load("<player checkname=\"unterminated value></player></fbseas>");
    EXPECT_LE(count(), 1);
    EXPECT_FALSE(load(""));
    EXPECT_EQ(count(), 0);

    // A flood of players is cut at the cap instead of filling memory.
    std::string flood;
    for (int i = 0; i < TformLoadSeason::maxPlayers + 500; ++i)
        flood += "</player>";
    EXPECT_TRUE(load(flood + "</fbseas>"));
    EXPECT_EQ(count(), TformLoadSeason::maxPlayers);
}

TEST_F(SeasonReader, FormDestroyFreesBothSides)
{
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A"></player>)"), 0));
    ASSERT_TRUE(load(seasonText(R"(<player checkname="B"></player>)"), 1));
    season->FormDestroy();
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(count(1), 0);
}

// The sample's season file belongs to the sample game's home team: every
// home player of the game finds his season line.
TEST(SampleSeason, MatchesTheSampleGamesHomeRoster)
{
    TempDir dir;
    auto model = std::make_unique<GameModel>();
    auto game = std::make_unique<TformLoadGame>(*model);
    game->context.programDir = dir.path();
    game->context.workFile = "1.xml";
    ASSERT_TRUE(game->LoadGameFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml"));
    auto season = std::make_unique<TformLoadSeason>();
    ASSERT_TRUE(season->LoadSeasonFile(1, std::string(QV_SOURCE_DIR) + "/samples/home.xml"));
    EXPECT_EQ(season->seasonLists[1].count(), 48);

    int matched = 0;
    for (const StatLine& slot : model->players[1]) {
        if (slot.uniform == "TM" || slot.uniform == "  ")
            continue;
        StatLine out;
        EXPECT_TRUE(season->FindSeasonLine(1, slot, out)) << slot.shortName;
        ++matched;
    }
    EXPECT_EQ(matched, 48);

    StatLine qb;
    for (const StatLine& slot : model->players[1])
        if (slot.name.starts_with("Calloway, Reese"))
            qb = slot;
    StatLine out;
    ASSERT_TRUE(season->FindSeasonLine(1, qb, out));
    EXPECT_EQ(out.gp, 8);
    EXPECT_EQ(out.gs, 8);
    EXPECT_EQ(out.passComp, 142);
    EXPECT_EQ(out.passAtt, 229);
    EXPECT_EQ(out.passYds, 2187);
    EXPECT_EQ(out.passLong, 71);
    EXPECT_EQ(out.passSackYds, 99);
    EXPECT_EQ(out.rushLoss, -33);
    EXPECT_EQ(out.patPassMade, 2);

    // The visitors have no season file in the sample.
    EXPECT_FALSE(season->FindSeasonLine(0, model->players[0][0], out));
}

// ---------------------------------------------------------------- career ---

TEST_F(CareerReader, KeepsTheTotalsRow)
{
    load(careerText(R"(<player checkname="Smith, John" name="ignored" uni="12">
<pass year="2012" gp="11" comp="100" att="180" yds="1200" long="55"></pass>
<pass year="2013" gp="12" comp="150" att="240" yds="1900" long="61"></pass>
<pass year="TOTAL" gp="23" comp="250" att="420" yds="3100" long="61" int="9" td="20" sacks="14" sackyds="90"></pass>
</player>)"));
    ASSERT_EQ(count(), 1);
    const CareerRecord& r = record(0);
    EXPECT_EQ(r.year, "TOTAL");
    EXPECT_EQ(r.line.shortName, "Smith, John");
    EXPECT_EQ(r.line.name, "");
    EXPECT_EQ(r.line.gp, 23);
    EXPECT_EQ(r.line.passComp, 250);
    EXPECT_EQ(r.line.passAtt, 420);
    EXPECT_EQ(r.line.passYds, 3100);
    EXPECT_EQ(r.line.passInt, 9);
    EXPECT_EQ(r.line.passTd, 20);
    EXPECT_EQ(r.line.passSacks, 14);
    EXPECT_EQ(r.line.passSackYds, 90);

    StatLine game = gameLine("John Smith");
    game.gs = 1;
    game.passAtt = 30;
    game.passLong = 70;
    game.scoreTd = 2;
    StatLine out;
    ASSERT_TRUE(career->FindCareerLine(1, game, out));
    EXPECT_EQ(out.passAtt, 450);
    EXPECT_EQ(out.passLong, 70);
    EXPECT_EQ(out.gp, 24);
    EXPECT_EQ(out.gs, 0);
    EXPECT_EQ(out.scoreTd, 0);
    EXPECT_EQ(out.shortName, "");
    EXPECT_EQ(out.uniform, "");
}

struct YearCase {
    const char* name;
    const char* rows;
    bool kept;
};

class CareerYears : public CareerReader, public ::testing::WithParamInterface<YearCase> {};

TEST_P(CareerYears, LastRowDecides)
{
    load(careerText(std::string("<player checkname=\"A\">") + GetParam().rows + "</player>"));
    EXPECT_EQ(count(), GetParam().kept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Career, CareerYears,
    ::testing::Values(
        YearCase{"TotalsLast", R"(<rush year="2012" att="5"></rush><rush year="TOTAL" att="9"></rush>)", true},
        YearCase{"YearAfterTotals", R"(<rush year="TOTAL" att="9"></rush><rcv year="2013" no="1"></rcv>)", false},
        YearCase{"MixedCaseTotal", R"(<rush year="Total" att="9"></rush>)", false},
        YearCase{"LowerCaseTotal", R"(<rush year="total" att="9"></rush>)", false},
        YearCase{"NoYear", R"(<rush att="9"></rush>)", false}, YearCase{"NoRows", "", false},
        YearCase{"SelfClosingRowIsNotSeen", R"(<rush year="TOTAL" att="9"></rush><rcv year="2013" no="1"/>)", true},
        YearCase{"UnknownElementIsNotARow", R"(<rush year="TOTAL"></rush><career_row year="2013"></career_row>)",
                 true}),
    [](const ::testing::TestParamInfo<YearCase>& info) { return std::string(info.param.name); });

TEST_F(CareerReader, TotalsWithoutAKindKeepAnEarlierYearsFigures)
{
    load(careerText(R"(<player checkname="A">
<rush year="2012" gp="10" att="40" yds="160" td="2" long="30"></rush>
<rcv year="TOTAL" gp="30" no="60" yds="700"></rcv>
</player>)"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(record(0).line.rushAtt, 40);
    EXPECT_EQ(record(0).line.rushYds, 160);
    EXPECT_EQ(record(0).line.rcvNo, 60);
    EXPECT_EQ(record(0).line.gp, 30);
}

TEST_F(CareerReader, UnderscoredNamesAreNotTheirPrefix)
{
    load(careerText(R"(<player checkname="A">
<rush year="TOTAL" att="40"></rush>
<rush_detail year="2013" att="1"></rush_detail>
</player>)"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(record(0).line.rushAtt, 40);
}

TEST_F(CareerReader, RowsReadLikeTheSeasonFileWithTheirOwnRush)
{
    load(careerText(R"(<PLAYER CHECKNAME="A" gp="50">
<rush year="TOTAL" gp="30" att="40" yds="150" loss="12" gain="162" td="3" long="44"></rush>
<defense year="TOTAL" gp="99" tackua="80" tflyds="20" sacks="4" sackua="5" int="2"></defense>
<ir year="TOTAL" no="1" yds="33"></ir>
<punt year="TOTAL" no="3" yds="120"></punt>
</PLAYER>)"));
    ASSERT_EQ(count(), 1);
    const StatLine& l = record(0).line;
    EXPECT_EQ(l.gp, 30); // only pass, rush and rcv carry the games played
    EXPECT_EQ(l.rushAtt, 40);
    EXPECT_EQ(l.rushYds, 150);
    EXPECT_EQ(l.rushLoss, 0); // no loss in a career row
    EXPECT_EQ(l.rushTd, 3);
    EXPECT_EQ(l.rushLong, 44);
    EXPECT_EQ(l.tackSolo, 80);
    EXPECT_EQ(l.tflYds, -20);
    EXPECT_EQ(l.sackSolo, 5);
    EXPECT_EQ(l.defInt, 2);
    EXPECT_EQ(l.irNo, 2); // raised to the interceptions
    EXPECT_EQ(l.irYds, 33);
    EXPECT_EQ(l.puntNo, 3);
}

TEST_F(CareerReader, LongTextsAreCutToTheirFields)
{
    load(careerText(R"(<player checkname="Quentin Merriweather"><rcv year="TOTAL" no="5"></rcv></player>
<player checkname="B"><rcv year="TOTAL-and-then-some" no="5"></rcv></player>)"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(record(0).line.shortName, "Quentin Merriwe");
    StatLine out;
    EXPECT_TRUE(career->FindCareerLine(1, gameLine("Quentin Merriwe"), out));
    EXPECT_EQ(out.rcvNo, 5);
}

TEST_F(CareerReader, MissingFileEmptiesOnlyItsSideAndCutFilesKeepWholePlayers)
{
    load(careerText(R"(<player checkname="V"><rush year="TOTAL"></rush></player>)"), 0);
    load(careerText(R"(<player checkname="A"><rush year="TOTAL"></rush></player>)"));
    career->LoadCareerFile(1, dir.file("no-such-career.xml"));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(count(0), 1);

    load(R"(<fbcareer><player checkname="A"><rush year="TOTAL"></rush></player>
<player checkname="B"><rush year="TOTAL"></rush>)");
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(record(0).line.shortName, "A");

    StatLine out;
    EXPECT_FALSE(career->FindCareerLine(1, gameLine("B"), out));
}

TEST_F(CareerReader, HostileInputNeverBreaksTheReader)
{
    std::string junk;
    for (int i = 255; i >= 0; --i)
        junk += static_cast<char>(i);
    load(junk + R"(<player checkname="A"><rush year="TOTAL" att="2147483648" td="-1"></rush></player)");
    load("</player></player><player year=\"TOTAL\"></player>");
    EXPECT_EQ(count(), 0);

    std::string flood = "<player checkname=\"A\"><rush year=\"TOTAL\"></rush>";
    for (int i = 0; i < TformLoadCareer::maxPlayers + 500; ++i)
        flood += "</player>";
    load(flood);
    EXPECT_EQ(count(), TformLoadCareer::maxPlayers);
}

TEST(SampleCareer, FindsTheSampleHomePlayersCareers)
{
    TempDir dir;
    auto model = std::make_unique<GameModel>();
    auto game = std::make_unique<TformLoadGame>(*model);
    game->context.programDir = dir.path();
    game->context.workFile = "1.xml";
    ASSERT_TRUE(game->LoadGameFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml"));
    auto career = std::make_unique<TformLoadCareer>();
    career->LoadCareerFile(1, std::string(QV_SOURCE_DIR) + "/tests/data/career-home.xml");
    // Every player of the file ends with his totals, one of them with a detail row after them.
    EXPECT_EQ(career->careerLists[1].count(), 39);

    StatLine wr;
    for (const StatLine& slot : model->players[1])
        if (slot.name.starts_with("Vanderhoeven"))
            wr = slot;
    EXPECT_EQ(wr.shortName, "Max Vanderhoeve");
    StatLine out;
    ASSERT_TRUE(career->FindCareerLine(1, wr, out));
    EXPECT_EQ(out.gp, 42);
    EXPECT_EQ(out.rcvNo, 94);
    EXPECT_EQ(out.rcvYds, 1345);
    EXPECT_EQ(out.rcvLong, 60);
    EXPECT_EQ(out.fumbles, 2);
}
