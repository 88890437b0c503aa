/*
 * Gathers, as plain pointer fields, every widget of the viewer and its one timer, grouped by
 * scoreboard, status line and page. The struct owns and does nothing: each field is null until
 * buildViewerLayout sets it, and because the viewer window derives from it, window code reaches
 * each component by field name. Since each field's name is also its objectName, a page value that
 * names a component through PageComponents reaches the same widget the field points to.
 */
#pragma once

// Forward declarations are enough, as only pointers are held.
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

namespace velmora {

// The viewer's components, each under its own name (also its objectName):
// the scoreboard, the status line and the nine pages. The viewer window
// derives from it; buildViewerLayout makes them, the window owns them.
struct ViewerComponents {
    // Scoreboard.
    QWidget* pnlTop = nullptr;
    // These scoreboard labels are filled by name from page values.
    QLabel* lblBoardVisid = nullptr;
    QLabel* lblBoardHomeid = nullptr;
    QLabel* lblBoardVscore = nullptr;
    QLabel* lblBoardHscore = nullptr;
    QLabel* lblBoardQtrHdg = nullptr;
    QLabel* lblBoardQtr = nullptr;
    // Along with pnlTop, this label turns gray while paused and navy otherwise (setPauseLook).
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
    // Shown only while the viewer is paused (btnPauseClick).
    QLabel* lblPaused = nullptr;

    // Status line.
    QWidget* pnlBot = nullptr;
    QLabel* lblInfo = nullptr; // an ElidedLabel: a long text never widens the window
    // connectCommands joins each status-line button to its click handler; btnPause's text switches
    // between Pause and Resume.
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
    // Each tab page holds one panel, or for tbStats the summary text box, whose components follow
    // below.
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
    // Lists filled by PageComponents keep their current line, selection and scroll place on a
    // refill; in a player list, the current line follows the same player when the order changes.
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
    // Refilled by FillTeamStats for the period chosen with the buttons below.
    QListWidget* lbTeamOffense = nullptr;
    QListWidget* lbTeamOther = nullptr;
    // These eight buttons select periods 0 to 5, -1 and -2 (connectCommands), with each value
    // stored in teamPeriod.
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
    // Refilled by FillPlayByPlay for the quarter stored in playsQuarter.
    QListWidget* lbPlays = nullptr;
    // Quarters 1 to 4; btnOt selects 5.
    QPushButton* btn1st = nullptr;
    QPushButton* btn2nd = nullptr;
    QPushButton* btn3rd = nullptr;
    QPushButton* btn4th = nullptr;
    QPushButton* btnOt = nullptr;

    QTimer* timerMonitor = nullptr;
};

} // namespace velmora
