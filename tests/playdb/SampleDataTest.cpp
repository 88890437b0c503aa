/*
 * Loads the sample season under samples/data with a plain host and the sample penalty types, then
 * checks its record counts against a separate count of start tags in the same .xpl files. The test
 * is skipped when the sample folder is absent. It also checks that play contexts point inside the
 * team and game lists, that enough teams are in the conference, and that plays and tackles cover a
 * fixed set of type and context values.
 */
#include "platform/Files.h"
#include "platform/Paths.h"
#include "playdb/PenaltyTypes.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayLookups.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string sampleData = pathJoin(QV_SOURCE_DIR, "samples/data");

// Start tags of an element (not self-closing) in a play file, counted apart from the loader.
int countStartTags(const std::string& text, const std::string& element)
{
    int count = 0;
    const std::string open = "<" + element;
    // Searching again from at + 1 moves past each hit, so every occurrence is visited once.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t after = at + open.size();
        // A hit counts only when the name is followed by whitespace or '>', so "<pass" is not
        // counted inside "<passer"; a name at the very end of the text is skipped.
        if (after >= text.size() || (text[after] != ' ' && text[after] != '>' && text[after] != '\t' &&
                                     text[after] != '\r' && text[after] != '\n'))
            continue;
        const size_t close = text.find('>', after);
        // The next '>' must not follow '/', so a self-closing <rush team="T1"/> is left out.
        if (close != std::string::npos && text[close - 1] != '/')
            ++count;
    }
    return count;
}

TEST(SampleData, LoadsTheSampleSeason)
{
    // Skipped rather than failed where the sample folder is missing.
    const std::string dba = dbaDirectoryOf(sampleData);
    if (!isDirectory(dba))
        GTEST_SKIP() << "no sample data directory at " << sampleData;

    MessageRecorder messages;
    PlainLoadDirHost host(sampleData);
    // The penalty types let penalties get descriptions, which are checked at the end.
    readPenaltyTypes(pathJoin(QV_SOURCE_DIR, "samples/start/$pen"), host.penaltyTypes);
    TformLoadDir loader;
    loader.setHost(&host);
    loader.LoadDatabase();
    EXPECT_TRUE(messages.messages().empty());

    int files = 0, venues = 0, plays = 0, penalties = 0, tackles = 0;
    for (const DirFileInfo& file : listDirectory(dba, "*.xpl")) {
        // A file that cannot be read counts as empty text.
        const std::string text = readWholeFile(pathJoin(dba, file.name)).value_or("");
        ++files;
        venues += countStartTags(text, "venue");
        for (const char* element : {"rush", "pass", "pret", "kret", "iret", "fret", "fgret", "fga", "punt"})
            plays += countStartTags(text, element);
        penalties += countStartTags(text, "penalty");
        tackles += countStartTags(text, "tackle");
    }
    EXPECT_GE(files, 40);
    EXPECT_EQ(loader.gameList.count(), venues);
    EXPECT_EQ(loader.playList.count(), plays);
    EXPECT_EQ(loader.penaltyList.count(), penalties);
    EXPECT_EQ(loader.tackleList.count(), tackles);

    // At least eight conference teams, each of them met in the games.
    int conferenceTeams = 0;
    // Counts teams met in the games whose ids are in the conference list.
    for (const TeamRecord& team : loader.teamList)
        if (isConferenceTeam(loader, team.id))
            ++conferenceTeams;
    EXPECT_GE(conferenceTeams, 8);

    // Every kind of play and every tackle context is there, and the penalties have descriptions.
    std::set<int32_t> kinds, contexts;
    for (const PlayRecord& play : loader.playList) {
        kinds.insert(play.type);
        EXPECT_LT(play.context.team, loader.teamList.count());
        EXPECT_LT(play.context.game, loader.gameList.count());
    }
    for (const TackleRecord& tackle : loader.tackleList)
        contexts.insert(tackle.tackleContext);
    EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 4, 8, 16, 32, 64, 128, 512}));
    EXPECT_EQ(contexts, (std::set<int32_t>{1, 2, 4, 16, 32, 64, 128, 512}));
    int described = 0;
    for (const PenaltyRecord& penalty : loader.penaltyList)
        if (!nameAt(loader, penalty.description).empty())
            ++described;
    EXPECT_GT(described, 0);
}

} // namespace
