// The page fillers: each builds its page's value from the game (the page
// functions of viewer/pages) and puts it into the page's components.
#include "viewer/ui/ViewerWindow.h"

#include "viewer/pages/DefensePage.h"
#include "viewer/pages/DriveChartsPage.h"
#include "viewer/pages/GeneralInfoPage.h"
#include "viewer/pages/OffensePage.h"
#include "viewer/pages/PlayByPlayPage.h"
#include "viewer/pages/ScoringPage.h"
#include "viewer/pages/SpecialTeamsPage.h"
#include "viewer/pages/StatsSummaryPage.h"
#include "viewer/pages/TeamStatsPage.h"
#include "viewer/ui/PageComponents.h"

namespace velmora {

pages::GameView TformViewer::gameView() const
{
    pages::ViewerState state;
    state.arenaMode = arenaMode;
    state.teamPeriod = teamPeriod;
    state.playsQuarter = playsQuarter;
    state.driveChartMode = driveChartMode;
    return pages::gameViewOf(*loader_, state);
}

void TformViewer::applyPage(const pages::PageView& page)
{
    pageComponents_->apply(page);
    if (page.teamPeriod)
        teamPeriod = *page.teamPeriod;
}

void TformViewer::FillGeneralInfo()
{
    applyPage(pages::generalInfoPage(gameView()));
}

void TformViewer::FillScoring()
{
    applyPage(pages::scoringPage(gameView()));
}

void TformViewer::FillTeamStats()
{
    applyPage(pages::teamStatsPage(gameView()));
}

void TformViewer::FillOffense()
{
    applyPage(pages::offensePage(gameView()));
}

void TformViewer::FillDefense()
{
    applyPage(pages::defensePage(gameView()));
}

void TformViewer::FillSpecialTeams()
{
    applyPage(pages::specialTeamsPage(gameView()));
}

void TformViewer::FillDriveCharts()
{
    applyPage(pages::driveChartsPage(gameView()));
}

void TformViewer::FillPlayByPlay()
{
    applyPage(pages::playByPlayPage(gameView()));
}

void TformViewer::FillStatsSummary()
{
    pages::BoxScoreFile file;
    file.name = host_->workFile + ".txt";
    file.programDir = host_->programDir;
    file.currentDir = files_->currentDir();
    file.save = saveBoxScoreText;
    applyPage(pages::statsSummaryPage(gameView(), file));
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
