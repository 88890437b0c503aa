/*
 * Writes the penalty summary as mark-up text: per page one list holding each section's title,
 * indented two blanks, followed by its tables. Each table's line is built from its number of
 * heads: two 6-wide numbers, a 4-wide field per team, an 8-wide field and a last unpadded one.
 * Team heads are cut to four characters before the table is laid out.
 */
#include "reports/text/PenaltySummaryText.h"

#include "common/ReportLists.h"
#include "reports/generators/PenaltySummary.h"
#include "reports/generators/ReportFrame.h"
#include "reports/text/ReportText.h"

#include <algorithm>
#include <sstream>

namespace {

// "%6i %6i ", "%4i " for each team, "%8s %s"; the heads the same, each team
// id cut to its first four characters ("%4.4s").
constexpr size_t teamHeadWidth = 4;

TextLine penaltyLine(size_t cells)
{
    TextLine line{{0, "", 6, true}, {1, " ", 6, true}};
    // The 8-wide cell is the second to last: with 7 heads, code is 5, teams take cells 2 to 4 and
    // cell 6 is last.
    const int code = static_cast<int>(cells) - 2;
    for (int team = 2; team < code; ++team)
        line.push_back({team, " ", 4, true});
    line.push_back({code, " ", 8, true});
    line.push_back({code + 1, " "});
    return line;
}

void addPenaltyTable(GalList<std::string>& list, ReportTable table)
{
    const size_t cells = table.heads.size();
    // With fewer than four heads there is no team column, and the table, rows included, is
    // skipped.
    if (cells < 4)
        return;
    // The table is a copy, so cutting heads leaves the report unchanged; team + 2 < cells spares
    // the last two heads.
    for (size_t team = 2; team + 2 < cells; ++team)
        table.heads[team].resize(std::min(table.heads[team].size(), teamHeadWidth));
    const TextLine line = penaltyLine(cells);
    addTableLines(list, table, TextTableLayout{line, {}, {line}});
}

} // namespace

std::string penaltySummaryText(const Report& report)
{
    std::ostringstream out;
    const PageHeader layout{.width = 80, .bodySize = 8, .bodyLpi = 7};
    writePages(out, report, layout, [](std::ostream& page, const ReportPage& value) {
        // One list for the whole page, written without indent.
        GalList<std::string> list;
        for (const ReportBand& band : value.bands) {
            for (const ReportColumn& column : band.columns) {
                for (const ReportSection& section : column.sections) {
                    addLine(list, "  " + section.title);
                    for (const ReportTable& table : section.tables)
                        addPenaltyTable(list, table);
                }
            }
        }
        writeIndentedList(page, list, 0);
    });
    return out.str();
}

bool penaltySummaryReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    if (!canWriteReportFile(path))
        return false;
    return commitReportFile(path, penaltySummaryText(buildPenaltySummary(context)));
}
