#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <string>

// The down breakdown in its text form: three pages, each the page header
// block, the page's title centred in 72 columns and the tables of downs 1 to
// 4 indented by 8, then the conversions note in small type.

// The mark-up text of a down breakdown value (reports/generators/DownBreakdown.h).
std::string downBreakdownText(const Report& report);

// The entry (true when the file was written): writes the report to the path, complete, or leaves the path as
// it was when it cannot be written there. The selected team and the
// yard-line window come from the settings.
bool downBreakdownReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
