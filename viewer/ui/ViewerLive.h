#pragma once

#include "viewer/LiveFollow.h"

#include <memory>
#include <string>

class WebFetch;

namespace velmora {

class QtFetchHost;
class TformViewer;

// The viewer's live following in the program: what a timer tick reads of the
// viewer, the program's clock, files and web fetch, and the fetch host that
// keeps the windows' events flowing while a fetch waits. Tests put fakes in
// place of the clock, the files and the timer's fetch.
class ViewerLiveLink {
public:
    explicit ViewerLiveLink(TformViewer& viewer);
    ~ViewerLiveLink();
    ViewerLiveLink(const ViewerLiveLink&) = delete;
    ViewerLiveLink& operator=(const ViewerLiveLink&) = delete;

    // The fakes, kept by the caller, who must outlive their use; a null
    // pointer puts the program's own back.
    void setServices(LiveClock* clock, LiveFiles* files, LiveFetcher* fetcher);
    LiveFiles& files() const { return *files_; }
    WebFetch& webFetch() const { return *webFetch_; }

    // One tick of the one-second timer over the viewer's following state.
    void tick();

private:
    class ViewerSide;
    class ProgramClock;
    class ProgramFetcher;

    TformViewer& viewer_;
    std::unique_ptr<QtFetchHost> fetchHost_;
    std::unique_ptr<WebFetch> webFetch_;
    std::unique_ptr<ViewerSide> viewerSide_;
    std::unique_ptr<LiveClock> programClock_;
    std::unique_ptr<LiveFiles> programFiles_;
    std::unique_ptr<LiveFetcher> programFetcher_;
    LiveClock* clock_ = nullptr;
    LiveFiles* files_ = nullptr;
    LiveFetcher* fetcher_ = nullptr;
};

} // namespace velmora
