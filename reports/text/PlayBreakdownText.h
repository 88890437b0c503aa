#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <string>

// The play breakdown report in its text form: two pages of one column under
// their header blocks, the passing and receiving tables, then the rushing
// tables, each with a line of group captions over its column captions.

// The mark-up text of a play breakdown value (reports/generators/PlayBreakdownReport.h).
std::string playBreakdownText(const Report& report);

// The entry (true when the file was written): writes the report to the path, complete, or leaves the path as it
// was when it cannot be written there.
bool playBreakdownReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
