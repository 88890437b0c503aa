#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <string>

// The penalty summary in its text form: the page header block, then
// "  PENALTY SUMMARY" and the table, a column of four for each conference
// team, as wide as the conference makes it.

// The mark-up text of a penalty summary value (reports/generators/PenaltySummary.h).
std::string penaltySummaryText(const Report& report);

// The entry (true when the file was written): writes the report to the path, complete, or leaves the path as
// it was when it cannot be written there. It reads neither the selected team
// nor the yard-line window of the settings.
bool penaltySummaryReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
