// The viewer's commands: the status line's buttons, the quarter buttons of
// the play-by-play page, the period buttons of the Team page and the zoom.
#include "viewer/ui/ViewerWindow.h"

#include "viewer/ui/ViewerLayout.h"

#include <QLabel>
#include <QPushButton>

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
    connect(btnTeamTotals, &QPushButton::clicked, this, &TformViewer::btnTeamTotalsClick);
    connect(btnTeam1st, &QPushButton::clicked, this, &TformViewer::btnTeam1stClick);
    connect(btnTeam2nd, &QPushButton::clicked, this, &TformViewer::btnTeam2ndClick);
    connect(btn1stHalf, &QPushButton::clicked, this, &TformViewer::btn1stHalfClick);
    connect(btnTeam3rd, &QPushButton::clicked, this, &TformViewer::btnTeam3rdClick);
    connect(btnTeam4th, &QPushButton::clicked, this, &TformViewer::btnTeam4thClick);
    connect(btn2ndHalf, &QPushButton::clicked, this, &TformViewer::btn2ndHalfClick);
    connect(btnTeamOt, &QPushButton::clicked, this, &TformViewer::btnTeamOtClick);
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

void TformViewer::btnTeamTotalsClick()
{
    showTeamPeriod(0);
}

void TformViewer::btnTeam1stClick()
{
    showTeamPeriod(1);
}

void TformViewer::btnTeam2ndClick()
{
    showTeamPeriod(2);
}

void TformViewer::btn1stHalfClick()
{
    showTeamPeriod(-1);
}

void TformViewer::btnTeam3rdClick()
{
    showTeamPeriod(3);
}

void TformViewer::btnTeam4thClick()
{
    showTeamPeriod(4);
}

void TformViewer::btn2ndHalfClick()
{
    showTeamPeriod(-2);
}

void TformViewer::btnTeamOtClick()
{
    showTeamPeriod(5);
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
