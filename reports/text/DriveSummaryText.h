#pragma once

#include "reports/generators/DriveSummary.h"
#include "reports/generators/ReportValue.h"

#include <string>
#include <string_view>

// The drive summary in its text form: the title in bold, the column groups
// Own and Opp, the heads, a line of dashes and one line per row.

// The mark-up text of a drive summary value (reports/generators/DriveSummary.h).
std::string driveSummaryText(const Report& report);

// The entry: counts the loaded drives for the team (each counted drive goes
// to the log) and writes the report to the path, complete. When the report
// cannot be written there it counts nothing, leaves the path as it was and
// returns false.
bool driveSummaryReport(const DriveSummary& drives, std::string_view teamId, const std::string& path,
                        const DriveLog& log);
