/*
 * Builds the drive summary window and runs its two jobs: loading games into the DriveSummary it
 * keeps, and writing the drives report from them. Both read the directories and team through the
 * inputs callback at the moment of use. Both pass each line the loader or report sends back into
 * the read-only log, and both run inside GalApplication::runShowingExceptions. Closing frees what
 * was read, and destroying the window clears the global formDrives when it points here.
 */
#include "reports/ui/DriveSummaryWindow.h"

#include "platform/qt/Application.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/WidgetKit.h"
#include "reports/ReportCommands.h"
#include "reports/text/DriveSummaryText.h"
#include "reports/ui/ReportActions.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace dunmarsh {

// Reset to null by the destructor of the window it points to.
TformDrives* formDrives = nullptr;

namespace {

constexpr int designedWidth = 480;
constexpr int designedHeight = 360;

} // namespace

TformDrives::TformDrives(QWidget* centreOn) : QWidget(nullptr, Qt::Window)
{
    setObjectName("formDrives");
    setWindowTitle(QStringLiteral("Drives"));
    resize(designedWidth, designedHeight);

    memoLog = new QPlainTextEdit(this);
    memoLog->setObjectName("memoLog");
    // The log fills the window less an 8-pixel margin and a 50-pixel strip for the Summary button:
    // 464 by 310 at the designed 480 by 360.
    memoLog->setGeometry(8, 8, designedWidth - 16, designedHeight - 50);
    memoLog->setReadOnly(true);
    memoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnSummary = makeButton(this, "btnSummary", "Summary", QRect(8, designedHeight - 34, 90, 25));
    connect(btnSummary, &QPushButton::clicked, this, &TformDrives::btnSummaryClick);

    // Centred on the given widget's middle; with none, Qt chooses the place.
    if (centreOn != nullptr)
        move(centreOn->geometry().center() - rect().center());
}

TformDrives::~TformDrives()
{
    if (formDrives == this)
        formDrives = nullptr;
}

DriveSummaryInputs TformDrives::currentInputs() const
{
    // With no inputs callback installed, both directories and the team are empty.
    return inputs ? inputs() : DriveSummaryInputs{};
}

void TformDrives::addToLog(const std::string& line)
{
    memoLog->appendPlainText(toQString(line));
}

void TformDrives::ShowDrives()
{
    show();
    raise();
    activateWindow();
    // Cleared before the load, so the log lists only the files of this load.
    memoLog->clear();
    LoadGames();
}

void TformDrives::LoadGames()
{
    const DriveSummaryInputs in = currentInputs();
    GalApplication::runShowingExceptions(
        [&] { drives.LoadGames(in.dataDir, in.dbaDir, [this](const std::string& line) { addToLog(line); }); });
}

void TformDrives::btnSummaryClick()
{
    const DriveSummaryInputs in = currentInputs();
    ReportCommandActions actions = reportWindowActions();
    // Only writeText of the usual report window actions is replaced. It counts from the games
    // already held in drives and logs each counted line into this window.
    actions.writeText = [&](const std::string& path) {
        return driveSummaryReport(drives, in.selectedTeamId, path, [this](const std::string& line) { addToLog(line); });
    };
    GalApplication::runShowingExceptions(
        [&] { runReportCommand(reportCommand(ReportCommandId::Drives), in.dataDir, actions); });
}

void TformDrives::FormClose()
{
    // The games are dropped at each close; the next ShowDrives loads them again.
    drives.free();
}

void TformDrives::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

} // namespace dunmarsh
