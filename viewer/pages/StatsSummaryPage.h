#pragma once

#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <functional>
#include <string>

namespace velmora::pages {

// The text box score file the stats summary shows, and its writer.
struct BoxScoreFile {
    std::string name;       // the working copy's name and ".txt", in the current directory
    std::string programDir; // the folders it may be written in
    std::string currentDir; // absolute
    // Writes the file from the model; unset: nothing is written.
    std::function<void(const std::string& name)> save;
};

// The stats summary page (tbStats): the text box score is written afresh and
// read back, its lines into memoStatsSummary. A name that would put the file
// outside the program directory and the current directory is not written,
// and a file that cannot be read leaves the memo empty.
PageView statsSummaryPage(const GameView& view, const BoxScoreFile& file);

} // namespace velmora::pages
