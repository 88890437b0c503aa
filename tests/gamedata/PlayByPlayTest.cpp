/*
 * Checks how the game reader turns play-by-play markup into per-quarter lists of play lines and a
 * shared list of texts. Each test parses a small document through GameFixture, then reads the
 * lines back by quarter and index. A line's text is reached through its textIndex into the
 * reader's text list via playText. The cases cover the parts of the context, playid and poss
 * attributes, the generated drive-start, drive-summary and score texts, where out-of-range
 * quarters are filed, and the down-and-distance state that a downtogo element sets.
 */
#include "GameFixture.h"

#include <array>

namespace {

class PlayByPlayRead : public GameFixture {
protected:
    // The texts of one quarter's lines, in order.
    std::vector<std::string> texts(int quarter)
    {
        std::vector<std::string> out;
        // Every line in the quarter is turned into its text, whether a play, a comment or a
        // generated text, so the result has one entry per line in list order.
        for (const PlayLine& line : reader().playLists[quarter])
            out.push_back(reader().playText(line));
        return out;
    }
    // The quarter must hold a line at index, because the result of item is dereferenced directly.
    const PlayLine& line(int quarter, int index) { return *reader().playLists[quarter].item(index); }
};

// Gives the visitor and home names that drive-start and score texts use, so those tests parse it
// ahead of the plays.
constexpr std::string_view names = R"(<venue visname="Eagles" homename="Owls"/>)";

} // namespace

TEST_F(PlayByPlayRead, LinesBeforeTheFirstQuarterGoToListZero)
{
    // A play outside any qtr element lands in list 0, ahead of the first quarter.
    ASSERT_TRUE(parse(R"(<plays><play text="Coin toss"/><qtr number="1"><play text="Kickoff"/></qtr></plays>)"));
    EXPECT_EQ(texts(0), std::vector<std::string>{"Coin toss"});
    EXPECT_EQ(texts(1), std::vector<std::string>{"Kickoff"});
}

TEST_F(PlayByPlayRead, PlayFields)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="2"><play context="H,3,7,V40" playid="12,3" type="P" first="R"
 score="Y" text="Pass complete"/><play context="V,1,10" text="Run"/></qtr></plays>)"));
    const PlayLine& p = line(2, 0);
    // kind 'p' marks a play line. The type P and first R are kept as written, and score Y becomes
    // 1.
    EXPECT_EQ(p.kind, 'p');
    // The context's H gives team 1, the home side, followed by down 3, 7 to go and the spot V40.
    EXPECT_EQ(p.team, 1);
    EXPECT_EQ(p.down, 3);
    EXPECT_EQ(p.togo, 7);
    EXPECT_EQ(p.spot, "V40");
    EXPECT_EQ(p.playId[0], 12);
    EXPECT_EQ(p.playId[1], 3);
    EXPECT_EQ(p.type, 'P');
    EXPECT_EQ(p.first, 'R');
    EXPECT_EQ(p.score, 1);
    const PlayLine& q = line(2, 1);
    EXPECT_EQ(q.team, 0);
    EXPECT_EQ(q.spot, "");
    EXPECT_EQ(q.type, ' '); // a play without a type keeps the blank
    EXPECT_EQ(q.first, ' ');
    // textIndex counts every text stored in this parse from zero, so the second play gets 1.
    EXPECT_EQ(q.textIndex, 1);
}

TEST_F(PlayByPlayRead, PlayContexts)
{
    struct Case {
        const char* name;
        const char* context;
        int32_t team, down, togo;
        const char* spot;
    };
    // The cases show the split rules. XML character references are resolved first, so &#44; splits
    // like a comma. An empty part ends the split and leaves the later fields at their defaults. V
    // or VIS gives team 0, while H or an empty side part gives 1. The spot is cut to three
    // characters. Numbers accept leading blanks and signs and stop at the first non-digit. A
    // letter reads as 0, and an overflow clamps at 2147483647, the largest int32_t.
    const Case cases[] = {
        {"side, down, to go and spot", "V,1,10,H35", 0, 1, 10, "H35"},
        {"the home side", "H,4,1,V2", 1, 4, 1, "V2"},
        {"a spot cut to three", "V,2,5,H35X", 0, 2, 5, "H35"},
        {"parts past the spot are not read", "V,2,5,H35,9", 0, 2, 5, "H35"},
        {"a longer side part", "VIS,3,2,V40", 0, 3, 2, "V40"},
        {"blanks and signs are read as numbers", "H, 2,-3,V10", 1, 2, -3, "V10"},
        {"a number with more after it", "V,1x,10,H35", 0, 1, 10, "H35"},
        {"a letter for to go", "V,1,G,H3", 0, 1, 0, "H3"},
        {"a number past nine digits stops at the top", "V,1,99999999999,H35", 0, 1, 2147483647, "H35"},
        {"no spot", "V,1,10", 0, 1, 10, ""},
        {"an empty spot", "V,1,10,", 0, 1, 10, ""},
        {"an empty part ends the split", "H,,10,V35", 1, 0, 0, ""},
        {"an empty side part ends it at once", ",1,10,V35", 1, 0, 0, ""},
        {"empty", "", 1, 0, 0, ""},
        {"a reference in the spot", "V,1,10,H&#51;5", 0, 1, 10, "H35"},
        {"a reference in the side part", "&#86;,1,10,H35", 0, 1, 10, "H35"},
        {"a reference in a number", "V,&#49;,10,H35", 0, 1, 10, "H35"},
        {"a comma written as a reference", "V&#44;2,10,H35,X", 0, 2, 10, "H35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The context is pasted straight into the attribute, so the character references in the
        // cases reach the reader as written.
        ASSERT_TRUE(parse(std::string("<plays><qtr number=\"1\"><play context=\"") + c.context + "\"/></qtr></plays>"));
        const PlayLine& p = line(1, 0);
        EXPECT_EQ(p.team, c.team);
        EXPECT_EQ(p.down, c.down);
        EXPECT_EQ(p.togo, c.togo);
        EXPECT_EQ(p.spot, c.spot);
    }
}

TEST_F(PlayByPlayRead, PlayIds)
{
    struct Case {
        const char* name;
        const char* playid;
        std::array<int32_t, 2> id;
    };
    // The same number rules as the context apply. One number leaves the second at 0, a third is
    // ignored, and an overflow clamps to 2147483647.
    const Case cases[] = {
        {"two numbers", "12,3", {12, 3}},
        {"a blank and a sign", "1, -2", {1, -2}},
        {"one number", "7", {7, 0}},
        {"a third number is not read", "1,2,3", {1, 2}},
        {"something after the second", "1,2x", {1, 2}},
        {"a comma written as a reference", "1&#44;2", {1, 2}},
        {"past the range", "12345678901,1", {2147483647, 1}},
        {"nothing", "", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(parse(std::string("<plays><qtr number=\"1\"><play playid=\"") + c.playid + "\"/></qtr></plays>"));
        EXPECT_EQ(line(1, 0).playId, c.id);
    }
}

TEST_F(PlayByPlayRead, LinesOfAnEarlierParseAreMadeNew)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="1"><play context="H,3,7,V40" playid="12,3" type="P" first="R" score="Y"
 text="A long text of the first load, longer than a short string's room"/>
<drivesum plays="3" yards="20" top="1:10"/><play text="Third"/></qtr></plays>)"));
    // The second parse follows one whose lines filled every field, including a text too long to
    // fit inline, and checks that nothing carries over.
    ASSERT_TRUE(
        parse(R"(<plays><qtr number="1"><play/><comment text="Rain"/></qtr><qtr number="2"><play/></qtr></plays>)"));
    // A default line with only the three fields that a new play line sets, so any value left from
    // the first parse shows up as a mismatch.
    const PlayLine fresh = [] {
        PlayLine l;
        l.kind = 'p';
        l.type = ' ';
        l.first = ' ';
        return l;
    }();
    const PlayLine& p = line(1, 0);
    EXPECT_EQ(p.kind, fresh.kind);
    EXPECT_EQ(p.team, fresh.team);
    EXPECT_EQ(p.textIndex, 0);
    EXPECT_EQ(p.down, fresh.down);
    EXPECT_EQ(p.togo, fresh.togo);
    EXPECT_EQ(p.spot, fresh.spot);
    EXPECT_EQ(p.playId, fresh.playId);
    EXPECT_EQ(p.type, fresh.type);
    EXPECT_EQ(p.first, fresh.first);
    EXPECT_EQ(p.score, fresh.score);
    EXPECT_EQ(line(1, 1).kind, 'c');
    EXPECT_EQ(line(1, 1).type, ' ');
    EXPECT_EQ(texts(1), (std::vector<std::string>{"", "Rain"}));
    EXPECT_EQ(texts(2), std::vector<std::string>{""});
    // Two plays and one comment give 3 texts. The first parse also stored 3, so keeping them would
    // give 6.
    EXPECT_EQ(reader().playTexts.count(), 3);
    // No play in the second parse has text, so the last play text from the first parse is cleared.
    EXPECT_EQ(reader().lastPlayText, "");
}

TEST_F(PlayByPlayRead, LastPlayText)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="1"><play text="Smith rush for 5"/>
<play text="Eagles drive start at 12:00"/><comment text="Injury timeout"/></qtr></plays>)"));
    // Neither the second play, a drive-start text, nor the comment after it replaces the first
    // play's text as the last play text.
    EXPECT_EQ(reader().lastPlayText, "Smith rush for 5");
    EXPECT_EQ(texts(1).size(), 3u);
}

TEST_F(PlayByPlayRead, PlayOrCommentWithoutTextShowsAnEmptyText)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="1"><play text="First"/><play type="R"/><comment/></qtr></plays>)"));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"First", "", ""}));
    EXPECT_EQ(line(1, 1).type, 'R');
    EXPECT_EQ(line(1, 2).kind, 'c');
}

TEST_F(PlayByPlayRead, PlayTextOutsideTheListIsEmpty)
{
    PlayLine stray;
    stray.textIndex = 12;
    // An index past the end and a negative index both give an empty text.
    EXPECT_EQ(reader().playText(stray), "");
    stray.textIndex = -1;
    EXPECT_EQ(reader().playText(stray), "");
}

TEST_F(PlayByPlayRead, DriveStartTexts)
{
    struct Case {
        const char* name;
        const char* element; // the drivestart element as written
        const char* text;
        int32_t team;
    };
    // The expected texts show the rules. V gives team 0 and the visitor's name, and H or an empty
    // team part gives team 1 and the home name. The spot reads "own" when its first character
    // matches the team part's, two empty parts included. Otherwise it reads the home name for an H
    // spot and the visitor's for anything else, then the yard digits. Each part is cut to eleven
    // characters, so V1234567890123 keeps 1234567890 and the clock keeps 12:10:00:00.
    const Case cases[] = {
        {"the own side", R"(<drivestart poss="V,V35,12:10"/>)", "Eagles drive start on own 35 at 12:10", 0},
        {"the other side", R"(<drivestart poss="H,V35,8:00"/>)", "Owls drive start on Eagles 35 at 8:00", 1},
        {"an empty team part", R"(<drivestart poss=",V35,8:00"/>)", "Owls drive start on Eagles 35 at 8:00", 1},
        {"an empty spot part", R"(<drivestart poss="H,,8:00"/>)", "Owls drive start on Eagles  at 8:00", 1},
        {"empty team and spot parts", R"(<drivestart poss=",,8:00"/>)", "Owls drive start on own  at 8:00", 1},
        {"an empty clock part", R"(<drivestart poss="V,V35,"/>)", "Eagles drive start on own 35 at ", 0},
        {"no clock part", R"(<drivestart poss="V,H"/>)", "Eagles drive start on Owls  at ", 0},
        {"a spot without a yard", R"(<drivestart poss="H,H"/>)", "Owls drive start on own  at ", 1},
        {"parts past the clock are not read", R"(<drivestart poss="V,V35,12:10,H20,9"/>)",
         "Eagles drive start on own 35 at 12:10", 0},
        {"parts cut to eleven", R"(<drivestart poss="V,V1234567890123,12:10:00:00:00"/>)",
         "Eagles drive start on own 1234567890 at 12:10:00:00", 0},
        {"an empty poss", R"(<drivestart poss=""/>)", "Owls drive start on own  at ", 1},
        {"only commas", R"(<drivestart poss=",,"/>)", "Owls drive start on own  at ", 1},
        {"no poss", R"(<drivestart/>)", "Owls drive start on own  at ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(parse(std::string(names) + R"(<plays><qtr number="1">)" + c.element + "</qtr></plays>"));
        EXPECT_EQ(texts(1), std::vector<std::string>{c.text});
        // Each drive start is filed as a line of kind '>' whose team follows the first part of
        // poss.
        EXPECT_EQ(line(1, 0).kind, '>');
        EXPECT_EQ(line(1, 0).team, c.team);
    }
}

TEST_F(PlayByPlayRead, DriveSummaryTexts)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="3"><drivesum plays="1" yards="5" top="2:07"/>
<drivesum plays="3" yards="-5" top="1:30"/><drivesum plays="2" yards="1" top="0:05"/>
<drivesum plays="0" yards="-1"/></qtr></plays>)"));
    // A count of 1 takes the singular, and negative yards get a minus- prefix before their size. A
    // missing top reads 0:00.
    EXPECT_EQ(texts(3), (std::vector<std::string>{
                            "1 play, 5 yards, 2:07",
                            "3 plays, minus-5 yards, 1:30",
                            "2 plays, 1 yard, 0:05",
                            "0 plays, minus-1 yard, 0:00",
                        }));
    // Drive summaries are filed as lines of kind '<'.
    EXPECT_EQ(line(3, 0).kind, '<');
}

TEST_F(PlayByPlayRead, ScoreLinesNameTheLeaderFirst)
{
    ASSERT_TRUE(parse(std::string(names) + R"(<plays><qtr number="4"><score v="14" h="14"/><score v="21" h="14"/>
<score h="3"/></qtr></plays>)"));
    // The side ahead is named first, and a tie puts the home side first. A missing v reads as 0.
    EXPECT_EQ(texts(4), (std::vector<std::string>{"Owls 14 - Eagles 14", "Eagles 21 - Owls 14", "Owls 3 - Eagles 0"}));
    EXPECT_EQ(line(4, 0).kind, 's');
    // Score lines add no scoring plays to the model.
    EXPECT_EQ(model().scoringPlayCount, 0);
}

TEST_F(PlayByPlayRead, QuarterNumbersOutsideTheListsFileAtTheEnds)
{
    ASSERT_TRUE(parse(R"(<plays><qtr number="6"><play text="Second overtime"/></qtr>
<qtr number="-1"><play text="Odd"/></qtr></plays>)"));
    // Quarter 6 goes to list 5, the last list, and -1 goes to list 0, so overtime periods after
    // the first all share list 5.
    EXPECT_EQ(texts(5), std::vector<std::string>{"Second overtime"});
    EXPECT_EQ(texts(0), std::vector<std::string>{"Odd"});
}

TEST_F(PlayByPlayRead, DownToGo)
{
    ASSERT_TRUE(parse(R"(<rules toh="3"/><plays><qtr number="3">
<downtogo context="H,3,7,V40" qtr="3" clock="4:12" vtoh="1" htoh="3"/></qtr></plays>)"));
    EXPECT_EQ(reader().possTeam, 1);
    EXPECT_EQ(reader().down, 3);
    EXPECT_EQ(reader().togo, 7);
    EXPECT_EQ(reader().spotText, "V40");
    EXPECT_EQ(reader().clockText, "4:12");
    // V40 with home possession gives 100 - 40 = 60, the yards from the possessing side's own goal.
    EXPECT_EQ(model().situation.ballOn, 60);
    EXPECT_EQ(model().situation.possession, 1);
    EXPECT_EQ(model().situation.qtr, 3);
    // Timeouts left are the rules' toh minus each side's used count: 3 - 1 = 2 for the visitor and
    // 3 - 3 = 0 for home.
    EXPECT_EQ(reader().timeoutsLeft[0], 2);
    EXPECT_EQ(reader().timeoutsLeft[1], 0);
    // The downtogo element only sets state and adds no line to the quarter.
    EXPECT_TRUE(reader().playLists[3].count() == 0);
}

TEST_F(PlayByPlayRead, DownToGoWithoutRulesGivesNegativeTimeouts)
{
    ASSERT_TRUE(parse(R"(<downtogo vtoh="1"/>)"));
    // Without a rules element, the visitor's one used timeout gives -1. Home has no htoh and is
    // expected at 3.
    EXPECT_EQ(reader().timeoutsLeft[0], -1);
    EXPECT_EQ(reader().timeoutsLeft[1], 3);
}
