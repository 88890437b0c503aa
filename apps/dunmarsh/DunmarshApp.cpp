/*
 * Builds Dunmarsh's windows into one owner, publishes each through its global pointer, and tears
 * them down so no global outlives its window. runDunmarsh makes the owner through the exception
 * box, makes the main window's end quit the event loop, turns termination signals into closing
 * that window, and runs the loop.
 */
#include "apps/dunmarsh/DunmarshApp.h"

#include "platform/qt/Application.h"
#include "platform/qt/TerminationSignal.h"
#include "playdb/PlayFileLoader.h"
#include "reports/ui/DriveSummaryWindow.h"
#include "reports/ui/MainWindow.h"
#include "reports/ui/ReportWindow.h"

#include <exception>

namespace dunmarsh {

DunmarshWindows::DunmarshWindows()
{
    try {
        main_ = std::make_unique<TformMain>(formLoadDir);
        formMain = main_.get();
        report_ = std::make_unique<TformReport>();
        formReport = report_.get();
        formLoadDir.setHost(formMain);
        drives_ = std::make_unique<TformDrives>(formMain);
        formDrives = drives_.get();
    } catch (...) {
        // Undoes a partial build: reset on an empty pointer does nothing, so destroy copes with
        // any mix of made and unmade windows.
        destroy();
        throw;
    }
}

DunmarshWindows::~DunmarshWindows()
{
    destroy();
}

void DunmarshWindows::destroy()
{
    // Each global is cleared only while it still names this owner's window, so one pointed
    // elsewhere is left alone.
    if (formDrives == drives_.get())
        formDrives = nullptr;
    drives_.reset();
    // The loader is static and stays, so it drops its host and its loaded database before the main
    // window goes.
    formLoadDir.setHost(nullptr);
    formLoadDir.ClearDatabase();
    if (formReport == report_.get())
        formReport = nullptr;
    report_.reset();
    if (formMain == main_.get())
        formMain = nullptr;
    main_.reset();
}

std::unique_ptr<DunmarshWindows> createDunmarshWindows()
{
    std::unique_ptr<DunmarshWindows> windows;
    GalApplication::runShowingExceptions([&] { windows = std::make_unique<DunmarshWindows>(); });
    return windows;
}

int runDunmarsh(QApplication& app)
{
    // Closing the main window ends the program, whatever report windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<DunmarshWindows> windows = createDunmarshWindows();
    if (!windows)
        return 0;
    formMain->endProgram = [] { QCoreApplication::quit(); };
    const TerminationSignal quitSignal([] {
        if (formMain != nullptr)
            formMain->close();
    });
    formMain->show();
    GalApplication::runShowingExceptions([&app] { app.exec(); });
    return 0;
}

} // namespace dunmarsh
