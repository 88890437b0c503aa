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
    // A tick never runs inside another, except while that one's fetch waits
    // (it pumps the window events); one that arrives at any other time inside
    // a tick (a message box, the box of a tick that failed) is dropped, as
    // Qt drops a timer's event while its handler runs. A failure is shown in
    // the standard exception box.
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
    bool ticksAllowed_ = true; // no tick runs, or the running one waits on its fetch
};

} // namespace velmora
