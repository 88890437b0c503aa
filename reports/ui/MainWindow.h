#pragma once

#include "common/GalList.h"
#include "playdb/LoadDirHost.h"
#include "reports/ReportCommands.h"
#include "reports/generators/DriveSummary.h"
#include "reports/generators/ReportSettings.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TformLoadDir;

namespace dunmarsh {

// Dunmarsh's main window: the team list, the analysis options with their
// settings, the report buttons, and what the play database loader and the
// report generators read of it (LoadDirHost, reportSettings()). Closing it
// ends the program.
class TformMain : public QWidget, public LoadDirHost {
    Q_OBJECT

public:
    // Works in the current directory (startDir): points the settings at its
    // zelfb.ini and the data directory's fbgames.ini, loads the icon, fills
    // the controls from the settings, reads $pen and the team list. A missing
    // or unreadable icon or team list throws std::runtime_error: start-up
    // fails. The database is the one the window loads and the reports read.
    explicit TformMain(TformLoadDir& database, QWidget* parent = nullptr);
    ~TformMain() override;

    // LoadDirHost.
    std::string dataDirectory() const override { return dataDir; }
    std::string dbaDirectory() const override { return dbaDir; }
    const GalList<std::string>& penaltyCodeLines() const override { return penaltyTypes; }
    bool isArenaRules() const override { return arenaRules; }
    bool isCanadianRules() const override { return canadianRules; }

    bool tabStopsChecked() const;
    // The controls as they stand, and the settings the reports print, for a
    // report about to run.
    ReportSettings reportSettings() const;
    // The directories and the team, for the drive summary.
    DriveSummaryInputs driveSummaryInputs() const;

    // Handlers.
    void FormActivate();
    // The first show loads the database; later shows do nothing.
    void FormShow();
    // A click on the background: the database is emptied, not reloaded.
    void FormClick();
    void FormClose();
    void lbTeamsClick();
    void edLongPlayChange();
    void edMinRushChange();
    void edMinRcvChange();
    void edMinPassChange();
    void edYardlineFromChange();
    void edYardlineToChange();
    void cbEntireFieldClick();
    void updateYardlineControls();
    // A report button: runs its command; Drives shows the drive summary window.
    void reportButtonClick(const ReportCommand& command);
    // Shows the drive summary window, which loads every game at once.
    void btnDrivesClick();
    // The button of a report command, named after it (btnLongPlays, ...).
    QPushButton* reportButton(ReportCommandId id) const;

    // Called once the window has closed, to end the program; empty in tests.
    std::function<void()> endProgram;

    std::string startDir;
    std::string dataDir; // as the settings give it: never lower-cased
    std::string dbaDir;
    std::string selectedTeamId;
    bool arenaRules = false;
    bool canadianRules = false;
    GalList<std::string> penaltyTypes;
    bool shownOnce = false;

    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edLongPlay = nullptr;
    QCheckBox* cbEntireField = nullptr;
    QLabel* lblYardlines = nullptr;
    QLineEdit* edYardlineFrom = nullptr;
    QLabel* lblYardlinesTo = nullptr;
    QLineEdit* edYardlineTo = nullptr;
    QLabel* lblYardlineNote = nullptr;
    QCheckBox* cbTabStops = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lbTeams = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edMinRush = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edMinRcv = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* edMinPass = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* lblDir = nullptr;
    QLabel* lblTeam = nullptr;
    // The report buttons, in the order of reportCommands.
    std::array<QPushButton*, reportCommandCount> reportButtons{};

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void readStartSettings();
    // Clears (when asked) and loads the database under the hourglass; an
    // error is shown in the standard exception box.
    void reloadDatabase(bool clearFirst);
    // The generators of a report button's command, reading the controls as
    // they stand at the click, and what the command does with the rest of
    // the program.
    ReportCommandActions reportActions(const ReportCommand& command);

    TformLoadDir& database_;
    bool showScheduled_ = false;
    bool pressedOnBackground_ = false;
    // The press of the current click on the team list changed the chosen line.
    bool pressChoseLine_ = false;
};

extern TformMain* formMain;

} // namespace dunmarsh
