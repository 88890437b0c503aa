/*
 * Checks LoadGameFile end to end. It copies a game file to the working copy in the program folder,
 * parses it, and keeps the last whole game when a later load is partial, fails to copy, or meets a
 * missing or special file. The GameLoad fixture points the working copy at a temporary folder. The
 * shownGame helper folds what the viewer reads into one text, so two loads can be compared. Other
 * tests cover names without case, unknown elements, line breaks, decoded values and what each
 * reset clears between games, along with the busy and complete flags, the status text and the
 * hidden file beside the working copy.
 */
#include "GameFixture.h"

#include "tests/support/BigGame.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <vector>

namespace {

// A whole game with root attributes, a venue and both line scores; tests cut or edit it to make
// partial and changed versions.
constexpr std::string_view smallGame = R"(<?xml version="1.0"?>
<fbgame source="Scorer" version="4.2" generated="2014-09-13">
<venue gameid="G1" visid="EAG" homeid="OWL" visname="Eagles" homename="Owls"/>
<team vh="V" id="EAG" name="Eagles"><linescore line="7,0,3,7" score="17"/></team>
<team vh="H" id="OWL" name="Owls"><linescore line="0,14,0,7" score="21"/></team>
</fbgame>
)";

class GameLoad : public GameFixture {
protected:
    GameLoad()
    {
        // The working copy goes to dir/zelfb1.xml unless a test points programDir elsewhere.
        reader().context.programDir = dir.path();
        reader().context.workFile = "zelfb1.xml";
    }
    TempDir dir;
};

} // namespace

TEST_F(GameLoad, CompleteFileLoadsThroughTheWorkingCopy)
{
    const std::string path = dir.write("in/game.xml", smallGame);
    // A successful load leaves the copy byte for byte equal to the source. It also records both
    // paths and the root's source, version and generated attributes, and clears busy.
    EXPECT_TRUE(reader().LoadGameFile(path));
    EXPECT_TRUE(reader().complete);
    EXPECT_FALSE(reader().busy);
    EXPECT_EQ(reader().sourcePath, path);
    EXPECT_EQ(reader().workPath, dir.file("zelfb1.xml"));
    EXPECT_EQ(readFile(reader().workPath), smallGame);
    EXPECT_EQ(reader().fbgameSource, "Scorer");
    EXPECT_EQ(reader().fbgameVersion, "4.2");
    EXPECT_EQ(reader().fbgameGenerated, "2014-09-13");
    EXPECT_EQ(model().teamName(0), "Eagles");
    EXPECT_EQ(model().lineScore[1][2], 14);
    EXPECT_EQ(model().lineScore[1][0], 21);
}

namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::string& folder)
{
    // Sorting puts any name starting with a dot before zelfb1.xml, which the load tests rely on.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The hidden file beside the working copy, or "" when there is none.
std::string hiddenCopy(const std::string& folder)
{
    // Returns the full path of the first entry named .zelfb1.xml. followed by a suffix, or an
    // empty string when there is none.
    for (const std::string& name : namesIn(folder))
        if (name.starts_with(".zelfb1.xml."))
            return folder + "/" + name;
    return {};
}

} // namespace

TEST_F(GameLoad, EveryLoadLeavesAWholeCopyOfWhatItRead)
{
    // Five loads alternate a longer and a shorter text, with repeats, through a reader scoped to
    // the block below.
    const std::string longer = bigGameXml(BigGameShape{.playersPerTeam = 5, .playsPerPeriod = 40});
    const std::string shorter(smallGame);
    const std::string path = dir.file("in/game.xml");
    auto gameModel = std::make_unique<GameModel>();
    {
        TformLoadGame loader(*gameModel);
        loader.context.programDir = dir.file("prog");
        loader.context.workFile = "zelfb1.xml";
        // The program folder must exist before the first load; a missing one makes the copy fail,
        // as a later test shows.
        fs::create_directories(dir.file("prog"));
        // Longer, shorter, longer again, the same again: the file rewritten between loads.
        for (const std::string* text : {&longer, &shorter, &longer, &longer, &shorter}) {
            dir.write("in/game.xml", *text);
            ASSERT_TRUE(loader.LoadGameFile(path));
            EXPECT_EQ(readFile(loader.workPath), *text);
            // The copy, and at most the hidden file it is next written into.
            const std::vector<std::string> names = namesIn(dir.file("prog"));
            // After each load only the copy and at most one hidden file beginning .zelfb1.xml.
            // remain. The dot sorts first, so the copy is the last name.
            EXPECT_TRUE(names.size() == 1 || (names.size() == 2 && names[0].starts_with(".zelfb1.xml."))) << names[0];
            EXPECT_EQ(names.back(), "zelfb1.xml");
        }
        EXPECT_EQ(gameModel->teamName(0), "Eagles");
    }
    // The hidden file goes with the reader; the copy stays for the program to remove.
    EXPECT_EQ(namesIn(dir.file("prog")), std::vector<std::string>{"zelfb1.xml"});
}

TEST_F(GameLoad, ACopyOfADotNameIsWrittenAsAnyOther)
{
    const std::string path = dir.write("in/game.xml", smallGame);
    fs::create_directories(dir.file("prog"));
    reader().context.programDir = dir.file("prog");
    // A work file whose own name starts with a dot is still written under that name.
    reader().context.workFile = ".5.xml";
    const std::string first(smallGame);
    // Swapping the six letters of Scorer for Writer makes the second text differ only in the
    // root's source.
    const std::string second = std::string(smallGame).replace(smallGame.find("Scorer"), 6, "Writer");
    for (const std::string* text : {&first, &second}) {
        dir.write("in/game.xml", *text);
        ASSERT_TRUE(reader().LoadGameFile(path));
        EXPECT_EQ(reader().workPath, dir.file("prog/.5.xml"));
        EXPECT_EQ(readFile(reader().workPath), *text);
    }
    EXPECT_EQ(reader().fbgameSource, "Writer");
}

TEST_F(GameLoad, AReadOnlyCopyIsReplacedByAWritableOne)
{
    const std::string path = dir.write("in/game.xml", smallGame);
    // Two loads run before the copy is made read-only.
    ASSERT_TRUE(reader().LoadGameFile(path));
    ASSERT_TRUE(reader().LoadGameFile(path));
    fs::permissions(reader().workPath, fs::perms::owner_read | fs::perms::group_read);
    const std::string second = std::string(smallGame).replace(smallGame.find("Scorer"), 6, "Writer");
    dir.write("in/game.xml", second);
    fs::permissions(path, fs::perms::owner_read); // a read-only game file gives a writable copy all the same
    // Both later loads replace the read-only copy with one the owner can write, holding the new
    // text.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(reader().LoadGameFile(path));
        EXPECT_EQ(readFile(reader().workPath), second);
        EXPECT_NE(fs::status(reader().workPath).permissions() & fs::perms::owner_write, fs::perms::none);
    }
    EXPECT_EQ(reader().fbgameSource, "Writer");
}

TEST_F(GameLoad, AHiddenFileThatGainedAnotherNameIsNotWrittenInto)
{
    const std::string path = dir.write("in/game.xml", smallGame);
    // After two loads a hidden file exists beside the copy; a hard link gives it a second name,
    // kept.xml.
    ASSERT_TRUE(reader().LoadGameFile(path));
    ASSERT_TRUE(reader().LoadGameFile(path));
    const std::string hidden = hiddenCopy(dir.path());
    ASSERT_NE(hidden, "");
    fs::create_hard_link(hidden, dir.file("kept.xml"));
    const std::string other = std::string(smallGame).replace(smallGame.find("Owls"), 4, "Hens");
    dir.write("in/game.xml", other);
    // The next load writes the new text to the copy but leaves kept.xml holding the old game, and
    // uses a hidden name other than the linked one.
    ASSERT_TRUE(reader().LoadGameFile(path));
    EXPECT_EQ(readFile(reader().workPath), other);
    EXPECT_EQ(readFile(dir.file("kept.xml")), smallGame);
    EXPECT_NE(hiddenCopy(dir.path()), hidden) << "the hidden name of a file with another name is given up";
}

TEST_F(GameLoad, MissingFileKeepsThePreviousGame)
{
    ASSERT_TRUE(reader().LoadGameFile(dir.write("game.xml", smallGame)));
    // A missing file fails with no status message, leaves complete false and keeps the earlier
    // game in the model.
    EXPECT_FALSE(reader().LoadGameFile(dir.file("nothere.xml")));
    EXPECT_FALSE(reader().complete);
    EXPECT_EQ(status, "");
    EXPECT_EQ(model().teamName(0), "Eagles");
}

TEST_F(GameLoad, SpecialFilesAreMissing)
{
    ASSERT_TRUE(reader().LoadGameFile(dir.write("game.xml", smallGame)));
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const std::string path = dir.file(std::string(special.name) + ".xml");
        // Each special kind from the support list is made at the source path, and the load is
        // expected to fail while a Deadline named for it exists.
        makeSpecialFile(special.kind, path);
        {
            const Deadline deadline(std::string("loading ") + special.name);
            EXPECT_FALSE(reader().LoadGameFile(path));
        }
        EXPECT_EQ(status, "");
        EXPECT_EQ(model().teamName(0), "Eagles");
        EXPECT_TRUE(reader().LoadGameFile(dir.file("game.xml"))) << "the next load reads as ever";
    }
}

TEST_F(GameLoad, ADotNameIsReadAsAnyOther)
{
    // Replacing the 14 characters of the visitor's name attribute renames the team, and the source
    // file's leading dot does not stop the load.
    const std::string other = std::string(smallGame).replace(smallGame.find(" name=\"Eagles\""), 14, " name=\"Hawks\"");
    EXPECT_TRUE(reader().LoadGameFile(dir.write(".game.xml", other)));
    EXPECT_EQ(model().teamName(0), "Hawks");
    EXPECT_EQ(readFile(reader().workPath), other);
}

TEST_F(GameLoad, ASpecialFileAtTheWorkingCopyIsNotReplaced)
{
    ASSERT_TRUE(reader().LoadGameFile(dir.write("game.xml", smallGame)));
    const std::string path =
        dir.write("other.xml", std::string(smallGame).replace(smallGame.find(" name=\"Owls\""), 12, " name=\"Hens\""));
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        // Each special file is placed where the working copy goes. The status names both paths and
        // the system's reason: Is a directory for a folder and Operation not permitted for the
        // others.
        reader().context.workFile = std::string(special.name) + ".xml";
        const std::string workPath = dir.file(reader().context.workFile);
        makeSpecialFile(special.kind, workPath);
        status.clear();
        {
            const Deadline deadline(std::string("writing the working copy over ") + special.name);
            EXPECT_FALSE(reader().LoadGameFile(path));
        }
        const char* reason = special.kind == SpecialKind::folder ? "Is a directory" : "Operation not permitted";
        EXPECT_EQ(status, "Error copying " + path + " to " + workPath + ": " + reason);
        EXPECT_EQ(model().teamName(1), "Owls") << "the last whole game stays";
        EXPECT_TRUE(specialFileIsThere(special.kind, workPath));
    }
}

TEST_F(GameLoad, FailedCopyIsReportedAndKeepsThePreviousGame)
{
    ASSERT_TRUE(reader().LoadGameFile(dir.write("game.xml", smallGame)));
    // A program folder that does not exist makes the copy fail, with No such file or directory in
    // the status.
    reader().context.programDir = dir.file("no/such/dir");
    const std::string path = dir.file("game.xml");
    EXPECT_FALSE(reader().LoadGameFile(path));
    EXPECT_EQ(status,
              "Error copying " + path + " to " + dir.file("no/such/dir/zelfb1.xml") + ": No such file or directory");
    EXPECT_EQ(model().teamName(0), "Eagles");
    EXPECT_FALSE(reader().busy);
}

TEST_F(GameLoad, TruncatedFileIsIncompleteWithWhatWasRead)
{
    std::string text(smallGame);
    // Dropping the root's end tag makes the load return false and stay incomplete. The model still
    // shows what was read, since there is no earlier whole game to keep.
    text.resize(text.find("</fbgame>"));
    EXPECT_FALSE(reader().LoadGameFile(dir.write("game.xml", text)));
    EXPECT_FALSE(reader().complete);
    EXPECT_EQ(model().teamName(1), "Owls");
}

TEST_F(GameLoad, FileCutInsideATagIsIncomplete)
{
    // The cut falls inside the home linescore tag: the home name was read, the home periods were
    // not, and the visitor score was.
    const std::string text(smallGame.substr(0, smallGame.find("score=\"21\"")));
    EXPECT_FALSE(reader().LoadGameFile(dir.write("game.xml", text)));
    // The cut tag fires nothing; everything before it is there.
    EXPECT_EQ(model().teamName(1), "Owls");
    EXPECT_EQ(model().lineScore[1][2], 0);
    EXPECT_EQ(model().lineScore[0][0], 17);
}

TEST_F(GameLoad, RootOnlyGivesTheResetModel)
{
    // A bare root still loads and leaves the reset values: the padded VIS and Home defaults,
    // periods from the default quarters, a 15:00 clock, 3 timeouts and possession for side 1.
    EXPECT_TRUE(reader().LoadGameFile(dir.write("game.xml", "<fbgame></fbgame>")));
    EXPECT_EQ(model().teamId(0), "VIS     ");
    EXPECT_EQ(model().teamName(1), "Home                ");
    EXPECT_EQ(model().periodsPlayed, model().defaultRules.qtrs);
    EXPECT_EQ(reader().clockText, "15:00");
    EXPECT_EQ(reader().timeoutsLeft[0], 3);
    EXPECT_EQ(reader().possTeam, 1);
}

TEST_F(GameLoad, EmptyOrBinaryFilesGiveAnIncompleteLoad)
{
    EXPECT_FALSE(reader().LoadGameFile(dir.write("empty.xml", "")));
    // The text is passed with its exact length because it holds a zero byte, which would end a C
    // string.
    constexpr char noise[] = "\0\xff<<</>\x01<fbgame";
    EXPECT_FALSE(reader().LoadGameFile(dir.write("noise.xml", std::string(noise, sizeof noise - 1))));
    EXPECT_FALSE(reader().busy);
}

TEST_F(GameLoad, BusyIsClearedWhenTheParseThrows)
{
    // The callback throws from inside the parse; LoadGameFile lets the exception out, but busy is
    // still cleared.
    reader().context.setArenaRules = [](bool) { throw std::runtime_error("options holder gone"); };
    EXPECT_THROW(reader().LoadGameFile(dir.write("game.xml", "<fbgame><rules arena=\"Y\"/></fbgame>")),
                 std::runtime_error);
    EXPECT_FALSE(reader().busy);
}

TEST_F(GameLoad, NoLoadStartsWhileOneIsUnderWay)
{
    // With busy already set, the load is refused before anything is read, so the fresh model's
    // visitor name stays empty; busy is cleared again afterwards.
    reader().busy = true;
    EXPECT_FALSE(reader().LoadGameFile(dir.write("game.xml", smallGame)));
    EXPECT_EQ(model().teamName(0), "");
    reader().busy = false;
}

TEST_F(GameLoad, LoadsInARowLeaveNothingOfTheFirst)
{
    // A comment counts as a play-list entry alongside a play, giving two entries in quarter 1.
    ASSERT_TRUE(parse(R"(<plays><qtr number="1"><play text="Run left"/><comment text="Rain"/></qtr></plays>)"));
    ASSERT_EQ(reader().playLists[1].count(), 2);
    // The second parse empties quarter 1's list and the shared text store, leaving one text.
    ASSERT_TRUE(parse(R"(<plays><qtr number="2"><play text="Pass"/></qtr></plays>)"));
    EXPECT_EQ(reader().playLists[1].count(), 0);
    EXPECT_EQ(reader().playLists[2].count(), 1);
    EXPECT_EQ(reader().playTexts.count(), 1);
    EXPECT_EQ(reader().playText(*reader().playLists[2].item(0)), "Pass");
    EXPECT_EQ(reader().textCount, 1);
}

TEST_F(GameLoad, NamesMatchWithoutCaseValuesWithCase)
{
    // Element and attribute names match in any case, so TEAM, RUSH, ATT and Yds all count. Values
    // keep their case, so vh="v" gives the home side, whose letter is stored as v.
    ASSERT_TRUE(parse(R"(<TEAM VH="V"><RUSH ATT="12" Yds="80"/></TEAM><Team vh="v"><rush att="3"/></Team>)"));
    EXPECT_EQ(model().teamTotals[0].rushAtt, 12);
    EXPECT_EQ(model().teamTotals[0].rushYds, 80);
    // A lower-case v is not the visitor.
    EXPECT_EQ(model().teamTotals[1].rushAtt, 3);
    EXPECT_EQ(model().teamLetter(1), 'v');
}

TEST_F(GameLoad, UnknownElementsAndAttributesAreIgnoredAnywhere)
{
    // The rush inside an unknown extra element still counts for the team, and the unknown award
    // inside the player is passed over.
    ASSERT_TRUE(parse(R"(<team vh="H" weird="1"><extra><rush att="5" mystery="9"/></extra>
<player uni="7" name="A B" unknown="x"><rush att="2"/><award kind="mvp"/></player></team>)"));
    EXPECT_EQ(model().teamTotals[1].rushAtt, 5);
    EXPECT_EQ(player(1, 0).uniform, "7 ");
    EXPECT_EQ(player(1, 0).rushAtt, 2);
}

TEST_F(GameLoad, StartTagsSpanningLinesAndCrLf)
{
    // CR LF line breaks inside and between start tags do not stop the attributes from being read.
    ASSERT_TRUE(parse("<team\r\n  vh=\"V\"\r\n  name=\"Eagles\"\r\n>\r\n<rush\r\natt=\"4\"/>\r\n</team>"));
    EXPECT_EQ(model().teamName(0), "Eagles");
    EXPECT_EQ(model().teamTotals[0].rushAtt, 4);
}

TEST_F(GameLoad, ValuesAreDecoded)
{
    // The entity and character reference in the values are decoded before the values are stored.
    ASSERT_TRUE(parse(R"(<venue visname="Smith &amp; Sons" stadium="&#65;B"/>)"));
    EXPECT_EQ(model().teamName(0), "Smith & Sons");
    EXPECT_EQ(model().gameHeader.stadium, "AB");
}

TEST_F(GameLoad, EmptyPlayerElementDoesNotAdvanceTheSlot)
{
    // A self-closing player fills slot 0 but does not move the slot on. Two then overwrites slot 0
    // and player 3 goes into slot 1, leaving curPlayer at 2.
    ASSERT_TRUE(parse(R"(<team vh="V"><player uni="1" name="One"/><player uni="2" name="Two"></player>
<player uni="3"></player></team>)"));
    EXPECT_EQ(player(0, 0).uniform, "2 ");
    EXPECT_EQ(player(0, 1).uniform, "3 ");
    EXPECT_EQ(reader().curPlayer, 2);
}

TEST_F(GameLoad, SectionsEndWithTheirGroups)
{
    // Closing the team, drives and plays groups each ends its section, leaving the section empty;
    // the quarter summary inside qtr is counted.
    ASSERT_TRUE(parse(R"(<team vh="V"><player uni="1"></player></team><drives></drives><plays><qtr number="1">
<qtrsummary vh="H"></qtrsummary></qtr></plays>)"));
    EXPECT_EQ(reader().section, "");
    EXPECT_EQ(reader().summaryCount, 1);
}

TEST_F(GameLoad, NothingOfAnEarlierGamesPlayersShowsInALaterOne)
{
    ASSERT_TRUE(parse(R"(<team vh="V"><player uni="7" name="John Smith" class="SR" code="12" startpos="QB"
 opos="QB" dpos="S" gp="1" gs="1"><rush att="3"/></player></team>)"));
    // The second game's slot 0 player has only a uniform, so every other field must come from the
    // reset, not from the first game.
    ASSERT_TRUE(parse(R"(<team vh="V"><player uni="8"></player></team>)"));
    const StatLine& p = player(0, 0);
    EXPECT_EQ(p.uniform, "8 ");
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.playerClass, "");
    EXPECT_EQ(p.code, "");
    EXPECT_EQ(p.startPos, "");
    EXPECT_EQ(p.offPos, "");
    EXPECT_EQ(p.defPos, "");
    EXPECT_EQ(p.gp, 0);
    EXPECT_EQ(p.gs, 0);
    EXPECT_EQ(p.rushAtt, 0);
}

namespace {

// What a load leaves for the viewer to show, as one text: two loads that
// leave the same text leave the same game on every page.
std::string shownGame(const TformLoadGame& reader, const GameModel& m)
{
    std::string text;
    const auto add = [&](std::string_view name, const auto& value) {
        text += name;
        text += '=';
        // Strings are appended as they are and numbers through std::to_string; a char such as
        // sackrush therefore goes in as its numeric code.
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>)
            text += value;
        else
            text += std::to_string(value);
        text += '\n';
    };
    // For each side this adds the id and name, every line-score slot, a few totals, quarter 1
    // rushes and each named player.
    for (int t = 0; t < GameModel::sides; ++t) {
        add("team", m.teamId(t) + "/" + m.teamName(t));
        for (int q = 0; q < GameModel::periodSlots; ++q)
            add("score", m.lineScore[t][q]);
        add("totals rush", m.teamTotals[t].rushYds);
        add("summary first downs", m.teamSummary[t].firstDowns);
        add("quarter 1 rushes", m.qtrLines[1][t].rushAtt);
        for (const StatLine& p : m.players[t])
            if (!p.name.empty())
                add("player", p.uniform + " " + p.name + " " + std::to_string(p.rushYds) + " " +
                                  std::to_string(p.passYds) + " " + std::to_string(p.tackSolo));
    }
    add("periods", m.periodsPlayed);
    add("scoring plays", m.scoringPlayCount);
    add("attempts", m.fgAttemptCount);
    add("drives", m.driveCount);
    // DriveEntries starts at slot 1, so slot driveCount holds the last drive.
    if (m.driveCount > 0)
        add("last drive yards", m.driveEntries[static_cast<size_t>(m.driveCount)].yards);
    add("date", m.gameHeader.date);
    add("qtrs rule", m.gameRules.qtrs);
    add("sackrush default", m.defaultRules.sackrush);
    add("situation", std::to_string(m.situation.down) + "&" + std::to_string(m.situation.togo) + " at " +
                         std::to_string(m.situation.ballOn));
    add("source", reader.fbgameSource);
    add("game id", reader.gameId);
    add("last play", reader.lastPlayText);
    add("live", std::to_string(reader.possTeam) + " " + std::to_string(reader.down) + "&" +
                    std::to_string(reader.togo) + " " + reader.spotText + " " + reader.clockText);
    add("timeouts", std::to_string(reader.timeoutsLeft[0]) + "," + std::to_string(reader.timeoutsLeft[1]));
    add("line score periods", reader.curQtr);
    add("quarter summaries", reader.summaryCount);
    add("texts", reader.textCount);
    // Adds every play line of every quarter, with its kind as a character and its text.
    for (size_t q = 0; q < reader.playLists.size(); ++q)
        for (const PlayLine& line : reader.playLists[q])
            add("line", std::to_string(q) + " " + static_cast<char>(line.kind) + " " + reader.playText(line));
    return text;
}

const std::string& firstVersion()
{
    // Built once on first use and shared by every test that calls it.
    static const std::string text = bigGameXml(BigGameShape{.playersPerTeam = 8, .playsPerPeriod = 12});
    return text;
}

const std::string& secondVersion()
{
    // This version differs from the first in shape and seed, so the two texts differ.
    static const std::string text = bigGameXml(BigGameShape{.playersPerTeam = 9, .playsPerPeriod = 14, .seed = 7});
    return text;
}

} // namespace

TEST_F(GameLoad, AReloadThatFailsKeepsTheLastWholeGameAndItsCopy)
{
    const std::string path = dir.file("game.xml");
    const std::string& first = firstVersion();
    const std::string& second = secondVersion();
    ASSERT_NE(first, second);

    // The first load of all, caught half written: with no whole game to
    // keep, it copies and shows what it read.
    dir.write("game.xml", first.substr(0, first.size() / 2));
    // With no whole game loaded yet, the half text is both copied and shown, although the load
    // returns false.
    EXPECT_FALSE(reader().LoadGameFile(path));
    EXPECT_EQ(readFile(dir.file("zelfb1.xml")), first.substr(0, first.size() / 2));
    EXPECT_EQ(model().teamName(0), "Eagles");

    dir.write("game.xml", first);
    ASSERT_TRUE(reader().LoadGameFile(path));
    const std::string shown = shownGame(reader(), model());
    // A full copy of the model, compared field by field later through operator==.
    const auto kept = std::make_unique<GameModel>(model());

    struct Case {
        const char* name;
        std::string text;
    };
    // The search starts halfway through the text, and the cut falls nine characters after the
    // start of a play tag in the second half.
    const size_t playTag = second.find("<play ", second.size() / 2);
    for (const Case& c :
         {Case{"the next version half written", second.substr(0, second.size() / 2)},
          Case{"cut inside a play's tag", second.substr(0, playTag + 9)},
          Case{"no end of the root", second.substr(0, second.rfind("</fbgame>"))}, Case{"an empty file", ""},
          Case{"another root", "<fbseas><team vh=\"V\" name=\"Rams\"/></fbseas>"},
          Case{"noise", std::string("\0\xff<<</>\x01<fbgame", 14)}}) {
        SCOPED_TRACE(c.name);
        dir.write("game.xml", c.text);
        // Each failed reload must leave the result, model, copy and status exactly as the whole
        // first game left them.
        EXPECT_FALSE(reader().LoadGameFile(path));
        EXPECT_FALSE(reader().complete);
        EXPECT_FALSE(reader().busy);
        EXPECT_EQ(shownGame(reader(), model()), shown);
        EXPECT_TRUE(model() == *kept) << "every field of the model as the whole game left it";
        EXPECT_EQ(readFile(dir.file("zelfb1.xml")), first);
        EXPECT_EQ(status, "");
    }

    // The whole next version shows as it would on its own.
    dir.write("game.xml", second);
    // The whole second version replaces both the copy and what is shown, matching a separate
    // reader that parsed the same text on its own.
    ASSERT_TRUE(reader().LoadGameFile(path));
    EXPECT_EQ(readFile(dir.file("zelfb1.xml")), second);
    auto alone = std::make_unique<GameModel>();
    TformLoadGame aloneReader(*alone);
    ASSERT_TRUE(aloneReader.ParseGameText(second));
    EXPECT_EQ(shownGame(reader(), model()), shownGame(aloneReader, *alone));
    EXPECT_NE(shownGame(reader(), model()), shown);
}

TEST_F(GameLoad, AHalfParseKeepsTheArenaFlagAndTheRuleDefaultsOfTheLastWholeGame)
{
    ASSERT_TRUE(parse(R"(<rules arena="Y" sackrush="N" qtrs="4"/><team vh="V" name="Rams"/>)"));
    ASSERT_TRUE(arenaRules);
    const std::string shown = shownGame(reader(), model());
    // With withEnd false the root stays open, so the half game's arena, sackrush and quarter
    // values never take effect, and the shown game matches the whole game before it.
    EXPECT_FALSE(parse(R"(<rules arena="N" sackrush="Y" qtrs="5"/><team vh="V" name="Cows"/>)", false));
    EXPECT_TRUE(arenaRules);
    EXPECT_EQ(model().defaultRules.sackrush, 'N');
    EXPECT_EQ(shownGame(reader(), model()), shown);

    // The complete version takes effect: arena N clears the flag and the visitor becomes Cows.
    ASSERT_TRUE(parse(R"(<rules arena="N" sackrush="Y"/><team vh="V" name="Cows"/>)"));
    EXPECT_FALSE(arenaRules);
    EXPECT_EQ(model().teamName(0), "Cows");
}

TEST_F(GameLoad, ACopyThatFailsAfterAWholeParseKeepsTheGameBefore)
{
    const std::string path = dir.write("game.xml", firstVersion());
    ASSERT_TRUE(reader().LoadGameFile(path));
    const std::string shown = shownGame(reader(), model());
    dir.write("game.xml", secondVersion());
    reader().context.programDir = dir.file("no/such/dir");
    // The second version would parse whole, but its copy fails. The load returns false and
    // incomplete, reports the copy error, and keeps both the shown game and the old copy.
    EXPECT_FALSE(reader().LoadGameFile(path));
    EXPECT_FALSE(reader().complete);
    EXPECT_EQ(status,
              "Error copying " + path + " to " + dir.file("no/such/dir/zelfb1.xml") + ": No such file or directory");
    EXPECT_EQ(shownGame(reader(), model()), shown);
    EXPECT_EQ(readFile(dir.file("zelfb1.xml")), firstVersion());

    // The first load of a run whose copy fails leaves the reset model as it was.
    auto fresh = std::make_unique<GameModel>();
    // A reader whose very first load fails to copy leaves its new model exactly as it was
    // constructed.
    TformLoadGame freshReader(*fresh);
    freshReader.context.programDir = dir.file("no/such/dir");
    freshReader.context.workFile = "zelfb1.xml";
    const std::string untouched = shownGame(freshReader, *fresh);
    EXPECT_FALSE(freshReader.LoadGameFile(path));
    EXPECT_EQ(shownGame(freshReader, *fresh), untouched);
}
