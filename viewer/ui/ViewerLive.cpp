#include "viewer/ui/ViewerLive.h"

#include "platform/ScopedValue.h"
#include "platform/qt/Application.h"
#include "platform/qt/Encoding.h"
#include "viewer/WebFetch.h"
#include "viewer/ui/QtFetchHost.h"
#include "viewer/ui/ViewerWindow.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QTime>

namespace velmora {

// What the tick reads of the viewer.
class ViewerLiveLink::ViewerSide : public LiveViewer {
public:
    explicit ViewerSide(TformViewer& viewer) : viewer_(viewer) {}
    std::string gamePath() const override { return viewer_.gamePath; }
    bool paused() const override { return viewer_.paused; }
    bool viewerLive() const override { return viewer_.viewerLive; }
    bool updatePressed() const override { return viewer_.updatePressed; }
    std::string aliveFile() const override { return viewer_.host().aliveFile; }
    std::string gameFile() const override { return viewer_.host().gameFile; }
    std::string activePageCaption() const override { return viewer_.activePageCaption(); }
    void reloadGame() override { viewer_.ReloadGame(); }

private:
    TformViewer& viewer_;
};

// The system locale's short time and date formats.
class ViewerLiveLink::ProgramClock : public LiveClock {
public:
    std::string shortTime() override
    {
        return fromQString(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
    }
    std::string shortDate() override
    {
        return fromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    }
};

// The timer's fetch: the followed game into "game.xml" and this run's own
// copy of it, failures not reported in a box but kept for the status line
// until a fetch succeeds.
class ViewerLiveLink::ProgramFetcher : public LiveFetcher {
public:
    ProgramFetcher(WebFetch& fetch, LiveFollowState& live, bool& ticksAllowed)
        : fetch_(fetch), live_(live), ticksAllowed_(ticksAllowed)
    {
    }
    void fetchGame(const std::string& address) override
    {
        // Refused while another fetch runs, which keeps its own word.
        if (fetch_.httpBusy())
            return;
        FetchResult result;
        {
            // The seconds go on while the fetch waits.
            const ScopedValue waiting(ticksAllowed_, true);
            result = fetch_.FetchXmlFile(address, gameDownloadFile, false);
        }
        if (result.downloaded())
            live_.fetchFailure.clear();
        else if (result.outcome == FetchResult::Outcome::NotWritten)
            live_.fetchFailure = couldNotLoadText(address, result.reason);
    }

private:
    WebFetch& fetch_;
    LiveFollowState& live_;
    bool& ticksAllowed_;
};

ViewerLiveLink::ViewerLiveLink(TformViewer& viewer) : viewer_(viewer)
{
    fetchHost_ = std::make_unique<QtFetchHost>(
        [this](const std::string& text) {
            viewer_.lblInfo->setText(toQString(text));
            viewer_.host().showMainInfo(text);
        },
        [this](bool running) { viewer_.host().fetchRunning(running); });
    webFetch_ = std::make_unique<WebFetch>(*fetchHost_, [this](const std::string& name) {
        return runDownloadFile(viewer_.host().programDir, viewer_.host().workFile, name);
    });
    viewerSide_ = std::make_unique<ViewerSide>(viewer);
    clock_ = std::make_unique<ProgramClock>();
    files_ = std::make_unique<DiskLiveFiles>();
    fetcher_ = std::make_unique<ProgramFetcher>(*webFetch_, viewer_.live, ticksAllowed_);
}

ViewerLiveLink::~ViewerLiveLink() = default;

void ViewerLiveLink::tick()
{
    if (!ticksAllowed_)
        return;
    // The failure box is shown with ticks still held off, so that a second
    // failing tick cannot open its box over this one's.
    const ScopedValue held(ticksAllowed_, false);
    GalApplication::runShowingExceptions(
        [this] { liveFollowTick(viewer_.live, *viewerSide_, *clock_, *files_, *fetcher_); });
}

} // namespace velmora
