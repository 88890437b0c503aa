#pragma once

#include "viewer/ui/MainWindow.h"

#include <QApplication>
#include <memory>

namespace velmora {

class TformViewer;
class TformOptions;
class TformColors;
class TformPlayer;
class TformHelp;

// Velmora's windows, created once at start-up in this order (main
// window, game loader, viewer, options holder, colours, player sheet, help,
// season loader, career loader) and owned here for the run; each global
// instance (formMain, formViewer, ...) points at its window meanwhile. The
// three loaders are the program's static readers, so they exist already.
class VelmoraWindows {
public:
    // Throws what a window's constructor throws (the main window's for a
    // missing icon), having destroyed the windows made before.
    explicit VelmoraWindows(const TformMain::Start& start);
    ~VelmoraWindows();
    VelmoraWindows(const VelmoraWindows&) = delete;
    VelmoraWindows& operator=(const VelmoraWindows&) = delete;

private:
    void destroy();

    std::unique_ptr<TformMain> main_;
    std::unique_ptr<TformViewer> viewer_;
    std::unique_ptr<TformOptions> options_;
    std::unique_ptr<TformColors> colors_;
    std::unique_ptr<TformPlayer> player_;
    std::unique_ptr<TformHelp> help_;
};

// The windows, or nothing after the standard exception box told why they
// could not be made.
std::unique_ptr<VelmoraWindows> createVelmoraWindows(const TformMain::Start& start);

// Creates the windows, shows the main window and runs the message loop until
// the main window closes (or SIGTERM or SIGINT ends the program as Exit
// does). Start-up failure: the exception box, then 0.
int runVelmora(QApplication& app);

} // namespace velmora
