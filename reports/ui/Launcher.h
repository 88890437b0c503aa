#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts another program without waiting for it: the program by name (the
// system's search path finds it) and its arguments, each passed as one
// argument, never through a shell. True when the program was started.
using ProgramLauncher = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;

// Installs a launcher (tests install a fake) and returns the one it
// replaces; an empty function restores startDetachedProgram.
ProgramLauncher setProgramLauncher(ProgramLauncher launcher);
bool startProgram(const std::string& program, const std::vector<std::string>& arguments);

// QProcess::startDetached with the texts as file-system bytes.
bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts the outside display program on a report file, the path as its one
// argument (blanks in it stay inside that argument). When it cannot be
// started, a message box names it.
void runExternalViewer(const std::string& path);
