#include "viewer/ui/ViewerWindow.h"

#include "common/Settings.h"
#include "gamedata/GameReader.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/qt/Encoding.h"
#include "viewer/Scoreboard.h"
#include "viewer/ViewerSettings.h"
#include "viewer/WebFetch.h"
#include "viewer/ui/OptionsWindow.h"
#include "platform/qt/Color.h"
#include "viewer/ui/QtFetchHost.h"
#include "platform/qt/Fonts.h"
#include "viewer/ui/PageComponents.h"
#include "viewer/ui/ViewerListDelegate.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

#include <optional>

namespace velmora {

TformViewer* formViewer = nullptr;

namespace {

constexpr char pausedNotice[] = "\r *** PAUSED *** \r Press <Resume> to continue ";
constexpr char missingGameText[] = "Could not find the game file ";
// A Resize value asks for this many zoom steps at most: every step grows the
// window by a tenth, and a huge count would only overflow the geometry.
constexpr int resizeStepLimit = 20;

// Colours of a widget: the background (filled) and the font colour; either
// may stay as it is.
void colourWidget(QWidget* widget, std::optional<TColor> back, std::optional<TColor> font)
{
    if (widget == nullptr)
        return;
    QPalette pal = widget->palette();
    if (back) {
        pal.setColor(QPalette::Window, toQColor(*back));
        pal.setColor(QPalette::Base, toQColor(*back));
        widget->setAutoFillBackground(true);
    }
    if (font) {
        pal.setColor(QPalette::WindowText, toQColor(*font));
        pal.setColor(QPalette::Text, toQColor(*font));
    }
    widget->setPalette(pal);
}

} // namespace

// What the tick reads of the viewer.
class TformViewer::LiveAdapter : public LiveViewer {
public:
    explicit LiveAdapter(TformViewer& viewer) : viewer_(viewer) {}
    std::string gamePath() const override { return viewer_.gamePath; }
    bool paused() const override { return viewer_.paused; }
    bool viewerLive() const override { return viewer_.viewerLive; }
    bool updatePressed() const override { return viewer_.updatePressed; }
    std::string aliveFile() const override { return viewer_.host().aliveFile; }
    std::string gameFile() const override { return viewer_.host().gameFile; }
    std::string programDir() const override { return viewer_.host().programDir; }
    std::string activePageCaption() const override { return viewer_.activePageCaption(); }
    void reloadGame() override { viewer_.ReloadGame(); }

private:
    TformViewer& viewer_;
};

// The platform's short time and date formats.
class TformViewer::ProgramClock : public LiveClock {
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

// The timer's fetch: the followed game into "game.xml", failures not reported.
class TformViewer::ProgramFetcher : public LiveFetcher {
public:
    explicit ProgramFetcher(TformViewer& viewer) : viewer_(viewer) {}
    void fetchGame(const std::string& address) override { viewer_.FetchXmlFile(address, gameDownloadFile, false); }

private:
    TformViewer& viewer_;
};

TformViewer::TformViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName("formViewer");
    setWindowTitle("Viewer");
    setFont(sansSerifFont(8));
    loader_ = &formLoadGame;

    buildScoreboard();
    buildStatusLine();
    buildPages();
    setPauseLook();
    pageComponents_ = std::make_unique<PageComponents>(*this);

    fetchHost_ = std::make_unique<QtFetchHost>(
        [this](const std::string& text) {
            lblInfo->setText(toQString(text));
            host_->showMainInfo(text);
        },
        [this](bool value) { host_->downloaded = value; });
    webFetch_ = std::make_unique<WebFetch>(*fetchHost_);

    liveAdapter_ = std::make_unique<LiveAdapter>(*this);
    programClock_ = std::make_unique<ProgramClock>();
    programFiles_ = std::make_unique<DiskLiveFiles>();
    programFetcher_ = std::make_unique<ProgramFetcher>(*this);
    setLiveServices(nullptr, nullptr, nullptr);

    // Runs from here to the end of the program, also while no game is shown.
    timerMonitor = new QTimer(this);
    timerMonitor->setObjectName("timerMonitor");
    timerMonitor->setInterval(1000);
    connect(timerMonitor, &QTimer::timeout, this, &TformViewer::timerMonitorTimer);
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

void TformViewer::setLiveServices(LiveClock* clock, LiveFiles* files, LiveFetcher* fetcher)
{
    clock_ = clock ? clock : programClock_.get();
    files_ = files ? files : programFiles_.get();
    fetcher_ = fetcher ? fetcher : programFetcher_.get();
}

std::string TformViewer::activePageCaption() const
{
    return fromQString(pageControl->tabText(pageControl->currentIndex()));
}

ViewerPalette TformViewer::palette() const
{
    return {pageColor, visBackColor, homeBackColor, visTextColor, homeTextColor};
}

int TformViewer::listItemHeight(const QListWidget* list)
{
    const auto* delegate = list ? dynamic_cast<const ViewerListDelegate*>(list->itemDelegate()) : nullptr;
    return delegate ? delegate->itemHeight() : 0;
}

void TformViewer::setListItemHeight(QListWidget* list, int height)
{
    auto* delegate = list ? dynamic_cast<ViewerListDelegate*>(list->itemDelegate()) : nullptr;
    if (delegate == nullptr)
        return;
    delegate->setItemHeight(height);
    list->doItemsLayout();
}

bool TformViewer::FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure)
{
    return webFetch_->FetchXmlFile(address, target, reportFailure);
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
    std::string shown = path;
    if (shown.compare(0, 4, "http") == 0) {
        live.remoteGameUrl = shown;
        shown = gameDownloadFile;
        // The old copy would show a stale game until the first fetch arrives.
        if (pathExists(shown))
            removeFile(shown);
    } else {
        live.remoteGameUrl.clear();
    }

    gamePath = shown;
    playsQuarter = 1;
    teamPeriod = 0;

    live.gameFileStamp = 0;
    files_->timeChanged(gamePath, live.gameFileStamp);

    ReloadGame();

    if (!files_->exists(gamePath) && live.remoteGameUrl.empty()) {
        const std::string text = missingGameText + gamePath;
        if (missingFileCount == 0)
            showMessage(text, "Velmora");
        else
            lblInfo->setText(toQString(text));
        ++missingFileCount;
    }

    viewerLive = true;
    live.aliveTicks = 5;
    live.fetchTicks = 15;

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

void TformViewer::setBoardText(QLabel* label, const std::string& text)
{
    QString shown = toQString(text);
    shown.replace('\r', '\n');
    label->setText(shown);
}

void TformViewer::setPossessionMark(QLabel* label, const std::string& mark)
{
    // The designed marks draw as triangles in the symbol font; without it,
    // arrows stand in.
    label->setProperty("designedText", toQString(mark));
    if (symbolFontAvailable())
        label->setText(toQString(mark));
    else if (mark == possessionLeftMark)
        label->setText(QString(QChar(0x25C0)));
    else if (mark == possessionRightMark)
        label->setText(QString(QChar(0x25B6)));
    else
        label->setText(toQString(mark));
}

void TformViewer::RefreshDisplay()
{
    struct Filling {
        explicit Filling(bool& flag) : flag_(flag) { flag_ = true; }
        ~Filling() { flag_ = false; }
        bool& flag_;
    } fillingNow(filling);

    arenaMode = formOptions ? formOptions->arenaRules : arenaRulesHere_;

    GameModel& model = loader_->model();
    std::array<int32_t, GameModel::sides> totals{};
    model.lineScoreTotals(totals);
    const ScoreboardTexts board = scoreboardTexts(model, liveSituationOf(*loader_));

    setWindowTitle(toQString(board.caption));
    lblInfo->setText(toQString(loader_->sourcePath));
    setBoardText(lblBoardVisid, board.visId);
    setBoardText(lblBoardHomeid, board.homeId);
    setBoardText(lblBoardVscore, board.vScore);
    setBoardText(lblBoardHscore, board.hScore);
    setBoardText(lblBoardQtr, board.qtr);
    setBoardText(lblBoardLastPlay, board.lastPlay);
    setBoardText(lblBoardDown, board.down);
    setBoardText(lblBoardToGo, board.toGo);
    setBoardText(lblBoardBallOn, board.ballOn);
    setPossessionMark(lblBoardVhasball, board.vHasBall);
    setPossessionMark(lblBoardHhasball, board.hHasBall);
    setBoardText(lblBoardDrive, board.drive);
    setBoardText(lblBoardVtol, board.vTol);
    setBoardText(lblBoardHtol, board.hTol);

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
    setBoardText(lblPaused, pausedNotice);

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
        for (int step = 0; step < std::min(choice.zoomSteps, resizeStepLimit); ++step)
            ZoomViewer(+1);
    }
}

void TformViewer::ApplyColors()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             pnlSummary,      pnlScoring,      pnlTeam,         pnlOffense,       pnlDefense,
             pnlSpecial,      pnlDrives,       pnlPlays,        lblScoringLine,   lblPlays,
             lblOffenseVteam, lblOffenseHteam, lblDefenseVteam, lblDefenseHteam,  lblSpecialVteam,
             lblSpecialHteam, lblDrivesVteam,  lblDrivesHteam,  lbScoringSummary, lbPlays})
        colourWidget(w, pageColor, std::nullopt);

    for (QWidget* w : std::initializer_list<QWidget*>{
             lblSummaryVroster, lblOffenseVpassing, lblOffenseVrushing, lblOffenseVrcv, lblDefenseVdefense,
             lblSpecialVpunting, lblSpecialVpret, lblSpecialVkret, lblSpecialViret, lblSpecialVfga, lblDrivesVdrives})
        colourWidget(w, visTextColor, visBackColor);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblSummaryHroster, lblOffenseHpassing, lblOffenseHrushing, lblOffenseHrcv, lblDefenseHdefense,
             lblSpecialHpunting, lblSpecialHpret, lblSpecialHkret, lblSpecialHiret, lblSpecialHfga, lblDrivesHdrives})
        colourWidget(w, homeTextColor, homeBackColor);

    for (QWidget* w : std::initializer_list<QWidget*>{lbVroster, lbOffenseVpassing, lbOffenseVrushing, lbOffenseVrcv,
                                                      lbDefenseVdefense, lbSpecialVpunting, lbSpecialVpret,
                                                      lbSpecialVkret, lbSpecialViret, lbSpecialVfga, lbDrivesVdrives})
        colourWidget(w, visBackColor, visTextColor);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lbHroster, lbOffenseHpassing, lbOffenseHrushing, lbOffenseHrcv,
                                         lbDefenseHdefense, lbSpecialHpunting, lbSpecialHpret, lbSpecialHkret,
                                         lbSpecialHiret, lbSpecialHfga, lbDrivesHdrives, lbTeamOffense, lbTeamOther})
        colourWidget(w, homeBackColor, homeTextColor);

    for (QWidget* w : std::initializer_list<QWidget*>{lblScoringSummary, lblTeamOffense, lblTeamOther})
        colourWidget(w, clBlack, clWhite);

    lbPlays->viewport()->update();
    lbScoringSummary->viewport()->update();
}

void TformViewer::drawMarkedItem(QListWidget* list, QPainter& painter, int index, const QRect& rect, bool selected)
{
    const QListWidgetItem* item = list->item(index);
    const std::string text = item ? fromQString(item->text()) : std::string();
    const MarkedLineStyle style = markedLineStyle(text.empty() ? '\0' : text[0],
                                                  list == lbPlays ? MarkedList::Plays : MarkedList::Scoring, palette());
    const QPalette& own = list->palette();
    QColor back = own.color(selected ? QPalette::Highlight : QPalette::Base);
    QColor fore = own.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (!style.listColors) {
        back = toQColor(style.back);
        fore = toQColor(style.text);
    }
    QFont font = list->font();
    if (style.boldItalic) {
        font.setBold(true);
        font.setItalic(true);
    }
    painter.fillRect(rect, back);
    painter.setPen(fore);
    painter.setFont(font);
    const QString shown = text.size() > 1 ? toQString(std::string_view(text).substr(1)) : QString();
    painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

void TformViewer::lbPlaysDrawItem(QPainter& painter, int index, const QRect& rect, bool selected)
{
    drawMarkedItem(lbPlays, painter, index, rect, selected);
}

void TformViewer::lbScoringSummaryDrawItem(QPainter& painter, int index, const QRect& rect, bool selected)
{
    drawMarkedItem(lbScoringSummary, painter, index, rect, selected);
}

void TformViewer::FormClose()
{
    viewerLive = false;
}

void TformViewer::timerMonitorTimer()
{
    liveFollowTick(live, *liveAdapter_, *clock_, *files_, *fetcher_);
}

void TformViewer::setPauseLook()
{
    const TColor board = paused ? clGray : clNavy;
    colourWidget(pnlTop, board, std::nullopt);
    colourWidget(lblBoardLastPlay, board, std::nullopt);
    btnPause->setText(paused ? "Resume" : "Pause");
}

void TformViewer::btnPauseClick()
{
    paused = !paused;
    setPauseLook();
    lblPaused->setVisible(paused);
}

void TformViewer::btnUpdateClick()
{
    updatePressed = true;
    ReloadGame();
}

void TformViewer::btn1stClick()
{
    playsQuarter = 1;
    FillPlayByPlay();
}

void TformViewer::btn2ndClick()
{
    playsQuarter = 2;
    FillPlayByPlay();
}

void TformViewer::btn3rdClick()
{
    playsQuarter = 3;
    FillPlayByPlay();
}

void TformViewer::btn4thClick()
{
    playsQuarter = 4;
    FillPlayByPlay();
}

void TformViewer::btnOtClick()
{
    playsQuarter = 5;
    FillPlayByPlay();
}

void TformViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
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
