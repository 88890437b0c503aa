// The viewer's commands: the status line's buttons, the quarter buttons of
// the play-by-play page, the period buttons of the Team page and the zoom.
#include "viewer/ui/ViewerWindow.h"

#include "viewer/ui/ViewerLayout.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace velmora {

void TformViewer::connectCommands()
{
    connect(btnPause, &QPushButton::clicked, this, &TformViewer::btnPauseClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TformViewer::btnUpdateClick);
    connect(btn1st, &QPushButton::clicked, this, &TformViewer::btn1stClick);
    connect(btn2nd, &QPushButton::clicked, this, &TformViewer::btn2ndClick);
    connect(btn3rd, &QPushButton::clicked, this, &TformViewer::btn3rdClick);
    connect(btn4th, &QPushButton::clicked, this, &TformViewer::btn4thClick);
    connect(btnOt, &QPushButton::clicked, this, &TformViewer::btnOtClick);
    // The Team page's period buttons, each with the period it shows.
    const std::pair<QPushButton*, int> periodButtons[] = {{btnTeamTotals, 0}, {btnTeam1st, 1}, {btnTeam2nd, 2},
                                                          {btn1stHalf, -1},   {btnTeam3rd, 3}, {btnTeam4th, 4},
                                                          {btn2ndHalf, -2},   {btnTeamOt, 5}};
    for (const auto& [button, period] : periodButtons)
        connect(button, &QPushButton::clicked, this, [this, shown = period] { showTeamPeriod(shown); });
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

void TformViewer::showTeamPeriod(int period)
{
    teamPeriod = period;
    FillTeamStats();
}

void TformViewer::ZoomViewer(int step)
{
    zoomLevel += step;
    if (zoomLevel < 0) {
        zoomLevel = 0;
        return;
    }
}

} // namespace velmora
