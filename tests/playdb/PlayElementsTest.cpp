/*
 * Tests how the play loader turns the elements of a play file into play, penalty, tackle, game and
 * team records. Each play element opens a fresh context of quarter, down, distance, ball spot and
 * down class that the elements after it copy, and cont elements fold into the play before them.
 * The cases pin down the parsing rules: element and attribute names match in any case while values
 * keep theirs, numbers saturate, result names must match exactly, flags read a first character,
 * texts are cut to their field widths, and names are interned once into nameList.
 */
#include "tests/playdb/PlayDbFixture.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using ElementsTest = PlayDbTest;

TEST_F(ElementsTest, RushTakesTheContextOfThePlayBeforeIt)
{
    // venueG1 comes first, so game 0 and teams T1 and T2 exist before this play.
    loadElements("<play qtr=\"2\" down=\"3\" togo=\"4\" ballon=\"45\" dcontext=\"3S\">"
                 "<rush team=\"T1\" name=\"Smith\" gain=\"12\" first=\"Y\" score=\"N\"></rush></play>");
    ASSERT_EQ(loader.playList.count(), 1);
    const PlayRecord& p = play(0);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(p.type, PlayType::rush);
    EXPECT_EQ(p.context.game, 0);
    EXPECT_EQ(teamIdAt(loader, p.context.team), "T1");
    EXPECT_EQ(p.context.quarter, 2);
    EXPECT_EQ(p.context.down, 3);
    EXPECT_EQ(p.context.toGo, 4);
    EXPECT_EQ(p.context.ballOn, 45);
    // "3S" sets 0x4 for third down and 0x400 for a short distance, giving 0x404.
    EXPECT_EQ(p.context.downContext, 0x404);
    EXPECT_EQ(playerOf(p), "Smith");
    // A rush has no qbname, so passer stays at 0, the empty name.
    EXPECT_EQ(p.passer, 0);
    EXPECT_EQ(p.gain, 12);
    EXPECT_EQ(p.first, 1);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.result, 0);
}

TEST_F(ElementsTest, SelfClosingElementsAreInvisible)
{
    loadElements("<play qtr=\"2\"/><rush team=\"T1\" name=\"Smith\" gain=\"12\"/>"
                 "<penalty team=\"T1\" code=\"OH\"/><tackle team=\"T2\" name=\"Jones\"/>"
                 "<venue gameid=\"G2\" visid=\"T8\" homeid=\"T9\"/>");
    // Self-closing elements are skipped, the venue too: only G1 and its two teams exist and no
    // play context was set.
    EXPECT_EQ(loader.playList.count(), 0);
    EXPECT_EQ(loader.penaltyList.count(), 0);
    EXPECT_EQ(loader.tackleList.count(), 0);
    EXPECT_EQ(loader.gameList.count(), 1);
    EXPECT_EQ(loader.teamList.count(), 2);
    EXPECT_EQ(loader.playContext.quarter, 0);
}

// One element's text and the values its play record must hold; passer is the expected name text.
struct PlayElementCase {
    const char* name;
    const char* element;
    int32_t type;
    int32_t gain;
    int32_t first;
    int32_t score;
    int32_t result;
    const char* passer;
};

// Google Test prints the parameter through this in failure output, so only the case name shows.
void PrintTo(const PlayElementCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlayElementTest : public PlayDbTest, public ::testing::WithParamInterface<PlayElementCase> {};

TEST_P(PlayElementTest, ReadsItsOwnAttributes)
{
    const PlayElementCase& c = GetParam();
    // The play element opens the context, and the tested element follows it without being closed.
    loadElements(std::string("<play qtr=\"1\">") + c.element);
    ASSERT_EQ(loader.playList.count(), 1);
    const PlayRecord& p = play(0);
    EXPECT_EQ(p.type, c.type);
    // In every case the team read last is T2 and the player is Lee.
    EXPECT_EQ(teamIdAt(loader, p.context.team), "T2");
    EXPECT_EQ(playerOf(p), "Lee");
    EXPECT_EQ(p.gain, c.gain);
    EXPECT_EQ(p.first, c.first);
    EXPECT_EQ(p.score, c.score);
    EXPECT_EQ(p.result, c.result);
    EXPECT_EQ(nameAt(loader, p.passer), c.passer);
}

// Every element is written with all the flags; each reads only its own.
const PlayElementCase playElementCases[] = {
    {"Pass", "<pass team=\"T2\" name=\"Lee\" qbname=\"Cole\" gain=\"23\" first=\"Y\" score=\"Y\" result=\"COMP\">",
     PlayType::pass, 23, 1, 1, PassResult::complete, "Cole"},
    {"PassIntercepted", "<pass team=\"T2\" name=\"Lee\" qbname=\"Cole\" gain=\"0\" result=\"INT\">", PlayType::pass, 0,
     0, 0, PassResult::intercepted, "Cole"},
    {"PuntReturn", "<pret team=\"T2\" name=\"Lee\" qbname=\"Cole\" gain=\"8\" first=\"Y\" score=\"Y\" result=\"COMP\">",
     PlayType::puntReturn, 8, 0, 1, 0, ""},
    {"KickReturn", "<kret team=\"T2\" name=\"Lee\" gain=\"31\" first=\"Y\" score=\"N\">", PlayType::kickReturn, 31, 0,
     0, 0, ""},
    {"InterceptionReturn", "<iret team=\"T2\" name=\"Lee\" gain=\"-2\" score=\"Y\">", PlayType::interceptionReturn, -2,
     0, 1, 0, ""},
    {"FumbleReturn", "<fret team=\"T2\" name=\"Lee\" gain=\"4\" score=\"Y\" inside20=\"Y\">", PlayType::fumbleReturn, 4,
     0, 1, 0, ""},
    {"FieldGoalReturn", "<fgret team=\"T2\" name=\"Lee\" gain=\"55\" score=\"Y\">", PlayType::fieldGoalReturn, 55, 0, 1,
     0, ""},
    {"FieldGoal", "<fga team=\"T2\" name=\"Lee\" gain=\"42\" first=\"Y\" score=\"Y\" result=\"GOOD\">",
     PlayType::fieldGoal, 42, 0, 1, FieldGoalResult::good, ""},
    {"FieldGoalFourPointMiss", "<fga team=\"T2\" name=\"Lee\" gain=\"51\" result=\"4PTM\">", PlayType::fieldGoal, 51, 0,
     0, FieldGoalResult::fourPointMissed, ""},
    {"FieldGoalWithPassResult", "<fga team=\"T2\" name=\"Lee\" gain=\"30\" result=\"COMP\">", PlayType::fieldGoal, 30,
     0, 0, 0, ""},
    {"PassWithKickResult", "<pass team=\"T2\" name=\"Lee\" gain=\"0\" result=\"GOOD\">", PlayType::pass, 0, 0, 0, 0,
     ""},
    {"PuntInside20IsItsScore", "<punt team=\"T2\" name=\"Lee\" gain=\"44\" first=\"Y\" score=\"N\" inside20=\"Y\">",
     PlayType::punt, 44, 1, 1, 0, ""},
    {"PuntIgnoresScore", "<punt team=\"T2\" name=\"Lee\" gain=\"38\" score=\"Y\">", PlayType::punt, 38, 0, 0, 0, ""},
    {"UpperCaseNames", "<PASS Team=\"T2\" NAME=\"Lee\" QBName=\"Cole\" Gain=\"9\" Result=\"DROP\">", PlayType::pass, 9,
     0, 0, PassResult::dropped, "Cole"},
    {"ValuesKeepTheirCase", "<pass team=\"T2\" name=\"Lee\" gain=\"9\" result=\"comp\">", PlayType::pass, 9, 0, 0, 0,
     ""},
    {"RepeatedAttributeLastWins", "<rush team=\"T1\" team=\"T2\" name=\"Lee\" gain=\"3\" gain=\"5\">", PlayType::rush,
     5, 0, 0, 0, ""},
    {"UnknownAttributesIgnored", "<rush team=\"T2\" name=\"Lee\" yards=\"99\" gain=\"6\" conf-record=\"x\">",
     PlayType::rush, 6, 0, 0, 0, ""},
    {"EntitiesDecoded", "<rush team=\"T2\" name=\"Lee\" gain=\"&#49;2\">", PlayType::rush, 12, 0, 0, 0, ""},
    {"SingleQuotesAndBareValues", "<rush team='T2' name='Lee' gain=7>", PlayType::rush, 7, 0, 0, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Elements, PlayElementTest, ::testing::ValuesIn(playElementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each result name gives its code only on an exact upper-case match; the empty text and "COMPLETE"
// give 0.
TEST_F(ElementsTest, PassResultNames)
{
    const std::vector<std::pair<std::string, int32_t>> results = {
        {"COMP", 1}, {"INC", 2},  {"GROUND", 3}, {"BRUP", 4}, {"DROP", 5},
        {"SACK", 6}, {"FUMB", 7}, {"INT", 8},    {"", 0},     {"COMPLETE", 0},
    };
    // One play element and then one pass per name, so play i holds result i.
    std::string elements = "<play>";
    for (const auto& [text, code] : results)
        elements += "<pass result=\"" + text + "\">";
    loadElements(elements);
    ASSERT_EQ(loader.playList.count(), static_cast<int>(results.size()));
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(play(static_cast<int>(i)).result, results[i].second) << results[i].first;
}

TEST_F(ElementsTest, FieldGoalResultNames)
{
    // The same holds for field goals: lower-case "good" and the unknown "BAD" give 0.
    const std::vector<std::pair<std::string, int32_t>> results = {
        {"GOOD", 1}, {"MISSED", 2}, {"BLOCKED", 3}, {"RETURNED", 4}, {"4PTG", 5},
        {"4PTM", 6}, {"ROUGE", 7},  {"NETRCV", 8},  {"good", 0},     {"BAD", 0},
    };
    std::string elements = "<play>";
    for (const auto& [text, code] : results)
        elements += "<fga result=\"" + text + "\">";
    loadElements(elements);
    ASSERT_EQ(loader.playList.count(), static_cast<int>(results.size()));
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(play(static_cast<int>(i)).result, results[i].second) << results[i].first;
}

TEST_F(ElementsTest, PlayFlagsNeedAFirstUpperCaseY)
{
    // A flag is 1 when its first character is an upper-case Y, whatever follows; a leading blank,
    // lower case or a digit gives 0.
    const std::vector<std::pair<std::string, int32_t>> flags = {
        {"Y", 1}, {"Yes", 1}, {"YN", 1}, {"y", 0}, {"yes", 0}, {"N", 0}, {"", 0}, {" Y", 0}, {"1", 0},
    };
    std::string elements = "<play>";
    for (const auto& [text, expected] : flags)
        elements += "<rush first=\"" + text + "\" score=\"" + text + "\">";
    loadElements(elements);
    ASSERT_EQ(loader.playList.count(), static_cast<int>(flags.size()));
    for (size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(play(static_cast<int>(i)).first, flags[i].second) << '"' << flags[i].first << '"';
        EXPECT_EQ(play(static_cast<int>(i)).score, flags[i].second) << '"' << flags[i].first << '"';
    }
}

TEST_F(ElementsTest, DownAndDistanceClasses)
{
    // Digits 1 to 3 set 0x1, 0x2 and 0x4 and 4 sets 0x10. A letter L, M or S adds a distance bit
    // only after 2 (0x20, 0x40, 0x80) or 3 (0x100, 0x200, 0x400) and only when the text is exactly
    // two characters, so "2L " and "2LX" keep just the down bit; lower-case letters and other
    // downs add none.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"1", 0x1},  {"2", 0x2},   {"3", 0x4},   {"4", 0x10},  {"5", 0},      {"0", 0},      {"", 0},
        {"2X", 0x2}, {"2L", 0x22}, {"2M", 0x42}, {"2S", 0x82}, {"3L", 0x104}, {"3M", 0x204}, {"3S", 0x404},
        {"3s", 0x4}, {"4S", 0x10}, {"1L", 0x1},  {"2L ", 0x2}, {"L", 0},      {"2LX", 0x2},  {"4th", 0x10},
    };
    std::string elements;
    // Each play element is followed by one rush, giving one record per case in order.
    for (const auto& [text, bits] : cases)
        elements += "<play dcontext=\"" + text + "\"><rush>";
    loadElements(elements);
    ASSERT_EQ(loader.playList.count(), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(play(static_cast<int>(i)).context.downContext, cases[i].second) << '"' << cases[i].first << '"';
}

TEST_F(ElementsTest, EachPlayElementStartsAFreshContext)
{
    loadElements("<play qtr=\"3\" down=\"2\" togo=\"7\" ballon=\"61\" dcontext=\"2L\"><rush gain=\"1\">"
                 "<play qtr=\"4\"><rush gain=\"2\">");
    ASSERT_EQ(loader.playList.count(), 2);
    EXPECT_EQ(play(0).context.quarter, 3);
    EXPECT_EQ(play(0).context.ballOn, 61);
    EXPECT_EQ(play(1).context.quarter, 4);
    // The second play sets only qtr, so down, distance, spot and down class are 0 instead of
    // carrying over from the first play.
    EXPECT_EQ(play(1).context.down, 0);
    EXPECT_EQ(play(1).context.toGo, 0);
    EXPECT_EQ(play(1).context.ballOn, 0);
    EXPECT_EQ(play(1).context.downContext, 0);
}

TEST_F(ElementsTest, NumbersSaturateInsteadOfOverflowing)
{
    loadElements("<play qtr=\"99999999999\" down=\"-99999999999\" togo=\"+7yds\" ballon=\"x\">"
                 "<rush gain=\"2147483648\"><rush gain=\"-2147483649\"><rush gain=\" 12 \">");
    ASSERT_EQ(loader.playList.count(), 3);
    // Values beyond the int32_t range clamp to its limits in both directions.
    EXPECT_EQ(play(0).context.quarter, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(play(0).context.down, std::numeric_limits<int32_t>::min());
    // "+7yds" reads its sign and leading digits and ignores the rest; "x" has no digits and reads
    // as 0.
    EXPECT_EQ(play(0).context.toGo, 7);
    EXPECT_EQ(play(0).context.ballOn, 0);
    EXPECT_EQ(play(0).gain, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(play(1).gain, std::numeric_limits<int32_t>::min());
    // Blanks around the digits do not stop the number from being read.
    EXPECT_EQ(play(2).gain, 12);
}

TEST_F(ElementsTest, ContinuationsJoinNamesAndAddUp)
{
    loadElements("<play qtr=\"1\"><rush team=\"T1\" name=\"A\" gain=\"3\" first=\"N\" score=\"N\">"
                 "<cont team=\"T2\" name=\"B\" gain=\"5\" first=\"Y\" score=\"N\">"
                 "<cont team=\"T2\" name=\"C\" gain=\"7\" first=\"Y\" score=\"Y\">");
    ASSERT_EQ(loader.playList.count(), 1);
    const PlayRecord& p = play(0);
    // Names are joined with '+', gains are added (3+5+7=15), first flags counted (0+1+1=2) and
    // score flags counted (0+0+1=1).
    EXPECT_EQ(playerOf(p), "A+B+C");
    EXPECT_EQ(p.gain, 15);
    EXPECT_EQ(p.first, 2);
    EXPECT_EQ(p.score, 1);
    // The continuation's team is read but the play stays its team's.
    EXPECT_EQ(teamIdAt(loader, p.context.team), "T1");
}

TEST_F(ElementsTest, ContinuationOfAFumbleReturnChangesNothing)
{
    // On a fumble return the cont element's name, gain and score are all dropped.
    loadElements("<play><fret name=\"A\" gain=\"3\"><cont name=\"B\" gain=\"5\" score=\"Y\">");
    ASSERT_EQ(loader.playList.count(), 1);
    EXPECT_EQ(playerOf(play(0)), "A");
    EXPECT_EQ(play(0).gain, 3);
    EXPECT_EQ(play(0).score, 0);
}

TEST_F(ElementsTest, ContinuationWithNoPlayBeforeItIsIgnored)
{
    // A cont before any play is dropped, a penalty in between does not count as a play for it, and
    // the rush after it loads normally.
    loadElements("<play><cont name=\"B\" gain=\"5\"><penalty code=\"OH\"><rush name=\"A\" gain=\"2\">");
    ASSERT_EQ(loader.playList.count(), 1);
    EXPECT_EQ(playerOf(play(0)), "A");
    EXPECT_EQ(play(0).gain, 2);
    EXPECT_EQ(loader.penaltyList.count(), 1);
}

TEST_F(ElementsTest, ContinuationGainsSaturate)
{
    // 2147483000 twice sums past the int32_t maximum and clamps there; the negative pair clamps to
    // the minimum.
    loadElements("<play><rush name=\"A\" gain=\"2147483000\"><cont name=\"B\" gain=\"2147483000\">"
                 "<rush name=\"C\" gain=\"-2147483000\"><cont name=\"D\" gain=\"-2147483000\">");
    ASSERT_EQ(loader.playList.count(), 2);
    EXPECT_EQ(play(0).gain, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(play(1).gain, std::numeric_limits<int32_t>::min());
}

TEST_F(ElementsTest, LongJoinedNamesAreCutWhereTheirFieldEnds)
{
    const std::string a(100, 'a'), b(100, 'b'), c(10, 'c');
    loadElements("<play><rush name=\"" + a + "\"><cont name=\"" + b + "\"><cont name=\"" + c + "\">");
    ASSERT_EQ(loader.playList.count(), 1);
    // The joined name holds 201 characters and is cut to 135: all 100 a's, the '+' and 34 b's; the
    // c's would come after the cut and never appear.
    const std::string joined = (a + "+" + b).substr(0, 135);
    EXPECT_EQ(playerOf(play(0)), joined.substr(0, 135));
    // The cut text is interned once and found again the same way.
    EXPECT_EQ(nameIndex(loader, joined), play(0).player);
}

TEST_F(ElementsTest, PenaltyReadsItsAttributes)
{
    addPenaltyLine("OH     OFFENSIVE HOLDING");
    loadElements("<play qtr=\"2\" down=\"1\" togo=\"10\" ballon=\"20\" dcontext=\"1\">"
                 "<penalty team=\"T2\" code=\"OH\" pentype=\"holding\" result=\"Accepted\" special=\"S\" yards=\"10\" "
                 "first=\"Y\"></penalty>");
    ASSERT_EQ(loader.penaltyList.count(), 1);
    const PenaltyRecord& p = *loader.penaltyList.item(0);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(p.type, PlayType::penalty);
    EXPECT_EQ(p.context.quarter, 2);
    EXPECT_EQ(p.context.ballOn, 20);
    // The penalty keeps its own team apart from the context: the context team stays 0 while team
    // holds T2.
    EXPECT_EQ(p.context.team, 0);
    EXPECT_EQ(teamIdAt(loader, p.team), "T2");
    // code and description are indexes into nameList.
    EXPECT_EQ(nameAt(loader, p.code), "OH");
    EXPECT_EQ(nameAt(loader, p.description), "OFFENSIVE HOLDING");
    // result and special keep only the first character of their values.
    EXPECT_EQ(p.result, 'A');
    EXPECT_EQ(p.special, 'S');
    EXPECT_EQ(p.yards, 10);
    EXPECT_EQ(p.first, 1);
}

TEST_F(ElementsTest, PenaltyWithoutResultOrSpecial)
{
    loadElements("<play><penalty code=\"DPI\" result=\"\" yards=\"-5\" special=\"\xE9t\">");
    ASSERT_EQ(loader.penaltyList.count(), 1);
    const PenaltyRecord& p = *loader.penaltyList.item(0);
    // An empty result gives 0, and special's first byte 0xE9 is read as an unsigned value.
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.special, 0xE9);
    EXPECT_EQ(p.yards, -5);
    EXPECT_EQ(p.first, 0);
    // With neither pentype nor a code list the description is index 0, the empty name.
    EXPECT_EQ(p.description, 0);
}

// A code list, the penalty attributes and the description text expected.
struct DescriptionCase {
    const char* name;
    std::vector<std::string> penLines;
    const char* attributes;
    const char* expected;
};

void PrintTo(const DescriptionCase& c, std::ostream* out)
{
    *out << c.name;
}

class PenaltyDescriptionTest : public PlayDbTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(PenaltyDescriptionTest, ComesFromTheCodeListOrThePenaltyType)
{
    // The lines go into the host's code list before the file is loaded.
    for (const std::string& line : GetParam().penLines)
        addPenaltyLine(line);
    loadElements(std::string("<play><penalty ") + GetParam().attributes + ">");
    ASSERT_EQ(loader.penaltyList.count(), 1);
    EXPECT_EQ(nameAt(loader, loader.penaltyList.item(0)->description), GetParam().expected);
}

// A list line matches when its first four characters equal the code cut or padded to four, and its
// description starts at the eighth character; with no match the upper-cased pentype is used. The
// lookup runs when pentype is read, with the code read so far, so a pentype before code looks up
// four blanks, and without pentype the description is empty.
const DescriptionCase descriptionCases[] = {
    {"FromTheCodeList",
     {"DPI    DEFENSIVE PASS INTERFERENCE", "OH     OFFENSIVE HOLDING"},
     "code=\"OH\" pentype=\"holding\"",
     "OFFENSIVE HOLDING"},
    {"CodeNotListed", {"DPI    DEFENSIVE PASS INTERFERENCE"}, "code=\"OH\" pentype=\"holding\"", "HOLDING"},
    {"NoCodeList", {}, "code=\"OH\" pentype=\"Holding, offense\"", "HOLDING, OFFENSE"},
    {"FirstMatchingLineWins", {"OH     FIRST", "OH     SECOND"}, "code=\"OH\" pentype=\"x\"", "FIRST"},
    {"CodeCutToFour", {"FACE   FACE MASK"}, "code=\"FACEMASK\" pentype=\"x\"", "FACE MASK"},
    {"ColumnsFiveToSevenAreNotRead", {"OH  XYZLONG TEXT"}, "code=\"OH\" pentype=\"x\"", "LONG TEXT"},
    {"LowerCaseCodeNeverMatches", {"OH     OFFENSIVE HOLDING"}, "code=\"oh\" pentype=\"holding\"", "HOLDING"},
    {"TypeBeforeCodeUsesFourBlanks",
     {"OH     OFFENSIVE HOLDING", "       NO CODE GIVEN"},
     "pentype=\"holding\" code=\"OH\"",
     "NO CODE GIVEN"},
    {"NoTypeGivesTheEmptyDescription", {"OH     OFFENSIVE HOLDING"}, "code=\"OH\"", ""},
    {"ShortLineGivesTheEmptyDescription", {"OH  AB"}, "code=\"OH\" pentype=\"holding\"", ""},
    {"SevenCharacterLine", {"OH     "}, "code=\"OH\" pentype=\"holding\"", ""},
    {"EightCharacterLine", {"OH     X"}, "code=\"OH\" pentype=\"holding\"", "X"},
    {"LineShorterThanTheCodeNeverMatches", {"OH"}, "code=\"OH\" pentype=\"holding\"", "HOLDING"},
    {"EntitiesInTheType", {}, "code=\"XX\" pentype=\"pass &amp; run\"", "PASS & RUN"},
};

INSTANTIATE_TEST_SUITE_P(Penalty, PenaltyDescriptionTest, ::testing::ValuesIn(descriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElementsTest, TackleReadsItsAttributes)
{
    loadElements("<play qtr=\"3\" down=\"2\" togo=\"6\" ballon=\"33\" dcontext=\"2M\">"
                 "<tackle team=\"T2\" name=\"Jones\" context=\"PASS\" sack=\"N\" tfl=\"Y\" ff=\"Y\" assist=\"Y\">");
    ASSERT_EQ(loader.tackleList.count(), 1);
    const TackleRecord& t = *loader.tackleList.item(0);
    EXPECT_EQ(t.index, 0);
    EXPECT_EQ(t.context.quarter, 3);
    // "2M" gives 0x2 for second down plus 0x40 for a middle distance.
    EXPECT_EQ(t.context.downContext, 0x42);
    // As with penalties, the tackle's team is held apart and the context team stays 0.
    EXPECT_EQ(t.context.team, 0);
    EXPECT_EQ(teamIdAt(loader, t.team), "T2");
    EXPECT_EQ(nameAt(loader, t.player), "Jones");
    EXPECT_EQ(t.tackleContext, TackleContext::pass);
    EXPECT_EQ(t.sack, 0);
    EXPECT_EQ(t.tackleForLoss, 1);
    EXPECT_EQ(t.forcedFumble, 1);
    EXPECT_EQ(t.assist, 1);
}

TEST_F(ElementsTest, TackleFlagsCountOnlyAnExactY)
{
    loadElements("<play><tackle tfl=\"Yes\" ff=\"y\" assist=\"Yes\"><tackle tfl=\"Y\" ff=\"Y\" assist=\"Y\">"
                 "<tackle sack=\"Yes\">");
    ASSERT_EQ(loader.tackleList.count(), 3);
    const TackleRecord& loose = *loader.tackleList.item(0);
    // Tackle flags need exactly "Y", so "Yes" gives 0, unlike the play flags.
    EXPECT_EQ(loose.tackleForLoss, 0);
    EXPECT_EQ(loose.forcedFumble, 0);
    EXPECT_EQ(loose.assist, 0);
    const TackleRecord& exact = *loader.tackleList.item(1);
    EXPECT_EQ(exact.tackleForLoss, 1);
    EXPECT_EQ(exact.forcedFumble, 1);
    EXPECT_EQ(exact.assist, 1);
    EXPECT_EQ(loader.tackleList.item(2)->sack, 0);
    // sack="Yes" counts as no sack and leaves the default penalty context.
    EXPECT_EQ(loader.tackleList.item(2)->tackleContext, TackleContext::penalty);
}

TEST_F(ElementsTest, TackleContextNames)
{
    // Context names must match exactly in upper case, and some pairs share a value (KO and NETRCV,
    // PUNT and FGA, FUMB and OWNFR); unknown, lower-case or empty names give the penalty value
    // 512, as a tackle without a context does.
    const std::vector<std::pair<std::string, int32_t>> contexts = {
        {"RUSH", 1}, {"PASS", 2},   {"SACK", 4},    {"KO", 16},   {"NETRCV", 16}, {"PUNT", 32}, {"FGA", 32},
        {"INT", 64}, {"FUMB", 128}, {"OWNFR", 128}, {"PEN", 512}, {"rush", 512},  {"XYZ", 512}, {"", 512},
    };
    // This first tackle has no context attribute at all.
    std::string elements = "<play><tackle name=\"NoContext\">";
    for (const auto& [text, value] : contexts)
        elements += "<tackle context=\"" + text + "\">";
    loadElements(elements);
    ASSERT_EQ(loader.tackleList.count(), static_cast<int>(contexts.size()) + 1);
    EXPECT_EQ(loader.tackleList.item(0)->tackleContext, TackleContext::penalty);
    for (size_t i = 0; i < contexts.size(); ++i)
        EXPECT_EQ(loader.tackleList.item(static_cast<int>(i) + 1)->tackleContext, contexts[i].second)
            << '"' << contexts[i].first << '"';
}

struct TackleOrderCase {
    const char* name;
    const char* attributes;
    int32_t context;
    int32_t sack;
};

void PrintTo(const TackleOrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class TackleOrderTest : public PlayDbTest, public ::testing::WithParamInterface<TackleOrderCase> {};

TEST_P(TackleOrderTest, SackAndContextApplyInDocumentOrder)
{
    loadElements(std::string("<play><tackle ") + GetParam().attributes + ">");
    ASSERT_EQ(loader.tackleList.count(), 1);
    EXPECT_EQ(loader.tackleList.item(0)->tackleContext, GetParam().context);
    EXPECT_EQ(loader.tackleList.item(0)->sack, GetParam().sack);
}

// sack="Y" sets the sack context when it is read; a later known context replaces it, a later
// unknown one leaves it, and a repeated sack changes only the flag.
const TackleOrderCase tackleOrderCases[] = {
    {"ContextAfterSack", "sack=\"Y\" context=\"RUSH\"", TackleContext::rush, 1},
    {"ContextBeforeSack", "context=\"RUSH\" sack=\"Y\"", TackleContext::sack, 1},
    {"SackAlone", "sack=\"Y\"", TackleContext::sack, 1},
    {"NoSackKeepsContext", "context=\"PUNT\" sack=\"N\"", TackleContext::punt, 0},
    {"UnknownContextAfterSack", "sack=\"Y\" context=\"OTHER\"", TackleContext::sack, 1},
    {"RepeatedSackLastWins", "sack=\"Y\" sack=\"N\"", TackleContext::sack, 0},
};

INSTANTIATE_TEST_SUITE_P(Tackle, TackleOrderTest, ::testing::ValuesIn(tackleOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElementsTest, VenueAddsTheGameAndItsNewTeams)
{
    // Trailing blanks in the second venue's values are dropped, but the leading blank of " G2" is
    // kept.
    writePlayFile("a.xpl", std::string(venueG1) +
                               "<venue gameid=\" G2  \" date=\"9/13/2014   \" visid=\"T3\" homeid=\"T1  \" "
                               "visname=\"Rams  \" homename=\"Other name\"></venue>");
    loader.LoadDatabase();
    ASSERT_EQ(loader.gameList.count(), 2);
    const GameRecord& g = *loader.gameList.item(1);
    EXPECT_EQ(g.index, 1);
    EXPECT_EQ(g.gameId, " G2");
    EXPECT_EQ(g.date, "9/13/2014");
    EXPECT_EQ(g.visitorId, "T3");
    EXPECT_EQ(g.homeId, "T1");
    EXPECT_EQ(g.visitorName, "Rams");
    EXPECT_EQ(g.homeName, "Other name");
    // currentGameId follows the venue read last.
    EXPECT_EQ(loader.currentGameId, " G2");
    // T1 was met first as a visitor: only T3 is new, and T1 keeps its first name.
    ASSERT_EQ(loader.teamList.count(), 3);
    const char* const ids[] = {"T1", "T2", "T3"};
    const char* const names[] = {"Tigers", "Hawks", "Rams"};
    // Team indexes follow the order in which teams were first met.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loader.teamList.item(i)->index, i);
        EXPECT_EQ(loader.teamList.item(i)->id, ids[i]);
        EXPECT_EQ(loader.teamList.item(i)->name, names[i]);
    }
}

TEST_F(ElementsTest, LongVenueTextsAreCutWhereTheirFieldsEnd)
{
    // Game ids and team ids are cut to 8 characters, the date to 19 and team names to 20.
    loadElements("<venue gameid=\"GAME12345678\" date=\"Saturday, September 13, 2014\" visid=\"LONGTEAMID1\" "
                 "homeid=\"SHORT   X\" visname=\"The University of Somewhere Far\" homename=\"Hawks of the long "
                 "name\"></venue>"
                 "<play qtr=\"1\"><rush team=\"LONGTEAMID1\" name=\"A\"><rush team=\"LONGTEAMXX\" name=\"B\">"
                 "<rush team=\"SHORT   X\" name=\"C\">");
    ASSERT_EQ(loader.gameList.count(), 2);
    const GameRecord& g = *loader.gameList.item(1);
    EXPECT_EQ(g.gameId, "GAME1234");
    EXPECT_EQ(g.date, "Saturday, September");
    EXPECT_EQ(g.visitorId, "LONGTEAM");
    // "SHORT   X" cut to eight is "SHORT   ", and its trailing blanks are then dropped.
    EXPECT_EQ(g.homeId, "SHORT");
    EXPECT_EQ(g.visitorName, "The University of So");
    EXPECT_EQ(g.homeName, "Hawks of the long na");
    EXPECT_EQ(loader.currentGameId, "GAME1234");
    ASSERT_EQ(loader.teamList.count(), 4);
    EXPECT_EQ(loader.teamList.item(2)->id, "LONGTEAM");
    EXPECT_EQ(loader.teamList.item(2)->name, "The University of So");
    // The long ids find the teams stored for them, and the long game id its game.
    ASSERT_EQ(loader.playList.count(), 3);
    EXPECT_EQ(play(0).context.game, 1);
    // Team ids in plays are cut the same way, so LONGTEAMID1 and LONGTEAMXX both find team 2 and
    // "SHORT   X" finds team 3.
    EXPECT_EQ(play(0).context.team, 2);
    EXPECT_EQ(play(1).context.team, 2);
    EXPECT_EQ(play(2).context.team, 3);
}

TEST_F(ElementsTest, UnknownElementsAndTeamsAreIgnored)
{
    loadElements(
        "<play qtr=\"1\"><scrimmage team=\"T1\" gain=\"5\"></scrimmage><rushes gain=\"3\"><Venues gameid=\"G9\">"
        "<rush team=\"NOSUCH\" name=\"A\"><tackle team=\"t2\" name=\"B\"><penalty team=\"\" code=\"X\">");
    ASSERT_EQ(loader.playList.count(), 1);
    // Unknown element names, near misses of known ones included, are skipped; an unknown,
    // lower-case or empty team id leaves the team at 0, which is also T1's index.
    EXPECT_EQ(play(0).context.team, 0);
    EXPECT_EQ(loader.tackleList.item(0)->team, 0);
    EXPECT_EQ(loader.penaltyList.item(0)->team, 0);
}

TEST_F(ElementsTest, NamesAreInternedOnce)
{
    loadElements("<play><rush name=\"Smith &amp; Jones\"><tackle name=\"Smith &amp; Jones\">"
                 "<pass name=\"Lee\" qbname=\"Smith & Jones\"><rush>");
    ASSERT_EQ(loader.playList.count(), 3);
    EXPECT_EQ(playerOf(play(0)), "Smith & Jones");
    // The decoded "&amp;" and the bare '&' give the same text, so the rush, the tackle and the
    // passer share one nameList index.
    EXPECT_EQ(loader.tackleList.item(0)->player, play(0).player);
    EXPECT_EQ(play(1).passer, play(0).player);
    // A missing name reads as the empty text of item 0.
    EXPECT_EQ(play(2).player, 0);
    // nameList holds the empty name, "Smith & Jones" and "Lee".
    EXPECT_EQ(loader.nameList.count(), 3);
}

} // namespace
