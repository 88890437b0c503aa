#include "viewer/ui/MainWindow.h"

#include "common/GalText.h"
#include "common/Settings.h"
#include "gamedata/CareerReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ElidedLabel.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/WidgetKit.h"
#include "viewer/MainLogic.h"
#include "viewer/ui/HelpWindow.h"
#include "viewer/ui/ViewerWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <stdexcept>

namespace velmora {

TformMain* formMain = nullptr;

namespace {

QLabel* addLabel(QWidget* parent, const char* text, int x, int y, int w)
{
    return makeLabel(parent, "", text, QRect(x, y, w, 17));
}

QLineEdit* addEdit(QWidget* parent, const char* name, int x, int y, int w)
{
    return makeEdit(parent, name, QRect(x, y, w, 23));
}

QPushButton* addButton(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h)
{
    return makeButton(parent, name, text, QRect(x, y, w, h));
}

} // namespace

TformMain::Start TformMain::thisProgram()
{
    Start start;
    const std::string programFile = toPathBytes(QCoreApplication::applicationFilePath());
    const std::string currentDir = toPathBytes(QDir::currentPath());
    start.executableDir = programDirOf(programFile, currentDir);
    start.programDir = writableProgramDir(
        start.executableDir, toPathBytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        start.arguments.push_back(toPathBytes(arguments[i]));
    return start;
}

TformMain::TformMain(const Start& start, QWidget* parent) : QMainWindow(parent), arguments_(start.arguments)
{
    createControls();
    setDefaultCalls();

    programDir = start.programDir;
    executableDir = start.executableDir.empty() ? programDir : start.executableDir;
    programIniPath = pathJoin(programDir, programSettingsFile);
    dirIniPath = pathJoin(programDir, directorySettingsFile);

    loadApplicationIcon(readOnlyFilePath(programIconFile, programDir, executableDir));
    GalApplication::setTitle(velmoraTitle);

    // Every start moves the counter on, view-only or not, so runs side by
    // side never share a working copy.
    workFile = takeWorkFile(programDir);

    std::string alive = readSetting(mainSettingsSection, aliveSetting.key, aliveSetting.defaultValue);
    aliveFile = GalTrimRight(alive);

    noSave = readCommandLine(arguments_).viewOnly;
    lblInfo->setText(QString());

    connectHandlers();
}

TformMain::~TformMain()
{
    if (formMain == this)
        formMain = nullptr;
}

void TformMain::createControls()
{
    setObjectName("formMain");
    setWindowTitle(mainWindowCaption);

    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(520, 328);

    pnlTop = new QWidget(client);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setGeometry(0, 0, 520, 8);

    pgMain = new QTabWidget(client);
    pgMain->setObjectName("pgMain");
    pgMain->setGeometry(4, 8, 512, 290);
    tbView = new QWidget;
    tbView->setObjectName("tbView");
    pgMain->addTab(tbView, QStringLiteral("View"));

    addLabel(tbView, "Game XML file:", 12, 10, 300);
    edXmlFile = addEdit(tbView, "edXmlFile", 12, 28, 396);
    btnBrowseGame = addButton(tbView, "btnBrowseGame", "Browse", 416, 27, 75, 25);

    addLabel(tbView, "Season XML files (optional):", 12, 62, 300);
    addLabel(tbView, "Visitor:", 24, 84, 56);
    edSeasonXmlVis = addEdit(tbView, "edSeasonXmlVis", 80, 81, 328);
    btnBrowseSeasXmlVis = addButton(tbView, "btnBrowseSeasXmlVis", "Browse", 416, 80, 75, 25);
    addLabel(tbView, "Home:", 24, 112, 56);
    edSeasonXmlHome = addEdit(tbView, "edSeasonXmlHome", 80, 109, 328);
    btnBrowseSeasXmlHome = addButton(tbView, "btnBrowseSeasXmlHome", "Browse", 416, 108, 75, 25);

    addLabel(tbView, "Career XML files (optional):", 12, 142, 300);
    addLabel(tbView, "Visitor:", 24, 164, 56);
    edCareerXmlVis = addEdit(tbView, "edCareerXmlVis", 80, 161, 328);
    btnBrowseCarXmlVis = addButton(tbView, "btnBrowseCarXmlVis", "Browse", 416, 160, 75, 25);
    addLabel(tbView, "Home:", 24, 192, 56);
    edCareerXmlHome = addEdit(tbView, "edCareerXmlHome", 80, 189, 328);
    btnBrowseCarXmlHome = addButton(tbView, "btnBrowseCarXmlHome", "Browse", 416, 188, 75, 25);

    btnView = addButton(tbView, "btnView", "View", 206, 220, 90, 28);
    btnView->setDefault(true);

    pnlBot = new QWidget(client);
    pnlBot->setObjectName("pnlBot");
    pnlBot->setGeometry(0, 300, 520, 28);
    // The address being fetched would lose its file name at the right edge.
    lblInfo = new ElidedLabel(pnlBot);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setGeometry(6, 5, 508, 18);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    File1->setObjectName("File1");
    Options1 = File1->addAction(QStringLiteral("Options"));
    Options1->setObjectName("Options1");
    Exit1 = File1->addAction(QStringLiteral("E&xit"));
    Exit1->setObjectName("Exit1");
    Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
    Help1->setObjectName("Help1");
    Setup1 = Help1->addAction(QStringLiteral("Setup"));
    Setup1->setObjectName("Setup1");
    Viewer1 = Help1->addAction(QStringLiteral("Viewer"));
    Viewer1->setObjectName("Viewer1");
    Sample1 = MainMenu1->addAction(QStringLiteral("Sample"));
    Sample1->setObjectName("Sample1");

    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TformMain::connectHandlers()
{
    connect(edXmlFile, &QLineEdit::textChanged, this, &TformMain::edXmlFileChange);
    connect(edSeasonXmlVis, &QLineEdit::textChanged, this, &TformMain::edSeasonXmlVisChange);
    connect(edSeasonXmlHome, &QLineEdit::textChanged, this, &TformMain::edSeasonXmlHomeChange);
    connect(edCareerXmlVis, &QLineEdit::textChanged, this, &TformMain::edCareerXmlVisChange);
    connect(edCareerXmlHome, &QLineEdit::textChanged, this, &TformMain::edCareerXmlHomeChange);
    connect(btnView, &QPushButton::clicked, this, [this] { btnViewClick(btnView); });
    connect(btnBrowseGame, &QPushButton::clicked, this, &TformMain::btnBrowseGameClick);
    connect(btnBrowseSeasXmlVis, &QPushButton::clicked, this, &TformMain::btnBrowseSeasXmlVisClick);
    connect(btnBrowseSeasXmlHome, &QPushButton::clicked, this, &TformMain::btnBrowseSeasXmlHomeClick);
    connect(btnBrowseCarXmlVis, &QPushButton::clicked, this, &TformMain::btnBrowseCarXmlVisClick);
    connect(btnBrowseCarXmlHome, &QPushButton::clicked, this, &TformMain::btnBrowseCarXmlHomeClick);
    connect(Options1, &QAction::triggered, this, &TformMain::Options1Click);
    connect(Exit1, &QAction::triggered, this, &TformMain::Exit1Click);
    connect(Setup1, &QAction::triggered, this, &TformMain::Setup1Click);
    connect(Viewer1, &QAction::triggered, this, &TformMain::Viewer1Click);
    connect(Sample1, &QAction::triggered, this, &TformMain::Sample1Click);
}

void TformMain::setDefaultCalls()
{
    loadSeasonFile = [](int side, const std::string& path) { return formLoadSeason.LoadSeasonFile(side, path); };
    loadCareerFile = [](int side, const std::string& path) { formLoadCareer.LoadCareerFile(side, path); };
    fetchXmlFile = [](const std::string& address, const std::string& target, bool reportFailure) {
        if (formViewer == nullptr)
            return FetchResult{FetchResult::Outcome::NotWritten, "no viewer", {}};
        return formViewer->FetchXmlFile(address, target, reportFailure);
    };
    viewGame = [](const std::string& path) {
        if (formViewer != nullptr)
            formViewer->ViewGame(path);
    };
    closeViewer = [] {
        if (formViewer == nullptr)
            return;
        formViewer->stopFetch();
        // Qt sends no close event to a hidden window it closed before (the
        // viewer of an earlier game): its close steps are taken by hand.
        if (formViewer->isVisible())
            formViewer->close();
        else
            formViewer->FormClose();
    };
    showHelpFile = [](const std::string& file) {
        if (formHelp != nullptr)
            formHelp->ShowHelpFile(file);
    };
    endProgram = [] { QCoreApplication::quit(); };
}

void TformMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // An activation that arrives late, when a View has already hidden the
    // window, must not reload the paths under the running View; once its
    // viewer has closed, the View uses them no more.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && (!viewing_ || waitingForFetch_))
        FormActivate();
}

void TformMain::keyPressEvent(QKeyEvent* event)
{
    // Enter presses View, the window's default button, wherever the focus
    // is (a box, the tab): only a focused button takes it for itself. View
    // presses itself before the key gets here.
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier);
    if (!enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused != nullptr && focused->isEnabled() ? focused : btnView)->click();
}

void TformMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!painted_)
        QTimer::singleShot(0, this, &TformMain::FormPaint);
}

void TformMain::closeEvent(QCloseEvent* event)
{
    // Back while its View waits on a fetch: the end stops the fetch, and the
    // window closes once the View has returned.
    if (viewing_ && !closed_) {
        event->ignore();
        endRun();
        return;
    }
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    FormClose();
    if (endProgram)
        endProgram();
}

void TformMain::FormActivate()
{
    activatedOnce_ = true;
    setWindowTitle(mainWindowCaption);
    const auto load = [this](QLineEdit* box, std::string& member, const MainSetting& setting) {
        member = readSetting(mainSettingsSection, setting.key, setting.defaultValue);
        box->setText(toQString(member));
    };
    load(edXmlFile, gameFile, gameSetting);
    load(edCareerXmlVis, careerFile[0], careerSettings[0]);
    load(edCareerXmlHome, careerFile[1], careerSettings[1]);
    load(edSeasonXmlVis, seasonFile[0], seasonSettings[0]);
    load(edSeasonXmlHome, seasonFile[1], seasonSettings[1]);
}

void TformMain::FormPaint()
{
    if (painted_)
        return;
    painted_ = true;
    const CommandLine commandLine = readCommandLine(arguments_);
    if (commandLine.viewPath.empty())
        return;
    // The view takes its season and career files from the boxes as the
    // activation fills them; the first paint may come before it.
    if (!activatedOnce_)
        FormActivate();
    gameFile = commandLine.viewPath;
    {
        const ScopedValue endsProgram(viewerEndsProgram, true);
        btnViewClick(nullptr);
    }
    gameFile = fromQString(edXmlFile->text());
    close();
}

void TformMain::FormClose()
{
    // Whatever the names: a sequence may have made a "." name.
    for (const std::string& file : exitCleanupFiles(programDir, workFile))
        removeRegularFile(file);
}

void TformMain::btnViewClick(QObject* sender)
{
    // Events keep running while a season file is fetched and while the
    // viewer is shown: a second View must wait for this one to end, and
    // for a fetch under way.
    if (viewing_ || closed_ || viewHeldBack())
        return;

    // However the View ends (also by an error out of a reader), the window
    // is usable again and shows again if it was hidden for the viewer.
    struct ViewUnderWay {
        explicit ViewUnderWay(TformMain& window) : w(window)
        {
            w.viewing_ = true;
            w.setEnabled(false);
        }
        ~ViewUnderWay()
        {
            const bool hidden = w.hiddenForViewer_;
            w.hiddenForViewer_ = false;
            w.waitingForFetch_ = false;
            w.setEnabled(true);
            w.viewing_ = false;
            w.updateViewCommands();
            if (w.endRequested_)
                w.close();
            else if (hidden && !w.closed_)
                w.show();
        }
        ViewUnderWay(const ViewUnderWay&) = delete;
        ViewUnderWay& operator=(const ViewUnderWay&) = delete;
        TformMain& w;
    } view(*this);

    TeamFileCalls calls;
    calls.loadSeasonFile = loadSeasonFile;
    calls.loadCareerFile = loadCareerFile;
    calls.fetchXmlFile = [this](const std::string& address, const std::string& target) {
        return fetchXmlFile(address, target, true);
    };
    calls.stopRequested = [this] { return endRequested_ || closed_; };
    loadTeamFiles(seasonFile, careerFile, calls);

    if (sender != nullptr)
        gameFile = fromQString(edXmlFile->text());
    if (gameFile.empty() || endRequested_ || closed_)
        return;

    const LookupResult lookup = resolveLookup(gameFile);
    if (!lookup) {
        if (lookup.exceptionBox())
            GalApplication::showException(lookup.failureText());
        else
            showMessage(lookup.failureText(), velmoraTitle);
        return;
    }
    gameFile = lookup.gamePath;

    hiddenForViewer_ = true;
    hide();
    viewGame(gameFile);
}

void TformMain::boxChanged(QLineEdit* box, std::string& member, std::string_view key)
{
    member = trimPathText(fromQString(box->text()));
    if (!noSave)
        writeSetting(mainSettingsSection, key, member);
}

void TformMain::edXmlFileChange()
{
    boxChanged(edXmlFile, gameFile, gameSetting.key);
}

void TformMain::edSeasonXmlVisChange()
{
    boxChanged(edSeasonXmlVis, seasonFile[0], seasonSettings[0].key);
}

void TformMain::edSeasonXmlHomeChange()
{
    boxChanged(edSeasonXmlHome, seasonFile[1], seasonSettings[1].key);
}

void TformMain::edCareerXmlVisChange()
{
    boxChanged(edCareerXmlVis, careerFile[0], careerSettings[0].key);
}

void TformMain::edCareerXmlHomeChange()
{
    boxChanged(edCareerXmlHome, careerFile[1], careerSettings[1].key);
}

void TformMain::SelectXmlFile(QLineEdit* box)
{
    OpenFileRequest request;
    request.title = "Select XML file";
    request.initialDir = browseInitialFolder(fromQString(box->text()));
    request.filter = "XML files (*.xml);;All files (*)";
    if (const std::optional<std::string> chosen = openFileDialog()(this, request))
        box->setText(toQString(*chosen));
    btnView->setFocus();
}

void TformMain::btnBrowseGameClick()
{
    SelectXmlFile(edXmlFile);
}

void TformMain::btnBrowseSeasXmlVisClick()
{
    SelectXmlFile(edSeasonXmlVis);
}

void TformMain::btnBrowseSeasXmlHomeClick()
{
    SelectXmlFile(edSeasonXmlHome);
}

void TformMain::btnBrowseCarXmlVisClick()
{
    SelectXmlFile(edCareerXmlVis);
}

void TformMain::btnBrowseCarXmlHomeClick()
{
    SelectXmlFile(edCareerXmlHome);
}

void TformMain::Exit1Click()
{
    close();
}

void TformMain::Options1Click() {}

void TformMain::showHelp(const char* name)
{
    try {
        showHelpFile(helpFilePath(name, programDir, executableDir));
    } catch (const std::exception& e) {
        GalApplication::showException(e.what());
    }
}

void TformMain::Setup1Click()
{
    showHelp(setupHelpFile);
}

void TformMain::Viewer1Click()
{
    showHelp(viewerHelpFile);
}

void TformMain::Sample1Click()
{
    if (viewing_ || closed_ || viewHeldBack())
        return;
    gameFile = readOnlyFilePath("samples/fbgame.xml", programDir, executableDir);
    seasonFile = {std::string(), readOnlyFilePath("samples/home.xml", programDir, executableDir)};
    careerFile = {std::string(), std::string()};
    btnViewClick(nullptr);
    // The sample changes neither the boxes nor the settings.
    gameFile = fromQString(edXmlFile->text());
    seasonFile = {fromQString(edSeasonXmlVis->text()), fromQString(edSeasonXmlHome->text())};
    careerFile = {fromQString(edCareerXmlVis->text()), fromQString(edCareerXmlHome->text())};
}

void TformMain::endRun()
{
    if (closed_)
        return;
    endRequested_ = true;
    // A box, dialog or menu left open would keep its loop, and the program, going.
    closeOpenDialogs();
    if (!viewing_) {
        close();
        return;
    }
    // The viewer's modal loop ends with it, and a fetch under way; the window
    // closes once the View has returned, so nothing it still does writes
    // after the temporary files are gone.
    if (closeViewer)
        closeViewer();
}

void TformMain::showMainInfo(const std::string& text)
{
    lblInfo->setText(toQString(text));
}

void TformMain::showViewerHelp()
{
    Viewer1Click();
}

void TformMain::viewerClosed()
{
    // A fetch under way when the viewer closed finishes first, and the View
    // road returns after it: the person sees the window at once meanwhile.
    if (!viewing_ || !hiddenForViewer_ || waitingForFetch_ || endRequested_ || closed_ || viewerEndsProgram)
        return;
    waitingForFetch_ = true;
    setEnabled(true);
    updateViewCommands();
    show();
}

void TformMain::fetchRunning(bool running)
{
    fetchRunning_ = running;
    updateViewCommands();
}

void TformMain::updateViewCommands()
{
    const bool held = viewHeldBack();
    btnView->setEnabled(!held);
    Sample1->setEnabled(!held);
}

} // namespace velmora
