#pragma once

#include <functional>
#include <string>

// What a reader needs of Velmora's windows, handed to it by the viewer so that
// every reader runs (and is tested) without a window.
struct LoadContext {
    // The program directory and this run's working copy's name (the main
    // window's programDir and workFile): the game loader writes the bytes it
    // read of the game file to programDir/workFile before parsing them.
    std::string programDir;
    std::string workFile;

    // The viewer's status line (lblInfo); unset: messages go nowhere.
    std::function<void(const std::string& text)> setStatus;

    // The options holder's arenaRules flag; a rules element sets it. Unset:
    // the flag goes nowhere.
    std::function<void(bool arena)> setArenaRules;

    void status(const std::string& text) const
    {
        if (setStatus)
            setStatus(text);
    }
    void arenaRules(bool arena) const
    {
        if (setArenaRules)
            setArenaRules(arena);
    }
};
