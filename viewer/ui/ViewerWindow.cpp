#include "viewer/ui/ViewerWindow.h"

#include "common/Settings.h"
#include "gamedata/GameReader.h"
#include "platform/MessageBox.h"
#include "platform/ScopedValue.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/Scoreboard.h"
#include "viewer/ViewerSettings.h"
#include "viewer/WebFetch.h"
#include "viewer/pages/BoxScoreText.h"
#include "viewer/ui/OptionsWindow.h"
#include "viewer/ui/PageComponents.h"
#include "viewer/ui/ViewerLayout.h"
#include "viewer/ui/ViewerLive.h"
#include "viewer/ui/ViewerScoreboard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace velmora {

TformViewer* formViewer = nullptr;

namespace {

constexpr char pausedNotice[] = "\r *** PAUSED *** \r Press <Resume> to continue ";
constexpr char missingGameText[] = "Could not find the game file ";

} // namespace

TformViewer::TformViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName("formViewer");
    setWindowTitle("Viewer");
    setFont(sansSerifFont(8));
    loader_ = &formLoadGame;

    buildViewerLayout(*this, *this, {driveTextItemHeight, driveTextFontSize});
    wireOwnerDrawnLists();
    wireDriveCharts();
    connectCommands();
    setPauseLook();
    pageComponents_ = std::make_unique<PageComponents>(*this);
    liveLink_ = std::make_unique<ViewerLiveLink>(*this);
    keys_ = std::make_unique<ViewerKeys>(*this);
    statusCommands_ = std::make_unique<ViewerStatusCommands>(*this);
    doubleClicks_ = std::make_unique<ViewerDoubleClicks>(*this);
    zoom_ = std::make_unique<ViewerZoom>(*this);
    saveBoxScoreText = [this](const std::string& name) { pages::saveBoxScoreText(gameView(), name); };

    // Runs from here to the end of the program, also while no game is shown.
    timerMonitor = new QTimer(this);
    timerMonitor->setObjectName("timerMonitor");
    timerMonitor->setInterval(1000);
    // Queued, so the timer's own event has returned when the tick runs: Qt
    // does not deliver a timer's event again while its handler runs, and the
    // seconds must go on while a tick's fetch waits.
    connect(timerMonitor, &QTimer::timeout, this, &TformViewer::timerMonitorTimer, Qt::QueuedConnection);
    timerMonitor->start();
}

TformViewer::~TformViewer()
{
    if (formViewer == this)
        formViewer = nullptr;
}

void TformViewer::setHost(ViewerHost& host)
{
    host_ = &host;
}

void TformViewer::setLoader(TformLoadGame& loader)
{
    loader_ = &loader;
}

WebFetch& TformViewer::webFetch() const
{
    return liveLink_->webFetch();
}

std::string TformViewer::activePageCaption() const
{
    return fromQString(pageControl->tabText(pageControl->currentIndex()));
}

ViewerPalette TformViewer::palette() const
{
    return {pageColor, visBackColor, homeBackColor, visTextColor, homeTextColor};
}

FetchResult TformViewer::FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure)
{
    return liveLink_->webFetch().FetchXmlFile(address, target, reportFailure);
}

void TformViewer::stopFetch()
{
    liveLink_->webFetch().stop();
}

void TformViewer::wireLoader()
{
    LoadContext& context = loader_->context;
    context.programDir = host_->programDir;
    context.workFile = host_->workFile;
    context.setStatus = [this](const std::string& text) { lblInfo->setText(toQString(text)); };
    context.setArenaRules = [this](bool arena) {
        if (formOptions)
            formOptions->arenaRules = arena;
        else
            arenaRulesHere_ = arena;
    };
}

void TformViewer::ViewGame(const std::string& path)
{
    const int closesBefore = closeCount_;
    gamePath = followGame(live, path, webFetch().runFile(gameDownloadFile), liveLink_->files());
    playsQuarter = 1;
    teamPeriod = 0;
    pageComponents_->startAtTop();

    ReloadGame();

    if (gameFileMissing(live, gamePath, liveLink_->files())) {
        const std::string text = missingGameText + gamePath;
        if (missingFileCount == 0)
            showMessage(text, "Velmora");
        else
            lblInfo->setText(toQString(text));
        ++missingFileCount;
    }
    // A close that came meanwhile (the program asked to end while the box
    // was open) stands: the window does not open.
    if (closeCount_ != closesBefore)
        return;

    viewerLive = true;
    dueAtFirstTick(live);

    pageControl->setCurrentWidget(tbStats);
    show();
    raise();
    activateWindow();
    // Already shown by an earlier call that is still waiting: that call's
    // loop goes on serving this game.
    if (modalLoop_ != nullptr || !isVisible())
        return;
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void TformViewer::ReloadGame()
{
    if (!filling && !loader_->busy) {
        wireLoader();
        if (loader_->LoadGameFile(gamePath)) {
            RefreshDisplay();
            ++reloadCount;
            return;
        }
    }
    live.gameFileStamp = 0;
}

void TformViewer::RefreshDisplay()
{
    const ScopedValue fillingNow(filling, true);

    arenaMode = formOptions ? formOptions->arenaRules : arenaRulesHere_;

    const ScoreboardTexts board = scoreboardTexts(loader_->model(), liveSituationOf(*loader_));

    setWindowTitle(toQString(board.caption));
    lblInfo->setText(toQString(live.fetchFailure.empty() ? shownSource(live, loader_->sourcePath) : live.fetchFailure));
    showScoreboard(*this, board);

    FillGeneralInfo();
    FillScoring();
    FillTeamStats();
    FillOffense();
    FillDefense();
    FillSpecialTeams();
    FillDriveCharts();
    FillPlayByPlay();
    FillStatsSummary();

    if (refreshPlayer)
        refreshPlayer();
}

void TformViewer::FormActivate()
{
    if (loadViewerColors)
        loadViewerColors();
    ApplyColors();

    // The notice stays up while paused: the board is still grey and the
    // button still reads "Resume".
    lblPaused->setVisible(paused);
    setLabelText(lblPaused, pausedNotice);

    const std::array<QPushButton*, controlsKeys.size()> buttons{btnHelp,  btnPlus,   btnMinus,  btnCopy,
                                                                btnPrint, btnUpdate, btnColors, btnPause};
    for (size_t i = 0; i < controlsKeys.size(); ++i)
        buttons[static_cast<size_t>(controlsKeys[i].button)]->setEnabled(
            controlEnabled(readSetting(controlsSection, controlsKeys[i].key, controlsDefault)));

    if (!activated) {
        activated = true;
        const ResizeChoice choice = resizeChoice(readSetting(controlsSection, resizeKey, resizeDefault));
        if (choice.maximise)
            setWindowState(windowState() | Qt::WindowMaximized);
        // A huge count stops at the zoom's last level.
        for (int step = 0; step < choice.zoomSteps && zoomLevel < maxZoomLevel; ++step)
            ZoomViewer(+1);
    }
}

void TformViewer::FormClose()
{
    viewerLive = false;
    ++closeCount_;
    // The timer goes on following the game, and a fetch under way finishes,
    // unless this close ends the program.
    if (host_->viewerEndsProgram)
        stopFetch();
    host_->viewerClosed();
}

void TformViewer::timerMonitorTimer()
{
    liveLink_->tick();
}

void TformViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    if (event->type() == QEvent::WindowStateChange && zoom_)
        zoom_->windowStateChanged();
}

void TformViewer::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TformViewer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising hides the window spontaneously; only a real hide ends the
    // modal showing.
    if (modalLoop_ != nullptr && !event->spontaneous())
        modalLoop_->quit();
}

} // namespace velmora
