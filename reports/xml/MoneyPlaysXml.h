#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <string>

// The team money plays report as report XML for the outside display program:
// the value of the text form (buildMoneyTeam, reports/generators/MoneyPlays.h),
// each column's rushers table at the left and its receivers table at indent
// "4.00", the coord and indent elements carrying that layout.

// The report XML of a team money plays value.
std::string moneyTeamXml(const Report& report);

// The entry (true when the file was written): writes the report XML to the path, complete, or leaves the path
// as it was when it cannot be written there.
bool moneyTeamReportXml(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
