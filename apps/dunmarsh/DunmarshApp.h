#pragma once

#include <QApplication>
#include <memory>

namespace dunmarsh {

class TformMain;
class TformReport;
class TformDrives;

// Dunmarsh's windows, created once at start-up in this order (main window,
// the report window that holds no report and is never shown, the play
// database loader, the drive summary window) and owned here for the
// run; each global instance (formMain, formReport, formLoadDir, formDrives)
// stands for its window meanwhile. The loader is the program's static
// database, so it exists already: here it gets the main window as its host.
class DunmarshWindows {
public:
    // Works in the current directory. Throws what a window's constructor
    // throws (the main window's for a missing icon or team list), having
    // destroyed the windows made before.
    DunmarshWindows();
    ~DunmarshWindows();
    DunmarshWindows(const DunmarshWindows&) = delete;
    DunmarshWindows& operator=(const DunmarshWindows&) = delete;

private:
    void destroy();

    std::unique_ptr<TformMain> main_;
    std::unique_ptr<TformReport> report_;
    std::unique_ptr<TformDrives> drives_;
};

// The windows, or nothing after the standard exception box told why they
// could not be made.
std::unique_ptr<DunmarshWindows> createDunmarshWindows();

// Creates the windows, shows the main window and runs the message loop until
// the main window closes (or SIGTERM or SIGINT closes it). Start-up failure:
// the exception box, then 0.
int runDunmarsh(QApplication& app);

} // namespace dunmarsh
