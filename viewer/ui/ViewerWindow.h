#pragma once

#include "viewer/Colors.h"
#include "viewer/LiveFollow.h"
#include "viewer/ViewerHost.h"
#include "viewer/WebFetch.h"
#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"
#include "viewer/ui/ViewerComponents.h"
#include "viewer/ui/ViewerDoubleClicks.h"
#include "viewer/ui/ViewerKeys.h"
#include "viewer/ui/ViewerStatusCommands.h"
#include "viewer/ui/ViewerZoom.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QEventLoop;
class QPainter;
class QListWidget;
class TformLoadGame;

namespace velmora {

class PageComponents;
class TformPlayer;
class ViewerLiveLink;

// Velmora's viewer window: a scoreboard across the top, a status line with
// the command buttons along the bottom, nine pages between. Created once at
// start-up and kept for the run; ViewGame shows it "modally" (a local event
// loop, so the player sheet and help window stay usable) and closing hides
// it. Its one-second timer follows the last game viewed for the whole run.
// Its components (ViewerComponents) are made by buildViewerLayout, its live
// following is wired by ViewerLiveLink, its pages are filled from the page
// functions of viewer/pages (ViewerPages.cpp); its commands are wired in
// ViewerCommands.cpp and done by ViewerKeys, ViewerStatusCommands,
// ViewerDoubleClicks and ViewerZoom.
class TformViewer : public QWidget, public ViewerComponents {
    Q_OBJECT

public:
    explicit TformViewer(QWidget* parent = nullptr);
    ~TformViewer() override;

    // The main window's state the viewer reads and writes (programDir,
    // workFile, gameFile, aliveFile, noSave, viewerEndsProgram). Without one the
    // viewer uses a blank host of its own. The host must outlive the viewer
    // or be replaced first.
    void setHost(ViewerHost& host);
    ViewerHost& host() const { return *host_; }

    // The game loader used (the program's formLoadGame unless replaced).
    void setLoader(TformLoadGame& loader);
    TformLoadGame& loader() const { return *loader_; }

    // Opens a game (a local path or an address beginning "http") and shows
    // the window on the stats summary page; returns when the window closes.
    void ViewGame(const std::string& path);
    // Loads gamePath and refreshes when the load is complete; otherwise
    // zeroes the stamp so the next tick tries again.
    void ReloadGame();
    // Redraws the caption, the scoreboard and every page from the model.
    void RefreshDisplay();
    // Paints the pages with the five colours.
    void ApplyColors();
    // The stats summary page.
    void FillStatsSummary();

    // One GET of the address into the target file (the viewer's web fetch).
    // A call made while another fetch runs is refused. Failures show
    // "Could not load: " + address and the reason in a box only when
    // reportFailure is set. Closing the window lets a fetch under way
    // finish; only the end of the program stops one (stopFetch).
    FetchResult FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure);
    // Ends a fetch under way at once, as stopped: the program ends.
    void stopFetch();
    WebFetch& webFetch() const;

    // The active page's tab caption, "&" included (the heartbeat file's
    // last line).
    std::string activePageCaption() const;
    // The five colours, as the owner-drawn lists paint with them.
    ViewerPalette palette() const;

    // The page fillers, called by RefreshDisplay in this order (then
    // FillStatsSummary). Each puts its page function's value into the page.
    void FillGeneralInfo();
    void FillScoring();
    void FillTeamStats();
    void FillOffense();
    void FillDefense();
    void FillSpecialTeams();
    void FillDriveCharts();
    void FillPlayByPlay();
    // The game as the pages read it, with the viewer's state.
    pages::GameView gameView() const;
    // Puts a page value into the components it names.
    void applyPage(const pages::PageView& page);
    // Zoom by one step (+1 or -1).
    void ZoomViewer(int step) { zoom_->ZoomViewer(step); }
    // The player sheet of the side's player the name part names.
    void ShowPlayerSheet(int side, const std::string& namePart) { doubleClicks_->ShowPlayerSheet(side, namePart); }

    // Handlers.
    void FormActivate();
    void FormClose();
    void FormKeyPress(char key) { keys_->FormKeyPress(key); }
    // The timer's tick (ViewerLiveLink::tick): nested only in a tick's
    // fetch, its failure shown in the exception box.
    void timerMonitorTimer();
    void btnPauseClick();
    void btnUpdateClick();
    void btnPrintClick() { statusCommands_->btnPrintClick(); }
    void btnCopyClick() { statusCommands_->btnCopyClick(); }
    void btnColorsClick() { statusCommands_->btnColorsClick(); }
    void btnHelpClick() { statusCommands_->btnHelpClick(); }
    void btnPlusClick() { ZoomViewer(+1); }
    void btnMinusClick() { ZoomViewer(-1); }
    // Closes so far: a handler that waited on a box sees by it that the
    // window closed meanwhile (the program ends) and goes no further.
    int closeCount() const { return closeCount_; }

    // Other windows' work the viewer calls; each is skipped while unset.
    // The player sheet refreshes itself when visible.
    std::function<void()> refreshPlayer;
    // Reads the five colours from the settings; edits them in the dialog.
    std::function<void()> loadViewerColors;
    std::function<void()> editViewerColors;
    // The sheet a double-click opens and the zoom scales with the window.
    QPointer<TformPlayer> playerSheet;
    // Writes the text box score into the named file in the current
    // directory; the viewer's own writer (pages::saveBoxScoreText) unless replaced.
    std::function<void(const std::string& fileName)> saveBoxScoreText;

    // State (start values as the constructor sets them).
    std::string gamePath; // "game.xml" for a web source
    int playsQuarter = 1; // 1 to 5 (5 overtime)
    int teamPeriod = 0;   // 0 totals, 1-5 a quarter, -1/-2 a half
    int zoomLevel = 1;
    int reloadCount = 0; // complete loads so far
    int driveTextItemHeight = 16;
    int driveTextFontSize = 8;
    // Each team's drive chart, visitor first; the mode stays from one game
    // to the next.
    std::array<pages::DriveChartMode, 2> driveChartMode{pages::DriveChartMode::Text, pages::DriveChartMode::Text};
    TColor pageColor = 0xE1FFFF;
    TColor visBackColor = 0xEBEBEB;
    TColor homeBackColor = 0xEBEBEB;
    TColor visTextColor = 0x800000;
    TColor homeTextColor = 0x000080;
    bool paused = false;
    bool viewerLive = false; // a game is shown
    bool colorWarned = false;
    bool updatePressed = false; // Update was pressed in this run
    bool activated = false;     // the first activation was handled
    bool filling = false;       // RefreshDisplay is running

    // The viewer's state for the whole run, kept from one game to the next.
    LiveFollowState live; // remoteGameUrl, gameFileStamp, tick counters
    int missingFileCount = 0;
    bool arenaMode = false; // the options holder's arena flag, taken by every refresh

    // The owner-drawn lines' paint events.
    void lbPlaysDrawItem(QPainter& painter, int index, const QRect& rect, bool selected);
    void lbScoringSummaryDrawItem(QPainter& painter, int index, const QRect& rect, bool selected);

    // The drive charts (ViewerDriveCharts.cpp): a click on a team's label or
    // heading switches its chart between text and bars; at most one chart
    // shows bars, over the whole page.
    void lblDrivesVdrivesClick();
    void lblDrivesHdrivesClick();
    void ToggleDriveChartMode(int side);
    void LayoutDriveCharts(int side, bool graphic);
    // Both lists in their modes' looks, laid out for them.
    void showDriveChartModes();
    void lbDrivesVdrivesDrawItem(QPainter& painter, int index, const QRect& rect, bool selected);
    void lbDrivesHdrivesDrawItem(QPainter& painter, int index, const QRect& rect, bool selected);
    // One item of a graphic chart, its bar found by the line's drive number.
    void DrawDriveBar(const QListWidget& list, QPainter& painter, int index, const QRect& rect);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void connectCommands();
    void wireOwnerDrawnLists();
    void wireDriveCharts();
    void setPauseLook();
    void showPlaysQuarter(int quarter);
    void placeDriveCharts();
    // A period button of the Team page: the period, then the page refilled.
    void showTeamPeriod(int period);
    void wireLoader();

    ViewerHost ownHost_;
    ViewerHost* host_ = &ownHost_;
    TformLoadGame* loader_ = nullptr;
    std::unique_ptr<PageComponents> pageComponents_;
    std::unique_ptr<ViewerLiveLink> liveLink_;
    std::unique_ptr<ViewerKeys> keys_;
    std::unique_ptr<ViewerStatusCommands> statusCommands_;
    std::unique_ptr<ViewerDoubleClicks> doubleClicks_;
    std::unique_ptr<ViewerZoom> zoom_;
    QEventLoop* modalLoop_ = nullptr;
    int closeCount_ = 0;          // closes so far: ViewGame sees one that came while it opened the game
    bool arenaRulesHere_ = false; // the arena flag while no options holder exists
};

// Created at start-up, after the game loader.
extern TformViewer* formViewer;

} // namespace velmora
