// The page fillers and the zoom. Each page's lines are built by plain
// functions over the game model; these members only put them into the
// page's widgets. Pages not filled yet stay as they are.
#include "viewer/ui/ViewerWindow.h"

void TformViewer::FillGeneralInfo() {}

void TformViewer::FillScoring() {}

void TformViewer::FillTeamStats() {}

void TformViewer::FillOffense() {}

void TformViewer::FillDefense() {}

void TformViewer::FillSpecialTeams() {}

void TformViewer::FillDriveCharts() {}

void TformViewer::FillPlayByPlay() {}

void TformViewer::ZoomViewer(int step)
{
    zoomLevel += step;
    if (zoomLevel < 0) {
        zoomLevel = 0;
        return;
    }
}
