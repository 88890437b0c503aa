#pragma once

#include <string>

namespace dunmarsh {

// Starts the outside display program on a report file, the path as its one
// argument (blanks in it stay inside that argument). When it cannot be
// started, a message box names it.
void runExternalViewer(const std::string& path);

} // namespace dunmarsh
