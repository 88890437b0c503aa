#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <string>

// The money plays reports in their text form: the tables of each column side
// by side, rushers at the left, receivers at the right; the conference form
// then the percentage leaders on a page of their own.

// The mark-up text of a team money plays value (buildMoneyTeam,
// reports/generators/MoneyPlays.h).
std::string moneyTeamText(const Report& report);
// The mark-up text of a conference money plays value (buildMoneyConference).
std::string moneyConferenceText(const Report& report);

// The entries: each writes its report to the path, complete, or leaves the
// path as it was when it cannot be written there. The conference form does
// not depend on the selected team; its minimums are those of the snapshot.
bool moneyTeamReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
bool moneyConferenceReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings);
