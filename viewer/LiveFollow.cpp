/*
 * Drives the viewer's live following of a game one tick at a time. liveFollowTick reloads a
 * changed local game file, writes a heartbeat file and fetches a remote game, each on its own
 * counter in the shared LiveFollowState. followGame sets that state for a path or a web address.
 * dueAtFirstTick makes both counters fire at once. DiskLiveFiles does the file work on disk.
 */
#include "viewer/LiveFollow.h"

#include "gamedata/ViewerLib.h"
#include "platform/Files.h"
#include "platform/ScopedValue.h"
#include "viewer/MainLogic.h"
#include "viewer/WebFetch.h"

#include <filesystem>

namespace fs = std::filesystem;

// Gives four lines, each field followed by a newline, with empty fields included.
std::string heartbeatText(std::string_view time, std::string_view date, std::string_view gameFile,
                          std::string_view pageCaption)
{
    std::string text;
    for (std::string_view line : {time, date, gameFile, pageCaption}) {
        text += line;
        text += '\n';
    }
    return text;
}

namespace {

// The path made absolute and resolved; empty when that fails.
fs::path resolved(const fs::path& path, const fs::path& base)
{
    std::error_code ec;
    fs::path full = path.is_absolute() ? path : base / path;
    // weakly_canonical resolves the part of the path that exists, and lexically_normal drops
    // leftover dot segments; an error gives an empty path, which inside treats as outside.
    fs::path canonical = fs::weakly_canonical(full, ec);
    if (ec)
        return {};
    return canonical.lexically_normal();
}

bool inside(const fs::path& path, const fs::path& dir)
{
    if (dir.empty() || path.empty())
        return false;
    auto d = dir.begin();
    auto p = path.begin();
    // Compares whole components, so /home/u/a is inside /home/u, while /home/uu/a and /home/u
    // itself are not: the path needs at least one component past dir.
    for (; d != dir.end(); ++d, ++p) {
        if (d->empty()) // a trailing separator
            continue;
        if (p == path.end() || *p != *d)
            return false;
    }
    return p != path.end();
}

} // namespace

bool pathInsideWritableDirs(const std::string& path, const std::string& programDir, const std::string& currentDir)
{
    if (path.empty() || currentDir.empty())
        return false;
    // A relative current folder is taken from the root; the target and a relative program folder
    // are then taken from it.
    const fs::path cwd = resolved(currentDir, "/");
    const fs::path target = resolved(path, cwd);
    if (inside(target, cwd))
        return true;
    return !programDir.empty() && inside(target, resolved(programDir, cwd));
}

void liveFollowTick(LiveFollowState& state, LiveViewer& viewer, LiveClock& clock, LiveFiles& files,
                    LiveFetcher& fetcher)
{
    if (viewer.gamePath().compare(0, 6, "ftp://") == 0)
        return;

    if (!viewer.paused()) {
        const std::string gamePath = viewer.gamePath();
        if (files.timeChanged(gamePath, state.gameFileStamp)) {
            viewer.reloadGame();
            state.forcedReloadTicks = 0;
        } else if (state.remoteGameUrl.empty() && viewer.updatePressed()) {
            // The count is read before it grows, so the stamp is cleared on the seventh such tick
            // since the last reload.
            const int taken = state.forcedReloadTicks++;
            if (taken > 5 && files.exists(gamePath))
                state.gameFileStamp = 0;
        }
    }

    ++state.aliveTicks;
    if (viewer.viewerLive() && state.aliveTicks > LiveFollowState::aliveTickLimit) {
        state.aliveTicks = 0;
        const std::string aliveFile = viewer.aliveFile();
        // The user's own setting names the file, in whatever folder an
        // observer watches; one that cannot be written is passed over.
        if (!aliveFile.empty())
            files.writeText(aliveFile, heartbeatText(clock.shortTime(), clock.shortDate(), viewer.gameFile(),
                                                     viewer.activePageCaption()));
    }

    ++state.fetchTicks;
    if (state.fetchTicks > state.fetchTickLimit && !viewer.paused() && !state.remoteGameUrl.empty()) {
        const std::string address = state.remoteGameUrl;
        if (state.tickFetchRunning) {
            // Nested in a tick's fetch: the request is refused and the count
            // runs on until that fetch returns.
            fetcher.fetchGame(address);
            return;
        }
        const ScopedValue running(state.tickFetchRunning, true);
        fetcher.fetchGame(address);
        state.fetchTicks = 0;
    }
}

std::string followGame(LiveFollowState& state, const std::string& path, const std::string& runGameFile,
                       LiveFiles& files)
{
    std::string gamePath = path;
    // The local run file stands in for a web game, and it and the download file are removed so no
    // copy of an earlier game is read.
    if (isWebAddress(path)) {
        state.remoteGameUrl = path;
        gamePath = runGameFile;
        files.remove(gameDownloadFile);
        files.remove(gamePath);
    } else {
        state.remoteGameUrl.clear();
    }
    state.fetchFailure.clear();
    state.gameFileStamp = 0;
    files.timeChanged(gamePath, state.gameFileStamp);
    return gamePath;
}

std::string shownSource(const LiveFollowState& state, const std::string& sourcePath)
{
    return state.remoteGameUrl.empty() ? sourcePath : std::string(gameDownloadFile);
}

bool gameFileMissing(const LiveFollowState& state, const std::string& gamePath, LiveFiles& files)
{
    // A remote game is never reported missing, since its file comes only from a fetch.
    return state.remoteGameUrl.empty() && !files.exists(gamePath);
}

void dueAtFirstTick(LiveFollowState& state)
{
    // Each counter is set to its limit, so the next tick's increment passes it and both the
    // heartbeat and the fetch are due.
    state.aliveTicks = LiveFollowState::aliveTickLimit;
    state.fetchTicks = state.fetchTickLimit;
}

bool DiskLiveFiles::timeChanged(const std::string& path, uint32_t& stamp)
{
    return GalFileTimeChanged(path, stamp);
}

bool DiskLiveFiles::exists(const std::string& path)
{
    return regularFileExists(path);
}

bool DiskLiveFiles::writeText(const std::string& path, const std::string& text)
{
    // Rewritten in place: an observer may hold the file open.
    return rewriteFile(path, text);
}

void DiskLiveFiles::remove(const std::string& path)
{
    if (pathExists(path))
        removeFile(path);
}

std::string DiskLiveFiles::currentDir()
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // A current folder that cannot be read gives an empty string, which pathInsideWritableDirs
    // refuses.
    return ec ? std::string() : cwd.string();
}
