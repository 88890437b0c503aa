/*
 * Checks how scoring plays, field goal attempts and drives are read into the game model's numbered
 * lists. Each list fills from slot 1, and only from elements inside its own group element. A
 * shared two-sided roster lets names in score and attempt attributes turn into uniform numbers,
 * looked up against the current side and the players listed so far. Each test parses a game text
 * through the fixture and reads the model back. Table cases parse one after another, and each
 * expects its result in slot 1, so each relies on every parse starting from a reset model.
 */
#include "GameFixture.h"

#include <string>

namespace {

using GameEventsRead = GameFixture;

// Two players per side: the visitor's 5 has a short name, and 12 has a check name and a full name;
// the home side's 3 has a short name, and 44 has only a check name. Uniforms come back padded to
// two characters, so 5 reads as "5 ".
constexpr std::string_view rosters = R"(<team vh="V"><player uni="5" shortname="Al Adams" name="Al Adams"></player>
<player uni="12" checkname="Baker, Bo" name="Bo Baker"></player></team>
<team vh="H"><player uni="3" shortname="Cy Cole" name="Cy Cole"></player>
<player uni="44" checkname="Dunn, Dan"></player></team>
)";

} // namespace

TEST_F(GameEventsRead, ScoringPlaysFromSlotOne)
{
    // Only the two scores inside the scores group count; the one under plays and the one after the
    // group are skipped, so the count is 2.
    ASSERT_TRUE(parse(std::string(rosters) + R"(<scores>
<score vh="H" qtr="1" clock="7:32" type="TD" how="RUSH" yds="12" scorer="Cy Cole" patby="Dunn, Dan"
 pattype="KICK" patres="GOOD" plays="8" drive="75" top="3:21" vscore="0" hscore="7"/>
<score vh="V" qtr="2" type="FG" how=" " yds="41" scorer="Bo Baker" passer="Al Adams" vscore="3" hscore="7"/>
</scores>
<plays><score vh="V" type="TD"/></plays>
<score vh="V" type="TD"/>)"));
    ASSERT_EQ(model().scoringPlayCount, 2);
    // In slot 1, vh H gives team 1 and clock 7:32 splits into 7 and 32. Type and how each get a
    // colon appended. The scorer Cy Cole matches a short name, and patby "Dunn, Dan" matches
    // player 44's check name.
    const ScoringPlay& a = model().scoringPlays[1];
    EXPECT_EQ(a.team, 1);
    EXPECT_EQ(a.qtr, 1);
    EXPECT_EQ(a.clockMin, 7);
    EXPECT_EQ(a.clockSec, 32);
    EXPECT_EQ(a.type, "TD:");
    EXPECT_EQ(a.how, "RUSH:");
    EXPECT_EQ(a.yards, 12);
    EXPECT_EQ(a.scorer, "3 ");
    EXPECT_EQ(a.patBy, "44");
    EXPECT_EQ(a.patFlags, PAT_GOOD);
    EXPECT_EQ(a.plays, 8);
    EXPECT_EQ(a.drive, 75);
    EXPECT_EQ(a.topMin, 3);
    EXPECT_EQ(a.topSec, 21);
    EXPECT_EQ(a.hScore, 7);
    // Slot 2 has vh V, so team 0. Bo Baker is found as 12 although only his check name and full
    // name are given, and the passer Al Adams is found as visitor 5.
    const ScoringPlay& b = model().scoringPlays[2];
    EXPECT_EQ(b.team, 0);
    EXPECT_EQ(b.how, ""); // a blank how stays empty
    EXPECT_EQ(b.scorer, "12");
    EXPECT_EQ(b.passer, "5 ");
    EXPECT_EQ(model().scoringPlays[0].type, ""); // slot 0 stays empty
}

TEST_F(GameEventsRead, ScorerLookupUsesTheSideSoFar)
{
    // Attributes are handled in the order written. The scorer comes before vh, so it is looked up
    // before the score has its home side, while the passer after vh finds home player 3.
    ASSERT_TRUE(parse(std::string(rosters) + R"(<scores><score scorer="Cy Cole" vh="H" passer="Cy Cole"/>
<score scorer="Nobody Here" vh="H"/></scores>)"));
    EXPECT_EQ(model().scoringPlays[1].scorer, ""); // looked up on the visitor's side
    EXPECT_EQ(model().scoringPlays[1].passer, "3 ");
    // A name on no roster gives an empty uniform.
    EXPECT_EQ(model().scoringPlays[2].scorer, "");
}

TEST_F(GameEventsRead, LookUpsFindTheFirstMatchingSlotOfTheRosterSoFar)
{
    // The home roster holds two slots with one name, a check-key short name in a slot before the
    // one whose full name is Jo Smith, a one-letter short name, and a slot with no short name.
    // Player 6 joins only through the dnp group, after the first scores group and before the
    // second.
    ASSERT_TRUE(parse(R"(<team vh="H"><player uni="1" shortname="Al Adams" name="Al Adams"></player>
<player uni="2" shortname="Al Adams" name="Al Adams"></player>
<player uni="3" shortname="Smith, Jo" name="Jo Smith Jr"></player>
<player uni="4" shortname="Z" name="Jo Smith"></player>
<player uni="5" name="No Short Name"></player></team>
<scores><score vh="H" scorer="Al Adams" passer="Jo Smith" patby="No Short Name"/>
<score vh="H" scorer="Smith, Jo" passer="ADAMS,AL" patby="Late Comer"/></scores>
<dnp vh="H"><player uni="6" shortname="Late Comer"></player></dnp>
<scores><score vh="H" scorer="Late Comer" passer="Z"/></scores>)"));
    // The uniform member binds to a string inside the model, which outlives the table.
    struct Case {
        const char* name;
        const std::string& uniform;
        const char* expected;
    };
    // Slot 0 of the list is unused, so s[1] is the first score.
    const ScoringPlay* s = model().scoringPlays.data();
    const Case cases[] = {
        {"two slots of one name: the first", s[1].scorer, "1 "},
        {"a check key in an earlier slot than the full name", s[1].passer, "3 "},
        {"a slot without a short name never matches", s[1].patBy, ""},
        {"by check key", s[2].scorer, "3 "},
        {"a check key written as one", s[2].passer, "1 "},
        {"a player not yet listed", s[2].patBy, ""},
        {"a player listed after the first scores", s[3].scorer, "6 "},
        {"a short name of one letter", s[3].passer, "4 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.uniform, c.expected);
    }
    // What the viewer's own look-up finds on the finished roster, too.
    EXPECT_EQ(reader().UniForName(1, "Jo Smith"), "3 ");
    // Late Comer, refused while unlisted during the first scores group, is found once the dnp
    // group has added him.
    EXPECT_EQ(reader().UniForName(1, "Late Comer"), "6 ");
}

TEST_F(GameEventsRead, ClockBeforeOrAfterTheOtherAttributes)
{
    // The first score gives the clock before type and pattype, the second gives it after them;
    // both read 7:32. The third clock, "9", has no seconds part.
    ASSERT_TRUE(parse(R"(<scores><score clock="7:32" pattype="PASS" type="TD"/>
<score type="SAF" pattype="RUSH" clock="7:32"/><score clock="9"/></scores>)"));
    EXPECT_EQ(model().scoringPlays[1].clockMin, 7);
    EXPECT_EQ(model().scoringPlays[1].clockSec, 32);
    // PASS given without any patres yields flags of 2.
    EXPECT_EQ(model().scoringPlays[1].patFlags, 2);
    EXPECT_EQ(model().scoringPlays[1].type, "TD:");
    EXPECT_EQ(model().scoringPlays[2].clockSec, 32);
    EXPECT_EQ(model().scoringPlays[2].type, "SAF:");
    EXPECT_EQ(model().scoringPlays[3].clockMin, 9);
    EXPECT_EQ(model().scoringPlays[3].clockSec, 0); // a missing part stays as it was
}

TEST_F(GameEventsRead, PatFlags)
{
    struct Case {
        const char* name;
        const char* attrs;
        int flags;
    };
    const Case cases[] = {
        {"kick good", R"(pattype="KICK" patres="GOOD")", 0x10},
        {"rush blocked", R"(pattype="RUSH" patres="BLKD")", 0x41},
        {"pass intercepted", R"(pattype="PASS" patres="INT")", 0x42},
        {"drop-kick fumbled", R"(pattype="DROPKICK" patres="FUMB")", 0x43},
        {"pass failed", R"(pattype="PASS" patres="FAIL")", 0x22},
        {"lower case adds nothing", R"(pattype="rush" patres="good")", 0},
        {"unknown values add nothing", R"(pattype="X" patres="MAYBE")", 0},
    };
    // Each case parses its own game, so slot 1 holds only that case's flags. Values are matched
    // with case, so the lower-case pair adds nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(parse(std::string("<scores><score ") + c.attrs + "/></scores>"));
        EXPECT_EQ(model().scoringPlays[1].patFlags, c.flags);
    }
}

TEST_F(GameEventsRead, LongTypeKeepsItsColon)
{
    // Seven characters are kept before the colon: TOUCHDOWN becomes TOUCHDO: and INTERCEPTION
    // becomes INTERCE:.
    ASSERT_TRUE(parse(R"(<scores><score type="TOUCHDOWN" how="INTERCEPTION"/></scores>)"));
    EXPECT_EQ(model().scoringPlays[1].type, "TOUCHDO:");
    EXPECT_EQ(model().scoringPlays[1].how, "INTERCE:");
}

TEST_F(GameEventsRead, ListsStopAtTheirCapacity)
{
    // Element i carries i as its number and lands in slot i + 1, so slot 40 of the scores holds 39
    // and slot 60 of the drives holds 59. Elements past each capacity are dropped without failing
    // the parse.
    std::string body = "<scores>";
    for (int i = 0; i < 45; ++i)
        body += "<score yds=\"" + std::to_string(i) + "\"/>";
    body += "</scores><fgas>";
    for (int i = 0; i < 45; ++i)
        body += "<fga distance=\"" + std::to_string(i) + "\"/>";
    body += "</fgas><drives>";
    for (int i = 0; i < 70; ++i)
        body += "<drive yards=\"" + std::to_string(i) + "\"/>";
    body += "</drives>";
    ASSERT_TRUE(parse(body));
    EXPECT_EQ(model().scoringPlayCount, GameModel::scoringPlayCapacity);
    EXPECT_EQ(model().scoringPlays[40].yards, 39);
    EXPECT_EQ(model().fgAttemptCount, GameModel::fgAttemptCapacity);
    EXPECT_EQ(model().fgAttempts[40].distance, 39);
    EXPECT_EQ(model().driveCount, GameModel::driveCapacity);
    EXPECT_EQ(model().driveEntries[60].yards, 59);
}

TEST_F(GameEventsRead, FieldGoalAttempts)
{
    // The fga before the fgas group is ignored, so two attempts are counted. Dan Dunn is found as
    // 44, whose only name is the check name "Dunn, Dan", and lower-case good still gives G.
    ASSERT_TRUE(parse(std::string(rosters) + R"(<fga vh="H" result="GOOD"/><fgas>
<fga vh="H" qtr="2" clock="0:03" distance="47" kicker="Dan Dunn" result="good"/>
<fga vh="V" kicker="Al Adams" result="Blocked"/></fgas>)"));
    ASSERT_EQ(model().fgAttemptCount, 2);
    const FieldGoalAttempt& a = model().fgAttempts[1];
    EXPECT_EQ(a.team, 1);
    EXPECT_EQ(a.qtr, 2);
    EXPECT_EQ(a.clockMin, 0);
    EXPECT_EQ(a.clockSec, 3);
    EXPECT_EQ(a.distance, 47);
    EXPECT_EQ(a.kicker, "44");
    EXPECT_EQ(a.result, 'G');
    EXPECT_EQ(model().fgAttempts[2].kicker, "5 ");
    // Blocked is not among the recognised result words, so the result stays 0.
    EXPECT_EQ(model().fgAttempts[2].result, 0);
}

TEST_F(GameEventsRead, FieldGoalResults)
{
    struct Case {
        const char* result;
        char letter;
    };
    // Result words match without case (good, 4ptmissed), several words share one letter, and a
    // word not listed, such as WIDE, leaves 0.
    const Case cases[] = {{"GOOD", 'G'},   {"good", 'G'},    {"BLKD", 'B'},      {"RETURNED", 'R'},
                          {"MISSED", 'M'}, {"4PTGOOD", '4'}, {"4ptmissed", 'M'}, {"SINGLE", '1'},
                          {"ROUGE", '1'},  {"NETR", 'V'},    {"WIDE", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ASSERT_TRUE(parse(std::string("<fgas><fga result=\"") + c.result + "\"/></fgas>"));
        EXPECT_EQ(model().fgAttempts[1].result, c.letter);
    }
}

TEST_F(GameEventsRead, Drives)
{
    // Start and end are comma lists of how, quarter, m:ss clock and spot. Top 3:05 gives 3 * 60 +
    // 5 = 185 seconds, and top 4 with no seconds part gives 240.
    ASSERT_TRUE(parse(R"(<drives><drive vh="H" start="KO,1,15:00,35" end="PUNT,1,11:55,48" plays="6" yards="13"
 top="3:05"/><drive vh="V" start="PUNT,,9:30,20" end="TOUCHDOWN-LONG-TEXT,2,0:45,100" top="4"/></drives>)"));
    ASSERT_EQ(model().driveCount, 2);
    const DriveEntry& a = model().driveEntries[1];
    EXPECT_EQ(a.team, 1);
    EXPECT_EQ(a.startHow, "KO:");
    EXPECT_EQ(a.startQtr, 1);
    EXPECT_EQ(a.startMin, 15);
    EXPECT_EQ(a.startSec, 0);
    EXPECT_EQ(a.startSpot, 35);
    EXPECT_EQ(a.endHow, "PUNT:");
    EXPECT_EQ(a.endQtr, 1);
    EXPECT_EQ(a.endMin, 11);
    EXPECT_EQ(a.endSec, 55);
    EXPECT_EQ(a.endSpot, 48);
    EXPECT_EQ(a.plays, 6);
    EXPECT_EQ(a.yards, 13);
    EXPECT_EQ(a.topSeconds, 185);
    const DriveEntry& b = model().driveEntries[2];
    // The split stops at the empty part: the rest stays empty.
    EXPECT_EQ(b.startHow, "PUNT:");
    EXPECT_EQ(b.startQtr, 0);
    EXPECT_EQ(b.startMin, 0);
    EXPECT_EQ(b.startSpot, 0);
    EXPECT_EQ(b.endHow, "TOUCHDOWN-L:"); // parts hold at most 11 characters
    EXPECT_EQ(b.endQtr, 2);
    EXPECT_EQ(b.endSpot, 100);
    EXPECT_EQ(b.topSeconds, 240);
}

TEST_F(GameEventsRead, DriveWithAnEmptyFirstPartKeepsTheResetClock)
{
    // An empty how still gets its colon. The split then stops at once, so the quarter and spot
    // stay 0 and the minutes keep the reset's 15 rather than 10.
    ASSERT_TRUE(parse(R"(<drives><drive start=",1,10:00,20"/></drives>)"));
    const DriveEntry& d = model().driveEntries[1];
    EXPECT_EQ(d.startHow, ":");
    EXPECT_EQ(d.startQtr, 0);
    EXPECT_EQ(d.startMin, 15); // what the reset gave slot 1
    EXPECT_EQ(d.startSpot, 0);
}

TEST_F(GameEventsRead, EventsOutsideTheirGroupsAreIgnored)
{
    // The fga and drive come before any group, the score comes after its group has closed, and the
    // last fga sits inside drives rather than fgas, so all three counts stay 0.
    ASSERT_TRUE(parse(R"(<fga result="GOOD"/><drive yards="10"/><scores></scores><score type="TD"/>
<drives><fga result="GOOD"/></drives>)"));
    EXPECT_EQ(model().scoringPlayCount, 0);
    EXPECT_EQ(model().fgAttemptCount, 0);
    EXPECT_EQ(model().driveCount, 0);
}
