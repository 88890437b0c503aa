#pragma once

#include <string>

// What the viewer reads and writes of the main window, without knowing the
// main window: TformMain derives from it (so these are its members) and the
// program entry hands it to the viewer with TformViewer::setHost. Tests fill
// a plain ViewerHost.
class ViewerHost {
public:
    virtual ~ViewerHost() = default;

    // The program directory, without a trailing separator: the folder of the
    // program file, or the user's data folder for Velmora when that folder
    // cannot be written. The working copy lies there.
    std::string programDir;
    // The game path as typed; after the lookup step of View the resolved
    // path or address. The heartbeat file's third line.
    std::string gameFile;
    // This run's working copy of the game file ("12.xml"); the text box
    // score file is workFile + ".txt" in the current directory.
    std::string workFile;
    // The heartbeat file; empty for none.
    std::string aliveFile;
    // View-only mode: typed paths and colours are not saved.
    bool noSave = false;
    // The viewer was opened from the command line: closing it ends the
    // program, and so stops a fetch under way.
    bool viewerEndsProgram = false;

    // The main window's status label (the web fetch writes the address and
    // then the target there). Does nothing by default.
    virtual void showMainInfo(const std::string& text) { (void)text; }
    // The main window's "Help / Viewer" command (the viewer's Help button).
    virtual void showViewerHelp() {}
    // The viewer was closed. The View road that opened it returns only once
    // a fetch under way has ended; the main window shows again at once.
    virtual void viewerClosed() {}
    // A fetch of the viewer started (true) or ended (false). Meanwhile the
    // main window holds View back: a viewer opened from an event handled
    // inside the fetch's wait would hold that fetch up until it closed.
    virtual void fetchRunning(bool running) { (void)running; }
};
