#pragma once

#include "viewer/Colors.h"
#include "viewer/LiveFollow.h"
#include "viewer/ViewerHost.h"
#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPainter;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QEventLoop;
class TformLoadGame;
class WebFetch;

namespace velmora {

class PageComponents;
class QtFetchHost;

// Velmora's viewer window: a scoreboard across the top, a status line with
// the command buttons along the bottom, nine pages between. Created once at
// start-up and kept for the run; ViewGame shows it "modally" (a local event
// loop, so the player sheet and help window stay usable) and closing hides
// it. Its one-second timer follows the last game viewed for the whole run.
class TformViewer : public QWidget {
    Q_OBJECT

public:
    explicit TformViewer(QWidget* parent = nullptr);
    ~TformViewer() override;

    // The main window's state the viewer reads and writes (programDir,
    // workFile, gameFile, aliveFile, noSave, downloaded). Without one the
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
    // True on success; sets host().downloaded to the result. A call made
    // while another fetch runs is refused. Failures show
    // "Could not load: " + address only when reportFailure is set.
    bool FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure);
    WebFetch& webFetch() const { return *webFetch_; }

    // What the timer's tick uses: the clock, the files and the fetch. Tests
    // give fakes (kept by the caller, who must outlive their use); a null
    // pointer puts the program's own back.
    void setLiveServices(LiveClock* clock, LiveFiles* files, LiveFetcher* fetcher);
    // The caption of the active page as designed, "&" included.
    std::string activePageCaption() const;
    // The five colours, as the owner-drawn lists paint with them.
    ViewerPalette palette() const;
    // The fixed item height of a list's lines (lists without the viewer's
    // delegate: 0).
    static int listItemHeight(const QListWidget* list);
    static void setListItemHeight(QListWidget* list, int height);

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
    void ZoomViewer(int step);

    // Handlers.
    void FormActivate();
    void FormClose();
    void timerMonitorTimer();
    void btnPauseClick();
    void btnUpdateClick();
    void btn1stClick();
    void btn2ndClick();
    void btn3rdClick();
    void btn4thClick();
    void btnOtClick();

    // Other windows' work the viewer calls; each is skipped while unset.
    // The player sheet refreshes itself when visible.
    std::function<void()> refreshPlayer;
    // Reads the five colours from the settings.
    std::function<void()> loadViewerColors;
    // Writes the text box score into the named file in the current directory.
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
    std::array<pages::DriveChartMode, 2> driveChartMode{pages::DriveChartMode::Text,
                                                                 pages::DriveChartMode::Text};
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

    // The viewer unit's state for the run.
    LiveFollowState live; // remoteGameUrl, gameFileStamp, tick counters
    int missingFileCount = 0;
    bool arenaMode = false; // the options holder's arena flag, taken by every refresh

    // Scoreboard.
    QWidget* pnlTop = nullptr;
    QLabel* lblBoardVisid = nullptr;
    QLabel* lblBoardHomeid = nullptr;
    QLabel* lblBoardVscore = nullptr;
    QLabel* lblBoardHscore = nullptr;
    QLabel* lblBoardQtrHdg = nullptr;
    QLabel* lblBoardQtr = nullptr;
    QLabel* lblBoardLastPlay = nullptr;
    QLabel* lblBoardVhasball = nullptr;
    QLabel* lblBoardHhasball = nullptr;
    QLabel* lblBoardDownHdg = nullptr;
    QLabel* lblBoardDown = nullptr;
    QLabel* lblBoardToGoHdg = nullptr;
    QLabel* lblBoardToGo = nullptr;
    QLabel* lblBoardBallOnHdg = nullptr;
    QLabel* lblBoardBallOn = nullptr;
    QLabel* lblBoardDriveHdg = nullptr;
    QLabel* lblBoardDrive = nullptr;
    QLabel* lblBoardVtol = nullptr;
    QLabel* lblBoardHtol = nullptr;
    QLabel* lblPaused = nullptr;

    // Status line.
    QWidget* pnlBot = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnColors = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnMinus = nullptr;
    QPushButton* btnPlus = nullptr;
    QPushButton* btnHelp = nullptr;

    // Pages, in tab order.
    QTabWidget* pageControl = nullptr;
    QWidget* tbSummary = nullptr;
    QWidget* tbStats = nullptr;
    QWidget* tbScoring = nullptr;
    QWidget* tbTeam = nullptr;
    QWidget* tbOffense = nullptr;
    QWidget* tbDefense = nullptr;
    QWidget* tbSpecial = nullptr;
    QWidget* tbDrives = nullptr;
    QWidget* tbPlays = nullptr;

    // Stats summary.
    QPlainTextEdit* memoStatsSummary = nullptr;

    // General info and rosters.
    QWidget* pnlSummary = nullptr;
    QLabel* lblSummaryTeams = nullptr;
    QLabel* lblSummaryGeneral = nullptr;
    QLabel* lblSummaryOfficials = nullptr;
    QLabel* lblSummaryNotes = nullptr;
    QLabel* lblSummaryVroster = nullptr;
    QLabel* lblSummaryHroster = nullptr;
    QListWidget* lbVroster = nullptr;
    QListWidget* lbHroster = nullptr;

    // Scoring.
    QWidget* pnlScoring = nullptr;
    QLabel* lblScoringLine = nullptr;
    QLabel* lblScoringSummary = nullptr;
    QListWidget* lbScoringSummary = nullptr;

    // Team.
    QWidget* pnlTeam = nullptr;
    QLabel* lblTeamOffense = nullptr;
    QLabel* lblTeamOther = nullptr;
    QLabel* lblTeamQuarter = nullptr;
    QListWidget* lbTeamOffense = nullptr;
    QListWidget* lbTeamOther = nullptr;
    QPushButton* btnTeamTotals = nullptr;
    QPushButton* btnTeam1st = nullptr;
    QPushButton* btnTeam2nd = nullptr;
    QPushButton* btnTeam3rd = nullptr;
    QPushButton* btnTeam4th = nullptr;
    QPushButton* btnTeamOt = nullptr;
    QPushButton* btn1stHalf = nullptr;
    QPushButton* btn2ndHalf = nullptr;

    // Offense.
    QWidget* pnlOffense = nullptr;
    QLabel* lblOffenseVteam = nullptr;
    QLabel* lblOffenseHteam = nullptr;
    QLabel* lblOffenseVpassing = nullptr;
    QLabel* lblOffenseVrushing = nullptr;
    QLabel* lblOffenseVrcv = nullptr;
    QLabel* lblOffenseHpassing = nullptr;
    QLabel* lblOffenseHrushing = nullptr;
    QLabel* lblOffenseHrcv = nullptr;
    QListWidget* lbOffenseVpassing = nullptr;
    QListWidget* lbOffenseVrushing = nullptr;
    QListWidget* lbOffenseVrcv = nullptr;
    QListWidget* lbOffenseHpassing = nullptr;
    QListWidget* lbOffenseHrushing = nullptr;
    QListWidget* lbOffenseHrcv = nullptr;

    // Defense.
    QWidget* pnlDefense = nullptr;
    QLabel* lblDefenseVteam = nullptr;
    QLabel* lblDefenseHteam = nullptr;
    QLabel* lblDefenseVdefense = nullptr;
    QLabel* lblDefenseHdefense = nullptr;
    QListWidget* lbDefenseVdefense = nullptr;
    QListWidget* lbDefenseHdefense = nullptr;

    // Special teams.
    QWidget* pnlSpecial = nullptr;
    QLabel* lblSpecialVteam = nullptr;
    QLabel* lblSpecialHteam = nullptr;
    QLabel* lblSpecialVpunting = nullptr;
    QLabel* lblSpecialHpunting = nullptr;
    QLabel* lblSpecialVpret = nullptr;
    QLabel* lblSpecialHpret = nullptr;
    QLabel* lblSpecialVkret = nullptr;
    QLabel* lblSpecialHkret = nullptr;
    QLabel* lblSpecialViret = nullptr;
    QLabel* lblSpecialHiret = nullptr;
    QLabel* lblSpecialVfga = nullptr;
    QLabel* lblSpecialHfga = nullptr;
    QListWidget* lbSpecialVpunting = nullptr;
    QListWidget* lbSpecialHpunting = nullptr;
    QListWidget* lbSpecialVpret = nullptr;
    QListWidget* lbSpecialHpret = nullptr;
    QListWidget* lbSpecialVkret = nullptr;
    QListWidget* lbSpecialHkret = nullptr;
    QListWidget* lbSpecialViret = nullptr;
    QListWidget* lbSpecialHiret = nullptr;
    QListWidget* lbSpecialVfga = nullptr;
    QListWidget* lbSpecialHfga = nullptr;

    // Drive charts.
    QWidget* pnlDrives = nullptr;
    QLabel* lblDrivesVteam = nullptr;
    QLabel* lblDrivesHteam = nullptr;
    QLabel* lblDrivesVdrives = nullptr;
    QLabel* lblDrivesHdrives = nullptr;
    QListWidget* lbDrivesVdrives = nullptr;
    QListWidget* lbDrivesHdrives = nullptr;

    // Play-by-play.
    QWidget* pnlPlays = nullptr;
    QLabel* lblPlays = nullptr;
    QListWidget* lbPlays = nullptr;
    QPushButton* btn1st = nullptr;
    QPushButton* btn2nd = nullptr;
    QPushButton* btn3rd = nullptr;
    QPushButton* btn4th = nullptr;
    QPushButton* btnOt = nullptr;

    QTimer* timerMonitor = nullptr;

    // The owner-drawn lines' paint events.
    void lbPlaysDrawItem(QPainter& painter, int index, const QRect& rect, bool selected);
    void lbScoringSummaryDrawItem(QPainter& painter, int index, const QRect& rect, bool selected);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class LiveAdapter;
    class ProgramClock;
    class ProgramFetcher;

    void buildScoreboard();
    void buildStatusLine();
    void buildPages();
    QWidget* addPage(QWidget*& page, const char* name, const char* caption);
    QWidget* addPanel(QWidget* page, QWidget*& panel, const char* name);
    QLabel* addLabel(QWidget* parent, QLabel*& label, const char* name, const QRect& geometry, const QFont& font,
                     const char* text = "");
    QListWidget* addList(QWidget* parent, QListWidget*& list, const char* name, const QRect& geometry, int itemHeight);
    QListWidget* addMarkedList(QWidget* parent, QListWidget*& list, const char* name, const QRect& geometry,
                               MarkedList kind);
    QPushButton* addButton(QWidget* parent, QPushButton*& button, const char* name, const char* caption,
                           const QRect& geometry);
    void setBoardText(QLabel* label, const std::string& text);
    void setPossessionMark(QLabel* label, const std::string& mark);
    void setPauseLook();
    void wireLoader();
    void drawMarkedItem(QListWidget* list, QPainter& painter, int index, const QRect& rect, bool selected);

    ViewerHost ownHost_;
    ViewerHost* host_ = &ownHost_;
    TformLoadGame* loader_ = nullptr;
    std::unique_ptr<PageComponents> pageComponents_;
    std::unique_ptr<QtFetchHost> fetchHost_;
    std::unique_ptr<WebFetch> webFetch_;
    std::unique_ptr<LiveAdapter> liveAdapter_;
    std::unique_ptr<LiveClock> programClock_;
    std::unique_ptr<LiveFiles> programFiles_;
    std::unique_ptr<LiveFetcher> programFetcher_;
    LiveClock* clock_ = nullptr;
    LiveFiles* files_ = nullptr;
    LiveFetcher* fetcher_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    bool arenaRulesHere_ = false; // the arena flag while no options holder exists
};

// Created at start-up, after the game loader.
extern TformViewer* formViewer;

} // namespace velmora
