/*
 * Checks how the game header, officials, notes, rules, team and player identity, line scores and
 * the name-to-uniform look-up are read into the model and the reader. Most text fields are cut to
 * a fixed width and some are padded with blanks; the expected strings show each width. Tests that
 * parse twice rely on each parse resetting the model from defaultRules, which line scores and
 * rules elements can change and which then carry into the next game. The last two tests tie
 * UniForName to the look-up the reader uses while parsing a scoring play's scorer.
 */
#include "GameFixture.h"

#include <array>
#include <string>

namespace {
using GameHeaderRead = GameFixture;
}

TEST_F(GameHeaderRead, VenueFillsTheHeader)
{
    // Visid is cut to eight characters, attendance keeps only the leading number of 12,345, and
    // weather is cut to twenty characters. Of the flags, neutralgame N sets nothing, while
    // leaguegame Y and nitegame Yes both count.
    ASSERT_TRUE(parse(R"(<venue gameid="20140913" visid="EAGLES123" homeid="OWL" homename="Owls"
 date="9/13/2014" location="Springfield, IL" stadium="Memorial Stadium" start="1:05 PM" end="4:10 PM"
 duration="3:05" attend="12,345" leaguegame="Y" neutralgame="N" nitegame="Yes" postseason="Y" schednote="*"
 temp="72" wind="SW 10" weather="Sunny and warm, light breeze"/>)"));
    const GameHeader& h = model().gameHeader;
    EXPECT_EQ(reader().gameId, "20140913");
    EXPECT_EQ(model().teamId(0), "EAGLES12"); // cut to eight
    EXPECT_EQ(model().teamId(1), "OWL");
    EXPECT_EQ(model().teamName(0), "Visitor             "); // no visname: the padded default
    EXPECT_EQ(model().teamName(1), "Owls");                 // as written, unpadded
    EXPECT_EQ(h.date, "9/13/2014");
    EXPECT_EQ(h.location, "Springfield, IL");
    EXPECT_EQ(h.stadium, "Memorial Stadium");
    EXPECT_EQ(h.startTime, "1:05 PM");
    EXPECT_EQ(h.endTime, "4:10 PM");
    EXPECT_EQ(h.duration, "3:05");
    EXPECT_EQ(h.attendance, 12);
    EXPECT_EQ(h.gameFlags, GAME_LEAGUE | GAME_NIGHT);
    EXPECT_EQ(h.postseason, "Y");
    EXPECT_EQ(h.schedNote, "*");
    EXPECT_EQ(h.temperature, "72");
    EXPECT_EQ(h.wind, "SW 10");
    EXPECT_EQ(h.weather, "Sunny and warm, ligh");
}

TEST_F(GameHeaderRead, OfficialsInOrder)
{
    // Officials are stored in a fixed order whatever their order in the element: referee through
    // side judge in slots 0 to 6, then the scorer. Each is cut to twenty characters.
    ASSERT_TRUE(parse(R"(<officials sc="Scorer" ref="Ref" ump="Ump" line="Lines" lj="LJ" bj="BJ" fj="FJ"
 sj="A Side Judge With A Long Name"/>)"));
    const auto& o = model().gameHeader.officials;
    EXPECT_EQ(o[0], "Ref");
    EXPECT_EQ(o[1], "Ump");
    EXPECT_EQ(o[2], "Lines");
    EXPECT_EQ(o[3], "LJ");
    EXPECT_EQ(o[4], "BJ");
    EXPECT_EQ(o[5], "FJ");
    EXPECT_EQ(o[6], "A Side Judge With A ");
    EXPECT_EQ(o[7], "Scorer");
}

TEST_F(GameHeaderRead, AtMostFourNotes)
{
    // The note without text takes no slot, so three lands in slot 2 and four in slot 3; five finds
    // no slot left.
    ASSERT_TRUE(parse(R"(<note text="one"/><note text="two"/><note/><note text="three"/><note text="four"/>
<note text="five"/>)"));
    EXPECT_EQ(reader().noteCount, 4);
    EXPECT_EQ(model().notes[0], "one");
    EXPECT_EQ(model().notes[3], "four");
}

TEST_F(GameHeaderRead, LongNoteIsCut)
{
    // A 100-character note keeps only its first 81 characters.
    ASSERT_TRUE(parse("<note text=\"" + std::string(100, 'x') + "\"/>"));
    EXPECT_EQ(model().notes[0], std::string(81, 'x'));
}

TEST_F(GameHeaderRead, RulesNumbersFlagsAndArena)
{
    // Set beforehand so the parse can show that a rules element without arena clears it.
    arenaRules = true;
    // For the yes-or-no rules, N reads as 0, and Y and Yes both read as 1; sackrush is not given
    // here.
    ASSERT_TRUE(parse(R"(<rules qtrs="4" minutes="12" downs="3" yds="10" kospot="30" field="110" toh="3"
 fgaplay="N" fumbncaa="Y" netpunttb="Yes" td="6" fg="3" rouge="1"/>)"));
    const GameRules& r = model().gameRules;
    EXPECT_EQ(r.minutes, 12);
    EXPECT_EQ(r.downs, 3);
    EXPECT_EQ(r.kospot, 30);
    EXPECT_EQ(r.field, 110);
    EXPECT_EQ(r.toh, 3);
    EXPECT_EQ(r.fgaplay, 0);
    EXPECT_EQ(r.fumbncaa, 1);
    EXPECT_EQ(r.netpunttb, 1);
    EXPECT_EQ(r.sackrush, 'Y'); // not given: what the reset copied
    EXPECT_EQ(model().defaultRules.sackrush, 'Y');
    EXPECT_FALSE(arenaRules); // cleared by every rules element
    // The file's minutes never change the defaults.
    EXPECT_EQ(model().defaultRules.minutes, 15);
}

TEST_F(GameHeaderRead, ArenaFlagIsSetOnlyByYes)
{
    // Arena Yes sets the flag, while a lower-case y leaves it cleared, as any rules element leaves
    // it.
    ASSERT_TRUE(parse(R"(<rules arena="Yes"/>)"));
    EXPECT_TRUE(arenaRules);
    ASSERT_TRUE(parse(R"(<rules arena="y"/>)"));
    EXPECT_FALSE(arenaRules);
    arenaRules = true;
    ASSERT_TRUE(parse(R"(<venue/>)"));
    EXPECT_TRUE(arenaRules); // only a rules element clears it
}

TEST_F(GameHeaderRead, SackrushNoCarriesAsNo)
{
    // Sackrush N stores 0 in the game's rules but 'N' in the defaults. With sackrush off,
    // teamPlays adds the sacks to the rushes: 10 + 2 = 12.
    ASSERT_TRUE(parse(R"(<rules sackrush="N"/>)"));
    EXPECT_EQ(model().gameRules.sackrush, 0);
    EXPECT_EQ(model().defaultRules.sackrush, 'N');
    model().teamTotals[0].rushAtt = 10;
    model().teamTotals[0].passSacks = 2;
    EXPECT_EQ(model().teamPlays(0), 12);
    // The next game's rules without sackrush keep the default 'N' as no.
    ASSERT_TRUE(parse(R"(<rules qtrs="4"/>)"));
    EXPECT_EQ(model().gameRules.sackrush, 'N');
    EXPECT_EQ(model().defaultRules.sackrush, 'N');
    // A later Y puts the default back to 'Y'.
    ASSERT_TRUE(parse(R"(<rules sackrush="Y"/>)"));
    EXPECT_EQ(model().defaultRules.sackrush, 'Y');
}

TEST_F(GameHeaderRead, TeamSideFromVh)
{
    struct Case {
        const char* name;
        const char* vh;
        int side;
    };
    // Only an upper-case V as the first character gives the visitor; h, X and lower-case v all
    // give the home side. TeamLetter keeps that first character as written.
    const Case cases[] = {{"upper V", "V", 0}, {"Visitor", "Visitor", 0}, {"upper H", "H", 1},
                          {"lower h", "h", 1}, {"other", "X", 1},         {"lower v", "v", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a new parse holding one team element, so curTeam reflects only that
        // element.
        ASSERT_TRUE(parse(std::string("<team vh=\"") + c.vh + "\" id=\"T\" name=\"Team\"></team>"));
        EXPECT_EQ(reader().curTeam, c.side);
        EXPECT_EQ(model().teamName(c.side), "Team");
        EXPECT_EQ(model().teamLetter(c.side), c.vh[0]);
    }
}

TEST_F(GameHeaderRead, TeamAttributesBeforeVhGoToTheCurrentSide)
{
    // The first team sets the home side. In the second team, name comes before vh and so lands on
    // the home side, while code, record and conf-record come after vh and go to the visitor. Code
    // is cut to five characters, and conf-record 5-3 fills two of the three counts, leaving the
    // third at 0.
    ASSERT_TRUE(parse(R"(<team vh="H"></team><team name="Early" vh="V" code="12345678" record="10-2-0"
 conf="MVC" conf-record="5-3"></team>)"));
    EXPECT_EQ(model().teamName(1), "Early");
    EXPECT_EQ(model().gameHeader.teamCodes[0], "12345");
    EXPECT_EQ(model().gameHeader.teamRecords[0], "10-2-0");
    EXPECT_EQ(reader().conf, "MVC");
    EXPECT_EQ(model().gameHeader.confRecord[0][0], 5);
    EXPECT_EQ(model().gameHeader.confRecord[0][1], 3);
    EXPECT_EQ(model().gameHeader.confRecord[0][2], 0);
}

TEST_F(GameHeaderRead, LineScore)
{
    // The periods fill slots 1 to 4, slot 5 stays 0, and score goes into slot 0. The count of four
    // also sets periodsPlayed, the reader's current quarter and the situation's quarter.
    ASSERT_TRUE(parse(R"(<team vh="V"><linescore line="7,3,0,14" score="24"/></team>)"));
    EXPECT_EQ(model().lineScore[0][1], 7);
    EXPECT_EQ(model().lineScore[0][4], 14);
    EXPECT_EQ(model().lineScore[0][5], 0);
    EXPECT_EQ(model().lineScore[0][0], 24);
    EXPECT_EQ(model().periodsPlayed, 4);
    EXPECT_EQ(reader().curQtr, 4);
    EXPECT_EQ(model().situation.qtr, 4);
}

TEST_F(GameHeaderRead, LineScorePeriods)
{
    struct Case {
        const char* name;
        const char* line;
        std::array<int32_t, 5> periods; // slots 1 to 5
        int32_t played;
    };
    // Periods past the fifth are added into slot 5: 6 + 3 = 9, and 3 + 7 + 8 + 6 + 2 + 8 + 7 = 41.
    // The sum stops at the int32 maximum instead of wrapping. Numbers are scanned with leading
    // blanks and signs, the scan ends at an empty part, and even an empty line counts one period.
    const Case cases[] = {
        {"one period", "7", {7, 0, 0, 0, 0}, 1},
        {"four periods", "7,3,0,14", {7, 3, 0, 14, 0}, 4},
        {"five periods", "7,3,0,14,3", {7, 3, 0, 14, 3}, 5},
        {"a sixth period joins the fifth", "0,7,7,0,6,3", {0, 7, 7, 0, 9}, 5},
        {"seven overtimes in the fifth", "7,10,0,14,3,7,8,6,2,8,7", {7, 10, 0, 14, 41}, 5},
        {"overtime that passes the range stops at its top", "0,0,0,0,2147483647,1", {0, 0, 0, 0, 2147483647}, 5},
        {"blanks and signs as scanned", " 7, -3", {7, -3, 0, 0, 0}, 2},
        {"the scan stops at a missing number", "7,,3,4,5,6", {7, 0, 0, 0, 0}, 1},
        {"empty line", "", {0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(parse(std::string("<team vh=\"H\"><linescore line=\"") + c.line + "\"/></team>"));
        EXPECT_EQ((std::array<int32_t, 5>{model().lineScore[1][1], model().lineScore[1][2], model().lineScore[1][3],
                                          model().lineScore[1][4], model().lineScore[1][5]}),
                  c.periods);
        EXPECT_EQ(model().periodsPlayed, c.played);
        EXPECT_EQ(reader().curQtr, c.played);
        EXPECT_EQ(model().situation.qtr, c.played);
        // The default quarters follow the line score too, so they carry into the next reset.
        EXPECT_EQ(model().defaultRules.qtrs, c.played);
    }
}

TEST_F(GameHeaderRead, OvertimeLineScoreAddsUpToTheScore)
{
    // Prds 11 does not set periodsPlayed, because the eleven periods fold into five. The visitor's
    // 7 + 10 + 0 + 14 + 41 makes 72 and the home side's 0 + 14 + 7 + 10 + 43 makes 74, so the
    // summed slots match each score.
    ASSERT_TRUE(parse(R"(<team vh="V"><linescore prds="11" line="7,10,0,14,3,7,8,6,2,8,7" score="72"/></team>
<team vh="H"><linescore prds="11" line="0,14,7,10,3,7,8,6,2,8,9" score="74"/></team>)"));
    EXPECT_EQ(model().lineScoreTotals(), (std::array<int32_t, 2>{72, 74}));
    EXPECT_EQ(model().lineScore[0][0], 72);
    EXPECT_EQ(model().lineScore[1][0], 74);
    EXPECT_EQ(model().periodsPlayed, 5);
}

TEST_F(GameHeaderRead, PeriodsOfOneGameCarryIntoTheNextReset)
{
    ASSERT_TRUE(parse(R"(<team vh="V"><linescore line="7,3,0"/></team>)"));
    // The empty game is reset from the defaults the first line score left, so its three periods
    // carry into the new rules.
    ASSERT_TRUE(parse(""));
    EXPECT_EQ(model().periodsPlayed, 3);
    EXPECT_EQ(model().gameRules.qtrs, 3);
}

TEST_F(GameHeaderRead, PlayerIdentity)
{
    // Uni is padded to two characters, code to three and name to twenty. The check name goes into
    // the short name, padded to fifteen. Gp="0" marks a player who did not play, while an empty gs
    // still counts as started.
    ASSERT_TRUE(parse(R"(<team vh="V"><player uni="7" code="12" name="John Smith" checkname="Smith, John" gp="0"
 gs="" class="SR" startpos="QB" opos="QB" dpos="FS"></player>
<player uni="123" checkname="Jones, Al" shortname="A. Jones"></player></team>)"));
    const StatLine& a = player(0, 0);
    EXPECT_EQ(a.uniform, "7 ");
    EXPECT_EQ(a.code, "12 ");
    EXPECT_EQ(a.name, "John Smith          ");
    EXPECT_EQ(a.shortName, "Smith, John    ");
    EXPECT_EQ(a.gp, 0); // gp="0": a player who did not play
    EXPECT_EQ(a.gs, 1);
    EXPECT_EQ(a.playerClass, "SR");
    EXPECT_EQ(a.startPos, "QB");
    EXPECT_EQ(a.defPos, "FS");
    const StatLine& b = player(0, 1);
    // A uniform of 123 is cut to its first two characters.
    EXPECT_EQ(b.uniform, "12");
    EXPECT_EQ(b.shortName, "A. Jones       "); // shortname after checkname wins
}

TEST_F(GameHeaderRead, GamesPlayedAndStarted)
{
    struct Case {
        const char* name;
        const char* attributes;
        uint8_t gp, gs;
    };
    // Gp or gs counts when present with any value other than all zeros, bare or empty included.
    // Absent or all zeros gives 0, while gp="10" still counts.
    const Case cases[] = {
        {"played and started", R"(gp="1" gs="1")", 1, 1},
        {"played, did not start", R"(gp="1")", 1, 0},
        {"bare attributes", "gp gs", 1, 1},
        {"empty values", R"(gp="" gs="")", 1, 1},
        {"any other value counts", R"(gp="2" gs="Y")", 1, 1},
        {"did not play, no gs", R"(gp="0")", 0, 0},
        {"did not play, gs zero", R"(gp="0" gs="0")", 0, 0},
        {"zeros only", R"(gp="00" gs="000")", 0, 0},
        {"a number that is not zero", R"(gp="10")", 1, 0},
        {"neither attribute", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(parse(std::string("<team vh=\"V\"><player uni=\"7\" ") + c.attributes + "></player></team>"));
        EXPECT_EQ(player(0, 0).gp, c.gp);
        EXPECT_EQ(player(0, 0).gs, c.gs);
    }
}

TEST_F(GameHeaderRead, CheckNameDoesNotReplaceAShortName)
{
    // Taken together with the previous test: a check name fills the short name only when no short
    // name came first, while a shortname given later replaces the check name.
    ASSERT_TRUE(parse(R"(<team vh="V"><player shortname="A. Jones" checkname="Jones, Al"></player></team>)"));
    EXPECT_EQ(player(0, 0).shortName, "A. Jones       ");
}

TEST_F(GameHeaderRead, PlayersPastTheLastSlotAreRefused)
{
    // A side of 200 slots is offered 205 players. The five past slot 199 are refused together with
    // their rush lines, so the slots' rushes total 200, one each.
    std::string body = "<team vh=\"H\">";
    for (int i = 0; i < 205; ++i)
        body +=
            "<player uni=\"" + std::to_string(i) + "\" name=\"P" + std::to_string(i) + "\"><rush att=\"1\"/></player>";
    // The visitor side still takes its first player in slot 0.
    body += "</team><team vh=\"V\"><player uni=\"1\"></player></team>";
    ASSERT_TRUE(parse(body));
    EXPECT_EQ(player(1, 199).uniform, "19"); // "199" cut to two
    EXPECT_EQ(player(1, 199).name, "P199                ");
    EXPECT_EQ(player(1, 0).name, "P0                  ");
    EXPECT_EQ(player(0, 0).uniform, "1 ");
    int rushers = 0;
    for (const auto& p : model().players[1])
        rushers += p.rushAtt;
    EXPECT_EQ(rushers, 200);
}

TEST_F(GameHeaderRead, DnpFillsTheFirstFreeSlots)
{
    // The dnp players go after the two visitor players already listed, into slots 2 and 3. The
    // home side's unused slot 1 keeps the reset's blank uniform.
    ASSERT_TRUE(parse(R"(<team vh="V"><player uni="1"></player><player uni="2"></player></team>
<team vh="H"><player uni="5"></player></team>
<dnp vh="V"><player uni="30" name="Sat"></player><player uni="31"></player></dnp>)"));
    EXPECT_EQ(player(0, 2).uniform, "30");
    EXPECT_EQ(player(0, 3).uniform, "31");
    EXPECT_EQ(model().teamLetter(0), 'V');
    EXPECT_EQ(player(1, 1).uniform, "  ");
}

TEST_F(GameHeaderRead, DnpOnAFullSideIsRefusedPastTheEnd)
{
    std::string body = "<team vh=\"H\">";
    // All 200 home slots fill, so the dnp player finds no free slot and Late appears in none of
    // them.
    for (int i = 0; i < 200; ++i)
        body += "<player uni=\"" + std::to_string(i % 100) + "\"></player>";
    body += "</team><dnp vh=\"H\"><player uni=\"77\" name=\"Late\"></player></dnp>";
    ASSERT_TRUE(parse(body));
    for (const auto& p : model().players[1])
        EXPECT_NE(p.name, "Late                ");
}

TEST_F(GameHeaderRead, UniForName)
{
    // The roster holds a slot without a short name, a short name with a full name, a check name,
    // and names longer than their fields.
    ASSERT_TRUE(parse(R"(<team vh="H"><player uni="" name="Nobody"></player>
<player uni="22" shortname="J. Smith" name="John Smith"></player>
<player uni="9" checkname="Columbus, Christopher"></player>
<player uni="4" shortname="Bartholomew Jones"></player>
<player uni="88" shortname="A. Hamilton" name="Alexander Hamilton Jones"></player></team>)"));
    struct Case {
        const char* name;
        const char* given;
        const char* uniform;
    };
    // Given names are cut to the field widths before matching: Columbus, Christopher and
    // Bartholomew Jones to fifteen characters, and Alexander Hamilton Jones to twenty. Trailing
    // blanks do not stop a match, and a blank or empty name finds nothing.
    const Case cases[] = {
        {"by check key", "Smith, J.", "22"},
        {"by full name", "John Smith", "22"},
        {"by full name with trailing blanks", "John Smith   ", "22"},
        {"long check name cut like the field", "Columbus, Christopher", "9 "},
        {"long short name cut like the field", "Bartholomew Jones", "4 "},
        {"long full name cut like the field", "Alexander Hamilton Jones", "88"},
        {"slot with blank short name never matches", "Nobody", ""},
        {"no match", "Jane Doe", ""},
        {"blank name", "  ", ""},
        {"empty name", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader().UniForName(1, c.given), c.uniform);
    }
    // The visitor side has no players, so the same name finds nothing there.
    EXPECT_EQ(reader().UniForName(0, "John Smith"), "");
}

// The readers' look-up (here a scoring play's scorer) and the viewer's find
// the same player for every name: long, blank and unknown ones included.
TEST_F(GameHeaderRead, TheReadersLookUpAgreesWithUniForName)
{
    struct Case {
        const char* given;
        const char* uniform;
    };
    // Alexander Hamilton Jonesborough shares its first twenty characters with Alexander Hamilton
    // Jones, so both find 88.
    const Case cases[] = {
        {"Smith, J.", "22"},
        {"J.Smith", "22"},
        {"John Smith", "22"},
        {"John Smith   ", "22"},
        {"Columbus, Christopher", "9 "},
        {"Christopher Columbus", ""}, // cut to "Christopher Col" first
        {"Bartholomew Jones", "4 "},
        {"Alexander Hamilton Jones", "88"},
        {"Alexander Hamilton Jonesborough", "88"},
        {"Nobody", ""},
        {"Jane Doe", ""},
        {"  ", ""},
        {"", ""},
    };
    std::string body = R"(<team vh="H"><player uni="" name="Nobody"></player>
<player uni="22" shortname="J. Smith" name="John Smith"></player>
<player uni="9" checkname="Columbus, Christopher"></player>
<player uni="4" shortname="Bartholomew Jones"></player>
<player uni="88" shortname="A. Hamilton" name="Alexander Hamilton Jones"></player></team><scores>)";
    // Each given name becomes one score, in order, so case i lands in slot i + 1.
    for (const Case& c : cases)
        body += std::string("<score vh=\"H\" scorer=\"") + c.given + "\"/>";
    ASSERT_TRUE(parse(body + "</scores>"));
    ASSERT_EQ(model().scoringPlayCount, static_cast<int32_t>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].given);
        EXPECT_EQ(model().scoringPlays[i + 1].scorer, cases[i].uniform);
        EXPECT_EQ(reader().UniForName(1, cases[i].given), cases[i].uniform);
    }
}
