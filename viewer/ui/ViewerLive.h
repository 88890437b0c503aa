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
// keeps the windows' events flowing while a fetch waits.
class ViewerLiveLink {
public:
    explicit ViewerLiveLink(TformViewer& viewer);
    ~ViewerLiveLink();
    ViewerLiveLink(const ViewerLiveLink&) = delete;
    ViewerLiveLink& operator=(const ViewerLiveLink&) = delete;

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
    std::unique_ptr<LiveClock> clock_;
    std::unique_ptr<LiveFiles> files_;
    std::unique_ptr<LiveFetcher> fetcher_;
};

} // namespace velmora
