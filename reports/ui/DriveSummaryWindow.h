#pragma once

#include "reports/generators/DriveSummary.h"

#include <QWidget>
#include <functional>
#include <string>

class QCloseEvent;
class QPlainTextEdit;
class QPushButton;

namespace dunmarsh {

// The drive summary window. Created once at start-up, fourth, centred on the
// main window; the main window's "Drives" shows it, and it reads every game
// of the game list at once, listing in its log the files read. Its Summary
// counts the drives, writes reports/drives.sum and opens a report window on
// it, adding the counted drives to the log.
class TformDrives : public QWidget {
    Q_OBJECT

public:
    explicit TformDrives(QWidget* centreOn = nullptr);
    ~TformDrives() override;

    // The main window's directories and team at the moment they are read;
    // unset, everything is empty.
    std::function<DriveSummaryInputs()> inputs;

    // Shows the window (not modally), clears the log and loads the games.
    void ShowDrives();
    void LoadGames();
    void btnSummaryClick();
    // Frees the games and drives read.
    void FormClose();

    QPlainTextEdit* memoLog = nullptr;
    QPushButton* btnSummary = nullptr;

    // The games and drives read, kept between showings.
    DriveSummary drives;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DriveSummaryInputs currentInputs() const;
    void addToLog(const std::string& line);
};

extern TformDrives* formDrives;

} // namespace dunmarsh
