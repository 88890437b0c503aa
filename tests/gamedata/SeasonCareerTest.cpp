/*
 * Exercises the season and career statistics readers by writing small XML documents into a
 * temporary directory, loading them into one team side (0 or 1), and checking both the stored
 * lists and the merged lines that FindSeasonLine and FindCareerLine return for a game line.
 * Behaviour common to both readers runs once per reader through the parameterised StatsFileReader
 * fixture, whose helpers branch on the case. Behaviour particular to one reader uses the
 * SeasonReader or CareerReader fixture. Two tests load the sample game and then check that its
 * home roster finds lines in the sample season and career files. Each test builds fresh reader
 * instances, so nothing carries over between tests. The season loader reports whether the whole
 * file was read, while the career loader reports nothing, and the shared helpers hide that
 * difference behind std::optional.
 */
#include "gamedata/CareerReader.h"
#include "gamedata/SeasonReader.h"

#include "StatFigures.h"
#include "gamedata/GameModel.h"
#include "gamedata/GameReader.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Wraps player elements in a season document with an XML declaration, CRLF line ends and an fbseas
// root; with withEnd false the root is left open, which is how the cut-file tests build a
// truncated file.
std::string seasonText(std::string_view players, bool withEnd = true)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<fbseas source=\"test\">\r\n";
    text += players;
    if (withEnd)
        text += "\r\n</fbseas>\r\n";
    return text;
}

// Wraps player elements in an fbcareer root with LF line ends and no declaration; withEnd false
// leaves the root open, as in seasonText.
std::string careerText(std::string_view players, bool withEnd = true)
{
    std::string text = "<fbcareer>\n" + std::string(players);
    if (withEnd)
        text += "\n</fbcareer>\n";
    return text;
}

// Builds a line the way the game model holds it: the short name is space-padded (or truncated) to
// StatLine::shortNameWidth, uniform "12" and one game played, so a merge adds exactly 1 to gp (for
// example, a file gp of 3 comes back as 4).
StatLine gameLine(std::string_view shortName)
{
    StatLine line;
    line.shortName = std::string(shortName);
    line.shortName.resize(StatLine::shortNameWidth, ' ');
    line.uniform = "12";
    line.gp = 1;
    return line;
}

using L = StatLine;

// The sample game's model, read by a reader of its own.
std::unique_ptr<GameModel> sampleGame(const TempDir& dir)
{
    // The model is created first and the game reader is given a reference to it. Only the model is
    // returned, so it outlives the reader. EXPECT_TRUE does not stop the test, so a failed load
    // still returns the model.
    auto model = std::make_unique<GameModel>();
    auto game = std::make_unique<TformLoadGame>(*model);
    game->context.programDir = dir.path();
    game->context.workFile = "1.xml";
    EXPECT_TRUE(game->LoadGameFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml"));
    return model;
}

// Each test has readers of its own, so the program's instances stay alone.
class SeasonReader : public ::testing::Test {
protected:
    // Every call writes season.xml over the previous one, so successive loads in a test read only
    // the newest text; the reader's return value says whether the whole file was read.
    bool load(std::string_view text, int team = 1)
    {
        return season->LoadSeasonFile(team, dir.write("season.xml", text));
    }
    // Dereferences the list's stored pointer, so index must be below count(team) or the call is
    // undefined.
    const StatLine& item(int index, int team = 1) { return *season->seasonLists[team].item(index); }
    int count(int team = 1) { return season->seasonLists[team].count(); }

    // Declared before the reader, so members are destroyed in reverse order: the reader goes
    // first, while the directory still exists.
    TempDir dir;
    std::unique_ptr<TformLoadSeason> season = std::make_unique<TformLoadSeason>();
};

class CareerReader : public ::testing::Test {
protected:
    // The career loader returns nothing, so this fixture can only check results through the lists
    // and FindCareerLine.
    void load(std::string_view text, int team = 1) { career->LoadCareerFile(team, dir.write("career.xml", text)); }
    // Career lists hold CareerRecord items; the statistics are in their line member and the totals
    // marker in year.
    const CareerRecord& record(int index, int team = 1) { return *career->careerLists[team].item(index); }
    int count(int team = 1) { return career->careerLists[team].count(); }

    TempDir dir;
    std::unique_ptr<TformLoadCareer> career = std::make_unique<TformLoadCareer>();
};

// ------------------------------------------------------ season and career ---

// The cases both readers share, over the same players. Every statistics row
// carries year="TOTAL", which the season reader passes by and the career
// reader needs to keep a player; the games played stand on the player, where
// the season reader reads them, and on a row, where the career reader does.
enum class StatsFile { season, career };

// name becomes the instance suffix of each test (Season or Career) and is what PrintTo shows.
struct ReaderCase {
    const char* name;
    StatsFile file;
};

// Lets gtest print a case by its name rather than by its raw bytes when a parameterised test
// fails.
void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class StatsFileReader : public ::testing::TestWithParam<ReaderCase> {
protected:
    bool isSeason() const { return GetParam().file == StatsFile::season; }

    // A load gives whether the whole file was read, as the season reader
    // tells it; the career reader tells nothing.
    std::optional<bool> load(std::string_view players, int team = 1)
    {
        // Chooses the wrapper for the current reader, so one players string serves both file
        // kinds.
        return loadText(isSeason() ? seasonText(players) : careerText(players), team);
    }
    std::optional<bool> loadText(std::string_view text, int team = 1)
    {
        // Each reader writes its own file name in the shared temporary directory, and each call
        // overwrites the previous file.
        return loadPath(dir.write(isSeason() ? "season.xml" : "career.xml", text), team);
    }
    std::optional<bool> loadPath(const std::string& path, int team = 1)
    {
        // Only the season loader gives a bool; the career branch calls its loader for the side
        // effect and returns nullopt, which whole() and cut() both treat as passing.
        if (isSeason())
            return season->LoadSeasonFile(team, path);
        career->LoadCareerFile(team, path);
        return std::nullopt;
    }
    // Told whole, or not told; told cut, or not told.
    static bool whole(std::optional<bool> told) { return told.value_or(true); }
    // For the career reader, nullopt makes both whole() and cut() true, so those checks only bind
    // the season reader: false there means the file was not read through.
    static bool cut(std::optional<bool> told) { return !told.value_or(false); }

    // On a miss the reader is expected to leave out untouched; the first test checks this with a
    // sentinel value.
    bool find(int team, const StatLine& game, StatLine& out)
    {
        return isSeason() ? season->FindSeasonLine(team, game, out) : career->FindCareerLine(team, game, out);
    }
    int count(int team = 1)
    {
        return isSeason() ? season->seasonLists[team].count() : career->careerLists[team].count();
    }
    const StatLine& line(int index, int team = 1)
    {
        // A career item is a CareerRecord, so its line is returned, letting tests compare StatLine
        // fields for either reader.
        return isSeason() ? *season->seasonLists[team].item(index) : career->careerLists[team].item(index)->line;
    }
    // Each reader has its own cap on players per side; the flood test builds one more than this
    // many plus 500 end tags.
    int maxPlayers() const { return isSeason() ? TformLoadSeason::maxPlayers : TformLoadCareer::maxPlayers; }
    // Both branches call void functions, which a conditional expression allows; it clears the
    // current reader's two sides.
    void formDestroy() { isSeason() ? season->FormDestroy() : career->FormDestroy(); }

    TempDir dir;
    // Both readers exist in every case, though only the one picked by the parameter is loaded.
    std::unique_ptr<TformLoadSeason> season = std::make_unique<TformLoadSeason>();
    std::unique_ptr<TformLoadCareer> career = std::make_unique<TformLoadCareer>();
};

} // namespace

// Yields test names such as Readers/StatsFileReader.<Test>/Season and .../Career from the case
// name.
INSTANTIATE_TEST_SUITE_P(Readers, StatsFileReader,
                         ::testing::Values(ReaderCase{"Season", StatsFile::season},
                                           ReaderCase{"Career", StatsFile::career}),
                         [](const auto& info) { return std::string(info.param.name); });

// "SMITH,JOHN" and "John Smith" both key like the game's "Smith, John"; the first one's att 4 must
// come back. Its gp is 3 from the file plus 1 from gameLine, giving 4. The season reader takes
// that 3 from the player, the career reader from the row.
TEST_P(StatsFileReader, FirstLineWithTheKeyWinsAndNoMatchLeavesOutAlone)
{
    ASSERT_TRUE(whole(load(R"(<player checkname="SMITH,JOHN" gp="3"><rush year="TOTAL" gp="3" att="4"></rush></player>
<player checkname="John Smith" gp="5"><rush year="TOTAL" gp="5" att="9"></rush></player>
<player checkname="Doe, Jim" gp="2"></player>)")));
    StatLine out;
    ASSERT_TRUE(find(1, gameLine("Smith, John"), out));
    EXPECT_EQ(out.rushAtt, 4);
    EXPECT_EQ(out.gp, 4);

    // A sentinel of 77 shows that a failed lookup writes nothing into out.
    StatLine untouched;
    untouched.rushAtt = 77;
    EXPECT_FALSE(find(1, gameLine("Jim Roe"), untouched));
    EXPECT_EQ(untouched.rushAtt, 77);
    // Side 0 has nothing loaded, so even a name present on side 1 is not found there.
    EXPECT_FALSE(find(0, gameLine("John Smith"), untouched));
}

TEST_P(StatsFileReader, NamesMatchWithoutRegardToCaseAndValuesAreDecoded)
{
    // Upper-case element and attribute names and an &amp; entity: the name must be decoded to a
    // single '&' in both the stored short name and the key that "Pat O&Neil" matches.
    ASSERT_TRUE(whole(load(
        R"(<PLAYER NAME="O&amp;Neil, Pat" CheckName="O&amp;Neil, Pat" GP="2"><Rush YEAR="TOTAL" ATT="7"></Rush></PLAYER>)")));
    ASSERT_EQ(count(), 1);
    // The stored short name equals the decoded text without padding, unlike gameLine's padded
    // name.
    EXPECT_EQ(line(0).shortName, "O&Neil, Pat");
    EXPECT_EQ(line(0).rushAtt, 7);
    StatLine out;
    EXPECT_TRUE(find(1, gameLine("Pat O&Neil"), out));
}

TEST_P(StatsFileReader, BlankCheckNameMatchesBlankShortName)
{
    // No checkname gives a blank short name. gameLine("") pads to all spaces, and that blank key
    // must match, while a real name must not.
    ASSERT_TRUE(whole(load(R"(<player name="Nobody" gp="2"><rush year="TOTAL" att="3"></rush></player>)")));
    StatLine out;
    EXPECT_TRUE(find(1, gameLine(""), out));
    EXPECT_EQ(out.rushAtt, 3);
    EXPECT_FALSE(find(1, gameLine("Al Roe"), out));
}

// The model keeps 15 characters of a short name: the files' long check names
// are cut the same way, so they key like the game's.
TEST_P(StatsFileReader, LongCheckNamesAreCutToTheirFieldAndStillMatch)
{
    // Two check names longer than the field: 16 and 20 characters both come back as their first
    // 15.
    ASSERT_TRUE(whole(load(R"(<player checkname="Max Vanderhoeven" gp="7"><rcv year="TOTAL" no="31"></rcv></player>
<player checkname="Quentin Merriweather" gp="5"><rcv year="TOTAL" no="8"></rcv></player>)")));
    EXPECT_EQ(line(0).shortName, "Max Vanderhoeve");
    EXPECT_EQ(line(1).shortName, "Quentin Merriwe");

    StatLine out;
    ASSERT_TRUE(find(1, gameLine("Max Vanderhoeve"), out)); // as the game model holds it
    EXPECT_EQ(out.rcvNo, 31);
    ASSERT_TRUE(find(1, gameLine("Quentin Merriwe"), out));
    EXPECT_EQ(out.rcvNo, 8);
    // A caller's line with the whole name is cut the same way.
    StatLine whole = gameLine("");
    whole.shortName = "Quentin Merriweather";
    ASSERT_TRUE(find(1, whole, out));
    EXPECT_EQ(out.rcvNo, 8);
}

// The interception return count becomes the larger of ir no and defense int: A has 1 against 3 and
// gets 3, B has 4 against 3 and keeps 4. Return yards still come only from ir (9).
TEST_P(StatsFileReader, InterceptionReturnsRiseToTheInterceptions)
{
    ASSERT_TRUE(whole(load(
        R"(<player checkname="A"><defense year="TOTAL" int="3"></defense><ir year="TOTAL" no="1" yds="9"></ir></player>
<player checkname="B"><defense year="TOTAL" int="3"></defense><ir year="TOTAL" no="4"></ir></player>)")));
    EXPECT_EQ(line(0).irNo, 3);
    EXPECT_EQ(line(0).irYds, 9);
    EXPECT_EQ(line(1).irNo, 4);
}

TEST_P(StatsFileReader, SelfClosingElementsAreNotSeen)
{
    // The self-closing rush leaves rushAtt at 0, while the rcv with an end tag is read. The
    // self-closing player B never reaches an end tag, so only A is stored.
    ASSERT_TRUE(
        whole(load(R"(<player checkname="A" gp="3"><rush year="TOTAL" att="5"/><rcv year="TOTAL" no="2"></rcv></player>
<player checkname="B" gp="4"/>)")));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(line(0).rushAtt, 0);
    EXPECT_EQ(line(0).rcvNo, 2);
}

TEST_P(StatsFileReader, ASecondLoadReplacesOnlyItsOwnSide)
{
    // Side 0 is loaded first. Side 1 is then loaded twice, and the second load must replace both
    // old lines with the one new line, leaving side 0 unchanged.
    ASSERT_TRUE(whole(load(R"(<player checkname="Vis One"><rush year="TOTAL"></rush></player>)", 0)));
    ASSERT_TRUE(whole(load(R"(<player checkname="Old One"><rush year="TOTAL"></rush></player>
<player checkname="Old Two"><rush year="TOTAL"></rush></player>)")));
    ASSERT_TRUE(whole(load(R"(<player checkname="New One"><rush year="TOTAL"></rush></player>)")));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(line(0).shortName, "New One");
    ASSERT_EQ(count(0), 1);
    EXPECT_EQ(line(0, 0).shortName, "Vis One");
}

TEST_P(StatsFileReader, MissingOrUnreadableFileEmptiesOnlyItsSide)
{
    ASSERT_TRUE(whole(load(R"(<player checkname="V"><rush year="TOTAL"></rush></player>)", 0)));
    ASSERT_TRUE(whole(load(R"(<player checkname="A"><rush year="TOTAL"></rush></player>)")));
    // A file that cannot be opened must be reported as not read through and must empty side 1,
    // while side 0 keeps its line.
    EXPECT_TRUE(cut(loadPath(dir.file("no-such-file.xml"))));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(count(0), 1);

    ASSERT_TRUE(whole(load(R"(<player checkname="A"><rush year="TOTAL"></rush></player>)")));
    // Writing a file inside "folder" creates that directory, so the next load is pointed at a
    // directory rather than a file.
    dir.write("folder/x.txt", "");
    EXPECT_TRUE(cut(loadPath(dir.file("folder"))));
    EXPECT_EQ(count(), 0);
}

TEST_P(StatsFileReader, ASpecialFileIsAMissingOneAndTheOtherSideStillLoads)
{
    // Each kind of special file from the support library must behave like a missing file: side 1
    // is emptied and a later load of side 0 still works.
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        ASSERT_TRUE(whole(load(R"(<player checkname="A"><rush year="TOTAL"></rush></player>)")));
        const std::string path = dir.file(special.name);
        makeSpecialFile(special.kind, path);
        {
            // The load runs inside the scope of a Deadline object named after the file being
            // loaded.
            const Deadline deadline(std::string("loading ") + special.name);
            EXPECT_TRUE(cut(loadPath(path)));
        }
        EXPECT_EQ(count(), 0);
        EXPECT_TRUE(whole(load(R"(<player checkname="V"><rush year="TOTAL"></rush></player>)", 0)));
        EXPECT_EQ(count(0), 1);
    }
}

TEST_P(StatsFileReader, CutFileKeepsTheWholePlayersReadSoFar)
{
    // Player C's rush row is complete but its player end tag is missing, so with the root also
    // left open only A and B may be stored.
    const std::string players = R"(<player checkname="A"><rush year="TOTAL" att="1"></rush></player>
<player checkname="B"><rush year="TOTAL" att="2"></rush></player>
<player checkname="C"><rush year="TOTAL" att="3"></rush>)";
    // Built without the closing root tag, so the text ends right after C's rush row.
    const std::string text = isSeason() ? seasonText(players, false) : careerText(players, false);
    EXPECT_TRUE(cut(loadText(text)));
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(line(1).shortName, "B");
    StatLine out;
    // C was never appended, so it cannot be found either.
    EXPECT_FALSE(find(1, gameLine("C"), out));

    // Cut inside a start tag, an attribute value or an end tag.
    for (size_t at = 0; at < text.size(); at += 7) {
        EXPECT_TRUE(cut(loadText(std::string_view(text).substr(0, at)))) << at;
        EXPECT_LE(count(), 2) << at;
    }
}

TEST_P(StatsFileReader, HostileInputNeverBreaksTheReader)
{
    // All 256 byte values, including NUL, which std::string holds like any other char.
    std::string junk;
    for (int i = 0; i < 256; ++i)
        junk += static_cast<char>(i);
    // Stray angle brackets, a value of control bytes, an empty attribute name and an end tag
    // without '>' must store no player and report the file as cut.
    EXPECT_TRUE(cut(loadText(junk + "<<<>>></ /><player <rush att=\"\x01\x02\xff\" =\"\" att></player")));
    EXPECT_EQ(count(), 0);
    const std::string backwards(junk.rbegin(), junk.rend());
    EXPECT_TRUE(cut(
        loadText(backwards + R"(<player checkname="A"><rush year="TOTAL" att="2147483648" td="-1"></rush></player)")));
    EXPECT_EQ(count(), 0);
    // The result is not checked here; only the bound of at most one stored line is.
    loadText("<player checkname=\"unterminated value></player></fbseas>");
    EXPECT_LE(count(), 1);
    // An empty file counts as cut and leaves the side empty.
    EXPECT_TRUE(cut(loadText("")));
    EXPECT_EQ(count(), 0);
}

TEST_P(StatsFileReader, AFloodOfPlayersIsCutAtTheCap)
{
    // One player start followed by many end tags: each end tag appends a line, so this offers 500
    // more players than the cap allows.
    std::string flood = R"(<player checkname="A"><rush year="TOTAL"></rush>)";
    for (int i = 0; i < maxPlayers() + 500; ++i)
        flood += "</player>";
    // Reaching the cap is not treated as a failed read; the list simply stops at maxPlayers().
    EXPECT_TRUE(whole(load(flood)));
    EXPECT_EQ(count(), maxPlayers());
}

TEST_P(StatsFileReader, FormDestroyFreesBothSides)
{
    ASSERT_TRUE(whole(load(R"(<player checkname="A"><rush year="TOTAL"></rush></player>)", 0)));
    ASSERT_TRUE(whole(load(R"(<player checkname="B"><rush year="TOTAL"></rush></player>)", 1)));
    ASSERT_EQ(count(0) + count(1), 2);
    // FormDestroy must empty both sides at once, not only the side loaded last.
    formDestroy();
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(count(1), 0);
}

// ---------------------------------------------------------------- season ---

TEST_F(SeasonReader, MergesThisGameIntoTheSeasonLine)
{
    ASSERT_TRUE(load(seasonText(R"(<player name="Smith, John" checkname="Smith, John" gp="9" gs="4">
<rcv no="3" yds="40" td="1" long="25"></rcv>
<rush att="10" yds="31" loss="6" long="12"></rush>
</player>)")));
    // Sums traced: rcvNo 3+2=5 and rcvYds 40+30=70. Longs take the larger value: rcv max(25,28)=28
    // and rush max(12,0)=12. rushAtt 10+1=11 and rushYds 31-2=29. The file's loss 6 is stored as
    // -6, so adding -2 gives -8. gp 9+1=10 and gs 4+1=5.
    StatLine game = gameLine("John Smith");
    game.gs = 1;
    game.rcvNo = 2;
    game.rcvYds = 30;
    game.rcvLong = 28;
    game.rushAtt = 1;
    game.rushYds = -2;
    game.rushLoss = -2;
    game.rushLong = 0;
    // The game's touchdown is not added: scoreTd comes back 0, and rcvTd stays the file's 1.
    game.scoreTd = 1;

    StatLine out;
    ASSERT_TRUE(season->FindSeasonLine(1, game, out));
    expectFigures(out, {{"rcvNo", &L::rcvNo, 5},
                        {"rcvYds", &L::rcvYds, 70},
                        {"rcvLong", &L::rcvLong, 28},
                        {"rcvTd", &L::rcvTd, 1},
                        {"rushAtt", &L::rushAtt, 11},
                        {"rushYds", &L::rushYds, 29},
                        {"rushLoss", &L::rushLoss, -8},
                        {"rushLong", &L::rushLong, 12},
                        {"gp", &L::gp, 10},
                        {"gs", &L::gs, 5},
                        {"scoreTd", &L::scoreTd, 0}}); // the scoring counts stay the season's
    // So does the identity.
    EXPECT_EQ(out.name, "Smith, John");
    EXPECT_EQ(out.shortName, "Smith, John");
    // Uniform comes back empty: the game's "12" is not copied, and the season line has none.
    EXPECT_EQ(out.uniform, "");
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
    // In the expectations below, loss, tflyds and sackyds are stored negated. Of sacks and sackua,
    // the later attribute sets sackSolo. With no ir element, irNo takes defense int (1) while
    // intyds is not counted, and scoring td is ignored.
    ASSERT_EQ(count(), 1);
    const StatLine& l = item(0);
    EXPECT_EQ(l.name, "Roe, Al");
    EXPECT_EQ(l.shortName, "Al Roe");
    expectFigures(l, {{"gp", &L::gp, 6},
                      {"gs", &L::gs, 2},
                      {"rushAtt", &L::rushAtt, 12},
                      {"rushYds", &L::rushYds, 40},
                      {"rushLoss", &L::rushLoss, -12},
                      {"rushTd", &L::rushTd, 1},
                      {"rushLong", &L::rushLong, 15},
                      {"passComp", &L::passComp, 9},
                      {"passAtt", &L::passAtt, 15},
                      {"passInt", &L::passInt, 1},
                      {"passYds", &L::passYds, 120},
                      {"passTd", &L::passTd, 2},
                      {"passLong", &L::passLong, 33},
                      {"passSacks", &L::passSacks, 3},
                      {"passSackYds", &L::passSackYds, 17},
                      {"rcvNo", &L::rcvNo, 4},
                      {"rcvYds", &L::rcvYds, 51},
                      {"rcvTd", &L::rcvTd, 1},
                      {"rcvLong", &L::rcvLong, 22},
                      {"prNo", &L::prNo, 5},
                      {"prYds", &L::prYds, 44},
                      {"prTd", &L::prTd, 1},
                      {"prLong", &L::prLong, 30},
                      {"krNo", &L::krNo, 2},
                      {"krYds", &L::krYds, 41},
                      {"krLong", &L::krLong, 24},
                      {"frNo", &L::frNo, 1},
                      {"frYds", &L::frYds, 12},
                      {"frTd", &L::frTd, 1},
                      {"puntNo", &L::puntNo, 7},
                      {"puntYds", &L::puntYds, 290},
                      {"puntLong", &L::puntLong, 55},
                      {"puntBlkd", &L::puntBlkd, 1},
                      {"puntTb", &L::puntTb, 2},
                      {"puntFc", &L::puntFc, 3},
                      {"puntPlus50", &L::puntPlus50, 1},
                      {"puntInside20", &L::puntInside20, 4},
                      {"koNo", &L::koNo, 8},
                      {"koYds", &L::koYds, 480},
                      {"koTb", &L::koTb, 3},
                      {"koOb", &L::koOb, 1},
                      {"fgAtt", &L::fgAtt, 5},
                      {"fgMade", &L::fgMade, 4},
                      {"fgLong", &L::fgLong, 47},
                      {"fgBlkd", &L::fgBlkd, 1},
                      {"patKickAtt", &L::patKickAtt, 20},
                      {"patKickMade", &L::patKickMade, 19},
                      {"patRushAtt", &L::patRushAtt, 2},
                      {"patRushMade", &L::patRushMade, 1},
                      {"patPassAtt", &L::patPassAtt, 3},
                      {"patPassMade", &L::patPassMade, 2},
                      {"patRcvAtt", &L::patRcvAtt, 4},
                      {"patRcvMade", &L::patRcvMade, 3},
                      {"patRetfAtt", &L::patRetfAtt, 5},
                      {"patRetfMade", &L::patRetfMade, 6},
                      {"patRetkAtt", &L::patRetkAtt, 7},
                      {"patRetkMade", &L::patRetkMade, 8},
                      {"tackSolo", &L::tackSolo, 30},
                      {"tackAst", &L::tackAst, 12},
                      {"tflSolo", &L::tflSolo, 4},
                      {"tflAst", &L::tflAst, 2},
                      {"tflYds", &L::tflYds, -19},
                      {"sackSolo", &L::sackSolo, 3}, // sackua after sacks: the later wins
                      {"sackAst", &L::sackAst, 1},
                      {"sackYds", &L::sackYds, -21},
                      {"brup", &L::brup, 5},
                      {"defFf", &L::defFf, 2},
                      {"qbh", &L::qbh, 6},
                      {"defSaf", &L::defSaf, 1},
                      {"defBlkd", &L::defBlkd, 1},
                      {"defFr", &L::defFr, 2},
                      {"defInt", &L::defInt, 1},
                      {"irNo", &L::irNo, 1},   // raised to the interceptions
                      {"irYds", &L::irYds, 0}, // intyds is not a return
                      {"fumbles", &L::fumbles, 3},
                      {"fumblesLost", &L::fumblesLost, 2},
                      {"scoreTd", &L::scoreTd, 0}}); // the season file's scoring is not read
}

// The model keeps 20 characters of a name; the season file's names are
// decoded and cut to them.
TEST_F(SeasonReader, NamesAreDecodedAndCutToTheirField)
{
    // An &amp; inside an upper-case NAME attribute is decoded. A 24-character name is cut to its
    // first 20, giving "Vanderhoeven, Maximi".
    ASSERT_TRUE(load(seasonText(R"(<player NAME="O&amp;Neil, Pat" checkname="Pat O'Neil"></player>
<player name="Vanderhoeven, Maximilian" checkname="Max Vanderhoeven" gp="7"><rcv no="31"></rcv></player>)")));
    EXPECT_EQ(item(0).name, "O&Neil, Pat");
    EXPECT_EQ(item(1).name, "Vanderhoeven, Maximi");
}

TEST_F(SeasonReader, NumbersKeepTheirFieldsRange)
{
    // gp 300 and td 300 go to byte fields, keeping 300 & 0xFF = 44. Out-of-range att and yds clamp
    // to INT32_MAX and INT32_MIN. Negating loss -2147483648 would overflow, so INT32_MAX is
    // stored. The non-numeric long gives 0.
    ASSERT_TRUE(load(seasonText(R"(<player checkname="A" gp="300">
<rush att="99999999999" yds="-99999999999" loss="-2147483648" td="300" long="abc"></rush>
</player>)")));
    expectFigures(item(0), {{"gp", &L::gp, 44}, // low eight bits
                            {"rushAtt", &L::rushAtt, INT32_MAX},
                            {"rushYds", &L::rushYds, INT32_MIN},
                            {"rushLoss", &L::rushLoss, INT32_MAX}, // negated without overflow
                            {"rushTd", &L::rushTd, 44},
                            {"rushLong", &L::rushLong, 0}});
}

TEST_F(SeasonReader, MergedByteSumsKeepTheirLowBitsAndWideSumsSaturate)
{
    // Merging one game: gp 250+10=260 keeps 260 & 0xFF = 4, and rushTd likewise. rushYds
    // INT32_MAX+5 stays at INT32_MAX instead of wrapping.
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

// The sample's season file belongs to the sample game's home team: every
// home player of the game finds his season line.
TEST(SampleSeason, MatchesTheSampleGamesHomeRoster)
{
    TempDir dir;
    const std::unique_ptr<GameModel> model = sampleGame(dir);
    auto season = std::make_unique<TformLoadSeason>();
    // The sample home season file is loaded into side 1, the same side as the model's home
    // players.
    ASSERT_TRUE(season->LoadSeasonFile(1, std::string(QV_SOURCE_DIR) + "/samples/home.xml"));
    EXPECT_EQ(season->seasonLists[1].count(), 48);

    int matched = 0;
    for (const StatLine& slot : model->players[1]) {
        // Slots with uniform "TM" or two spaces are skipped; every remaining slot must find a
        // line, and their count must equal the file's 48.
        if (slot.uniform == "TM" || slot.uniform == "  ")
            continue;
        StatLine out;
        EXPECT_TRUE(season->FindSeasonLine(1, slot, out)) << slot.shortName;
        ++matched;
    }
    EXPECT_EQ(matched, 48);

    StatLine qb;
    // Picks the last slot whose name starts with the given prefix; if none matches, qb stays
    // default-constructed and the ASSERT below fails.
    for (const StatLine& slot : model->players[1])
        if (slot.name.starts_with("Calloway, Reese"))
            qb = slot;
    StatLine out;
    // The expected figures are the sample file's values merged with this slot's own game figures.
    ASSERT_TRUE(season->FindSeasonLine(1, qb, out));
    expectFigures(out, {{"gp", &L::gp, 8},
                        {"gs", &L::gs, 8},
                        {"passComp", &L::passComp, 142},
                        {"passAtt", &L::passAtt, 229},
                        {"passYds", &L::passYds, 2187},
                        {"passLong", &L::passLong, 71},
                        {"passSackYds", &L::passSackYds, 99},
                        {"rushLoss", &L::rushLoss, -33},
                        {"patPassMade", &L::patPassMade, 2}});

    // The visitors have no season file in the sample.
    EXPECT_FALSE(season->FindSeasonLine(0, model->players[0][0], out));
}

// ---------------------------------------------------------------- career ---

TEST_F(CareerReader, KeepsTheTotalsRow)
{
    // The name attribute is not stored (line.name stays empty). Only the TOTAL row, which comes
    // last, supplies the figures, including gp 23 from that row.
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
    expectFigures(r.line, {{"gp", &L::gp, 23},
                           {"passComp", &L::passComp, 250},
                           {"passAtt", &L::passAtt, 420},
                           {"passYds", &L::passYds, 3100},
                           {"passInt", &L::passInt, 9},
                           {"passTd", &L::passTd, 20},
                           {"passSacks", &L::passSacks, 14},
                           {"passSackYds", &L::passSackYds, 90}});

    // Career merge traced: passAtt 420+30=450, passLong max(61,70)=70 and gp 23+1=24. The game's
    // gs and scoreTd are not added, and shortName and uniform come back empty.
    StatLine game = gameLine("John Smith");
    game.gs = 1;
    game.passAtt = 30;
    game.passLong = 70;
    game.scoreTd = 2;
    StatLine out;
    ASSERT_TRUE(career->FindCareerLine(1, game, out));
    expectFigures(out, {{"passAtt", &L::passAtt, 450},
                        {"passLong", &L::passLong, 70},
                        {"gp", &L::gp, 24},
                        {"gs", &L::gs, 0},
                        {"scoreTd", &L::scoreTd, 0}});
    EXPECT_EQ(out.shortName, "");
    EXPECT_EQ(out.uniform, "");
}

// rows is placed inside one player. kept says whether that player must be stored, which depends
// only on the year of the last row read.
struct YearCase {
    const char* name;
    const char* rows;
    bool kept;
};

void PrintTo(const YearCase& c, std::ostream* out)
{
    *out << c.name;
}

// Reuses CareerReader's helpers and adds a YearCase parameter.
class CareerYears : public CareerReader, public ::testing::WithParamInterface<YearCase> {};

TEST_P(CareerYears, LastRowDecides)
{
    // The rows go inside a single player, so count must be exactly 1 or 0.
    load(careerText(std::string("<player checkname=\"A\">") + GetParam().rows + "</player>"));
    EXPECT_EQ(count(), GetParam().kept ? 1 : 0);
}

// "TOTAL" must match exactly, since "Total" and "total" drop the player. Self-closing rows and
// unknown elements are not read as rows, so they cannot displace the totals row.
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
    // The 2012 rush figures stay, because later rows are not cleared first. The TOTAL rcv row sets
    // rcvNo 60 and replaces gp 10 with 30.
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
    // rush_detail is not read as a rush row: otherwise its year 2013 would be last and drop the
    // player, and att would become 1.
    load(careerText(R"(<player checkname="A">
<rush year="TOTAL" att="40"></rush>
<rush_detail year="2013" att="1"></rush_detail>
</player>)"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(record(0).line.rushAtt, 40);
}

TEST_F(CareerReader, RowsReadLikeTheSeasonFileWithTheirOwnRush)
{
    // gp comes from the rush row (30), not the player's 50 or the defense row's 99. loss is not
    // read, so rushLoss is 0. tflyds is negated to -20, the later sackua sets sackSolo, and irNo
    // takes the larger defense int of 2.
    load(careerText(R"(<PLAYER CHECKNAME="A" gp="50">
<rush year="TOTAL" gp="30" att="40" yds="150" loss="12" gain="162" td="3" long="44"></rush>
<defense year="TOTAL" gp="99" tackua="80" tflyds="20" sacks="4" sackua="5" int="2"></defense>
<ir year="TOTAL" no="1" yds="33"></ir>
<punt year="TOTAL" no="3" yds="120"></punt>
</PLAYER>)"));
    ASSERT_EQ(count(), 1);
    expectFigures(record(0).line, {{"gp", &L::gp, 30}, // only pass, rush and rcv carry the games played
                                   {"rushAtt", &L::rushAtt, 40},
                                   {"rushYds", &L::rushYds, 150},
                                   {"rushLoss", &L::rushLoss, 0}, // no loss in a career row
                                   {"rushTd", &L::rushTd, 3},
                                   {"rushLong", &L::rushLong, 44},
                                   {"tackSolo", &L::tackSolo, 80},
                                   {"tflYds", &L::tflYds, -20},
                                   {"sackSolo", &L::sackSolo, 5},
                                   {"defInt", &L::defInt, 2},
                                   {"irNo", &L::irNo, 2}, // raised to the interceptions
                                   {"irYds", &L::irYds, 33},
                                   {"puntNo", &L::puntNo, 3}});
}

TEST_F(CareerReader, TheYearIsCutToItsField)
{
    // B's year is longer than TOTAL and is not taken as its totals row, so only A is stored.
    load(careerText(R"(<player checkname="A"><rcv year="TOTAL" no="5"></rcv></player>
<player checkname="B"><rcv year="TOTAL-and-then-some" no="5"></rcv></player>)"));
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(record(0).line.shortName, "A");
}

TEST_F(CareerReader, PlayersWithoutATotalsRowAreNotKept)
{
    // No root, stray end tags and a year on the player element itself: without a row carrying year
    // TOTAL, no player is kept.
    load("</player></player><player year=\"TOTAL\"></player>");
    EXPECT_EQ(count(), 0);
}

TEST(SampleCareer, FindsTheSampleHomePlayersCareers)
{
    TempDir dir;
    const std::unique_ptr<GameModel> model = sampleGame(dir);
    auto career = std::make_unique<TformLoadCareer>();
    // The loader returns nothing, so success is judged only by the count of kept players.
    career->LoadCareerFile(1, std::string(QV_SOURCE_DIR) + "/tests/data/career-home.xml");
    // Every player of the file ends with his totals, one of them with a detail row after them.
    EXPECT_EQ(career->careerLists[1].count(), 39);

    StatLine wr;
    // Finds the receiver by name prefix; his short name is expected to be cut to 15 characters as
    // the model holds it.
    for (const StatLine& slot : model->players[1])
        if (slot.name.starts_with("Vanderhoeven"))
            wr = slot;
    EXPECT_EQ(wr.shortName, "Max Vanderhoeve");
    StatLine out;
    // The expected figures combine the file's totals with this slot's own game figures, as in the
    // season sample.
    ASSERT_TRUE(career->FindCareerLine(1, wr, out));
    expectFigures(out, {{"gp", &L::gp, 42},
                        {"rcvNo", &L::rcvNo, 94},
                        {"rcvYds", &L::rcvYds, 1345},
                        {"rcvLong", &L::rcvLong, 60},
                        {"fumbles", &L::fumbles, 2}});
}
