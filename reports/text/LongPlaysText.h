#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <cstdint>
#include <string>

// The long plays report in its text form: the page header block, then the
// play list in a column 85 wide with the other sections beside it, or with
// "Tab stops" the same rows TAB-separated, the play list first.

// The mark-up text of a long plays value (reports/generators/LongPlays.h).
std::string longPlaysText(const Report& report, bool tabStops);

// The entry (true when the file was written): writes the report to the path, complete, or leaves the path as it
// was when it cannot be written there. The title threshold is the snapshot's
// LongThresh; the selection uses `threshold`.
// Leaves playList sorted by gain.
bool longPlaysReport(TformLoadDir& database, const std::string& path, int32_t threshold,
                     const ReportSettings& settings);
