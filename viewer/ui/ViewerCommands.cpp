// The viewer's commands: the status line's buttons, the quarter buttons of
// the play-by-play page and the period buttons of the Team page.
#include "viewer/ui/ViewerWindow.h"

#include "viewer/ui/ViewerLayout.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace velmora {

// Wires the status-line buttons to their handlers, and the quarter and period buttons to lambdas
// that store their number and refill the page. The buttons must already exist. Each call adds the
// connections again, so a second call makes each click run twice.
void TformViewer::connectCommands()
{
    connect(btnPause, &QPushButton::clicked, this, &TformViewer::btnPauseClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TformViewer::btnUpdateClick);
    connect(btnPrint, &QPushButton::clicked, this, &TformViewer::btnPrintClick);
    connect(btnCopy, &QPushButton::clicked, this, &TformViewer::btnCopyClick);
    connect(btnColors, &QPushButton::clicked, this, &TformViewer::btnColorsClick);
    connect(btnHelp, &QPushButton::clicked, this, &TformViewer::btnHelpClick);
    connect(btnPlus, &QPushButton::clicked, this, &TformViewer::btnPlusClick);
    connect(btnMinus, &QPushButton::clicked, this, &TformViewer::btnMinusClick);
    // The play-by-play page's quarter buttons, 5 for overtime.
    const std::pair<QPushButton*, int> quarterButtons[] = {
        {btn1st, 1}, {btn2nd, 2}, {btn3rd, 3}, {btn4th, 4}, {btnOt, 5}};
    for (const auto& [button, quarter] : quarterButtons)
        connect(button, &QPushButton::clicked, this, [this, shown = quarter] { showPlaysQuarter(shown); });
    // The Team page's period buttons, each with the period it shows.
    const std::pair<QPushButton*, int> periodButtons[] = {{btnTeamTotals, 0}, {btnTeam1st, 1}, {btnTeam2nd, 2},
                                                          {btn1stHalf, -1},   {btnTeam3rd, 3}, {btnTeam4th, 4},
                                                          {btn2ndHalf, -2},   {btnTeamOt, 5}};
    for (const auto& [button, period] : periodButtons)
        connect(button, &QPushButton::clicked, this, [this, shown = period] { showTeamPeriod(shown); });
}

void TformViewer::setPauseLook()
{
    // Gray while paused, navy otherwise, for the board panel and the last-play label alike; the
    // button text follows the same flag.
    const TColor board = paused ? clGray : clNavy;
    colourWidget(pnlTop, board, std::nullopt);
    colourWidget(lblBoardLastPlay, board, std::nullopt);
    btnPause->setText(paused ? "Resume" : "Pause");
}

void TformViewer::btnPauseClick()
{
    paused = !paused;
    setPauseLook();
    // The paused label is visible exactly while paused is set.
    lblPaused->setVisible(paused);
}

void TformViewer::btnUpdateClick()
{
    // The flag is set before ReloadGame runs, so that reload already sees it.
    updatePressed = true;
    ReloadGame();
}

void TformViewer::showPlaysQuarter(int quarter)
{
    playsQuarter = quarter;
    // The chosen quarter is stored first, and the page is then refilled.
    FillPlayByPlay();
}

void TformViewer::showTeamPeriod(int period)
{
    // The period, which may be negative for a half, is stored before FillTeamStats runs.
    teamPeriod = period;
    FillTeamStats();
}

} // namespace velmora
