#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <string>

// The tackles report in its text form: three pages, each the page header
// block, then all tackles indented by 8; rushing and passing side by side;
// special teams indented by 32 above kickoff and punt returns side by side.

// The mark-up text of a tackles value (reports/generators/Tackles.h).
std::string tacklesText(const Report& report);

// The entry (true when the file was written): writes the report to the path, complete, or leaves the path as
// it was when it cannot be written there. The selected team and the rules
// come from the settings.
bool tacklesReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
