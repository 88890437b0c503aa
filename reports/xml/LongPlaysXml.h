#pragma once

#include "playdb/PlayFileLoader.h"
#include "reports/xml/ReportXmlWriter.h"
#include "reports/generators/ReportSettings.h"

#include <cstdint>
#include <ostream>
#include <string>

// The long plays report as report XML for the outside display program. The
// same sections as the text form (reports/generators/LongPlays.h), with these differences: the band
// and kind tables count every play of 20 yards or more whatever the
// threshold, the play list holds 76 rows and the rest go to an extra page by
// way of the file "xlong", and the player text is written whole.

// The overflow rows of the play list, in the current directory; deleted when
// a run starts its list and left on disk afterwards.
inline constexpr const char* longOverflowFile = "xlong";
// Rows of the play list on the first page.
inline constexpr int longPlaysListedXml = 76;

// The table and rule attributes that the report XML generators share.
RpxTableAttrs& sharedTableAttrs();
RpxRerulerAttrs& sharedRerulerAttrs();

// Once at program start, before any report: the shared attributes to their
// initial values.
void initRpxAttrs();

// Inside a report only: the rule above the next row on ("all") or off, written
// as a reruler element. Outside a report it writes nothing.
void setTotalsRule(std::ostream& out, bool on);

// The entry: writes the report XML to the path, complete, or leaves the path
// as it was when it cannot be written there. Leaves playList sorted by gain.
void longPlaysReportXml(TformLoadDir& database, const std::string& path, int32_t threshold,
                        const ReportSettings& settings);
