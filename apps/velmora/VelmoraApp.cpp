#include "apps/velmora/VelmoraApp.h"

#include "platform/qt/Application.h"
#include "platform/qt/TerminationSignal.h"
#include "viewer/MainLogic.h"
#include "viewer/ui/ColorsWindow.h"
#include "viewer/ui/HelpWindow.h"
#include "viewer/ui/OptionsWindow.h"
#include "viewer/ui/PlayerWindow.h"
#include "viewer/ui/ViewerWindow.h"

#include <exception>

namespace velmora {

VelmoraWindows::VelmoraWindows(const TformMain::Start& start)
{
    try {
        main_ = std::make_unique<TformMain>(start);
        formMain = main_.get();
        // The game loader, formLoadGame, is the program's static reader.
        viewer_ = std::make_unique<TformViewer>();
        formViewer = viewer_.get();
        formViewer->setHost(*formMain);
        options_ = std::make_unique<TformOptions>();
        formOptions = options_.get();
        colors_ = std::make_unique<TformColors>();
        formColors = colors_.get();
        formColors->followViewer(*formViewer);
        player_ = std::make_unique<TformPlayer>();
        formPlayer = player_.get();
        formPlayer->followViewer(*formViewer);
        help_ = std::make_unique<TformHelp>();
        formHelp = help_.get();
        formHelp->setCentreOn(formMain);
        // The season and career loaders, formLoadSeason and formLoadCareer, likewise.
    } catch (...) {
        // The main window took its number with its files: they go again.
        if (main_)
            main_->FormClose();
        destroy();
        throw;
    }
}

VelmoraWindows::~VelmoraWindows()
{
    destroy();
}

void VelmoraWindows::destroy()
{
    // The viewer's timer and the help window may still point at the main
    // window: they go first.
    if (formHelp == help_.get())
        formHelp = nullptr;
    help_.reset();
    if (formPlayer == player_.get())
        formPlayer = nullptr;
    player_.reset();
    if (formColors == colors_.get())
        formColors = nullptr;
    colors_.reset();
    if (formOptions == options_.get())
        formOptions = nullptr;
    options_.reset();
    if (formViewer == viewer_.get())
        formViewer = nullptr;
    viewer_.reset();
    if (formMain == main_.get())
        formMain = nullptr;
    main_.reset();
}

std::unique_ptr<VelmoraWindows> createVelmoraWindows(const TformMain::Start& start)
{
    std::unique_ptr<VelmoraWindows> windows;
    GalApplication::runShowingExceptions([&] { windows = std::make_unique<VelmoraWindows>(start); });
    return windows;
}

int runVelmora(QApplication& app)
{
    // Closing the main window ends the program; the viewer closing while
    // the main window is hidden must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Names the user's data folder, whatever the executable is called.
    QCoreApplication::setApplicationName(velmoraApplicationName);
    // Taken before the windows are made: the main window claims this run's
    // files as it is made, and a request to stop that comes meanwhile is
    // handled once the event loop runs, so they go again.
    const TerminationSignal termination([] {
        if (formMain != nullptr)
            formMain->endRun();
    });
    std::unique_ptr<VelmoraWindows> windows = createVelmoraWindows(TformMain::thisProgram());
    if (!windows)
        return 0;
    formMain->show();
    GalApplication::runShowingExceptions([&app] { app.exec(); });
    return 0;
}

} // namespace velmora
