#pragma once

#include "platform/Hook.h"

#include <string>
#include <vector>

// Starts another program without waiting for it: the program by name (the
// system's search path finds it) and its arguments, each passed as one
// argument, never through a shell. True when the program was started.
using ProgramLauncher = bool(const std::string& program, const std::vector<std::string>& arguments);
Hook<ProgramLauncher>& programLauncher();

bool startProgram(const std::string& program, const std::vector<std::string>& arguments);

// QProcess::startDetached with the texts as file-system bytes.
bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);
