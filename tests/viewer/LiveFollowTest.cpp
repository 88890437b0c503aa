/*
 * Checks the live-follow step, one tick at a time, against fakes that record what each tick does:
 * stamp checks, file writes and removals, fetch addresses and reloads. Every test calls
 * liveFollowTick with one LiveFollowState and reads back the state's counts and the fakes'
 * records. The fixture opens a game whose stamp matches the disk and calls dueAtFirstTick, so the
 * first tick sends any heartbeat or fetch. Some tests swap in DiskLiveFiles over TempDir folders,
 * links and special files. followGame, gameFileMissing, heartbeatText and pathInsideWritableDirs
 * are also called on their own.
 */
#include "viewer/LiveFollow.h"

#include "tests/support/SpecialFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The fixed directory that FakeFiles reports as current; the fakes never touch it on disk.
constexpr char cwd[] = "/nonexistent-h10/run";

class FakeClock : public LiveClock {
public:
    // A fixed time and date, so whole heartbeat texts can be compared.
    std::string shortTime() override { return "9:41 PM"; }
    std::string shortDate() override { return "10/18/14"; }
};

// Files by path: a stamp for each file that exists.
class FakeFiles : public LiveFiles {
public:
    // Counts every check, whatever its outcome. An unknown path or an equal stamp gives false and
    // leaves the caller's stamp alone; otherwise the disk stamp is copied out. For example, a
    // caller holding 100 against a disk stamp of 105 gets true and 105.
    bool timeChanged(const std::string& path, uint32_t& stamp) override
    {
        ++stampChecks;
        auto it = stamps.find(path);
        if (it == stamps.end() || it->second == stamp)
            return false;
        stamp = it->second;
        return true;
    }
    // A file exists exactly when it has a stamp, and remove erases that stamp, so a removed file
    // counts as missing afterwards.
    bool exists(const std::string& path) override { return stamps.count(path) != 0; }
    // Every write succeeds and is recorded, but it creates no stamp, so a written file does not
    // count as existing.
    bool writeText(const std::string& path, const std::string& text) override
    {
        written.push_back({path, text});
        return true;
    }
    void remove(const std::string& path) override
    {
        removed.push_back(path);
        stamps.erase(path);
    }
    std::string currentDir() override { return cwd; }

    std::map<std::string, uint32_t> stamps;
    std::vector<std::string> removed;
    struct Write {
        std::string path;
        std::string text;
    };
    std::vector<Write> written;
    int stampChecks = 0;
};

class FakeFetcher : public LiveFetcher {
public:
    // The address is recorded before duringFetch runs, so a test can re-enter the tick or throw in
    // the middle of a fetch and still see the request.
    void fetchGame(const std::string& address) override
    {
        addresses.push_back(address);
        if (duringFetch)
            duringFetch();
    }
    std::vector<std::string> addresses;
    std::function<void()> duringFetch;
};

// The viewer's side of a tick; a reload takes the present stamp as the
// viewer's ReloadGame does, or zeroes it when the load is incomplete.
class FakeViewer : public LiveViewer {
public:
    explicit FakeViewer(LiveFollowState& state) : state_(state) {}
    std::string gamePath() const override { return path; }
    bool paused() const override { return isPaused; }
    bool viewerLive() const override { return live; }
    bool updatePressed() const override { return update; }
    std::string aliveFile() const override { return alive; }
    std::string gameFile() const override { return game; }
    std::string activePageCaption() const override { return caption; }
    // An incomplete load zeroes the stamp, so the next tick sees the disk stamp as changed again
    // and reloads again.
    void reloadGame() override
    {
        ++reloads;
        if (!loadsComplete)
            state_.gameFileStamp = 0;
    }

    std::string path = "fbgame.xml";
    bool isPaused = false;
    bool live = true;
    bool update = false;
    std::string alive;
    std::string game = "fbgame.xml";
    std::string caption = "&Stats summary";
    bool loadsComplete = true;
    int reloads = 0;

private:
    LiveFollowState& state_;
};

// A game just opened by the viewer: stamps taken, heartbeat and fetch due.
struct LiveFollowTest : ::testing::Test {
    LiveFollowTest()
    {
        // The disk and state stamps are equal, so nothing counts as changed until a test alters
        // the disk.
        files.stamps["fbgame.xml"] = 100;
        state.gameFileStamp = 100;
        dueAtFirstTick(state);
    }
    void tick() { liveFollowTick(state, viewer, clock, files, fetcher); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }

    LiveFollowState state;
    FakeViewer viewer{state};
    FakeClock clock;
    FakeFiles files;
    FakeFetcher fetcher;
};

// What ViewGame makes of the path it is given, for a game that follows
// another (a web game with a failed fetch, shown on the status line).
TEST_F(LiveFollowTest, FollowingAGameDecidesItsFileAndTakesItsStamp)
{
    const struct {
        const char* name;
        const char* path;
        const char* gamePath;
        const char* remote;
        std::vector<std::string> removed;
        uint32_t stamp;
        bool missing;
    } rows[] = {
        {"local file", "fbgame.xml", "fbgame.xml", "", {}, 100, false},
        {"local file not there", "gone.xml", "gone.xml", "", {}, 0, true},
        {"web address", "http://h/g.xml", "7.xml.game.xml", "http://h/g.xml", {"game.xml", "7.xml.game.xml"}, 0, false},
        {"capital letters are a local path", "HTTP://h/g.xml", "HTTP://h/g.xml", "", {}, 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeFiles disk;
        disk.stamps["fbgame.xml"] = 100;
        disk.stamps["game.xml"] = 300; // an earlier web game's copies
        disk.stamps["7.xml.game.xml"] = 300;
        LiveFollowState followed;
        followed.remoteGameUrl = "http://earlier.example/game.xml";
        followed.fetchFailure = "Could not load: http://earlier.example/game.xml (status 500)";
        followed.gameFileStamp = 7;

        // The state carries an earlier web game: a stale address, a failure message and stamp 7.
        // Every row must clear the message, and only the web row keeps an address.
        const std::string gamePath = followGame(followed, row.path, "7.xml.game.xml", disk);

        EXPECT_EQ(gamePath, row.gamePath);
        EXPECT_EQ(followed.remoteGameUrl, row.remote);
        EXPECT_EQ(disk.removed, row.removed);
        EXPECT_EQ(followed.gameFileStamp, row.stamp);
        EXPECT_EQ(followed.fetchFailure, "");
        // In the web row both copies were removed, yet the file is not reported missing. In the
        // local rows, missing follows whether the file has a stamp.
        EXPECT_EQ(gameFileMissing(followed, gamePath, disk), row.missing);
    }
}

TEST_F(LiveFollowTest, AGameOpenedIsDueAtTheFirstTick)
{
    // A fetch limit of 3 shows that the due fetch count is copied from the state's own
    // fetchTickLimit.
    LiveFollowState followed;
    followed.fetchTickLimit = 3;
    dueAtFirstTick(followed);
    EXPECT_EQ(followed.aliveTicks, LiveFollowState::aliveTickLimit);
    EXPECT_EQ(followed.fetchTicks, 3);

    viewer.alive = "alive.txt";
    state.remoteGameUrl = "http://scores.example/game.xml";
    // Both counts are due in the fixture, so this first tick writes the heartbeat and fetches.
    tick();
    EXPECT_EQ(files.written.size(), 1u);
    EXPECT_EQ(fetcher.addresses, std::vector<std::string>{"http://scores.example/game.xml"});
}

TEST_F(LiveFollowTest, NothingChangedNothingReloaded)
{
    // There is one stamp check per tick and the stamps stay equal, so 20 ticks give 20 checks and
    // no reload.
    ticks(20);
    EXPECT_EQ(viewer.reloads, 0);
    EXPECT_EQ(files.stampChecks, 20);
}

TEST_F(LiveFollowTest, EachRewriteReloadedWithinOneTick)
{
    for (uint32_t rewrite = 1; rewrite <= 3; ++rewrite) {
        // Nine quiet ticks, then a rewrite. Each rewrite must reload on the very next tick and
        // leave its stamp in the state.
        ticks(9);
        files.stamps["fbgame.xml"] = 100 + rewrite * 5; // ten seconds later
        tick();
        EXPECT_EQ(viewer.reloads, static_cast<int>(rewrite));
        EXPECT_EQ(state.gameFileStamp, 100 + rewrite * 5);
    }
}

TEST_F(LiveFollowTest, IncompleteReloadRetriedEveryTick)
{
    // While loads are incomplete, the fake resets the stamp to 0 and 101 differs from it on every
    // tick, so 4 ticks give 4 reloads. Once loads complete, the stamp stays at 101 and only one
    // more reload follows.
    viewer.loadsComplete = false;
    files.stamps["fbgame.xml"] = 101;
    ticks(4);
    EXPECT_EQ(viewer.reloads, 4);
    viewer.loadsComplete = true;
    ticks(3);
    EXPECT_EQ(viewer.reloads, 5);
}

TEST_F(LiveFollowTest, MissingGameFileDoesNothing)
{
    // With no stamp the file is missing, so even Update forces no reload.
    files.stamps.clear();
    viewer.update = true;
    ticks(30);
    EXPECT_EQ(viewer.reloads, 0);
}

TEST_F(LiveFollowTest, AfterUpdateALocalFileIsReloadedEveryEightTicks)
{
    // With Update and a local file that never changes, a reload is forced on every eighth tick.
    viewer.update = true;
    std::vector<int> reloadedAt;
    for (int t = 1; t <= 24; ++t) {
        const int before = viewer.reloads;
        tick();
        if (viewer.reloads != before)
            reloadedAt.push_back(t);
    }
    EXPECT_EQ(reloadedAt, (std::vector<int>{8, 16, 24}));
}

TEST_F(LiveFollowTest, AChangeAfterUpdateReloadsAtOnceAndRestartsTheCount)
{
    viewer.update = true;
    ticks(5);
    // The change at tick 6 reloads at once and resets forcedReloadTicks to 0, so the next forced
    // reload falls at tick 14.
    files.stamps["fbgame.xml"] = 200;
    tick(); // tick 6: the change
    EXPECT_EQ(viewer.reloads, 1);
    EXPECT_EQ(state.forcedReloadTicks, 0);
    ticks(7); // no forced reload yet: it comes eight ticks after the change
    EXPECT_EQ(viewer.reloads, 1);
    tick();
    EXPECT_EQ(viewer.reloads, 2);
}

TEST_F(LiveFollowTest, NoForcedReloadsForAWebGame)
{
    viewer.update = true;
    // The game comes from a web address, so Update forces nothing and the count is held at 0.
    state.remoteGameUrl = "http://scores.example/game.xml";
    files.stamps["game.xml"] = 100;
    viewer.path = "game.xml";
    ticks(40);
    EXPECT_EQ(viewer.reloads, 0);
    EXPECT_EQ(state.forcedReloadTicks, 0);
}

TEST_F(LiveFollowTest, HeartbeatOnTheFirstTickThenEverySixth)
{
    viewer.alive = "alive.txt";
    // The heartbeat's third line is the viewer's gameFile, kept as given, not the game path.
    viewer.game = "@lookup.txt resolved/fbgame.xml";
    std::vector<int> writtenAt;
    for (int t = 1; t <= 14; ++t) {
        const size_t before = files.written.size();
        tick();
        if (files.written.size() != before)
            writtenAt.push_back(t);
    }
    EXPECT_EQ(writtenAt, (std::vector<int>{1, 7, 13}));
    ASSERT_FALSE(files.written.empty());
    EXPECT_EQ(files.written[0].path, "alive.txt");
    // The heartbeat has four lines: time, date, game file and the active page caption.
    EXPECT_EQ(files.written[0].text, "9:41 PM\n10/18/14\n@lookup.txt resolved/fbgame.xml\n&Stats summary\n");
}

TEST_F(LiveFollowTest, HeartbeatNamesTheActivePageWithItsMarker)
{
    viewer.alive = "alive.txt";
    // The caption's & marker is written as it stands.
    viewer.caption = "S&coring";
    tick();
    ASSERT_EQ(files.written.size(), 1u);
    EXPECT_EQ(files.written[0].text, "9:41 PM\n10/18/14\nfbgame.xml\nS&coring\n");
}

TEST_F(LiveFollowTest, EmptyAliveWritesNothingButTheCountRuns)
{
    // Even with no heartbeat file, the first tick resets the count to 0, and each later tick adds
    // one.
    tick();
    EXPECT_TRUE(files.written.empty());
    EXPECT_EQ(state.aliveTicks, 0);
    ticks(3);
    EXPECT_EQ(state.aliveTicks, 3);
}

TEST_F(LiveFollowTest, NoHeartbeatWhileTheViewerIsClosed)
{
    viewer.alive = "alive.txt";
    viewer.live = false;
    // While the viewer is closed nothing is written, but the count runs on: starting at the limit,
    // 12 ticks leave 17, so the limit is 5. A count reset to 0 is then due again six ticks later,
    // which matches the writes on ticks 1, 7 and 13.
    ticks(12);
    EXPECT_TRUE(files.written.empty());
    EXPECT_EQ(state.aliveTicks, 17);
}

TEST_F(LiveFollowTest, HeartbeatWhereverAlivePoints)
{
    struct Case {
        const char* name;
        const char* alive;
    };
    for (const Case& c : {Case{"relative name: the current directory", "alive.txt"},
                          Case{"a folder below the current directory", "status/alive.txt"},
                          Case{"absolute in the current directory", "/nonexistent-h10/run/alive.txt"},
                          Case{"the program directory", "/nonexistent-h10/velmora/alive.txt"},
                          Case{"climbing out of the current directory", "../alive.txt"},
                          Case{"climbing out and back in elsewhere", "sub/../../velmora2/alive.txt"},
                          Case{"a shared folder", "/srv/share/scores/alive.txt"},
                          Case{"a sibling with a common prefix", "/nonexistent-h10/runner/alive.txt"}}) {
        SCOPED_TRACE(c.name);
        files.written.clear();
        // A count of 5 makes the heartbeat due on this one tick. With the fake files, each path is
        // written exactly as given, even those outside the current directory.
        state.aliveTicks = 5;
        viewer.alive = c.alive;
        tick();
        ASSERT_EQ(files.written.size(), 1u);
        EXPECT_EQ(files.written[0].path, c.alive);
        EXPECT_EQ(state.aliveTicks, 0);
    }
}

// The real files: a folder an observer watches, neither the program's nor
// the current one.
TEST_F(LiveFollowTest, HeartbeatOnDiskInAnotherFolder)
{
    // A plain TempDir becomes the current directory, while Stay leaves the current directory where
    // it is.
    TempDir here; // the current directory
    const TempDir watched("qvwatched", TempDir::Move::Stay);
    DiskLiveFiles disk;
    viewer.alive = watched.file("alive.txt");
    liveFollowTick(state, viewer, clock, disk, fetcher);
    EXPECT_EQ(readFile(watched.file("alive.txt")), "9:41 PM\n10/18/14\nfbgame.xml\n&Stats summary\n");
    EXPECT_EQ(state.aliveTicks, 0);
}

TEST_F(LiveFollowTest, HeartbeatIntoAMissingFolderIsPassedOver)
{
    namespace fs = std::filesystem;
    TempDir here;
    const TempDir watched("qvwatched", TempDir::Move::Stay);
    DiskLiveFiles disk;
    viewer.alive = watched.file("gone/alive.txt");
    // The write fails into a folder that does not exist, and no folder is created, yet the count
    // resets as if it had been written: 0 after tick 7, and 1 after the next tick.
    for (int t = 1; t <= 7; ++t) // written, or tried, on ticks 1 and 7
        liveFollowTick(state, viewer, clock, disk, fetcher);
    EXPECT_FALSE(fs::exists(watched.file("gone")));
    EXPECT_EQ(state.aliveTicks, 0);
    liveFollowTick(state, viewer, clock, disk, fetcher);
    EXPECT_EQ(state.aliveTicks, 1);
}

// The real files: a game file of a "." name is followed like any other,
// and Update's forced reload finds it there.
TEST_F(LiveFollowTest, OnDiskAGameFileOfADotNameIsFollowed)
{
    TempDir here;
    DiskLiveFiles disk;
    here.write(".game.xml", "<fbgame></fbgame>");
    viewer.path = ".game.xml";
    // Stamp 0 makes the first tick see a change and reload; the Update reload is then forced eight
    // ticks later, at tick 9.
    state.gameFileStamp = 0;
    viewer.update = true;
    std::vector<int> reloadedAt;
    for (int t = 1; t <= 10; ++t) {
        const int before = viewer.reloads;
        liveFollowTick(state, viewer, clock, disk, fetcher);
        if (viewer.reloads != before)
            reloadedAt.push_back(t);
    }
    EXPECT_EQ(reloadedAt, (std::vector<int>{1, 9}));
}

// A special file as the game file or the heartbeat file is passed over at
// once, and the tick goes on to its other steps.
TEST_F(LiveFollowTest, OnDiskASpecialGameOrHeartbeatFileIsPassedOver)
{
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        TempDir here;
        DiskLiveFiles disk;
        makeSpecialFile(special.kind, "special");
        const Deadline deadline(std::string("ticks beside ") + special.name);

        LiveFollowState gameState;
        FakeViewer gameViewer(gameState);
        gameViewer.path = "special";
        gameViewer.update = true;
        gameViewer.alive = "alive.txt";
        // A special game file is never reloaded, even with Update, yet the heartbeat beside it is
        // still written.
        for (int t = 0; t < 10; ++t)
            liveFollowTick(gameState, gameViewer, clock, disk, fetcher);
        EXPECT_EQ(gameViewer.reloads, 0);
        EXPECT_EQ(readFile("alive.txt"), "9:41 PM\n10/18/14\nfbgame.xml\n&Stats summary\n");

        here.write("game.xml", "<fbgame></fbgame>");
        LiveFollowState aliveState;
        // Both counts are due and the stamp is 0 against a real game.xml, so one tick must reload,
        // fetch and reset the heartbeat count. It must do so even though the heartbeat file is
        // special.
        aliveState.aliveTicks = 5;
        aliveState.fetchTicks = 15;
        aliveState.remoteGameUrl = "http://scores.example/game.xml";
        FakeViewer aliveViewer(aliveState);
        aliveViewer.path = "game.xml";
        aliveViewer.alive = "special";
        const size_t fetches = fetcher.addresses.size();
        liveFollowTick(aliveState, aliveViewer, clock, disk, fetcher);
        EXPECT_EQ(aliveViewer.reloads, 1);
        EXPECT_EQ(aliveState.aliveTicks, 0);
        EXPECT_EQ(fetcher.addresses.size(), fetches + 1);
        // The real file layer refuses to write a special file and reports it as absent, and the
        // file stays in place.
        EXPECT_FALSE(disk.writeText("special", "text"));
        EXPECT_FALSE(disk.exists("special"));
        EXPECT_TRUE(specialFileIsThere(special.kind, "special"));
    }
}

TEST_F(LiveFollowTest, WebSourceFetchedOnTheFirstTickThenEverySixteenth)
{
    state.remoteGameUrl = "http://scores.example/game.xml";
    std::vector<int> fetchedAt;
    // After a fetch the count resets to 0, and the fetch is due again after 16 ticks, at ticks 1,
    // 17 and 33.
    for (int t = 1; t <= 40; ++t) {
        const size_t before = fetcher.addresses.size();
        tick();
        if (fetcher.addresses.size() != before)
            fetchedAt.push_back(t);
    }
    EXPECT_EQ(fetchedAt, (std::vector<int>{1, 17, 33}));
    EXPECT_EQ(fetcher.addresses[0], "http://scores.example/game.xml");
}

TEST_F(LiveFollowTest, LocalGameIsNeverFetched)
{
    ticks(40);
    EXPECT_TRUE(fetcher.addresses.empty());
}

TEST_F(LiveFollowTest, PausedNoReloadsNoFetchesButTheHeartbeat)
{
    viewer.isPaused = true;
    viewer.update = true;
    viewer.alive = "alive.txt";
    state.remoteGameUrl = "http://scores.example/game.xml";
    files.stamps["fbgame.xml"] = 300;
    // While paused there are no stamp checks, no fetches and no forced-reload counting, but the
    // heartbeat keeps its schedule and the fetch count runs from 15 to 35.
    ticks(20);
    EXPECT_EQ(viewer.reloads, 0);
    EXPECT_EQ(files.stampChecks, 0);
    EXPECT_TRUE(fetcher.addresses.empty());
    EXPECT_EQ(files.written.size(), 4u); // ticks 1, 7, 13, 19
    EXPECT_EQ(state.forcedReloadTicks, 0);
    EXPECT_EQ(state.fetchTicks, 35);

    // Resumed: the change is seen and the overdue fetch made at once.
    viewer.isPaused = false;
    // On resuming, the first tick sees the changed stamp and makes the overdue fetch, which resets
    // the count.
    tick();
    EXPECT_EQ(viewer.reloads, 1);
    EXPECT_EQ(fetcher.addresses.size(), 1u);
    EXPECT_EQ(state.fetchTicks, 0);
}

TEST_F(LiveFollowTest, FtpPathStopsEveryTickAtOnce)
{
    viewer.path = "ftp://scores.example/fbgame.xml";
    viewer.alive = "alive.txt";
    viewer.update = true;
    state.remoteGameUrl = "";
    files.stamps[viewer.path] = 1;
    ticks(20);
    EXPECT_EQ(files.stampChecks, 0);
    EXPECT_EQ(viewer.reloads, 0);
    EXPECT_TRUE(files.written.empty());
    EXPECT_EQ(state.aliveTicks, 5);
    EXPECT_EQ(state.fetchTicks, 15);
}

TEST_F(LiveFollowTest, FtpTestIsExactAndCaseSensitive)
{
    viewer.alive = "alive.txt";
    // None of these paths stops the tick, so the due heartbeat is written each time.
    for (const char* path : {"FTP://scores.example/fbgame.xml", "ftp:/scores", "ftp:"}) {
        SCOPED_TRACE(path);
        viewer.path = path;
        files.written.clear();
        state.aliveTicks = 5;
        tick();
        EXPECT_EQ(files.written.size(), 1u);
    }
}

TEST_F(LiveFollowTest, NestedTickDuringAFetchRunsAllStepsAndTheOuterResetsTheCount)
{
    state.remoteGameUrl = "http://scores.example/game.xml";
    viewer.alive = "alive.txt";
    int nested = 0;
    int countInside = -1;
    // The first fetch runs a tick inside itself, after changing the game file. The second fetch
    // call, from that nested tick, does nothing.
    fetcher.duringFetch = [&] {
        if (nested++ == 0) {
            files.stamps["fbgame.xml"] = 500;
            tick(); // a second arrives while the fetch waits
            countInside = state.fetchTicks;
        }
    };
    tick();
    EXPECT_EQ(nested, 2); // the nested tick asked for a fetch too (the real one is refused)
    // Inside the fetch the count has run on past 15 to 17, with no reset. Only the outer tick
    // resets it to 0 once the fetch returns, and the tick after that makes it 1.
    EXPECT_EQ(countInside, 17) << "the refused request leaves the count running";
    EXPECT_EQ(viewer.reloads, 1);
    EXPECT_EQ(files.written.size(), 1u);
    EXPECT_EQ(state.fetchTicks, 0);
    EXPECT_FALSE(state.tickFetchRunning);
    tick();
    EXPECT_EQ(state.fetchTicks, 1);
}

TEST_F(LiveFollowTest, AFetchThatThrowsLeavesTheNextTicksFetchFree)
{
    state.remoteGameUrl = "http://scores.example/game.xml";
    // The fetch throws. The running-fetch flag must still end up cleared, or later ticks would be
    // kept from fetching.
    fetcher.duringFetch = [] { throw std::runtime_error("no room for the body"); };
    EXPECT_THROW(tick(), std::runtime_error);
    EXPECT_FALSE(state.tickFetchRunning);

    fetcher.duringFetch = {};
    // The count is still due, so this tick makes the second fetch and resets the count to 0.
    tick(); // the count was not reset, so this tick fetches and resets it
    EXPECT_EQ(fetcher.addresses.size(), 2u);
    EXPECT_EQ(state.fetchTicks, 0);
}

TEST(HeartbeatTextTest, FourLinesEachEndedByALineFeed)
{
    EXPECT_EQ(heartbeatText("21:41", "18.10.14", "http://x/game.xml", "&Play-by-play"),
              "21:41\n18.10.14\nhttp://x/game.xml\n&Play-by-play\n");
    // Empty fields still give four line feeds.
    EXPECT_EQ(heartbeatText("", "", "", ""), "\n\n\n\n");
}

TEST(PathInsideWritableDirsTest, RealFoldersAndLinks)
{
    namespace fs = std::filesystem;
    TempDir dir; // also the current directory
    const std::string here = fs::current_path().string();
    const std::string prog = dir.file("prog");
    fs::create_directories(prog);
    // This second TempDir moves the current directory into itself, so the next line moves it back.
    TempDir outside; // another folder; the current directory moves there
    fs::current_path(here);
    fs::create_symlink(outside.path(), dir.file("link"));
    struct Case {
        const char* name;
        std::string path;
        bool inside;
    };
    // A path counts as inside only after it is resolved: ".." and links are followed. The current
    // directory itself and an empty path are not inside.
    for (const Case& c :
         {Case{"plain name", "alive.txt", true}, Case{"program directory", dir.file("prog/alive.txt"), true},
          Case{"program directory from outside",
               outside.path() + "/../" + fs::path(dir.path()).filename().string() + "/prog/a.txt", true},
          Case{"a link inside that leads outside", "link/alive.txt", false},
          Case{"the other folder itself", outside.file("alive.txt"), false},
          Case{"parent of the current directory", "../alive.txt", false},
          Case{"the current directory itself", ".", false}, Case{"empty", "", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathInsideWritableDirs(c.path, prog, here), c.inside);
    }
}

} // namespace
