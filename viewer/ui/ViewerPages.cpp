// The viewer's pages: the fillers, each of which builds its page's value
// from the game (the page functions of viewer/pages) and puts it into the
// page's components, the pages' colours and the owner-drawn lines.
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
#include "viewer/ui/ViewerLayout.h"
#include "viewer/ui/ViewerListDelegate.h"
#include "viewer/ui/ViewerLive.h"

#include <QListWidget>

namespace velmora {

// A fresh ViewerState is built on every call, so a page filled right after a quarter or period
// change sees the new value.
pages::GameView TformViewer::gameView() const
{
    pages::ViewerState state;
    state.arenaMode = arenaMode;
    state.teamPeriod = teamPeriod;
    state.playsQuarter = playsQuarter;
    state.driveChartMode = driveChartMode;
    return pages::gameViewOf(*loader_, state);
}

// teamPeriod is taken only from a page value that sets one. The next gameView then passes it on,
// and pages without it leave it alone.
void TformViewer::applyPage(const pages::PageView& page)
{
    pageComponents_->apply(page);
    if (page.teamPeriod)
        teamPeriod = *page.teamPeriod;
}

// Each filler rebuilds its page from the current model through its page function and does not look
// at what the page showed before.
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
    // The box score's file name is the work file's name with ".txt" added, so a work file "week3"
    // gives "week3.txt".
    file.name = host_->workFile + ".txt";
    file.programDir = host_->programDir;
    file.currentDir = liveLink_->files().currentDir();
    // The page function gets the writer rather than a finished text and decides whether to call
    // it.
    file.save = saveBoxScoreText;
    applyPage(pages::statsSummaryPage(gameView(), file));
}

// This relies on buildViewerLayout having given both lists a ViewerListDelegate. The handler
// captures the list so that one lambda can choose which draw method to call.
void TformViewer::wireOwnerDrawnLists()
{
    for (QListWidget* list : {lbPlays, lbScoringSummary}) {
        auto* delegate = dynamic_cast<ViewerListDelegate*>(list->itemDelegate());
        delegate->setDrawItem([this, list](QPainter& painter, int row, const QRect& rect, bool selected) {
            if (list == lbPlays)
                lbPlaysDrawItem(painter, row, rect, selected);
            else
                lbScoringSummaryDrawItem(painter, row, rect, selected);
        });
    }
}

void TformViewer::ApplyColors()
{
    colourViewerPages(*this, palette());
    // The owner-drawn lines read palette() only while painting. Without these updates they would
    // keep the old colours until something else repaints them.
    lbPlays->viewport()->update();
    lbScoringSummary->viewport()->update();
}

void TformViewer::lbPlaysDrawItem(QPainter& painter, int index, const QRect& rect, bool selected)
{
    // The MarkedList kind chooses which marks the plays list recognises, as against the scoring
    // summary.
    drawMarkedLine(*lbPlays, MarkedList::Plays, palette(), painter, index, rect, selected);
}

void TformViewer::lbScoringSummaryDrawItem(QPainter& painter, int index, const QRect& rect, bool selected)
{
    drawMarkedLine(*lbScoringSummary, MarkedList::Scoring, palette(), painter, index, rect, selected);
}

} // namespace velmora
