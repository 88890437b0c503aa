#pragma once

#include "platform/qt/Dialogs.h"
#include "viewer/ViewerHost.h"
#include "viewer/WebFetch.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;

namespace velmora {

// Velmora's main window: the five paths a game is viewed with (kept in the
// settings file as they are typed), the command line, the sample game, the
// help texts and the View road. It holds what the viewer reads of it
// (ViewerHost: programDir, workFile, gameFile, aliveFile, noSave,
// viewerEndsProgram). Closing it ends the program.
class TformMain : public QMainWindow, public ViewerHost {
    Q_OBJECT

public:
    // Where the program runs: its program directory, the command line after
    // the program name (as the system gave the bytes) and the executable's
    // folder (empty: the program directory).
    struct Start {
        std::string programDir;
        std::vector<std::string> arguments;
        std::string executableDir = {};
    };
    // The running program's folders and arguments: the program directory is
    // the executable's folder, or the user's data folder for Velmora when the
    // executable's folder cannot be written.
    static Start thisProgram();

    // Points the settings at programDir, loads the icon (a missing or
    // unreadable icon throws std::runtime_error: start-up fails), numbers
    // this run's working copy and notes "-v".
    explicit TformMain(const Start& start = thisProgram(), QWidget* parent = nullptr);
    ~TformMain() override;

    std::array<std::string, 2> seasonFile; // 0 visitor, 1 home
    std::array<std::string, 2> careerFile;
    // The executable's folder: the icon, the help texts and the samples are
    // found there when the program directory lacks them.
    std::string executableDir;

    // Handlers.
    void FormActivate();
    void FormPaint();
    void FormClose();
    // The View road; a null sender is a call by the program itself (command
    // line, sample), which views gameFile as it stands. Does nothing while a
    // View is under way.
    void btnViewClick(QObject* sender);
    void edXmlFileChange();
    void edSeasonXmlVisChange();
    void edSeasonXmlHomeChange();
    void edCareerXmlVisChange();
    void edCareerXmlHomeChange();
    void SelectXmlFile(QLineEdit* box);
    void btnBrowseGameClick();
    void btnBrowseSeasXmlVisClick();
    void btnBrowseSeasXmlHomeClick();
    void btnBrowseCarXmlVisClick();
    void btnBrowseCarXmlHomeClick();
    void Exit1Click();
    void Options1Click();
    void Setup1Click();
    void Viewer1Click();
    void Sample1Click();

    // A View (season and career files, lookup, viewer) is under way.
    bool viewing() const { return viewing_; }
    // View (its button, Enter, Sample) is held back: a fetch of the viewer
    // is under way, or the viewer of a View still under way was closed and
    // the View waits for the fetch that was running then.
    bool viewHeldBack() const { return fetchRunning_ || waitingForFetch_; }
    // Ends the program as Exit does, whatever is open: every box, dialog and
    // pop-up menu closes first. While a View is under way the viewer closes
    // (a fetch under way stops) and the main window closes when the View
    // returns; a step after a box sees the request and does nothing more.
    void endRun();

    // ViewerHost.
    void showMainInfo(const std::string& text) override;
    void showViewerHelp() override;
    void viewerClosed() override;
    void fetchRunning(bool running) override;

    // The other windows' work this one calls; set to the program's windows
    // (formLoadSeason, formLoadCareer, formViewer, formHelp) at creation.
    std::function<bool(int side, const std::string& path)> loadSeasonFile;
    std::function<void(int side, const std::string& path)> loadCareerFile;
    // Fetches an address into a file (the viewer's web fetch).
    std::function<FetchResult(const std::string& address, const std::string& target, bool reportFailure)> fetchXmlFile;
    std::function<void(const std::string& path)> viewGame;
    // Stops a fetch under way and closes the viewer: the program ends.
    std::function<void()> closeViewer;
    std::function<void(const std::string& file)> showHelpFile;
    // Ends the event loop once the window has closed.
    std::function<void()> endProgram;

    QWidget* pnlTop = nullptr;
    QWidget* pnlBot = nullptr;
    QLabel* lblInfo = nullptr; // an ElidedLabel, cut in the middle
    QTabWidget* pgMain = nullptr;
    QWidget* tbView = nullptr;
    QLineEdit* edXmlFile = nullptr;
    QLineEdit* edSeasonXmlVis = nullptr;
    QLineEdit* edSeasonXmlHome = nullptr;
    QLineEdit* edCareerXmlVis = nullptr;
    QLineEdit* edCareerXmlHome = nullptr;
    QPushButton* btnBrowseGame = nullptr;
    QPushButton* btnBrowseSeasXmlVis = nullptr;
    QPushButton* btnBrowseSeasXmlHome = nullptr;
    QPushButton* btnBrowseCarXmlVis = nullptr;
    QPushButton* btnBrowseCarXmlHome = nullptr;
    QPushButton* btnView = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Options1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Setup1 = nullptr;
    QAction* Viewer1 = nullptr;
    QAction* Sample1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void setDefaultCalls();
    void boxChanged(QLineEdit* box, std::string& member, std::string_view key);
    void showHelp(const char* name);
    // View's button and the Sample menu as viewHeldBack says.
    void updateViewCommands();

    std::vector<std::string> arguments_;
    bool painted_ = false; // the command line was looked at
    bool activatedOnce_ = false;
    bool viewing_ = false;
    bool hiddenForViewer_ = false; // the View under way hid the window for its viewer
    bool waitingForFetch_ = false; // that viewer closed; the View returns once its fetch has ended
    bool fetchRunning_ = false;
    bool endRequested_ = false;
    bool closed_ = false;
};

// The main window, created first at start-up.
extern TformMain* formMain;

} // namespace velmora
