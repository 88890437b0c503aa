#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The viewer's live following of a game in progress: one tick a second
// reloads the game file when its stamp changed, rewrites the heartbeat file
// every six ticks and fetches a web source every sixteen. The decisions are
// here, the window wiring in TformViewer; what a tick touches outside its
// state goes through the small interfaces below, which tests replace.

// The viewer's following state (one for the run).
struct LiveFollowState {
    // The heartbeat file is due when aliveTicks exceeds it.
    static constexpr int aliveTickLimit = 5;

    std::string remoteGameUrl;  // web address followed; empty for a local file
    uint32_t gameFileStamp = 0; // packed date and time last seen; 0 forces a reload
    int fetchTicks = 0;         // ticks since the last fetch
    int fetchTickLimit = 15;    // a fetch is due when fetchTicks exceeds it
    int aliveTicks = 0;         // ticks since the heartbeat file was written
    int forcedReloadTicks = 0;  // ticks since the last forced reload after Update
    // What the last fetch of the followed game said when it failed; the
    // status line shows it until a fetch succeeds.
    std::string fetchFailure;
    // A tick's fetch is waiting: the request of a tick nested in it is
    // refused, and only the waiting tick resets fetchTicks, once it returns.
    bool tickFetchRunning = false;
};

// The present time and date in the system's short formats.
class LiveClock {
public:
    virtual ~LiveClock() = default;
    virtual std::string shortTime() = 0;
    virtual std::string shortDate() = 0;
};

// The files a tick looks at and writes.
class LiveFiles {
public:
    virtual ~LiveFiles() = default;
    // GalFileTimeChanged: true when the file's stamp differs from the one
    // given, which then takes it; false for a file that cannot be opened.
    virtual bool timeChanged(const std::string& path, uint32_t& stamp) = 0;
    // True for a regular file (a "." name too): the game file's test.
    virtual bool exists(const std::string& path) = 0;
    // Replaces the file's content in place; false when it cannot be opened,
    // and for anything there that is no regular file (a FIFO, a device).
    virtual bool writeText(const std::string& path, const std::string& text) = 0;
    // Removes what the path names, when anything is there.
    virtual void remove(const std::string& path) = 0;
    // The current directory (absolute).
    virtual std::string currentDir() = 0;
};

// The timer's fetch of the followed game into "game.xml", failures silent.
class LiveFetcher {
public:
    virtual ~LiveFetcher() = default;
    virtual void fetchGame(const std::string& address) = 0;
};

// What a tick reads of the viewer, and its reload. Read afresh at each step,
// since a fetch lets other events (and nested ticks) run.
class LiveViewer {
public:
    virtual ~LiveViewer() = default;
    virtual std::string gamePath() const = 0;
    virtual bool paused() const = 0;
    virtual bool viewerLive() const = 0;
    virtual bool updatePressed() const = 0;
    virtual std::string aliveFile() const = 0;
    virtual std::string gameFile() const = 0;
    // The active page's tab caption, "&" included.
    virtual std::string activePageCaption() const = 0;
    virtual void reloadGame() = 0;
};

// The four heartbeat lines, each ended by a line feed.
std::string heartbeatText(std::string_view time, std::string_view date, std::string_view gameFile,
                          std::string_view pageCaption);

// True when the path (relative ones taken from the current directory) lies
// inside the program directory or the current directory, after "." and ".."
// are resolved and symbolic links followed as far as they exist.
bool pathInsideWritableDirs(const std::string& path, const std::string& programDir, const std::string& currentDir);

// One tick of the one-second timer.
void liveFollowTick(LiveFollowState& state, LiveViewer& viewer, LiveClock& clock, LiveFiles& files,
                    LiveFetcher& fetcher);

// ViewGame's start of following a game; gives back the path to load and
// follow. A web address (beginning "http") is followed through this run's
// own copy of "game.xml" (runGameFile), which every fetch writes after
// "game.xml" itself; the old copies of both are removed, so the viewer shows
// no stale game and is filled by the first fetch. Any other path is followed
// as it is. The file's present stamp is taken, and the last game's fetch
// failure forgotten.
std::string followGame(LiveFollowState& state, const std::string& path, const std::string& runGameFile,
                       LiveFiles& files);

// What the status line names as the game's source after a load: "game.xml"
// for a web game, whose bytes this run read from its own copy; else the
// path read.
std::string shownSource(const LiveFollowState& state, const std::string& sourcePath);

// A local game file that is not there, which ViewGame reports; a web game's
// "game.xml" comes with the first fetch.
bool gameFileMissing(const LiveFollowState& state, const std::string& gamePath, LiveFiles& files);

// The counts as ViewGame leaves them once the game is open: the first tick
// writes the heartbeat file and, for a web game, fetches at once.
void dueAtFirstTick(LiveFollowState& state);

// The program's files: GalFileTimeChanged, the file test, a plain rewrite
// of the heartbeat file, removal and the process's current directory.
class DiskLiveFiles : public LiveFiles {
public:
    bool timeChanged(const std::string& path, uint32_t& stamp) override;
    bool exists(const std::string& path) override;
    bool writeText(const std::string& path, const std::string& text) override;
    void remove(const std::string& path) override;
    std::string currentDir() override;
};
