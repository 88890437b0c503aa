#pragma once

#include "reports/ReportCommands.h"

namespace dunmarsh {

// What every report command does with the rest of the program, whichever
// window runs it: the test that its file can be written, a new report window
// on the file, the outside display program and the message box. The caller
// adds its generators and, for a report with a report XML form, the choice
// of form.
ReportCommandActions reportWindowActions();

} // namespace dunmarsh
