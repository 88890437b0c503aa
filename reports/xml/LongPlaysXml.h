#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/generators/ReportSettings.h"
#include "reports/generators/ReportValue.h"

#include <cstdint>
#include <string>

// The long plays report as report XML for the outside display program. The
// same sections as the text form (reports/text/LongPlaysText.h), from a value
// built for this form (reports/generators/LongPlays.h, longPlaysXmlForm):
// the band and kind tables count every play of 20 yards or more whatever the
// threshold, the play list holds 76 rows and the rest go to an extra page by
// way of the file "xlong", and the player text is written whole.

// The overflow rows of the play list, in the current directory; deleted when
// a run starts its list and left on disk afterwards.
inline constexpr const char* longOverflowFile = "xlong";
// Rows of the play list on the first page.
inline constexpr int longPlaysListedXml = 76;

// The report XML of a long plays value. Writes "xlong" on the way: removed
// first, then holding the rows beyond the first page's 76. When it cannot be
// written those rows are left out, and so is the extra page.
std::string longPlaysXml(const Report& report);

// The entry (true when the file was written): writes the report XML to the path, complete, or leaves the path
// as it was when it cannot be written there. Leaves playList sorted by gain.
bool longPlaysReportXml(TformLoadDir& database, const std::string& path, int32_t threshold,
                        const ReportSettings& settings);
